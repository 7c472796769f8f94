#pragma once

// What a card code shows: its suit, its rank and the text of its corner index.

#include "rules/cards.h"

#include <QString>

namespace quintara::assets {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

struct CardIdentity
{
    Suit suit;
    int rank; // as rankOf() gives it
};

// Only for codes 1..52.
constexpr CardIdentity identify(int code)
{
    return {static_cast<Suit>(suitNumber(code) - 1), rankOf(code)};
}

constexpr bool isRed(Suit suit)
{
    return suit == Suit::Diamonds || suit == Suit::Hearts;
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
        return QString::number(faceValue(rank));
    }
}

} // namespace quintara::assets
