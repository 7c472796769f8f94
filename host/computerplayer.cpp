/*
 * Host wrappers: suitRow forwards to suitNumber, and classicMove runs the ai move, drawing its
 * random numbers from the given source.
 */
#include "host/computerplayer.h"

#include "ai/classic.h"
#include "host/random.h"
#include "rules/cards.h"

namespace quintara::host {

int suitRow(int card)
{
    return suitNumber(card);
}

int classicMove(const Grid& board, int card, RandomSource& random)
{
    return ai::classicMove(board, card,
                           [&random](int low, int high) { return random.uniform(low, high); });
}

} // namespace quintara::host
