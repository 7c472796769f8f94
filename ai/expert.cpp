#include "ai/expert.h"

#include "ai/search.h"
#include "ai/tables/values.h"
#include "ai/valuetable.h"
#include "rules/cards.h"

#include <cmath>
#include <random>

namespace quintara::ai {

const ValueTable& expertValues()
{
    static const ValueTable table(learnedValues());
    return table;
}

int expertMove(const Grid& board, int card, bool replacementDue, std::span<const int> seen,
               std::uint32_t seed)
{
    return expertMove(expertValues(), board, card, replacementDue, seen, seed);
}

int expertMove(const ValueTable& values, const Grid& board, int card, bool replacementDue,
               std::span<const int> seen, std::uint32_t seed)
{
    if (!isCard(card))
        return 0;
    const Position p = positionOf(board, card, replacementDue, seen);
    if (p.empties == 0 && !p.replacementDue)
        return 0;

    // While the replacement is due every reply is weighed both ways, which doubles the cost of
    // the second ply; two candidates then keep a decision within a few tens of milliseconds.
    DeepSearch reach;
    if (p.replacementDue)
        reach.candidates = 2;
    const auto worth = deepWorths(values, p, card, reach);
    std::mt19937 engine(seed);
    const int square = bestSquare(worth, engine);
    return cellCode(square / kGridSize + 1, square % kGridSize + 1);
}

} // namespace quintara::ai
