// The game's side of the two match passes: score what the search found, empty its cells.
#include "rules/game.h"
#include "rules/line_search.h"
#include "rules/square_search.h"

namespace marble {

void Game::emptyCell(Cell cell) {
    s_.board[cell] = kEmpty;
    s_.stranded[cellIndex(cell)] = false;
    // A selection never outlives its ball.
    if (s_.selected && s_.source == cell) {
        endSelection();
    }
}

void Game::matchPass() {
    if (s_.mode == Mode::Lines) {
        clearLines();
    } else {
        clearSquares();
    }
}

void Game::clearLines() {
    const std::vector<Run> runs = findLines(s_.board);
    // A ball where two runs cross scores in both, and is emptied twice, which changes nothing.
    for (const Run& run : runs) {
        s_.score += pointsForRun(run);
    }
    if (!runs.empty()) {
        s_.groupFound = true;
    }
    for (const Run& run : runs) {
        for (int p = 0; p < run.balls; ++p) {
            emptyCell(run.cells[p]);
        }
    }
}

void Game::clearSquares() {
    const std::vector<Cell> corners = findSquares(s_.board);
    if (!corners.empty()) {
        s_.groupFound = true;
    }
    s_.score += kSquarePoints * static_cast<int>(corners.size());
    // A cell shared by two squares is emptied twice, which changes nothing.
    for (const Cell c : corners) {
        const auto right = static_cast<std::int16_t>(c.x + 1);
        const auto below = static_cast<std::int16_t>(c.y + 1);
        for (const Cell corner : {c, Cell{right, c.y}, Cell{c.x, below}, Cell{right, below}}) {
            emptyCell(corner);
        }
    }
}

}  // namespace marble
