#!/usr/bin/python3
# A blind player's session read by Orca: each step done as Orca does it (its own click routine
# for cells and the panels' ways out, presses for the rest), with what Orca said after each step
# and how long after the step it said it.
#   orca_session.py ORCA_DEBUG_LOG TRANSCRIPT
import re
import subprocess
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

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\[?\{")


class Transcript:
    """Orca's utterances from its debug log, each with the time it was read."""

    def __init__(self, path, out):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.out = out
        self.log.read()  # what came before the session

    def listen(self, start, heard_enough, seconds, quiet):
        """What Orca said from `start` on: until `heard_enough` of the words so far and `quiet`
        seconds without a word, or `seconds` in all."""
        heard = []
        end = start + seconds
        while time.monotonic() < end:
            for line in self.log.readlines():
                match = SPOKEN.search(line)
                if match:
                    heard.append((time.monotonic() - start, match.group(1)))
            said = " | ".join(text for _, text in heard)
            if heard and heard_enough(said) and time.monotonic() - start - heard[-1][0] > quiet:
                break
            time.sleep(0.05)
        return heard

    def step(self, name, act, *wanted, seconds=8.0):
        start = time.monotonic()
        act()
        heard = self.listen(start, lambda said: all(text in said for text in wanted), seconds,
                            quiet=0.7)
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


# Orca's flat review keys on its desktop layout, by the names the keypad's keys have with Num Lock
# off (with it on they are digits, which Orca only echoes).
NEXT_LINE, PREVIOUS_LINE = "KP_Prior", "KP_Home"  # Orca's KP_9 and KP_7: to the line's start
NEXT_WORD, PREVIOUS_WORD = "KP_Right", "KP_Left"  # KP_6 and KP_4: a cell's name goes word by word
CURRENT_WORD, CLICK = "KP_Begin", "KP_Divide"  # KP_5, and the click on what flat review is on


class Keys:
    """A blind player's key presses through Orca alone, each written with what Orca said to it."""

    def __init__(self, transcript):
        self.t = transcript
        self.count = 0

    def press(self, key, listen=True):
        """Presses `key`; unless told not to listen (a step listens itself), waits for what Orca
        says to it and writes that down."""
        self.count += 1
        start = time.monotonic()
        subprocess.run(["xdotool", "key", key], check=True)
        if listen:
            heard = self.t.listen(start, lambda said: True, seconds=4.0, quiet=0.4)
            self.t.out.write(f"    key {key}: {' | '.join(text for _, text in heard)}\n")


def words(name):
    return len(name.split())


def review_to(keys, window, here, there):
    """Flat review from the first word of cell `here` to the first word of cell `there`, as a
    player who knows the board moves it: along the row, or by lines and then along the row."""
    board = reader.cells(window)
    (hx, hy), (x, y) = here, there
    if hy != y:
        for _ in range(abs(y - hy)):
            keys.press(NEXT_LINE if y > hy else PREVIOUS_LINE)
        hx = 1  # a line move lands on the line's first word
    if x >= hx:
        steps, key = sum(words(board[(c, y)][0].name) for c in range(hx, x)), NEXT_WORD
    else:
        steps, key = sum(words(board[(c, y)][0].name) for c in range(x, hx)), PREVIOUS_WORD
    for _ in range(steps):
        keys.press(key)


def reader_cell(window):
    """The cell Orca's current object is on: the one whose state says focused."""
    for place, (node, _) in reader.cells(window).items():
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return place
    return None


def nearest_empty(board, centre):
    empty = [place for place, (_, what) in board.items() if what == "пусто"]
    return min(empty, key=lambda p: (abs(p[0] - centre[0]) + abs(p[1] - centre[1]), p))


def key_move(t, window, source, name):
    """Moves the ball at `source` to the empty cell nearest the board's centre by Orca's keys
    alone, from the cell Orca is on; returns the presses it took, or None if it went wrong."""
    here = reader_cell(window)
    if here is None:
        t.out.write(f"{name}: MISSING Orca's current object on a cell\n")
        return None
    board = reader.cells(window)
    ball = board[source][1]
    target = nearest_empty(board, (5, 5))
    keys = Keys(t)
    keys.press(CURRENT_WORD)  # flat review starts on the current object
    review_to(keys, window, here, source)
    selected = t.step(f"{name}: select by keys", lambda: keys.press(CLICK, listen=False),
                      f"Строка {source[1]}, столбец {source[0]}: {ball}, выбран")
    review_to(keys, window, source, target)
    moved = t.step(f"{name}: move by keys", lambda: keys.press(CLICK, listen=False),
                   f"Строка {target[1]}, столбец {target[0]}: {ball}")
    t.out.write(f"{name}: {keys.count} key presses, from column {here[0]}, row {here[1]} to the "
                f"ball at {source[0]}, {source[1]} and on to {target[0]}, {target[1]}\n")
    print(f"orca session: {name}: {keys.count} key presses")
    return keys.count if selected and moved else None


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
        # Two moves by Orca's keys alone: the ball Orca is on, then the first ball elsewhere.
        here = reader_cell(window)
        ball_here = here is not None and reader.cells(window)[here][1] != "пусто"
        if ball_here:
            presses = key_move(t, window, here, "the ball Orca is on")
            ok &= presses is not None
        board = reader.cells(window)
        here = reader_cell(window)
        other = next(place for place, (_, what) in sorted(board.items())
                     if what != "пусто" and place != here)
        ok &= key_move(t, window, other, "another ball") is not None
        t.step("quit", lambda: reader.press(reader.button(window, "Выход")), "Выход из игры",
               seconds=3.0)
    sys.exit(0 if ok else 1)


main()
