#!/usr/bin/python3
# One move in the running game by the mouse, as a player makes it: the cells' names over AT-SPI
# say where a ball with an empty neighbour is and where they lie on the screen; xdotool clicks
# the ball, then the neighbour, and then the exit hot spot "Выход".
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

CELL = re.compile(r"^Строка ([1-9]), столбец ([1-9]): (.*)$")


def fail(message):
    print("play_one_move.py: " + message, file=sys.stderr)
    sys.exit(1)


def find_window():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            app.set_cache_mask(Atspi.Cache.NONE)
            for child in app:
                if child is not None and child.name == "Marble Path":
                    return child
        time.sleep(0.1)
    fail("no window named \"Marble Path\" on the AT-SPI bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def cells(window):
    """(column, row) -> (accessible, what its name says stands there)."""
    found = {}
    for node in walk(window):
        match = CELL.match(node.name or "")
        if match:
            found[(int(match.group(2)), int(match.group(1)))] = (node, match.group(3))
    if len(found) != 81:
        fail(f"{len(found)} cells named \"Строка r, столбец c: ...\", not 81")
    return found


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


def wait_for(what, test, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.1)
    fail(what)


def main():
    window = find_window()
    wait_for("the first game never showed its three balls",
             lambda: sum(what != "пусто" for _, what in cells(window).values()) == 3)
    board = cells(window)
    move = next((((x, y), (x + dx, y + dy), what)
                 for (x, y), (_, what) in sorted(board.items()) if what != "пусто"
                 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                 if board.get((x + dx, y + dy), (None, ""))[1] == "пусто"), None)
    if move is None:
        fail("no ball with an empty neighbour")
    source, target, ball = move
    click(board[source][0])
    click(cells(window)[target][0])
    wait_for(f"the {ball} never reached {target}",
             lambda: cells(window)[target][1].startswith(ball.removesuffix(", выбран")))
    print(f"play_one_move.py: moved the {ball} from {source} to {target} by the mouse")
    exit_spot = next((node for node in walk(window)
                      if node.name == "Выход" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    if exit_spot is None:
        fail("no exit hot spot named \"Выход\"")
    click(exit_spot)


main()
