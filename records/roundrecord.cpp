/*
 * Helpers on one recorded round. They read a line's points, find the seats, score the final grid,
 * and work out which card each placement took off. They do that last part by replaying the
 * placements in order onto an empty grid.
 */
#include "records/roundrecord.h"

#include "rules/cards.h"

namespace quintara::records {

int RoundRecord::linePoints(int line) const
{
    // A line outside the grid's lines gives 0 points and never indexes outside hands.
    return isLineNumber(line) ? handPoints(hands[static_cast<unsigned>(line - 1)]) : 0;
}

QStringList RoundRecord::opponents() const
{
    QStringList names;
    for (const SeatScore& seat : seats)
        if (!seat.own)
            names.append(seat.name);
    return names;
}

const SeatScore* RoundRecord::ownScore() const
{
    for (const SeatScore& seat : seats)
        if (seat.own)
            return &seat;
    return nullptr;
}

void scoreFinalGrid(RoundRecord& round)
{
    // Hands are cleared first, so an unfinished round keeps all ten categories at 0.
    round.hands.fill(0);
    round.finished = round.finalGrid.isFull();
    int replacements = 0;
    for (const Placement& p : std::as_const(round.placements))
        replacements += p.replaced != 0 ? 1 : 0;
    // This reads each placement's replaced field, so markReplacements must run on the placements
    // before this call. A full grid with no replacement recorded still counts as unfinished.
    round.finished = round.finished && replacements > 0;
    if (!round.finished) {
        round.score = 0;
        return;
    }
    for (int line = 1; line <= kLineCount; ++line) {
        const auto c = round.finalGrid.line(line);
        round.hands[static_cast<unsigned>(line - 1)] = classifyHand(c[0], c[1], c[2], c[3], c[4]);
    }
    round.score = scoreGrid(round.finalGrid).roundScore;
}

void markReplacements(QList<Placement>& placements)
{
    Grid grid;
    for (Placement& p : placements) {
        // A placement on an invalid cell leaves the grid unchanged, so later placements do not see
        // its card.
        if (!isCellCode(p.cell)) {
            p.replaced = 0;
            continue;
        }
        // Read before the set, so replaced is the card that was there before, or 0 for an empty
        // square.
        p.replaced = grid.at(cellRow(p.cell), cellColumn(p.cell));
        grid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
    }
}

} // namespace quintara::records
