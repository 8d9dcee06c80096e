#!/usr/bin/python3
# The game played through AT-SPI while Orca reads it; what Orca says comes from its debug log.
# Orca must say the window's title when it appears, a ball's cell when it is selected, where it
# arrived and the score, the name prompt with its label, the new game after "Ok", the leaderboard's
# first rank while the leaderboard is open, and the About panel.
#   orca_speech.py ORCA_DEBUG_LOG SPEECH_OUT    writes what was said at each step to SPEECH_OUT
import re
import sys
import time

import screen_reader as reader

# Orca 43 logs "SPEECH OUTPUT: 'text'{voice}", Orca 48 "SPEECH OUTPUT: 'text' {voice}" or, with
# no voice, "SPEECH OUTPUT: 'text'".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{|\s*$)")


class Speech:
    """Orca's utterances as they reach its debug log, taken step by step."""

    def __init__(self, path, out):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.out = out
        self.heard = []

    def _read(self):
        for line in self.log.readlines():
            match = SPOKEN.search(line)
            if match:
                self.heard.append(match.group(1))

    def step(self, name, *wanted, seconds=20.0, also=None):
        """Waits until every text of `wanted` has been said since the last step, then lets
        Orca finish what it is saying; writes the step's utterances. `also` must hold when the
        last of them is heard."""
        end = time.monotonic() + seconds
        while True:
            self._read()
            said = " | ".join(self.heard)
            if all(text in said for text in wanted):
                if also is not None and not also():
                    reader.fail(f"{name}: {also.__doc__}")
                break
            if time.monotonic() > end:
                self._write(name)
                reader.fail(f"{name}: Orca never said {[t for t in wanted if t not in said]}")
            time.sleep(0.1)
        # What Orca says next to it, within a quiet half second.
        count = len(self.heard)
        while True:
            time.sleep(0.5)
            self._read()
            if len(self.heard) == count:
                break
            count = len(self.heard)
        self._write(name)

    def _write(self, name):
        self.out.write(f"{name}:\n" + "".join(f"    {text}\n" for text in self.heard))
        self.out.flush()
        print(f"orca: {name}: " + " | ".join(self.heard))
        self.heard = []


def main():
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        speech = Speech(sys.argv[1], out)
        window = reader.find_window()
        speech.step("the window appears", "Marble Path")

        board = reader.cells(window)
        (sx, sy), (tx, ty), ball = reader.first_move(board)
        reader.press(board[(sx, sy)][0])
        speech.step("a selection", f"Строка {sy}, столбец {sx}: {ball}, выбран")
        reader.press(reader.cells(window)[(tx, ty)][0])
        speech.step("a move and the score", f"Строка {ty}, столбец {tx}: {ball}",
                    "Текущие очки: 5")

        reader.press(reader.button(window, "Начать игру"))
        speech.step("the prompt appears", "Регистрация", "Введите ваше имя:")
        reader.by_name(window)["Введите ваше имя:"].queryEditableText().setTextContents("Слепой")
        time.sleep(1.0)
        speech.step("a name entered")
        reader.press(reader.button(window, "Ok"))
        speech.step("Ok", "Новая игра", "Текущие очки: 0")

        leaders = reader.panel(window, "Таблица лидеров")

        def still_open():
            """the leaderboard was read after it closed"""
            return reader.showing(leaders)

        reader.press(reader.button(window, "Показать таблицу лидеров"))
        speech.step("the leaderboard opens", "Таблица лидеров", "1. Слепой: 5", also=still_open)
        reader.press(reader.button(window, "Спрятать таблицу лидеров"))
        reader.press(reader.button(window, "О программе"))
        speech.step("About opens", "О программе", "Marble Path developers")


main()
