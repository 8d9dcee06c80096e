// The wave search for a shortest free path, its trace back to the source, and the move commit.
#include <string>

#include "game.h"

namespace marble {

namespace {

// The marks of a search are the codes 1..99 and the target's 255; balls are 111..117.
bool isSearchMark(CellCode code) {
    return code != kEmpty && code < 100;
}

}  // namespace

void Game::clearMarks() {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (isSearchMark(s_.board(x, y))) {
                s_.board(x, y) = kEmpty;
            }
        }
    }
}

void Game::proverka() {
    s_.endX = s_.dstX;
    s_.endY = s_.dstY;
    s_.waveStep = 0;
    // The wave search rescans the field once per pass: a mark written in pass n carries n + 1, so
    // each pass expands exactly one layer. Border cells next to the field take marks too; they are
    // never expanded, and they keep their marks for the rest of the run.
    do {
        ++s_.waveStep;
        s_.waveGrew = 0;
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                if (s_.board(x, y) != s_.waveStep) {
                    continue;
                }
                if (s_.board(x + 1, y) == kTargetMark || s_.board(x - 1, y) == kTargetMark ||
                    s_.board(x, y - 1) == kTargetMark || s_.board(x, y + 1) == kTargetMark) {
                    zapol();
                    return;
                }
                const Cell around[4] = {
                    {static_cast<std::int16_t>(x - 1), static_cast<std::int16_t>(y)},
                    {static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y)},
                    {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - 1)},
                    {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 1)}};
                for (const Cell next : around) {
                    if (s_.board[next] == kEmpty) {
                        s_.board[next] = static_cast<CellCode>(s_.waveStep + 1);
                        s_.waveGrew = 1;
                    }
                }
            }
        }
    } while (s_.waveGrew == 1);

    s_.board(s_.endX, s_.endY) = kEmpty;
    s_.selected = 1;
    s_.board(s_.srcX, s_.srcY) = static_cast<CellCode>(s_.ballColour + kBallBase);
    clearMarks();
    setBounceTimer(true);
}

void Game::zapol() {
    s_.endX = s_.dstX;
    s_.endY = s_.dstY;
    s_.pathCount = 1;
    // Stepping back from the target, left is preferred to right, right to up, up to down: that
    // order decides between shortest paths.
    while (s_.board(s_.dstX, s_.dstY) != kSourceMark) {
        const int x = s_.dstX;
        const int y = s_.dstY;
        Cell back{};
        if (x > 1 && s_.board(x - 1, y) == s_.waveStep) {
            back = {static_cast<std::int16_t>(x - 1), static_cast<std::int16_t>(y)};
        } else if (x < kFieldSize && s_.board(x + 1, y) == s_.waveStep) {
            back = {static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y)};
        } else if (y > 1 && s_.board(x, y - 1) == s_.waveStep) {
            back = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - 1)};
        } else if (y < kFieldSize && s_.board(x, y + 1) == s_.waveStep) {
            back = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + 1)};
        } else {
            break;  // unreachable with the marks a finished search leaves
        }
        s_.path[s_.pathCount] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        --s_.waveStep;
        s_.dstX = back.x;
        s_.dstY = back.y;
        ++s_.pathCount;
    }

    paintCell(s_.srcX, s_.srcY, 0);
    s_.board(s_.endX, s_.endY) = static_cast<CellCode>(s_.ballColour + kBallBase);
    s_.board(s_.srcX, s_.srcY) = kEmpty;
    clearMarks();
    pictures_.travelInterval = kTravelIntervalMs;
    --s_.pathCount;
    startTravel();
    s_.score += kMovePoints;
    setLabel1(std::to_string(s_.score));
}

}  // namespace marble
