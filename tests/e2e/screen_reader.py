#!/usr/bin/python3
# The running game as a screen reader sees it over AT-SPI: the window as a window, the names of its
# controls, a ball selected and moved by presses alone, each with the events a reader follows
# (once), a press on "Начать" that answers at once though it opens the name prompt, and panels
# that hide the cells under them and say so by state changes.
#   screen_reader.py DUMP_FOLDER    writes the tree before and after the move there
import os
import re
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

CELL = re.compile(r"^Строка ([1-9]), столбец ([1-9]): (.*)$")


# Ends the test with a message on standard error, named by the script that runs (the scripts that
# import this one share it).
def fail(message):
    print(os.path.basename(sys.argv[0]) + ": " + message, file=sys.stderr)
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


def first_move(board):
    """The first ball on `board` (by column, then row) with an empty neighbour, and that
    neighbour: ((column, row), (column, row), what the ball's cell says)."""
    for (x, y), (_, what) in sorted(board.items()):
        if what == "пусто":
            continue
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            target = board.get((x + dx, y + dy))
            if target and target[1] == "пусто":
                return (x, y), (x + dx, y + dy), what
    fail("no ball with an empty neighbour")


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
        pump()
        if test():
            return
        time.sleep(0.05)
    fail(what)


# Hands the events that have come in to their listeners.
def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Events:
    """The events a reader follows, as they reach the bus: (type, detail1, source)."""

    TYPES = ("object:state-changed:showing", "object:state-changed:sensitive",
             "object:state-changed:focused", "object:property-change:accessible-name",
             "object:property-change:accessible-description")

    def __init__(self):
        self.seen = []
        self.announced = []  # the texts of announcements (Qt 6.8 and later), as they came
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self._note, kind)
        # pyatspi knows no announcement type of its own: they come with every "object" event.
        pyatspi.Registry.registerEventListener(self._announcement, "object")

    def _note(self, event):
        self.seen.append((event.type, event.detail1, event.source))

    def _announcement(self, event):
        if event.type == "object:announcement":
            self.seen.append((event.type, event.detail1, event.source))
            self.announced.append(str(event.any_data))

    def take(self, settle=0.5):
        """What came since the last take, once nothing more has come for `settle` seconds."""
        count = -1
        while count != len(self.seen):
            count = len(self.seen)
            end = time.monotonic() + settle
            while time.monotonic() < end:
                pump()
                time.sleep(0.02)
        taken, self.seen = self.seen, []
        return taken


# The sources of the events of that type and detail.
def sources(events, kind, detail=None):
    return [source for (k, d, source) in events if k == kind and (detail is None or d == detail)]


# Fails unless `events` hold exactly one of that type and detail from `node` and, when `alone`,
# none from any other.
def once(events, kind, detail, node, what, alone=True):
    found = sources(events, kind, detail)
    if not alone:
        found = [source for source in found if source == node]
    if found != [node]:
        names = [source.name for source in found]
        fail(f"{what}: {len(found)} {kind} ({detail}) events, from {names}, not one from "
             f"\"{node.name}\"")


