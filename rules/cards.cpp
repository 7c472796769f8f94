#include "rules/cards.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quintara {

namespace {

// Bit (straightValue - 1) for every rank present; a straight is five neighbouring bits, or the
// wheel (ace with two to five).
constexpr bool isStraightMask(unsigned mask)
{
    if (mask == 0x100Fu) // A 2 3 4 5
        return true;
    for (unsigned low = 0; low <= 8; ++low)
        if (mask == (0x1Fu << low))
            return true;
    return false;
}

// For hands of five different ranks: the category by rank mask, without and with a flush.
struct DistinctTable
{
    std::array<std::uint8_t, 8192> plain{};
    std::array<std::uint8_t, 8192> suited{};
};

constexpr DistinctTable makeDistinctTable()
{
    DistinctTable t{};
    for (unsigned mask = 0; mask < 8192; ++mask) {
        if (std::popcount(mask) != 5)
            continue;
        const bool straight = isStraightMask(mask);
        t.plain[mask] = straight ? Straight : Nothing;
        if (!straight)
            t.suited[mask] = Flush;
        else if (mask == 0x1F00u) // ten to ace: holds both the ace and the king
            t.suited[mask] = RoyalFlush;
        else
            t.suited[mask] = StraightFlush;
    }
    return t;
}

constexpr DistinctTable kDistinct = makeDistinctTable();

constexpr std::uint64_t kNibbleLowBits = 0x1111111111111ull; // bit 0 of each of 13 nibbles

} // namespace

int evaluatehand(int c1, int c2, int c3, int c4, int c5)
{
    // One nibble per straight value counts how often that rank occurs; a 13-bit mask says which
    // ranks occur at all. Counts never exceed 4, so nibbles never overflow.
    std::uint64_t counts = 0;
    unsigned mask = 0;
    for (const int c : {c1, c2, c3, c4, c5}) {
        const unsigned bit = static_cast<unsigned>(straightValue(c) - 1);
        counts += std::uint64_t{1} << (4 * bit);
        mask |= 1u << bit;
    }
    switch (std::popcount(mask)) {
    case 5: {
        const int s = suitNumber(c1);
        const bool flush = suitNumber(c2) == s && suitNumber(c3) == s && suitNumber(c4) == s &&
                           suitNumber(c5) == s;
        return flush ? kDistinct.suited[mask] : kDistinct.plain[mask];
    }
    case 4:
        return Pair;
    case 3: // 3+1+1 or 2+2+1: a nibble of 3 has its two low bits set
        return (counts & (counts >> 1) & kNibbleLowBits) ? ThreeOfAKind : TwoPair;
    default: // 4+1 or 3+2
        return (counts & (kNibbleLowBits << 2)) ? FourOfAKind : FullHouse;
    }
}

int evaluatehandStepwise(int c1, int c2, int c3, int c4, int c5)
{
    const std::array<int, 5> hand{c1, c2, c3, c4, c5};
    auto count = [&](int rank) {
        return static_cast<int>(
            std::count_if(hand.begin(), hand.end(), [&](int c) { return rankClass(c) == rank; }));
    };
    auto firstDiffering = [&](auto differs) {
        for (const int c : hand)
            if (differs(rankClass(c)))
                return rankClass(c);
        return rankClass(hand[4]);
    };

    const int s = suitNumber(c1);
    const bool flush =
        std::all_of(hand.begin(), hand.end(), [&](int c) { return suitNumber(c) == s; });

    std::array<int, 5> v{};
    std::transform(hand.begin(), hand.end(), v.begin(), straightValue);
    std::sort(v.begin(), v.end());
    const bool run = v[0] + 1 == v[1] && v[1] + 1 == v[2] && v[2] + 1 == v[3];
    const bool straight = run && (v[3] + 1 == v[4] || v[0] + 12 == v[4]);

    auto holds = [&](std::initializer_list<int> codes) {
        return std::any_of(hand.begin(), hand.end(), [&](int c) {
            return std::find(codes.begin(), codes.end(), c) != codes.end();
        });
    };
    const int a = rankClass(c1);
    const int i = count(a);
    const int b = firstDiffering([&](int r) { return r != a; });
    const int l = count(b);

    if (flush && straight && holds({13, 26, 39, 52}) && holds({12, 25, 38, 51}))
        return RoyalFlush;
    if (flush && straight)
        return StraightFlush;
    if (count(rankClass(c1)) == 4 || count(rankClass(c2)) == 4)
        return FourOfAKind;
    if ((i == 3 && l == 2) || (i == 2 && l == 3))
        return FullHouse;
    if (flush)
        return Flush;
    if (straight)
        return Straight;
    if (std::any_of(hand.begin(), hand.end(), [&](int c) { return count(rankClass(c)) >= 3; }))
        return ThreeOfAKind;
    const int d = firstDiffering([&](int r) { return r != a && r != b; });
    const int e = count(d);
    if ((i == 2 && l == 2) || (i == 2 && e == 2) || (l == 2 && e == 2))
        return TwoPair;
    if (std::any_of(hand.begin(), hand.end(), [&](int c) { return count(rankClass(c)) >= 2; }))
        return Pair;
    return Nothing;
}

} // namespace quintara
