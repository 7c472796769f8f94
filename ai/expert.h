#pragma once

// The expert computer player. It knows what a player at the table knows: its own grid, the card
// in hand, whether the replacement is still due and which cards it has seen this round. Which
// of the unseen cards comes next it cannot know, and it never asks.

#include "rules/grid.h"

#include <cstdint>
#include <span>

namespace quintara::ai {

class ValueTable;

// The cell code (11..55) where the expert puts the card, or 0 when no square may take it (a
// full grid without the replacement). seen holds the cards dealt to this grid this round, the
// current one included; the cards on the grid count as seen whether listed or not. The seed
// breaks ties between equally good squares, so the same question always gets the same answer.
int expertMove(const Grid& board, int card, bool replacementDue, std::span<const int> seen,
               std::uint32_t seed);
// The learned line values the expert plays by (built on first use; safe from any thread).
const ValueTable& expertValues();

// The same with other values than the learned ones, for measuring a new training.
int expertMove(const ValueTable& values, const Grid& board, int card, bool replacementDue,
               std::span<const int> seen, std::uint32_t seed);

} // namespace quintara::ai