# Fails unless the narration told `node` once with `texts` in it: where Qt has announcements
# (6.8 and later), one announcement saying its name and `texts`, without a focus; before, one
# focus on `node`, described by `texts`.
def narrated(events, taken, node, texts, what):
    if events.announced:
        said = events.announced
        events.announced = []
        if len(said) != 1 or not all(text in said[0] for text in [node.name] + texts):
            fail(f"{what}: announced {said}, not once \"{node.name}\" with {texts}")
        if sources(taken, "object:state-changed:focused", 1):
            fail(f"{what}: announced and focused")
        return
    once(taken, "object:state-changed:focused", 1, node, what)
    if not all(text in (node.description or "") for text in texts):
        fail(f"{what}: described as \"{node.description}\"")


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
    events = Events()
    window = find_window()
    if window.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the window's role is {window.getRoleName()}, not frame")
    # Active once it appears, with no window manager to make it so: a reader starts there.
    wait_for("the window isn't active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))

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
    (sx, sy), (tx, ty), ball = first_move(board)
    events.take()
    press(board[(sx, sy)][0])
    wait_for("the pressed ball isn't selected",
             lambda: selected(cells(window)[(sx, sy)][0]))
    source = cells(window)[(sx, sy)][0]
    if not source.name.endswith(", выбран"):
        fail(f"the selected cell is named \"{source.name}\"")
    # The selected cell becomes the reader's current object, once.
    taken = events.take()
    narrated(events, taken, source, [], "the selection")
    if sources(taken, "object:state-changed:focused", 1) and \
            not source.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the selected cell doesn't say it is focused")
    dump(window, f"{folder}/tree-selected.txt")

    score = next(node for node in walk(window) if (node.name or "").startswith("Текущие очки"))
    target = cells(window)[(tx, ty)][0]
    press(target)
    wait_for(f"the ball never reached ({tx},{ty})",
             lambda: cells(window)[(tx, ty)][1] == ball)
    wait_for("the score isn't 5 after the move", lambda: "Текущие очки: 5" in by_name(window))
    # The arrival is the current object, once, and says what the move brought; the score
    # label tells its new name once.
    taken = events.take()
    narrated(events, taken, target, ["Текущие очки: 5"], "the move")
    once(taken, "object:property-change:accessible-name", None, score, "the score", alone=False)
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
    # The prompt comes into sight as the reader's current object, saying what it asks, after
    # the game over with its score: where Qt has announcements both are announced; before, the
    # game over begins the prompt's description.
    prompt = panel(window, "Регистрация")
    once(events.take(), "object:state-changed:focused", 1, prompt, "the prompt")
    game_over = "Игра окончена. Текущие очки: 5"
    if events.announced:
        told, request = events.announced[:-1], events.announced[-1]
    else:
        told, request = [prompt.description or ""], prompt.description or ""
        request = request[request.rfind(". ") + 2:] if game_over in request else request
    events.announced = []
    if not any(game_over in text for text in told):
        fail(f"the game over wasn't told with its score with the prompt: {told}")
    if request != "Введите ваше имя:":
        fail(f"the prompt asks \"{request}\"")
    box = names["Введите ваше имя:"]
    box.queryEditableText().setTextContents("Слепой")
    press(button(window, "Ok"))
    wait_for("the prompt didn't close", lambda: not showing(by_name(window)["Регистрация"]))
    wait_for("the score isn't back to 0", lambda: "Текущие очки: 0" in by_name(window))
    print("screen reader: the prompt opened, took a name and closed")

    # The leaderboard over the board: each cell says it stopped showing and can't be pressed,
    # each leader line that it shows. Closing says the reverse of the lines; the cells come back
    # as new accessibles, showing and pressable, which a reader reads afresh (it would keep
    # "visible" away from the old ones, since a lifted cover is told only as "showing"), and the
    # old ones are told nothing more. The reader's current cell alone keeps its accessible.
    board = {node for node, _ in cells(window).values()}
    events.take()
    press(button(window, "Показать таблицу лидеров"))
    leaders = panel(window, "Таблица лидеров")
    wait_for("the leaderboard didn't show", lambda: showing(leaders))
    taken = events.take()
    hidden = sources(taken, "object:state-changed:showing", 0)
    shown = sources(taken, "object:state-changed:showing", 1)
    lines = [node for node in walk(leaders) if re.match(r"^[1-9]\.", node.name or "")]
    name = "the leaderboard opening"
    if set(hidden) != board or len(hidden) != len(board):
        fail(f"{name}: {len(set(hidden) & board)} of 81 cells told their showing once")
    if set(sources(taken, "object:state-changed:sensitive", 0)) != board:
        fail(f"{name}: not every cell told it can't be pressed")
    if len(lines) != 9 or not set(lines) <= set(shown):
        fail(f"{name}: {len(set(lines) & set(shown))} of 9 leader lines told their showing")
    if board & set(shown):
        fail(f"{name}: cells told the wrong way")
    once(taken, "object:state-changed:focused", 1, leaders, name)
    press(button(window, "Спрятать таблицу лидеров"))
    wait_for("the leaderboard didn't hide", lambda: not showing(leaders))
    name = "the leaderboard closing"
    wait_for(f"{name}: the cells didn't come back as new accessibles",
             lambda: len(board & {node for node, _ in cells(window).values()}) <= 1)
    taken = events.take()
    if not set(lines) <= set(sources(taken, "object:state-changed:showing", 0)):
        fail(f"{name}: not every leader line told it stopped showing")
    kept = board & {node for node, _ in cells(window).values()}
    if set(source for _, _, source in taken) & (board - kept):
        fail(f"{name}: a cell's old accessible was told something")
    back = [node for node, _ in cells(window).values()]
    if not all(showing(node) and node.getState().contains(pyatspi.STATE_VISIBLE) and
               node.getState().contains(pyatspi.STATE_SENSITIVE) for node in back):
        fail(f"{name}: not every cell is showing, visible and pressable again")
    print("screen reader: the leaderboard told what it covered and uncovered")
    # Its title picture is named by its lettering, as About's is.
    if not any(node.name == "Liders" and node.getRole() == pyatspi.ROLE_IMAGE
               for node in walk(leaders)):
        fail("the leaderboard's title picture isn't named \"Liders\"")

    # A panel over the board: no cell is showing, the hot spots still are.
    press(button(window, "О программе"))
    wait_for("the About panel didn't show", lambda: showing(panel(window, "О программе")))
    wait_for("cells under the About panel are still showing",
             lambda: not any(showing(node) for node, _ in cells(window).values()))
    if not showing(button(window, "Выход")):
        fail("the exit hot spot stopped showing under the panel")
    if not any(node.name == "Marble Path" and node.getRole() == pyatspi.ROLE_IMAGE
               for node in walk(panel(window, "О программе"))):
        fail("About's title picture isn't named \"Marble Path\"")
    press(button(window, "Спрятать О программе"))
    wait_for("the cells didn't come back after the panel",
             lambda: all(showing(node) for node, _ in cells(window).values()))
    print("screen reader: the About panel hid the cells and gave them back")

    # Rolled up, everything below the title strip tells it stopped showing; let down again, it
    # comes back as new accessibles, showing and visible, and its old ones are told nothing. The
    # hot spots of the strip keep showing throughout, and their accessibles.
    strip = {button(window, name) for name in ("О программе", "Выход")}
    below = {node for node, _ in cells(window).values()} | {button(window, "Начать игру")}
    events.take()
    press(button(window, "Свернуть"))
    taken = events.take()
    told = set(sources(taken, "object:state-changed:showing", 0))
    if not below <= told:
        fail(f"the roll-up: {len(below & told)} of {len(below)} controls below the strip told "
             f"their showing")
    if strip & set(sources(taken, "object:state-changed:showing")):
        fail("the roll-up: a hot spot of the title strip told a change of its showing")
    press(button(window, "Развернуть"))
    wait_for("the roll-down: the controls below the strip didn't come back as new accessibles",
             lambda: len(below & ({node for node, _ in cells(window).values()} |
                                  {button(window, "Начать игру")})) <= 1)
    taken = events.take()
    if set(source for _, _, source in taken) & below - {node for node, _ in cells(window).values()}:
        fail("the roll-down: an old accessible of a control below the strip was told something")
    again = [node for node, _ in cells(window).values()] + [button(window, "Начать игру")]
    if not all(showing(node) and node.getState().contains(pyatspi.STATE_VISIBLE)
               for node in again):
        fail("the roll-down: not every control below the strip is showing and visible again")
    if strip != {button(window, name) for name in ("О программе", "Выход")} or \
            strip & set(sources(taken, "object:state-changed:showing")):
        fail("the roll-down: a hot spot of the title strip changed")
    print("screen reader: the roll-up told what it hid and gave back")


if __name__ == "__main__":
    main()
