/*
 * Replays a played round on a fresh grid and judges each placement with only what was known before
 * it. adviseRound scores every square with one ply of lookahead and picks the expert's square with
 * bestSquare. The vector overload simply collects what the callback overload hands out.
 * expertScore plays a whole deal by expertMove and scores the grid.
 */
#include "ai/coach.h"

#include "ai/expert.h"
#include "ai/search.h"
#include "rules/cards.h"

#include <cmath>
#include <random>

namespace quintara::ai {

std::vector<Advice> adviseRound(std::span<const int> cards, std::span<const int> cells)
{
    std::vector<Advice> advice;
    adviseRound(cards, cells, [&advice](const Advice& a) {
        advice.push_back(a);
        return true;
    });
    return advice;
}

void adviseRound(std::span<const int> cards, std::span<const int> cells,
                 const std::function<bool(const Advice&)>& each)
{
    const ValueTable& values = expertValues();
    Grid grid;
    bool replacementDue = true;
    const std::size_t n = std::min(cards.size(), cells.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int card = cards[i];
        const int cell = cells[i];
        if (!isCard(card) || !isCellCode(cell))
            break;
        // A placement on an occupied square is accepted only while the replacement is due. A
        // second such placement ends the advice.
        const bool filled = grid.at(cellRow(cell), cellColumn(cell)) != 0;
        if (filled && !replacementDue)
            break;
        const Position p = positionOf(grid, card, replacementDue, cards.first(i + 1));
        // One ply of expectation over the next card for every square, so each choice is judged
        // by the same measure as the best one.
        const auto worth = lookaheadWorths(values, p, card);
        // Seeding with the placement's index makes the same round always get the same ties broken
        // the same way.
        std::mt19937 engine(static_cast<std::uint32_t>(i + 1));
        const int best = bestSquare(worth, engine);
        const int square = (cellRow(cell) - 1) * kGridSize + cellColumn(cell) - 1;
        Advice a;
        a.card = card;
        a.played = cell;
        a.expert = cellCode(best / kGridSize + 1, best % kGridSize + 1);
        a.expertWorth = worth[static_cast<unsigned>(best)];
        a.playedWorth = worth[static_cast<unsigned>(square)];
        // The cost is never negative. It is 0 when the played square's worth is not finite,
        // meaning lookaheadWorths left that square out.
        a.cost = std::isfinite(a.playedWorth) ? std::max(0.0f, a.expertWorth - a.playedWorth) : 0;
        if (!each(a))
            return;
        // The card is placed only after the advice is handed over, so each answer sees the grid as
        // it stood before the move.
        grid.set(cellRow(cell), cellColumn(cell), card);
        if (filled)
            replacementDue = false;
    }
}

int expertScore(std::span<const int> deal, std::uint32_t seed)
{
    Grid grid;
    bool replacementDue = true;
    for (std::size_t i = 0; i < deal.size(); ++i) {
        const int cell = expertMove(grid, deal[i], replacementDue, deal.first(i + 1),
                                    seed + static_cast<std::uint32_t>(i));
        if (!isCellCode(cell))
            break;
        if (grid.at(cellRow(cell), cellColumn(cell)) != 0)
            replacementDue = false;
        grid.set(cellRow(cell), cellColumn(cell), deal[i]);
    }
    // A deal that stops before the grid is finished scores 0.
    if (!isGridFinished(grid, replacementDue))
        return 0;
    return scoreGrid(grid).roundScore;
}

} // namespace quintara::ai
