#pragma once

// One round as this window's player saw it: the cards in the order they came, every placement
// with its moment, the final grid and its lines, and everybody's points. Plain values, so the
// window, the record file, the export and the coach share them without knowing each other.

#include "rules/grid.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

namespace quintara::records {

// How the round was played.
inline constexpr QStringView kSoloForm = u"solo";   // against Klot, at the window's own table
inline constexpr QStringView kTableForm = u"table"; // with other people
inline constexpr QStringView kDailyForm = u"daily"; // the day's deal

struct Placement
{
    int card = 0; // 1..52
    int cell = 0; // 11..55
    // Milliseconds from the round's first card to this placement.
    qint64 atMs = 0;
    // The card this placement took off the grid (the replacement), 0 for an empty square.
    // Follows from the placements before it; filled in when a round is read.
    int replaced = 0;
};

struct SeatScore
{
    int seat = 0; // 1..6
    QString name;
    int points = 0; // this round
    int total = 0;  // the game's total after it
    bool own = false;
};

struct RoundRecord
{
    qint64 id = 0;         // given by the record file
    QDateTime playedAt;    // the round's start, UTC
    QDateTime gameStarted; // the game's start, UTC: the rounds of one game share it
    QString form;          // kSoloForm, kTableForm or kDailyForm
    int roundNumber = 0;
    int roundsPerGame = 0;
    int timeLimit = 0; // seconds
    QString player;
    int ownSeat = 0;
    // Klot as the window knows it: "classic" or "expert" and milliseconds per move; empty and
    // 0 when Klot did not play or the window cannot know (another's table).
    QString klotSkill;
    int klotSpeedMs = 0;
    // The day whose deal this was ("2026-12-17"), empty for any other round.
    QString dailyDate;
    bool hintUsed = false;

    QList<int> deal; // every card shown to this player, in order
    QList<Placement> placements;
    Grid finalGrid;
    bool finished = false;               // the grid was full and its replacement made
    std::array<int, kLineCount> hands{}; // hand category 0..9 of lines 1..10
    int score = 0;
    QList<SeatScore> seats;

    int linePoints(int line) const;
    // The opponents' names, in seat order.
    QStringList opponents() const;
    // The player's own seat's row, if recorded.
    const SeatScore* ownScore() const;
};

// The hands, the points and whether the grid is finished, worked out from the final grid.
void scoreFinalGrid(RoundRecord& round);

// Fills each placement's replaced card by playing the placements onto an empty grid.
void markReplacements(QList<Placement>& placements);

} // namespace quintara::records
