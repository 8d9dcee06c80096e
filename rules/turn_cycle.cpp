// Starting a game, the turn step after every move, the board-full check and the game over.
#include <array>
#include <utility>

#include "rules/game.h"

namespace marble {

bool Game::beginGame(Cell lastHop) {
    s_.bestShown = s_.bestScore;
    tell(GameBegun{lastHop});
    for (CellCode& colour : s_.nextColours) {
        colour = randomColour();
    }
    return turnStep();
}

bool Game::turnStep() {
    matchPass();
    if (s_.groupFound) {
        s_.groupFound = false;
        return false;
    }

    // Each ball is written to the board before the next one looks for a cell, so no two balls of
    // one spawn share a cell. Balls placed before a failure are stranded: never shown, and the
    // reset clears them.
    std::array<Cell, kPreviewSlots> placed{};
    for (int ball = 0; ball < kPreviewSlots; ++ball) {
        Cell candidate;
        for (int tries = 1;; ++tries) {
            candidate.x = randomCoordinate();
            candidate.y = randomCoordinate();
            if (tries > kTriesPerBall) {
                BallsStranded stranded;
                for (int earlier = 0; earlier < ball; ++earlier) {
                    s_.stranded[cellIndex(placed[earlier])] = true;
                    stranded.balls.push_back(
                        {placed[earlier], s_.board[placed[earlier]] - kBallBase});
                }
                tell(std::move(stranded));
                return gameOver(GameOverCause::NoRoom);
            }
            if (s_.board[candidate] == kEmpty) {
                break;
            }
        }
        placed[ball] = candidate;
        s_.board[candidate] = s_.nextColours[ball];
    }

    if (listened()) {
        BallsPlaced shown;
        for (int ball = 0; ball < kPreviewSlots; ++ball) {
            shown.balls.push_back({placed[ball], s_.nextColours[ball] - kBallBase});
        }
        tell(std::move(shown));
    }
    for (CellCode& colour : s_.nextColours) {
        colour = randomColour();
    }
    s_.preview = s_.nextColours;
    tell(PreviewChanged{s_.preview});

    // A full board ends the game here, before the new balls are matched. The pass below then runs
    // on the next game's board (after the name, when the game over waits for one), where it finds
    // nothing on its three balls.
    if (checkBoardFull()) {
        return keep(Resume::LastMatchPass);
    }
    matchPass();
    return false;
}

bool Game::checkBoardFull() {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (s_.board(x, y) == kEmpty) {
                return false;
            }
        }
    }
    return gameOver(GameOverCause::BoardFull);
}

bool Game::gameOver(GameOverCause cause) {
    tell(GameOver{cause, s_.score, s_.score > 0});
    if (s_.score > 0) {
        // The name comes later; the score is read when it comes.
        waits_.push_back({{Resume::FinishGameOver}});
        s_.namesWaiting = static_cast<int>(waits_.size());
        return true;
    }
    return resetAndBegin();
}

bool Game::resetAndBegin() {
    // No step of a travel of the old game may act on the new one.
    stopTravel();
    restHop();
    const Cell lastHop = s_.hopCell;

    // The mode, the name, the best score and the selected row survive the reset.
    s_.groupFound = false;
    s_.selected = false;
    s_.source.x = 0;
    s_.ballColour = 0;
    s_.nextColours.fill(0);
    if (s_.score != 0) {
        s_.score = 0;
        tell(ScoreChanged{0});
    }
    s_.bounceTick = 0;
    s_.hopCell = {};
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            s_.board(x, y) = kEmpty;
        }
    }
    s_.stranded.fill(false);
    return beginGame(lastHop);
}

void Game::chooseMode(Mode mode) {
    s_.mode = mode;
    tell(RulesSwitched{mode});
    gameOver(GameOverCause::RulesChosen);
}

void Game::newGame() {
    if (gameOver(GameOverCause::NewGame)) {
        keep(Resume::TableLoad);
        return;
    }
    loadTable();
}

}  // namespace marble
