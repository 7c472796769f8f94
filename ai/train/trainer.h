#pragma once

// Learning the expert's line values by self-play: one step of a training run, from the values
// so far to new ones. Every draw comes from the step's seed, so a step given the same values
// and settings gives the same values again, bit for bit.

#include "ai/valuetable.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace quintara::ai::train {

struct Step
{
    int iterations = 4;
    long games = 100000; // per iteration
    // Share of moves made at random, in the first iteration; halves each iteration.
    double epsilon = 0.1;
    // Monte Carlo: weight of the coarse pattern's mean in a fine pattern's value, and the
    // fewest times a fine pattern must be seen to be kept.
    double prior = 20;
    int minCount = 3;
    // Iterations (from the first) whose games are played by Klot's rules instead of the values.
    int classicIterations = 0;
    // Step size of temporal-difference learning; 0 learns by Monte Carlo averages.
    double td = 0;
    // Play the training games with the one-ply search instead of greedily.
    bool lookahead = false;
    // 25 or 26 trains that form alone and keeps the other's values; 0 plays half of each.
    int form = 0;
    std::uint32_t seed = 1;
    // Games of the evaluation after the last iteration (greedy, and with the one-ply search).
    long evalGames = 2000;
    long evalLookahead = 300;
    bool evalEvery = false; // evaluate after every iteration
};

using Log = std::function<void(const std::string& line)>;

// Runs the step on the values and returns the values it learned.
ValueTable runStep(const Step& step, const ValueTable& start, const Log& log);

// The values as C++ source for ai/tables/values.cpp: one entry per line, sorted by key, in
// hundredths of a point, so a new training shows in a diff as the entries that changed.
void writeSource(const ValueTable& table, std::ostream& out);

// The working form between steps: the same entries in binary.
void writeBinary(const ValueTable& table, std::ostream& out);
ValueTable readBinary(std::istream& in);

} // namespace quintara::ai::train
