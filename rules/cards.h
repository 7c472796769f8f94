#pragma once

// Card codes as they travel and are stored everywhere: 1..52, 0 for no card.
// Four blocks of 13 (clubs, diamonds, hearts, spades), each from the two up to the ace.

#include <array>

namespace quintara {

inline constexpr int kNoCard = 0;
inline constexpr int kCardCount = 52;

constexpr bool isCard(int code)
{
    return code >= 1 && code <= kCardCount;
}

// 1 clubs, 2 diamonds, 3 hearts, 4 spades; 1 for anything that is not a card.
constexpr int suitNumber(int code)
{
    if (code >= 14 && code <= 26)
        return 2;
    if (code >= 27 && code <= 39)
        return 3;
    if (code >= 40 && code <= 52)
        return 4;
    return 1;
}

// A card's rank, the one encoding every part of the game uses: two 0, three 1, ..., king 11,
// ace 12, the order of a straight with the ace high. No card (0) counts as an ace, and codes
// beyond the deck wrap around onto the ranks again; Klot's rules and the classifiers have always
// treated them so.
inline constexpr int kRankCount = 13;
inline constexpr int kTwo = 0;
inline constexpr int kTen = 8;
inline constexpr int kJack = 9;
inline constexpr int kQueen = 10;
inline constexpr int kKing = 11;
inline constexpr int kAce = 12;

// Only for codes from 0 up.
constexpr int rankOf(int code)
{
    return (code + kRankCount - 1) % kRankCount;
}

// The number a card's corner shows for the ranks two to ten: 2..10 (jack 11 .. ace 14 above).
constexpr int faceValue(int rank)
{
    return rank + 2;
}

constexpr bool isCourt(int rank)
{
    return rank >= kJack && rank <= kKing;
}

enum HandCategory : int {
    Nothing = 0,
    Pair = 1,
    TwoPair = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

// Classifies five card codes (each 1..52) as a poker hand, 0..9. The order of the cards does
// not matter. Table driven; pinned against the step-by-step classifier below by a test over
// every possible hand.
int classifyHand(int c1, int c2, int c3, int c4, int c5);

// The classifier written out test by test, in the order the rules give them. Slow, obviously
// right, and the reference the fast one is checked against.
int classifyHandStepwise(int c1, int c2, int c3, int c4, int c5);

// Points per category: 0, 2, 5, 10, 15, 20, 25, 50, 75, 100.
inline constexpr std::array<int, 10> kHandPoints{0, 2, 5, 10, 15, 20, 25, 50, 75, 100};

constexpr int handPoints(int category)
{
    return category >= 0 && category <= 9 ? kHandPoints[static_cast<unsigned>(category)] : 0;
}

} // namespace quintara
