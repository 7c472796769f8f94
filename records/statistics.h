#pragma once

// What the statistics window shows, worked out from the rounds in brief without any widget:
// points per round over time with their moving average, how often each hand was made, the
// results against each opponent and the best grids, for the rounds a filter lets through.

#include "records/recordfile.h"
#include "rules/cards.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace quintara::records {

enum class Period { All, Week, Month, Year };

struct StatisticsFilter
{
    Period period = Period::All; // the last 7, 30 or 365 days up to now
    QString opponent;            // rounds against this name only; empty for any
    QString form;                // kSoloForm, kTableForm or kDailyForm; empty for any
};

// Nothing, pair ... royal flush.
inline constexpr int kHandKinds = RoyalFlush + 1;

// The rounds a moving average goes over.
inline constexpr int kMovingRounds = 10;

struct PointsAt
{
    qint64 atMs = 0; // the round's start
    int points = 0;
    double average = 0; // over this round and up to kMovingRounds - 1 before it
};

struct OpponentResults
{
    QString name;
    int rounds = 0;
    int won = 0; // rounds the player scored more than this opponent
    int lost = 0;
    int tied = 0;
    qint64 ownPoints = 0;
    qint64 theirPoints = 0;
};

struct Statistics
{
    int rounds = 0;   // let through by the filter
    int finished = 0; // of those, rounds whose grid was finished
    int best = 0;
    double mean = 0;                      // points per finished round
    std::vector<PointsAt> points;         // finished rounds, oldest first
    std::array<long, kHandKinds> hands{}; // lines of finished rounds per hand
    QList<OpponentResults> opponents;     // most rounds first
    QList<qint64> bestRounds;             // ids of the best finished rounds, best first
};

Statistics computeStatistics(const QList<RoundSummary>& rounds, const StatisticsFilter& filter,
                             qint64 nowMs, int bestCount = 6);

// Every opponent's name, in alphabetical order without regard to case, for the filter.
QStringList opponentNames(const QList<RoundSummary>& rounds);

// At most `count` points for a chart: each the mean of a run of consecutive rounds (at its
// middle round's time), or every round when there are no more than `count`. A chart cannot show
// more points than it has pixels, and draws a hundred thousand of them too slowly.
QList<QPointF> thinnedPoints(const std::vector<PointsAt>& points, bool average, int count);

// The share of lines making each hand, 0..1.
std::array<double, kHandKinds> handShares(const std::array<long, kHandKinds>& lines);

// What the window shows, as CSV tables one under the other (points per round, hands against the
// expert's, results against each opponent), made safe for spreadsheets like the round export.
QByteArray statisticsCsv(const Statistics& statistics,
                         const std::array<double, kHandKinds>& expertShares);

} // namespace quintara::records
