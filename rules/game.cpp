// The game's construction, its random draws, and the small drawing operations it shares.
#include "rules/game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marble {

Game::Game(RandomSource& random, GameView& view, LeaderboardStore& store)
    : random_(random), view_(view), store_(store) {
    pictures_.cells[0] = {kNoPicture, kTemplateLeft, kTemplateTop};
}

std::int16_t Game::randomColour() {
    const int whole = static_cast<int>(std::floor(random_.next() * kColourCount));
    return static_cast<std::int16_t>(kFirstBall + std::clamp(whole, 0, kColourCount - 1));
}

std::int16_t Game::randomCoordinate() {
    const int whole = static_cast<int>(std::floor(random_.next() * kFieldSize));
    return static_cast<std::int16_t>(1 + std::clamp(whole, 0, kFieldSize - 1));
}

void Game::startUp() {
    createCells();
    tableLoad();
    begin();
}

void Game::createCells() {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const int index = cellImageIndex(x, y);
            placeImage(index, cellLeft(x), cellTop(y));
            pictures_.cells[index].sprite = 0;
            view_.showCellSprite(index, 0);
        }
    }
}

void Game::redrawField() {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode code = s_.board(x, y);
            paintCell(x, y, isBall(code) ? code - kBallBase : 0);
        }
    }
}

void Game::paintCell(int x, int y, int colour) {
    const int index = cellImageIndex(x, y);
    pictures_.cells[index].sprite = colour;
    view_.showCellSprite(index, colour);
}

void Game::setLabel1(std::string text) {
    view_.setScoreCaption(ScoreLabel::Label1, text);
    pictures_.label1 = std::move(text);
}

void Game::setLabel2(std::string text) {
    view_.setScoreCaption(ScoreLabel::Label2, text);
    pictures_.label2 = std::move(text);
}

void Game::setTravelTimer(bool enabled) {
    pictures_.travelTimer = enabled;
    view_.setTravelTimer(enabled, pictures_.travelInterval);
}

void Game::setBounceTimer(bool enabled) {
    pictures_.bounceTimer = enabled;
    view_.setBounceTimer(enabled);
}

void Game::placeImage(int index, int left, int top) {
    pictures_.cells[index].left = left;
    pictures_.cells[index].top = top;
    view_.placeCellImage(index, left, top);
}

}  // namespace marble
