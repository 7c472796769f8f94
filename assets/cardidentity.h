#pragma once

// What a card code shows: its suit, its rank and the text of its corner index.

#include "rules/cards.h"

#include <QString>

namespace quintara::assets {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;

struct CardIdentity
{
    Suit suit;
    int rank; // 2..10, then jack 11, queen 12, king 13, ace 14
};

// Only for codes 1..52.
constexpr CardIdentity identify(int code)
{
    return {static_cast<Suit>(suitNumber(code) - 1), straightValue(code) + 1};
}

constexpr bool isRed(Suit suit)
{
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

constexpr bool isCourt(int rank)
{
    return rank >= kJack && rank <= kKing;
}

inline QString rankText(int rank)
{
    switch (rank) {
    case kJack:
        return QStringLiteral("J");
    case kQueen:
        return QStringLiteral("Q");
    case kKing:
        return QStringLiteral("K");
    case kAce:
        return QStringLiteral("A");
    default:
        return QString::number(rank);
    }
}

} // namespace quintara::assets
