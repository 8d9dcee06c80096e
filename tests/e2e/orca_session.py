#!/usr/bin/python3
# A blind player's session read by Orca: each step done as Orca does it (its own click routine
# for cells and the panels' ways out, presses for the rest), with what Orca said after each step
# and how long after the step it said it.
#   orca_session.py ORCA_DEBUG_LOG TRANSCRIPT
import re
import sys
import time

import pyatspi
import screen_reader as reader

try:  # Orca 43: its own click routine
    from orca import eventsynthesizer

    click_point = eventsynthesizer.clickPoint
    click_object = eventsynthesizer.clickObject
    press_action = eventsynthesizer.pressActionOn
except ImportError:  # Orca 48 moved it; the same steps by hand: an XTest click, then the press
    def click_point(x, y, button):
        pyatspi.Registry.generateMouseEvent(x, y, f"b{button}c")
        return True

    def click_object(node, button):
        return False

    def press_action(node):
        reader.press(node)

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")


class Transcript:
    """Orca's utterances from its debug log, each with the time it was read."""

    def __init__(self, path, out):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.out = out
        self.log.read()  # what came before the session

    def step(self, name, act, *wanted, seconds=8.0):
        start = time.monotonic()
        act()
        heard = []
        end = start + seconds
        while time.monotonic() < end:
            for line in self.log.readlines():
                match = SPOKEN.search(line)
                if match:
                    heard.append((time.monotonic() - start, match.group(1)))
            said = " | ".join(text for _, text in heard)
            if all(text in said for text in wanted) and heard and \
                    time.monotonic() - start - heard[-1][0] > 0.7:
                break
            time.sleep(0.05)
        said = " | ".join(text for _, text in heard)
        missing = [text for text in wanted if text not in said]
        self.out.write(f"{name}:{' MISSING ' + str(missing) if missing else ''}\n")
        for at, text in heard:
            self.out.write(f"    {at:5.2f} s  {text}\n")
        self.out.flush()
        print(f"orca session: {name}: {'MISSING ' + str(missing) + ' ' if missing else ''}"
              + " | ".join(f"{at:.2f} {text}" for at, text in heard))
        return not missing


def orca_click(node):
    """Orca's flat-review click: at the object, again at its centre, then its press action."""
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = int(max(ext.x, ext.x + ext.width / 2 - 1))
    y = int(ext.y + ext.height / 2)
    if not click_point(x, y, 1) and not click_object(node, 1):
        press_action(node)


def way_out(window, panel_name):
    panel = reader.panel(window, panel_name)
    return panel[panel.childCount - 1]


def main():
    ok = True
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        t = Transcript(sys.argv[1], out)
        window = reader.find_window()
        time.sleep(2.0)
        board = reader.cells(window)
        (sx, sy), (tx, ty), ball = reader.first_move(board)
        ok &= t.step("select", lambda: orca_click(reader.cells(window)[(sx, sy)][0]),
                     f"Строка {sy}, столбец {sx}: {ball}, выбран")
        ok &= t.step("move", lambda: orca_click(reader.cells(window)[(tx, ty)][0]),
                     f"Строка {ty}, столбец {tx}: {ball}", "Текущие очки: 5")
        ok &= t.step("select the ball just moved",
                     lambda: orca_click(reader.cells(window)[(tx, ty)][0]), "выбран")
        for opener, name in (("О программе", "О программе"),
                             ("Показать таблицу лидеров", "Таблица лидеров"),
                             ("Показать установки", "Установки"), ("Опции", "Установки")):
            if opener not in reader.by_name(window):
                continue
            ok &= t.step(f"open {name}", lambda: reader.press(reader.button(window, opener)),
                         name)
            ok &= t.step(f"close {name} by its way out",
                         lambda: orca_click(way_out(window, name)), f"Панель закрыта: {name}")
        ok &= t.step("roll up", lambda: reader.press(reader.button(window, "Свернуть")),
                     "Окно свёрнуто")
        ok &= t.step("restore", lambda: reader.press(reader.button(window, "Развернуть")),
                     "Окно развёрнуто")
        ok &= t.step("game over by Начать", lambda: reader.press(reader.button(window,
                                                                              "Начать игру")),
                     "Регистрация", "Введите ваше имя:")
        box = reader.by_name(window)["Введите ваше имя:"]
        box.queryEditableText().setTextContents("Blind")
        ok &= t.step("Ok", lambda: reader.press(reader.button(window, "Ok")), "Новая игра")
        board = reader.cells(window)
        (sx, sy), (tx, ty), ball = reader.first_move(board)
        orca_click(board[(sx, sy)][0])
        time.sleep(0.5)
        orca_click(reader.cells(window)[(tx, ty)][0])
        time.sleep(1.0)
        ok &= t.step("second game over", lambda: reader.press(reader.button(window,
                                                                           "Начать игру")),
                     "Введите ваше имя: Blind")
        ok &= t.step("Ok again", lambda: reader.press(reader.button(window, "Ok")),
                     "Новая игра")
        ok &= t.step("open the options", lambda: reader.press(reader.button(window,
                                                                           "Показать установки")),
                     "Установки")
        block = next(node for node in reader.walk(window) if node.name == "Block")
        ok &= t.step("switch to Block", lambda: reader.press(block), "Новая игра")
        ok &= t.step("close the options by its way out",
                     lambda: orca_click(way_out(window, "Установки")), "Панель закрыта: Установки")
        t.step("quit", lambda: reader.press(reader.button(window, "Выход")), "Выход из игры",
               seconds=3.0)
    sys.exit(0 if ok else 1)


main()
