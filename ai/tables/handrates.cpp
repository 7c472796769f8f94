// Written by quintara-ai-handrates --rounds 400: how often the expert's lines make each
// hand on seeded deals of the game. Do not edit; run it again.

#include "ai/tables/handrates.h"

namespace quintara::ai {

const HandRates kExpertHandRates = {
    400,
    59453,
    {605, 634, 426, 328, 46, 1178, 504, 203, 73, 3},
};

} // namespace quintara::ai
