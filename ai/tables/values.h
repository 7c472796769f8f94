#pragma once

// The expert's learned line values, written by ai/train/retrain-expert.sh into values.cpp:
// keys as made by fineKey and coarseKey, sorted by key.

#include "ai/valuetable.h"

#include <span>

namespace quintara::ai {

std::span<const LearnedValue> learnedValues();

} // namespace quintara::ai
