/*
 * Reduces a line's cards, judged against the unseen cards, to a LinePattern. It then packs the
 * pattern and a Stage into table keys. fineKey keeps every field. coarseKey keeps only whether a
 * flush or straight is alive and marks bit 30. coarseOf unpacks a fine key and repacks it through
 * coarseKey, so coarseOf(fineKey(p, s)) equals coarseKey(p, s) whenever every field fits its
 * width.
 */
#include "ai/linekey.h"

#include "rules/cards.h"

#include <algorithm>
#include <bit>

namespace quintara::ai {

namespace {

// Ranks of the straight from five down to the ace, then from six down to two, ..., ace down to
// ten.
constexpr unsigned windowMask(int w)
{
    // Window 0 sets bits 0..3 and bit 12. Window w ≥ 1 covers five bits starting at w - 1, so
    // window 1 covers bits 0..4 and window 9, the royal one, covers bits 8..12.
    return w == 0 ? 0x100Fu : 0x1Fu << (w - 1);
}
constexpr int kWindows = 10;
constexpr int kRoyalWindow = 9;

// Shapes by number of cards: 1 {1}; 2 {1,1} {2}; 3 {1,1,1} {2,1} {3};
// 4 {1,1,1,1} {2,1,1} {2,2} {3,1} {4}.
enum Shape : int {
    One = 0,
    TwoSingles,
    OnePair,
    ThreeSingles,
    PairSingle,
    Trips,
    FourSingles,
    PairTwoSingles,
    TwoPairs,
    TripsSingle,
    Quads,
};

} // namespace

LinePattern linePattern(const LineCards& line, const Unseen& unseen)
{
    LinePattern p;
    // count is indexed by rank 0..12, and rankMask holds one bit per rank present.
    std::array<int, 13> count{};
    unsigned rankMask = 0;
    int suit = -1;
    bool oneSuit = true;
    for (const int card : line) {
        if (card == 0)
            continue;
        ++p.cards;
        const int r = rankOf(card);
        ++count[static_cast<unsigned>(r)];
        rankMask |= 1u << r;
        const int s = suitOf(card);
        if (suit < 0)
            suit = s;
        else if (s != suit)
            oneSuit = false;
    }
    // An empty line keeps every field at 0.
    if (p.cards == 0)
        return p;
    if (p.cards == 5) {
        p.shape = classifyHand(line[0], line[1], line[2], line[3], line[4]);
        return p;
    }
    const int distinct = std::popcount(rankMask);
    const int need = 5 - p.cards;

    // With no repeated rank, flush and straight can still be alive.
    if (distinct == p.cards) {
        p.shape = p.cards == 1   ? One
                  : p.cards == 2 ? TwoSingles
                  : p.cards == 3 ? ThreeSingles
                                 : FourSingles;
        // A flush is alive only for a one-suit line with enough unseen cards of that suit to fill
        // its gaps. For example, two hearts with nine hearts unseen need three, so flush = 10.
        if (oneSuit && unseen.ofSuit(suit) >= need)
            p.flush = 1 + unseen.ofSuit(suit);
        int live = 0;
        int outs = 0;
        int straightFlushes = 0;
        bool royal = false;
        const unsigned ranksLeft = unseen.ranksLeft();
        const unsigned suitLeft = oneSuit ? unseen.suitLeft(suit) : 0;
        for (int w = 0; w < kWindows; ++w) {
            const unsigned mask = windowMask(w);
            // Skips windows that do not contain all of the line's ranks.
            if (rankMask & ~mask)
                continue;
            const unsigned missing = mask & ~rankMask;
            // A straight is live when every missing rank still has an unseen card. With four cards
            // exactly one rank is missing, and countr_zero finds it.
            if ((missing & ~ranksLeft) == 0) {
                ++live;
                // Four cards miss one rank per straight.
                if (p.cards == 4)
                    outs += unseen.ofRank(std::countr_zero(missing));
            }
            // With mixed suits suitLeft is 0. Since a line under five cards always misses a rank,
            // no straight flush is counted then.
            if (oneSuit && (missing & ~suitLeft) == 0) {
                ++straightFlushes;
                royal = royal || w == kRoyalWindow;
            }
        }
        p.straight = p.cards == 4 ? outs : live;
        if (p.cards >= 3)
            p.straightFlush = std::min(straightFlushes, 3) + (royal ? 4 : 0);
        for (unsigned m = rankMask; m; m &= m - 1)
            p.outs += unseen.ofRank(std::countr_zero(m));
        return p;
    }

    // Repeated ranks: no flush, no straight. What counts is how many cards of the line's ranks
    // are still to come.
    int high = 0; // the rank held most often (the higher count first)
    int highCount = 0;
    int singles = 0;  // unseen cards of the ranks held once
    int lowPair = -1; // the second pair's rank, if any
    // The strict > keeps the lower rank when counts tie. With two pairs, high is therefore the
    // lower-ranked pair and lowPair the other one.
    for (int r = 0; r < 13; ++r) {
        const int c = count[static_cast<unsigned>(r)];
        if (c > highCount) {
            if (highCount == 2)
                lowPair = high;
            high = r;
            highCount = c;
        } else if (c == 2) {
            lowPair = r;
        }
    }
    for (int r = 0; r < 13; ++r)
        if (count[static_cast<unsigned>(r)] == 1)
            singles += unseen.ofRank(r);
    const int up = unseen.ofRank(high);
    if (p.cards == 2) {
        p.shape = OnePair;
        p.outs = up;
    } else if (p.cards == 3) {
        p.shape = highCount == 3 ? Trips : PairSingle;
        // For a pair with two of its rank unseen plus a single with three unseen, outs = 2*4 + 3 =
        // 11.
        p.outs = highCount == 3 ? up : up * 4 + singles;
    } else if (highCount == 4) {
        p.shape = Quads;
    } else if (highCount == 3) {
        p.shape = TripsSingle;
        p.outs = up * 4 + singles;
    } else if (lowPair >= 0) {
        p.shape = TwoPairs;
        const int a = up;
        const int b = unseen.ofRank(lowPair);
        // For pairs with 2 and 1 unseen cards of their ranks, outs = 1*3 + 2 = 5.
        p.outs = std::min(a, b) * 3 + std::max(a, b);
    } else {
        p.shape = PairTwoSingles;
        p.outs = up * 7 + singles;
    }
    return p;
}

// Bits: cards 0-2, shape 3-6, flush 7-10, straight 11-14, straight flush 15-17, outs 18-22,
// empties 23-27, phase 28-29, coarse 30.
std::uint32_t fineKey(const LinePattern& p, Stage stage)
{
    // The fields are ORed without masking, so a value wider than its slot would spill into the
    // next field.
    return static_cast<std::uint32_t>(p.cards) | static_cast<std::uint32_t>(p.shape) << 3 |
           static_cast<std::uint32_t>(p.flush) << 7 | static_cast<std::uint32_t>(p.straight) << 11 |
           static_cast<std::uint32_t>(p.straightFlush) << 15 |
           static_cast<std::uint32_t>(p.outs) << 18 |
           static_cast<std::uint32_t>(stage.empties) << 23 |
           static_cast<std::uint32_t>(stage.phase) << 28;
}

std::uint32_t coarseKey(const LinePattern& p, Stage stage)
{
    // straightFlush and outs are dropped here. Flush and straight shrink to 0 or 1, and the set
    // bit 30 keeps coarse keys apart from fine ones.
    return static_cast<std::uint32_t>(p.cards) | static_cast<std::uint32_t>(p.shape) << 3 |
           static_cast<std::uint32_t>(p.flush > 0) << 7 |
           static_cast<std::uint32_t>(p.straight > 0) << 11 |
           static_cast<std::uint32_t>(stage.empties) << 23 |
           static_cast<std::uint32_t>(stage.phase) << 28 | std::uint32_t{1} << 30;
}

bool isCoarseKey(std::uint32_t key)
{
    return (key >> 30) & 1u;
}

std::uint32_t coarseOf(std::uint32_t fine)
{
    LinePattern p;
    p.cards = static_cast<int>(fine & 7u);
    // Each mask matches the width fineKey gives its field. straightFlush and outs are not read,
    // because coarseKey ignores them.
    p.shape = static_cast<int>((fine >> 3) & 15u);
    p.flush = static_cast<int>((fine >> 7) & 15u);
    p.straight = static_cast<int>((fine >> 11) & 15u);
    return coarseKey(p,
                     {static_cast<int>((fine >> 23) & 31u), static_cast<int>((fine >> 28) & 3u)});
}

int linePoints(const LineCards& line)
{
    // Passes all five entries to classifyHand, so the line is expected to be full.
    return handPoints(classifyHand(line[0], line[1], line[2], line[3], line[4]));
}

} // namespace quintara::ai
