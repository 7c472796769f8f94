#pragma once

// Klot's placing rules: rows 1..4 collect one suit each, the columns collect equal ranks, row 5
// takes what fits nowhere else. The host plays them as the Classic skill and the trainer starts
// its first values from them, so they live here, once.

#include "rules/grid.h"

#include <functional>

namespace quintara::ai {

// A whole number drawn uniformly from low..high (inclusive). The host passes its own seeded
// generator, so a seeded game replays Klot's guesses too.
using UniformDraw = std::function<int(int low, int high)>;

// The cell code where Klot puts the card. Rules 1..7 only choose empty squares, so the
// replacement comes once the grid is full; rules 5 and 9 guess with the draw.
int classicMove(const Grid& board, int card, const UniformDraw& uniform);

} // namespace quintara::ai
