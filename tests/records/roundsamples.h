#pragma once

// Rounds made up for the record file's tests and its writer: whole, with every field set, so a
// field lost on the way shows.

#include "records/roundrecord.h"

namespace quintara::test {

// A finished round: the 26 cards of `first` and on, placed row by row, the 26th replacing the
// card on square 11; `name` sits in seat 1, Klot in seat 2.
inline records::RoundRecord sampleRound(int round, const QString& name = QStringLiteral("Ann"),
                                        int first = 1)
{
    records::RoundRecord r;
    r.playedAt = QDateTime(QDate(2026, 12, 17), QTime(10, round, 5), Qt::UTC);
    r.gameStarted = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);
    r.form = records::kSoloForm.toString();
    r.roundNumber = round;
    r.roundsPerGame = 5;
    r.timeLimit = 120;
    r.player = name;
    r.ownSeat = 1;
    r.klotSkill = QStringLiteral("expert");
    r.klotSpeedMs = 500;
    for (int i = 0; i < kCardsPerRound; ++i) {
        const int card = (first - 1 + i) % 52 + 1;
        r.deal.append(card);
        const int cell = i < 25 ? cellCode(i / 5 + 1, i % 5 + 1) : 11;
        r.placements.append({card, cell, 1000 * (i + 1) + round, 0});
    }
    records::markReplacements(r.placements);
    for (const records::Placement& p : std::as_const(r.placements))
        r.finalGrid.set(cellRow(p.cell), cellColumn(p.cell), p.card);
    records::scoreFinalGrid(r);
    r.seats = {{1, name, r.score, r.score * round, true},
               {2, QStringLiteral("Klot"), 40, 40 * round, false}};
    return r;
}

} // namespace quintara::test
