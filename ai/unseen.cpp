/*
 * Keeps the bitmask of unseen cards and its counts by rank, by suit and in total in step; add and
 * remove ignore cards outside 1..52 and repeats, so each count matches the bits.
 */
#include "ai/unseen.h"

namespace quintara::ai {

Unseen Unseen::fullDeck()
{
    Unseen u;
    for (int card = 1; card <= 52; ++card)
        u.add(card);
    return u;
}

void Unseen::remove(int card)
{
    if (card < 1 || card > 52 || !has(card))
        return;
    cards_ &= ~(std::uint64_t{1} << (card - 1));
    // The rank's bit in ranksLeft_ is cleared only when its last unseen card goes.
    if (--byRank_[static_cast<unsigned>(rankOf(card))] == 0)
        ranksLeft_ &= ~(1u << rankOf(card));
    --bySuit_[static_cast<unsigned>(suitOf(card))];
    --count_;
}

void Unseen::add(int card)
{
    if (card < 1 || card > 52 || has(card))
        return;
    cards_ |= std::uint64_t{1} << (card - 1);
    ++byRank_[static_cast<unsigned>(rankOf(card))];
    ranksLeft_ |= 1u << rankOf(card);
    ++bySuit_[static_cast<unsigned>(suitOf(card))];
    ++count_;
}

} // namespace quintara::ai
