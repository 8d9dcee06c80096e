// The move and game-over checks of the play watch, on the board alone.
#include "tools/replay/play_watch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>

namespace marble {

namespace {

// Built by appending: GCC 12's -O3 sees a false overlap in "(" + std::to_string(...).
std::string at(Cell c) {
    std::string text = "(";
    text += std::to_string(c.x);
    text += ',';
    text += std::to_string(c.y);
    text += ')';
    return text;
}

bool onField(int x, int y) {
    return x >= 1 && x <= kFieldSize && y >= 1 && y <= kFieldSize;
}

// The distances in x and y must add up to one: a diagonal step gives 2 and a repeated cell 0, and
// both are refused.
bool neighbours(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// The field cell a draw picks as a column or a row: the nine equal parts of [0, 1).
int coordinateOf(double draw) {
    // With nine columns a draw of 0.5 gives 4.5, cut to 4, hence column 5. The clamp keeps a draw
    // of 1.0 on the last column.
    return std::clamp(static_cast<int>(draw * kFieldSize), 0, kFieldSize - 1) + 1;
}

}  // namespace

// The start cell is not tested, because the moving ball stands on it. Every later cell must be
// empty, the target included, so the board passed in must be the one before the move.
int freePathLength(const Board& board, Cell from, Cell to) {
    std::array<std::array<int, kFieldSize + 2>, kFieldSize + 2> steps{};
    // -1 marks a cell not reached yet, which also keeps a cell from entering the queue twice.
    for (auto& column : steps)
        column.fill(-1);
    // First in, first out: cells leave the queue in order of distance, so the count at the
    // target's turn is the smallest.
    std::deque<Cell> queue{from};
    steps[from.x][from.y] = 0;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (c == to)
            return steps[c.x][c.y];
        const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : around) {
            const int x = c.x + d[0];
            const int y = c.y + d[1];
            if (onField(x, y) && steps[x][y] < 0 && board(x, y) == kEmpty) {
                steps[x][y] = steps[c.x][c.y] + 1;
                queue.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            }
        }
    }
    return -1;
}

double PlayWatch::next() {
    const double draw = random_.next();
    spawnDraws_.push_back(draw);
    return draw;
}

// Must run before the game acts. Called later, it would store a board with the ball already moved
// and drop draws that gameOverByItself needs.
void PlayWatch::beforeEvent(const Snapshot& game) {
    before_ = game.board;
    spawnDraws_.clear();
}

void PlayWatch::fail(std::string what) {
    // Keeps the first fault, since later ones may only follow from it.
    if (fault_.empty())
        fault_ = std::move(what);
}

void PlayWatch::travelStarted(const Snapshot& game) {
    ++moves_;
    const Board& now = game.board;
    const Travel& travel = game.travel;
    const Cell to = travel.end;
    // The move is the only change since the event began: one ball left its cell for the target.
    Cell from{};
    int left = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (isBall(before_(x, y)) && now(x, y) == kEmpty) {
                from = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
                ++left;
            }
        }
    }
    // The order of the tests matters: with no ball gone, `from` is still the default cell, and the
    // first test ends the condition before before_[from] is read.
    if (left != 1 || before_[to] != kEmpty || now[to] != before_[from]) {
        fail("a travel to " + at(to) + " began without a move of one ball");
        return;
    }
    // Searched on the board before the move, as the target now holds the ball and would count as
    // blocked. An unreachable target gives -1, which matches no real path length and so is
    // reported.
    const int shortest = freePathLength(before_, from, to);
    if (travel.path.length != shortest) {
        fail("the move " + at(from) + " to " + at(to) + " travels " +
             std::to_string(travel.path.length) + " steps, the shortest free path has " +
             std::to_string(shortest));
        return;
    }
    // The path is stored backwards and counted from 1: steps[1] is the target and the last step
    // lies beside the start. A move from (2,5) to (4,5) has length 2 with steps (4,5) and (3,5),
    // and the start (2,5) closes the chain.
    for (int i = 1; i <= travel.path.length; ++i) {
        const Cell c = travel.path.steps[i];
        const Cell next = i == travel.path.length ? from : travel.path.steps[i + 1];
        if ((i == 1 && c != to) || !neighbours(c, next) || before_[c] != kEmpty) {
            fail("the move " + at(from) + " to " + at(to) + " has a broken path at step " +
                 std::to_string(i) + ", " + at(c));
            return;
        }
    }
}

void PlayWatch::gameOverByItself(const Snapshot& game) {
    ++gameOvers_;
    const Board& board = game.board;
    int free = 0;
    for (int y = 1; y <= kFieldSize; ++y)
        for (int x = 1; x <= kFieldSize; ++x)
            free += board(x, y) == kEmpty ? 1 : 0;
    if (free == 0)
        return;
    // Otherwise the last ball drew kTriesPerBall + 1 cells and gave up at the last one without a
    // look; each of the kTriesPerBall it looked at held a ball.
    const std::size_t drawn = 2 * (kTriesPerBall + 1);
    // Fewer draws than one ball's full round of tries mean that the spawn gave up early. The
    // return also keeps the unsigned subtraction below from wrapping around.
    if (spawnDraws_.size() < drawn) {
        fail("game over with " + std::to_string(free) + " free cells after only " +
             std::to_string(spawnDraws_.size()) + " draws of the spawn");
        return;
    }
    // Reads the tail of the draws in pairs, column then row. The bound i + 2 < size leaves out the
    // last pair, the cell that was drawn but not looked at.
    for (std::size_t i = spawnDraws_.size() - drawn; i + 2 < spawnDraws_.size(); i += 2) {
        const int x = coordinateOf(spawnDraws_[i]);
        const int y = coordinateOf(spawnDraws_[i + 1]);
        if (board(x, y) == kEmpty) {
            fail("game over with " + std::to_string(free) + " free cells, though the spawn drew " +
                 "the empty cell (" + std::to_string(x) + "," + std::to_string(y) + ")");
            return;
        }
    }
}

void WatchedGame::startIn(Mode mode) {
    GameState start;
    start.mode = mode;
    game.setPosition(start);
    game.start();
    settle(false);
}

void WatchedGame::click(Cell cell) {
    watch.beforeEvent(game.snapshot());
    const int moves = game.snapshot().moves;
    game.clickCell(cell);
    // A grown move count tells a click that began a travel from one that did not. The check comes
    // before settle, which may call into the game again.
    if (game.snapshot().moves != moves) {
        watch.travelStarted(game.snapshot());
    }
    settle(false);
}

void WatchedGame::travelStep() {
    watch.beforeEvent(game.snapshot());
    game.travelStep();
    settle(false);
}

void WatchedGame::bounceStep() {
    watch.beforeEvent(game.snapshot());
    game.bounceStep();
    settle(false);
}

void WatchedGame::chooseMode(Mode mode) {
    watch.beforeEvent(game.snapshot());
    game.chooseMode(mode);
    // Passing true counts and answers the prompt but skips gameOverByItself, which would report a
    // game ended by command on a board with free cells.
    settle(true);
}

void WatchedGame::newGame() {
    watch.beforeEvent(game.snapshot());
    game.newGame();
    settle(true);
}

void WatchedGame::settle(bool commanding) {
    // Each pass meets a game over that waits for its name with the board it ended on.
    while (game.snapshot().namesWaiting > 0) {
        ++prompts_;
        if (!commanding)
            watch.gameOverByItself(game.snapshot());
        game.nameEntered(name_);
    }
    // Updated once an event, after the last name is given, so the keeper sees the state the event
    // finally left.
    keeper.update(game.snapshot());
}

}  // namespace marble
