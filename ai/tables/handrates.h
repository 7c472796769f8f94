#pragma once

// How often the expert's lines make each hand, counted by ai/train/handrates.cpp over seeded
// deals of the game, for the statistics to set beside a player's own.

#include "rules/cards.h"

#include <array>

namespace quintara::ai {

struct HandRates
{
    long rounds = 0;
    long points = 0;                          // over all those rounds
    std::array<long, RoyalFlush + 1> lines{}; // lines that made each hand category
};

extern const HandRates kExpertHandRates;

} // namespace quintara::ai
