#pragma once

// A recorded round made ready to replay card by card, and what the coach's advice on it comes
// to. The record is the player's file and may have been changed by anything, so the replay
// keeps only the placements that follow the rules, up to the first one that does not.

#include "ai/coach.h"
#include "records/roundrecord.h"

#include <QList>
#include <span>
#include <vector>

namespace quintara::records {

class RoundReplay
{
public:
    explicit RoundReplay(const RoundRecord& round);

    // The placements kept: each a card not seen before in the round, on a valid square, and
    // on a filled square only once (the replacement).
    int stepCount() const { return static_cast<int>(placements_.size()); }
    // Placement 0..stepCount()-1; its `replaced` follows from the ones before it.
    const Placement& placement(int step) const;
    // The grid once `steps` placements are made: 0 is the empty grid, stepCount() the last.
    Grid gridAfter(int steps) const;
    // Whether the replacement was still to be made before placement `step`.
    bool replacementDueAt(int step) const;

    // The placements as the coach takes them.
    const std::vector<int>& cards() const { return cards_; }
    const std::vector<int>& cells() const { return cells_; }

private:
    QList<Placement> placements_;
    std::vector<int> cards_;
    std::vector<int> cells_;
    int replacementStep_ = -1;
};

// The placements whose choice cost the most expected points, costliest first, at most `count`
// and only those that cost anything (a hundredth of a point or more); ties keep round order.
std::vector<int> costliestChoices(std::span<const ai::Advice> advice, int count = 3);

} // namespace quintara::records
