// Boards written as ASCII grids: nine rows of nine, '.' empty and '1'..'7' a ball of that colour.
#pragma once

#include <initializer_list>
#include <string>

#include "rules/board.h"

namespace marble {

// The field from rows top to bottom; the border ring stays empty.
Board boardFromRows(std::initializer_list<const char*> rows);

// The field as rows, each ended by a newline; a code that is neither empty nor a ball shows '?'.
std::string boardText(const Board& board);

// The rows joined the way boardText writes them.
std::string gridText(std::initializer_list<const char*> rows);

}  // namespace marble
