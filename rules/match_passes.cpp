// The game's side of the two match passes: score what the search found, empty its cells.
#include <initializer_list>
#include <utility>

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

void Game::addScore(int points) {
    if (points != 0) {
        s_.score += points;
        tell(ScoreChanged{s_.score});
    }
}

namespace {

// The balls of `cells` as they stand on `board`, each cell once, in the order given.
void addBalls(std::vector<BallAt>& balls, const Board& board, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) {
        bool seen = false;
        for (const BallAt& ball : balls) {
            seen = seen || ball.cell == cell;
        }
        if (!seen) {
            balls.push_back({cell, board[cell] - kBallBase});
        }
    }
}

}  // namespace

void Game::matchPass() {
    if (s_.mode == Mode::Lines) {
        clearLines();
    } else {
        clearSquares();
    }
}

void Game::clearLines() {
    const std::vector<Run> runs = findLines(s_.board);
    if (runs.empty()) {
        return;
    }
    // A ball where two runs cross scores in both, and is emptied twice, which changes nothing.
    GroupsCleared cleared;
    cleared.groups = static_cast<int>(runs.size());
    for (const Run& run : runs) {
        cleared.points += pointsForRun(run);
    }
    addScore(cleared.points);
    s_.groupFound = true;
    for (const Run& run : runs) {
        for (int p = 0; p < run.balls; ++p) {
            if (listened()) {
                addBalls(cleared.balls, s_.board, {run.cells[p]});
            }
            emptyCell(run.cells[p]);
        }
    }
    tell(std::move(cleared));
}

void Game::clearSquares() {
    const std::vector<Cell> corners = findSquares(s_.board);
    if (corners.empty()) {
        return;
    }
    s_.groupFound = true;
    GroupsCleared cleared;
    cleared.groups = static_cast<int>(corners.size());
    cleared.points = kSquarePoints * cleared.groups;
    addScore(cleared.points);
    if (listened()) {
        // Read before any cell is emptied: a cell shared by two squares is found by both.
        for (const Cell c : corners) {
            const auto right = static_cast<std::int16_t>(c.x + 1);
            const auto below = static_cast<std::int16_t>(c.y + 1);
            addBalls(cleared.balls, s_.board,
                     {c, Cell{right, c.y}, Cell{c.x, below}, Cell{right, below}});
        }
    }
    // A cell shared by two squares is emptied twice, which changes nothing.
    for (const Cell c : corners) {
        const auto right = static_cast<std::int16_t>(c.x + 1);
        const auto below = static_cast<std::int16_t>(c.y + 1);
        for (const Cell corner : {c, Cell{right, c.y}, Cell{c.x, below}, Cell{right, below}}) {
            emptyCell(corner);
        }
    }
    tell(std::move(cleared));
}

}  // namespace marble
