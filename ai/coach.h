#pragma once

// The expert as a coach: for each placement of a round already played, what the expert would
// have done with the card and what the player's choice cost, in points the expert expects by
// the end of the round. It judges each choice with what the player knew at the time (the grid,
// whether the replacement was due, the cards seen), never with the cards that came after.

#include "rules/grid.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quintara::ai {

struct Advice
{
    int card = 0;
    int played = 0;        // the cell the player chose, 11..55
    int expert = 0;        // the cell the expert would choose
    float playedWorth = 0; // the points the expert expects after the player's choice
    float expertWorth = 0; // ... after its own
    // expertWorth - playedWorth: 0 for the expert's own choice (or one as good), more for worse.
    float cost = 0;
};

// One answer per placement, in order. `cards` and `cells` are the round's placements as made
// (same length, at most 26); a placement that breaks the rules (an unknown card, a full square
// without the replacement) ends the advice there.
std::vector<Advice> adviseRound(std::span<const int> cards, std::span<const int> cells);
// The same, handing over each answer as soon as it is worked out, so a window can show the
// first ones while the others are thought out; `each` returns false to stop there.
void adviseRound(std::span<const int> cards, std::span<const int> cells,
                 const std::function<bool(const Advice&)>& each);

// The points the expert scores placing `deal` (26 cards, in order) by its own search, as the
// computer player would; the seed breaks its ties.
int expertScore(std::span<const int> deal, std::uint32_t seed = 1);

} // namespace quintara::ai
