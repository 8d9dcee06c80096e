#!/usr/bin/python3
# One move in the running game by the mouse, as a player makes it: the cells' names over AT-SPI
# say where a ball with an empty neighbour is and where they lie on the screen; xdotool clicks
# the ball, then the neighbour, and then the exit hot spot "Выход". The window, its cells and the
# move are found as the screen-reader test finds them, by its script in the source tree
# (play-installed takes its shell helpers from there too).
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "../../tests/e2e"))
import screen_reader as reader


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


# Polls `test` for up to `seconds`, as the mouse's clicks reach the game on their own.
def wait_for(what, test, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.1)
    reader.fail(what)


def main():
    window = reader.find_window()
    wait_for("the first game never showed its three balls",
             lambda: sum(what != "пусто" for _, what in reader.cells(window).values()) == 3)
    board = reader.cells(window)
    source, target, ball = reader.first_move(board)
    click(board[source][0])
    click(reader.cells(window)[target][0])
    wait_for(f"the {ball} never reached {target}",
             lambda: reader.cells(window)[target][1].startswith(ball.removesuffix(", выбран")))
    print(f"play_one_move.py: moved the {ball} from {source} to {target} by the mouse")
    exit_spot = next((node for node in reader.walk(window)
                      if node.name == "Выход" and node.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    if exit_spot is None:
        reader.fail("no exit hot spot named \"Выход\"")
    click(exit_spot)


main()
