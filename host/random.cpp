#include "host/random.h"

#include <chrono>

namespace quintara::host {

namespace {

quint32 clockSeed()
{
    return static_cast<quint32>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

RandomSource::RandomSource(std::optional<quint32> seed) : engine_(seed ? *seed : clockSeed()) {}

int RandomSource::uniform(int low, int high)
{
    const quint64 span = static_cast<quint64>(static_cast<qint64>(high) - low) + 1;
    // mt19937 yields 32 bits; keep only draws below the largest multiple of span.
    const quint64 range = quint64(1) << 32;
    const quint64 limit = range - range % span;
    quint64 draw;
    do
        draw = engine_();
    while (draw >= limit);
    return static_cast<int>(low + static_cast<qint64>(draw % span));
}

} // namespace quintara::host
