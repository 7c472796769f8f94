#include "ai/expert.h"

#include "ai/search.h"
#include "ai/tables/values.h"
#include "ai/valuetable.h"
#include "rules/cards.h"

#include <cmath>
#include <random>

namespace quintara::ai {

namespace {

const ValueTable& learnedValues()
{
    static const ValueTable table(learnedValueKeys(), learnedValueHundredths());
    return table;
}

// Squares whose worth differs by less than this are equally good.
constexpr float kTie = 1e-3f;

} // namespace

int expertMove(const Grid& board, int card, bool replacementDue, std::span<const int> seen,
               std::uint32_t seed)
{
    if (!isCard(card))
        return 0;
    Position p;
    p.replacementDue = replacementDue;
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c) {
            const int code = board.at(r, c);
            if (!isCard(code))
                continue;
            p.cells[static_cast<unsigned>((r - 1) * kGridSize + c - 1)] = code;
            --p.empties;
            p.unseen.remove(code);
        }
    for (const int code : seen)
        p.unseen.remove(code);
    p.unseen.remove(card);
    if (p.empties == 0 && !p.replacementDue)
        return 0;

    // While the replacement is due every reply is weighed both ways, which doubles the cost of
    // the second ply; two candidates then keep a decision within a few tens of milliseconds.
    DeepSearch reach;
    if (p.replacementDue)
        reach.candidates = 2;
    const auto worth = deepWorths(learnedValues(), p, card, reach);
    float best = -INFINITY;
    for (const float w : worth)
        best = std::max(best, w);
    int ties[kSquares];
    int n = 0;
    for (int s = 0; s < kSquares; ++s)
        if (std::isfinite(worth[s]) && worth[s] >= best - kTie)
            ties[n++] = s;
    std::mt19937 engine(seed);
    const int square = ties[engine() % static_cast<unsigned>(n)];
    return cellCode(square / kGridSize + 1, square % kGridSize + 1);
}

} // namespace quintara::ai
