#include "rules/cards.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quintara {

namespace {

// Bit rankOf() for every rank present; a straight is five neighbouring bits, or the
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

// By rank mask, entries 0..8191 without a flush and 8192..16383 with one: the category of a
// hand of five different ranks, or kFewerRanks plus the number of ranks for any other hand.
// Without a popcount instruction in the baseline instruction set, the table also counts ranks.
constexpr unsigned kFewerRanks = 10;

using MaskTable = std::array<std::uint8_t, std::size_t{2} * 8192>;

constexpr MaskTable makeMaskTable()
{
    MaskTable t{};
    for (unsigned mask = 0; mask < 8192; ++mask) {
        const auto ranks = static_cast<unsigned>(std::popcount(mask));
        if (ranks != 5) {
            t[mask] = t[8192 + mask] = static_cast<std::uint8_t>(kFewerRanks + ranks);
            continue;
        }
        const bool straight = isStraightMask(mask);
        t[mask] = straight ? Straight : Nothing;
        if (!straight)
            t[8192 + mask] = Flush;
        else if (mask == 0x1F00u) // ten to ace: holds both the ace and the king
            t[8192 + mask] = RoyalFlush;
        else
            t[8192 + mask] = StraightFlush;
    }
    return t;
}

constexpr MaskTable kByMask = makeMaskTable();

// The final category by mask entry, whether some rank occurs three times and whether one
// occurs four times: index entry * 4 + three * 2 + four. A category passes through unchanged.
using FinalTable = std::array<std::uint8_t, std::size_t{16} * 4>;

constexpr FinalTable makeFinalTable()
{
    FinalTable t{};
    for (unsigned entry = 0; entry < 16; ++entry)
        for (unsigned three = 0; three <= 1; ++three)
            for (unsigned four = 0; four <= 1; ++four) {
                unsigned category = entry;
                if (entry >= kFewerRanks) {
                    const unsigned ranks = entry - kFewerRanks;
                    if (ranks == 4)
                        category = Pair;
                    else if (ranks == 3) // 3+1+1 or 2+2+1
                        category = three ? ThreeOfAKind : TwoPair;
                    else // 4+1 or 3+2
                        category = four ? FourOfAKind : FullHouse;
                }
                t[entry * 4 + three * 2 + four] = static_cast<std::uint8_t>(category);
            }
    return t;
}

constexpr FinalTable kFinal = makeFinalTable();

constexpr std::uint64_t kNibbleLowBits = 0x1111111111111ull; // bit 0 of each of 13 nibbles

// What one card adds to a hand: a count in the nibble of its rank, its rank bit and its suit
// bit.
struct CardBits
{
    std::uint64_t rankCount;
    unsigned rankBit;
    unsigned suitBit;
};

constexpr CardBits cardBits(int code)
{
    const unsigned rank = static_cast<unsigned>(rankOf(code));
    return {std::uint64_t{1} << (4 * rank), 1u << rank,
            1u << static_cast<unsigned>(suitNumber(code) - 1)};
}

constexpr auto kCardBits = [] {
    std::array<CardBits, kCardCount + 1> t{};
    for (int code = 0; code <= kCardCount; ++code)
        t[static_cast<unsigned>(code)] = cardBits(code);
    return t;
}();

// Codes beyond the deck are no cards, but they are classified as before all the same.
inline CardBits bitsOf(int code)
{
    const auto index = static_cast<unsigned>(code);
    return index <= static_cast<unsigned>(kCardCount) ? kCardBits[index] : cardBits(code);
}

} // namespace

int classifyHand(int c1, int c2, int c3, int c4, int c5)
{
    // One nibble per rank counts how often that rank occurs (never more than 4, so nibbles never
    // overflow); a mask says which ranks occur; suits keeps the suit all cards share, if any.
    std::uint64_t counts = 0;
    unsigned mask = 0;
    unsigned suits = 0xFu;
    for (const int c : {c1, c2, c3, c4, c5}) {
        const CardBits bits = bitsOf(c);
        counts += bits.rankCount;
        mask |= bits.rankBit;
        suits &= bits.suitBit;
    }
    // A nibble of 3 has its two low bits set; one of 4 has bit 2 set.
    const unsigned three = (counts & (counts >> 1) & kNibbleLowBits) != 0;
    const unsigned four = (counts & (kNibbleLowBits << 2)) != 0;
    const unsigned flush = suits != 0;
    // Two lookups and no branch: which kind of hand comes next is a coin toss.
    return kFinal[kByMask[(flush << 13) | mask] * 4u + three * 2 + four];
}

int classifyHandStepwise(int c1, int c2, int c3, int c4, int c5)
{
    const std::array<int, 5> hand{c1, c2, c3, c4, c5};
    auto count = [&](int rank) {
        return static_cast<int>(
            std::count_if(hand.begin(), hand.end(), [&](int c) { return rankOf(c) == rank; }));
    };
    auto firstDiffering = [&](auto differs) {
        for (const int c : hand)
            if (differs(rankOf(c)))
                return rankOf(c);
        return rankOf(hand[4]);
    };

    const int s = suitNumber(c1);
    const bool flush =
        std::all_of(hand.begin(), hand.end(), [&](int c) { return suitNumber(c) == s; });

    std::array<int, 5> v{};
    std::transform(hand.begin(), hand.end(), v.begin(), rankOf);
    std::sort(v.begin(), v.end());
    const bool run = v[0] + 1 == v[1] && v[1] + 1 == v[2] && v[2] + 1 == v[3];
    const bool straight = run && (v[3] + 1 == v[4] || v[0] + 12 == v[4]);

    auto holds = [&](std::initializer_list<int> codes) {
        return std::any_of(hand.begin(), hand.end(), [&](int c) {
            return std::find(codes.begin(), codes.end(), c) != codes.end();
        });
    };
    const int a = rankOf(c1);
    const int i = count(a);
    const int b = firstDiffering([&](int r) { return r != a; });
    const int l = count(b);

    if (flush && straight && holds({13, 26, 39, 52}) && holds({12, 25, 38, 51}))
        return RoyalFlush;
    if (flush && straight)
        return StraightFlush;
    if (count(rankOf(c1)) == 4 || count(rankOf(c2)) == 4)
        return FourOfAKind;
    if ((i == 3 && l == 2) || (i == 2 && l == 3))
        return FullHouse;
    if (flush)
        return Flush;
    if (straight)
        return Straight;
    if (std::any_of(hand.begin(), hand.end(), [&](int c) { return count(rankOf(c)) >= 3; }))
        return ThreeOfAKind;
    const int d = firstDiffering([&](int r) { return r != a && r != b; });
    const int e = count(d);
    if ((i == 2 && l == 2) || (i == 2 && e == 2) || (l == 2 && e == 2))
        return TwoPair;
    if (std::any_of(hand.begin(), hand.end(), [&](int c) { return count(rankOf(c)) >= 2; }))
        return Pair;
    return Nothing;
}

} // namespace quintara
