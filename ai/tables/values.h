#pragma once

// The learned line values, written by quintara-ai-train (ai/train/train.cpp) into values.cpp.
// Keys as made by fineKey and coarseKey, values in hundredths of a point, both sorted by key.

#include <cstdint>
#include <span>

namespace quintara::ai {

std::span<const std::uint32_t> learnedValueKeys();
std::span<const std::int16_t> learnedValueHundredths();

} // namespace quintara::ai
