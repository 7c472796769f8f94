#include "rules/dailydeal.h"

namespace quintara {

namespace {

// SplitMix64: small, fast and fully specified.
class SplitMix
{
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..bound-1, by rejection of the values that would favour the low ones.
    unsigned below(unsigned bound)
    {
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
        std::uint64_t x = next();
        while (x >= limit)
            x = next();
        return static_cast<unsigned>(x % bound);
    }

private:
    std::uint64_t state_;
};

} // namespace

std::uint64_t dailySeed(std::string_view date)
{
    // FNV-1a over a fixed prefix and the date.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::string_view part : {std::string_view("quintara daily deal "), date})
        for (const char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001B3ull;
        }
    return hash;
}

std::array<int, kCardCount> dailyDeck(std::string_view date)
{
    std::array<int, kCardCount> deck{};
    for (int i = 0; i < kCardCount; ++i)
        deck[static_cast<unsigned>(i)] = i + 1;
    SplitMix random(dailySeed(date));
    // Fisher-Yates from the last position down.
    for (unsigned i = kCardCount - 1; i > 0; --i)
        std::swap(deck[i], deck[random.below(i + 1)]);
    return deck;
}

} // namespace quintara
