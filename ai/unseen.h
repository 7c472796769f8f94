#pragma once

// The cards a player has not seen yet this round: the only knowledge of the deck the expert has.
// The order they will come in stays hidden; every unseen card is equally likely to be next.

#include "rules/cards.h"

#include <array>
#include <cstdint>

namespace quintara::ai {

// Clubs 0, diamonds 1, hearts 2, spades 3.
constexpr int suitOf(int card)
{
    return (card - 1) / 13;
}
// The card of a rank as rankOf() gives it, in suit 0..3.
constexpr int cardOf(int rank, int suit)
{
    return suit * 13 + rank + 1;
}

class Unseen
{
public:
    // All 52 cards.
    static Unseen fullDeck();

    bool has(int card) const { return (cards_ >> (card - 1)) & 1u; }
    // Only cards that are still unseen are removed, so a card seen twice counts once.
    void remove(int card);
    void add(int card);

    int count() const { return count_; }
    int ofRank(int rank) const { return byRank_[static_cast<unsigned>(rank)]; }
    int ofSuit(int suit) const { return bySuit_[static_cast<unsigned>(suit)]; }
    std::uint64_t bits() const { return cards_; }
    // Bit r set while some card of rank r is unseen.
    unsigned ranksLeft() const { return ranksLeft_; }
    // Bit r set while the card of rank r in the suit is unseen.
    unsigned suitLeft(int suit) const
    {
        return static_cast<unsigned>(cards_ >> (13 * suit)) & 0x1FFFu;
    }

private:
    std::uint64_t cards_ = 0; // bit card - 1
    std::array<std::uint8_t, 13> byRank_{};
    std::array<std::uint8_t, 4> bySuit_{};
    int count_ = 0;
    unsigned ranksLeft_ = 0;
};

} // namespace quintara::ai
