#pragma once

#include <QtGlobal>
#include <optional>
#include <random>

namespace quintara::host {

// The host's one pseudo-random generator: the shuffle and the computer player's guesses.
// Seeded from the clock unless a seed is given, so that a seeded game is reproducible.
class RandomSource
{
public:
    explicit RandomSource(std::optional<quint32> seed = std::nullopt);

    // Uniform in low..high (inclusive, low <= high). Rejection sampling on the generator's raw
    // output rather than std::uniform_int_distribution, whose results differ between standard
    // libraries: a seed must give the same game everywhere.
    int uniform(int low, int high);

private:
    std::mt19937 engine_;
};

} // namespace quintara::host
