#!/usr/bin/python3
# The running game as a screen reader sees it over AT-SPI: the names of the window and its
# controls, a ball selected and moved by presses alone, a press on "Начать" that answers at once
# though it opens the name prompt, and a panel that hides the cells under it.
#   screen_reader.py DUMP_FOLDER    writes the tree before and after the move there
import re
import sys
import time

import pyatspi
from gi.repository import Atspi

CELL = re.compile(r"^Строка ([1-9]), столбец ([1-9]): (.*)$")


# Ends the test with a message on standard error.
def fail(message):
    print("screen_reader.py: " + message, file=sys.stderr)
    sys.exit(1)


# The game's window on the AT-SPI bus, found by its title.
def find_window():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            # Names and states change without events for some of them: read them fresh each time.
            app.set_cache_mask(Atspi.Cache.NONE)
            for child in app:
                if child is not None and child.name == "Marble Path":
                    return child
        time.sleep(0.1)
    fail("no window named \"Marble Path\" on the AT-SPI bus")


# Every accessible below `node`, itself first.
def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


# Whether the screen reader is told the node can be seen now.
def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


# Whether the node says it is selected.
def selected(node):
    return node.getState().contains(pyatspi.STATE_SELECTED)


# Name -> accessible, for every named accessible in the window (the last of equal names wins).
def by_name(window):
    return {node.name: node for node in walk(window) if node.name}


def button(window, name):
    """The push button of that name (the About hot spot and panel share theirs)."""
    for node in walk(window):
        if node.name == name and node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            return node
    fail(f"no button named \"{name}\"")


# The accessible of that name that isn't a push button: a panel.
def panel(window, name):
    for node in walk(window):
        if node.name == name and node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return node
    fail(f"no panel named \"{name}\"")


def cells(window):
    """(column, row) -> the cell's accessible, and what its name says stands there."""
    found = {}
    for node in walk(window):
        match = CELL.match(node.name or "")
        if match:
            found[(int(match.group(2)), int(match.group(1)))] = (node, match.group(3))
    if len(found) != 81:
        fail(f"{len(found)} cells named \"Строка r, столбец c: ...\", not 81")
    return found


# Runs the node's press action; returns how long the call took to answer, in seconds.
def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            start = time.monotonic()
            action.doAction(i)
            return time.monotonic() - start
    fail(f"\"{node.name}\" has no press action")


# Polls `test` for up to `seconds`; fails with `what` if it never holds.
def wait_for(what, test, seconds=3.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.05)
    fail(what)


# Writes one line per accessible: role | name | showing, selected.
def dump(window, path):
    with open(path, "w", encoding="utf-8") as out:
        for node in walk(window):
            flags = [flag for flag, state in (("showing", pyatspi.STATE_SHOWING),
                                              ("selected", pyatspi.STATE_SELECTED))
                     if node.getState().contains(state)]
            out.write(f"{node.getRoleName()} | {node.name} | {' '.join(flags)}\n")


def main():
    folder = sys.argv[1]
    window = find_window()

    # Names: the window, the hot spots, the displays, the panels; no blanks left on a score.
    names = by_name(window)
    for want in ("О программе", "Опции", "Свернуть", "Выход", "Показать таблицу лидеров",
                 "Начать игру", "Текущие очки: 0", "Таблица лидеров", "Установки"):
        if want not in names:
            fail(f"nothing named \"{want}\"; names: {sorted(names)}")
    if not any(name.startswith("Максимально набранные очки: ") for name in names):
        fail("no best score")
    if not any(re.match(r"^Следующий шар [123]: .+ шар$", name) for name in names):
        fail("no named preview")
    blank_ended = [name for name in names if name != name.rstrip()]
    if blank_ended:
        fail(f"names ending in blanks: {blank_ended}")

    # A ball with an empty neighbour: press it, then the neighbour.
    board = cells(window)
    move = None
    for (x, y), (node, what) in sorted(board.items()):
        if what == "пусто":
            continue
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            target = board.get((x + dx, y + dy))
            if target and target[1] == "пусто":
                move = ((x, y), (x + dx, y + dy), what)
                break
        if move:
            break
    if not move:
        fail("no ball with an empty neighbour")
    (sx, sy), (tx, ty), ball = move
    press(board[(sx, sy)][0])
    wait_for("the pressed ball isn't selected",
             lambda: selected(cells(window)[(sx, sy)][0]))
    source = cells(window)[(sx, sy)][0]
    if not source.name.endswith(", выбран"):
        fail(f"the selected cell is named \"{source.name}\"")
    dump(window, f"{folder}/tree-selected.txt")

    press(cells(window)[(tx, ty)][0])
    wait_for(f"the ball never reached ({tx},{ty})",
             lambda: cells(window)[(tx, ty)][1] == ball)
    wait_for("the score isn't 5 after the move", lambda: "Текущие очки: 5" in by_name(window))
    # The source is empty unless one of the three new balls landed there; nothing is selected.
    after = cells(window)
    marked = [node.name for node, what in after.values() if selected(node) or "выбран" in what]
    if marked:
        fail(f"still selected after the move: {marked}")
    dump(window, f"{folder}/tree-after-move.txt")
    print(f"screen reader: moved the {ball} from ({sx},{sy}) to ({tx},{ty}) by presses")

    # "Начать" with a score above 0 opens the prompt; the press itself answers at once.
    took = press(button(window, "Начать игру"))
    print(f"screen reader: the press on \"Начать\" took {took:.3f} s")
    if took >= 1.0:
        fail(f"the press on \"Начать\" took {took:.3f} s")
    wait_for("the name prompt didn't open",
             lambda: (lambda box: box is not None and showing(box))(
                 by_name(window).get("Введите ваше имя:")))
    names = by_name(window)
    if not showing(names["Регистрация"]):
        fail("the prompt's panel isn't showing")
    box = names["Введите ваше имя:"]
    box.queryEditableText().setTextContents("Слепой")
    press(button(window, "Ok"))
    wait_for("the prompt didn't close", lambda: not showing(by_name(window)["Регистрация"]))
    wait_for("the score isn't back to 0", lambda: "Текущие очки: 0" in by_name(window))
    print("screen reader: the prompt opened, took a name and closed")

    # A panel over the board: no cell is showing, the hot spots still are.
    press(button(window, "О программе"))
    wait_for("the About panel didn't show", lambda: showing(panel(window, "О программе")))
    wait_for("cells under the About panel are still showing",
             lambda: not any(showing(node) for node, _ in cells(window).values()))
    if not showing(button(window, "Выход")):
        fail("the exit hot spot stopped showing under the panel")
    press(button(window, "Спрятать О программе"))
    wait_for("the cells didn't come back after the panel",
             lambda: all(showing(node) for node, _ in cells(window).values()))
    print("screen reader: the About panel hid the cells and gave them back")


if __name__ == "__main__":
    main()
