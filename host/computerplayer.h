#pragma once

#include "rules/grid.h"

namespace quintara::host {

class RandomSource;

// Suit row of a card: 1 clubs, 2 diamonds, 3 hearts, 4 spades; 1 for anything else.
int suitRow(int card);

// Where the computer player puts a card on a grid: rows 1..4 collect one suit each, the
// columns collect equal ranks, row 5 takes what fits nowhere else. Returns the cell code.
// Rules 1..7 only choose empty squares, so the replacement comes once the grid is full.
// Random draws (rules 5 and 9) come from the given source, so a seeded game is reproducible.
int classicMove(const Grid& board, int card, RandomSource& random);

} // namespace quintara::host
