/*
 * Turns a record into a checked replay. It keeps placements up to the first one that breaks a
 * rule. Any grid along the way is rebuilt by replaying the kept placements from empty. Separately,
 * it ranks the coach's advice by how much each choice cost.
 */
#include "records/roundreplay.h"

#include "rules/cards.h"

#include <algorithm>
#include <bitset>

namespace quintara::records {

RoundReplay::RoundReplay(const RoundRecord& round)
{
    Grid grid;
    std::bitset<kCardCount + 1> seen;
    for (const Placement& p : round.placements) {
        // A bad placement ends the replay rather than being skipped. Everything after the first
        // unknown or repeated card, invalid cell, or placement beyond kCardsPerRound is dropped.
        if (!isCard(p.card) || seen.test(static_cast<std::size_t>(p.card)) || !isCellCode(p.cell) ||
            placements_.size() >= kCardsPerRound)
            break;
        const int before = grid.at(cellRow(p.cell), cellColumn(p.cell));
        // A second placement onto a filled square ends the replay: a round allows one replacement
        // only.
        if (before != 0 && replacementStep_ >= 0)
            break;
        if (before != 0)
            replacementStep_ = static_cast<int>(placements_.size());
        seen.set(static_cast<std::size_t>(p.card));
        grid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
        placements_.append({p.card, p.cell, p.atMs, before});
        cards_.push_back(p.card);
        cells_.push_back(p.cell);
    }
}

const Placement& RoundReplay::placement(int step) const
{
    // A step outside the range gives the first or last placement.
    return placements_[std::clamp<qsizetype>(step, 0, placements_.size() - 1)];
}

Grid RoundReplay::gridAfter(int steps) const
{
    Grid grid;
    const int made = std::clamp(steps, 0, stepCount());
    for (int i = 0; i < made; ++i) {
        const Placement& p = placements_[i];
        grid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
    }
    return grid;
}

bool RoundReplay::replacementDueAt(int step) const
{
    // When no replacement was kept, it is due at every step. With the replacement at step 25, it
    // is due before placements 0 to 25 and not from 26 on.
    return replacementStep_ < 0 || step <= replacementStep_;
}

std::vector<int> costliestChoices(std::span<const ai::Advice> advice, int count)
{
    std::vector<int> steps;
    for (std::size_t i = 0; i < advice.size(); ++i)
        if (advice[i].cost >= 0.01f)
            steps.push_back(static_cast<int>(i));
    std::stable_sort(steps.begin(), steps.end(), [&advice](int a, int b) {
        return advice[static_cast<std::size_t>(a)].cost > advice[static_cast<std::size_t>(b)].cost;
    });
    // A negative count keeps nothing.
    if (steps.size() > static_cast<std::size_t>(std::max(count, 0)))
        steps.resize(static_cast<std::size_t>(std::max(count, 0)));
    return steps;
}

} // namespace quintara::records
