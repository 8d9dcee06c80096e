// The one record that holds all of a game's state, shared by every procedure of the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board.h"
#include "leader_record.h"

namespace marble {

// The path table holds every shortest path: a path visits distinct field cells and never stores
// its source, so 80 entries always suffice; walls of balls can make a path of 48 steps or more.
inline constexpr int kPathCapacity = kCellCount - 1;

// One Lines pass can meet at most one run of five per line, and 36 lines of the field are five or
// more cells long; a run has at most nine balls.
inline constexpr int kRunSlots = 36;
inline constexpr int kRunPositions = 10;

// One Block pass can find a square at each of the 8 x 8 top-left corners, four corners each.
inline constexpr int kCornerCapacity = 4 * (kFieldSize - 1) * (kFieldSize - 1);

using Flag = std::uint8_t;

struct GameState {
    Flag groupFound = 0;
    std::uint8_t mode = 0;  // 0 = "Lines ", 1 = "Block"
    std::int16_t bounceTick = 0;
    std::int16_t selIndex = 0;
    std::int16_t selLeft = 0;
    std::int16_t selTop = 0;
    std::string playerName;  // UTF-8, as typed
    std::int32_t score = 0;
    std::int32_t bestScore = 0;
    std::int16_t cellLeft = 0;
    std::int16_t cellTop = 0;
    std::int16_t srcX = 0;
    std::int16_t srcY = 0;
    std::int16_t dstX = 0;
    std::int16_t dstY = 0;
    std::int16_t endX = 0;
    std::int16_t endY = 0;
    Board board;
    std::array<Cell, kPathCapacity + 1> path{};  // entries 1..k; entry 0 unused
    Flag selected = 0;
    std::int16_t waveGrew = 0;
    std::int16_t waveStep = 0;
    std::int16_t runCount = 0;   // runs or square corners of a match pass; the board-full flag
    std::int16_t pathCount = 0;  // length of the traced path
    std::int16_t runPos = 0;     // balls minus one of the run being followed
    std::int16_t ballColour = 0;
    std::int16_t nextColour1 = 0;
    std::int16_t nextColour2 = 0;
    std::int16_t nextColour3 = 0;
    std::int16_t randX = 0;
    std::int16_t randY = 0;
    std::int16_t newX1 = 0;
    std::int16_t newX2 = 0;
    std::int16_t newX3 = 0;
    std::int16_t newY1 = 0;
    std::int16_t newY2 = 0;
    std::int16_t newY3 = 0;
    // runX[run][position]; the Lines pass fills one slot per run it records, and follows the
    // run it is on in the next free slot, so one slot more than runs can be recorded.
    std::array<std::array<std::int16_t, kRunPositions>, kRunSlots + 1> runX{};
    std::array<std::array<std::int16_t, kRunPositions>, kRunSlots + 1> runY{};
    // One entry more than there are run slots; the spare one is never filled.
    std::array<std::int16_t, kRunSlots + 1> runLen{};
    // The Block pass lists the corners of every square it finds here, four per square.
    std::array<Cell, kCornerCapacity> corners{};
    std::int16_t tries = 0;
    LeaderRecord fileRecord;
    LeaderTable leaders{};
};

}  // namespace marble
