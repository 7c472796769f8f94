#pragma once

// The day's deal: one order of the 52 cards for each calendar day, the same on every machine
// that runs this version, made from the date's text alone, so no network is needed to agree on
// it. The generator and the shuffle are written out here, so no standard library's choice of
// distribution can change a day's cards.

#include "rules/cards.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quintara {

// The deck for `date` ("2026-12-17", the UTC date): position 0 is dealt first.
std::array<int, kCardCount> dailyDeck(std::string_view date);

// The 64-bit seed the deck is shuffled from.
std::uint64_t dailySeed(std::string_view date);

} // namespace quintara
