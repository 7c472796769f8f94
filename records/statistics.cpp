/*
 * Turns round summaries into the numbers of the statistics view. computeStatistics filters rounds
 * by period, form and opponent, and tallies results against each opponent over every round that
 * passes. Over finished rounds only, it adds the mean, the best score, the hand counts, a moving
 * average and the best rounds. thinnedPoints and handShares reduce those results for charts.
 * statisticsCsv writes three CSV tables separated by blank lines. The moving average follows the
 * list's order, so rounds are expected oldest first.
 */
#include "records/statistics.h"

#include "records/csvexport.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace quintara::records {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Periods count fixed days back from now, not calendar units. Month is now minus 30 × 86,400,000
// ms. All returns the lowest qint64, so every round passes.
qint64 periodStart(Period period, qint64 nowMs)
{
    switch (period) {
    case Period::Week:
        return nowMs - 7 * kDayMs;
    case Period::Month:
        return nowMs - 30 * kDayMs;
    case Period::Year:
        return nowMs - 365 * kDayMs;
    case Period::All:
        break;
    }
    return std::numeric_limits<qint64>::min();
}

// An empty form or opponent means no filter on it. The opponent filter lets a round through when
// any of its opponents has that name.
bool letThrough(const RoundSummary& round, const StatisticsFilter& filter, qint64 from)
{
    if (round.playedAtMs < from)
        return false;
    if (!filter.form.isEmpty() && round.form != filter.form)
        return false;
    if (filter.opponent.isEmpty())
        return true;
    return std::any_of(
        round.opponents.begin(), round.opponents.end(),
        [&filter](const RoundSummary::Opponent& o) { return o.name == filter.opponent; });
}

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

Statistics computeStatistics(const QList<RoundSummary>& rounds, const StatisticsFilter& filter,
                             qint64 nowMs, int bestCount)
{
    Statistics s;
    const qint64 from = periodStart(filter.period, nowMs);
    // Maps an opponent's name to its row in s.opponents, so each name gets one row, in the order
    // first seen.
    QHash<QString, qsizetype> opponentAt;
    std::vector<std::pair<int, qint64>> best; // score, id
    qint64 total = 0;
    double window = 0;
    for (const RoundSummary& r : rounds) {
        if (!letThrough(r, filter, from))
            continue;
        ++s.rounds;
        for (const RoundSummary::Opponent& o : r.opponents) {
            // With an opponent filter, only that opponent's row is counted; the round's other
            // opponents are ignored.
            if (!filter.opponent.isEmpty() && o.name != filter.opponent)
                continue;
            auto at = opponentAt.constFind(o.name);
            if (at == opponentAt.constEnd()) {
                at = opponentAt.insert(o.name, s.opponents.size());
                s.opponents.append({o.name});
            }
            OpponentResults& against = s.opponents[*at];
            ++against.rounds;
            // Each opponent's points are compared with the player's score in the same round;
            // unfinished rounds count here too.
            against.won += r.score > o.points ? 1 : 0;
            against.lost += r.score < o.points ? 1 : 0;
            against.tied += r.score == o.points ? 1 : 0;
            against.ownPoints += r.score;
            against.theirPoints += o.points;
        }
        // Unfinished rounds count in s.rounds and in the opponent rows only, not in mean, best,
        // hands or points.
        if (!r.finished)
            continue;
        ++s.finished;
        total += r.score;
        // The first finished round sets best, so no starting value is compared against.
        s.best = s.finished == 1 ? r.score : std::max(s.best, r.score);
        for (quint8 hand : r.hands)
            if (hand < kHandKinds)
                ++s.hands[hand];
        // The moving average: the last kMovingRounds finished rounds.
        window += r.score;
        const std::size_t n = s.points.size();
        // window holds the sum of the last kMovingRounds scores. When full, the oldest leaves.
        // Were the window 3, with scores 10, 20, 30, 40: the fourth gives 60 + 40 − 10 = 90, an
        // average of 30.
        if (n >= kMovingRounds)
            window -= s.points[n - kMovingRounds].points;
        // Before the window fills, the sum is divided by the rounds so far, so the first average
        // equals the first score.
        const auto counted = static_cast<double>(std::min<std::size_t>(n + 1, kMovingRounds));
        s.points.push_back({r.playedAtMs, r.score, window / counted});
        best.emplace_back(r.score, r.id);
    }
    s.mean = s.finished > 0 ? static_cast<double>(total) / s.finished : 0;
    // The stable sort keeps first-seen order among opponents with equal round counts.
    std::stable_sort(
        s.opponents.begin(), s.opponents.end(),
        [](const OpponentResults& a, const OpponentResults& b) { return a.rounds > b.rounds; });
    // The best grids, the earliest of equal scores first.
    const auto kept =
        std::min<std::size_t>(best.size(), static_cast<std::size_t>(std::max(bestCount, 0)));
    // Only the first kept entries are ordered: score descending, then id ascending. A negative
    // bestCount keeps none.
    std::partial_sort(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(kept), best.end(),
                      [](const auto& a, const auto& b) {
                          return a.first != b.first ? a.first > b.first : a.second < b.second;
                      });
    for (std::size_t i = 0; i < kept; ++i)
        s.bestRounds.append(best[i].second);
    return s;
}

QStringList opponentNames(const QList<RoundSummary>& rounds)
{
    QSet<QString> names;
    for (const RoundSummary& r : rounds)
        for (const RoundSummary::Opponent& o : r.opponents)
            names.insert(o.name);
    QStringList sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return sorted;
}

// Splits the n points into min(n, count) buckets of near-equal size. Each bucket gives its middle
// point's time and the mean of its values. With n = 10 and count = 4, the bounds are 0, 2, 5, 7,
// 10. Bucket 1 covers indexes 2 to 4, and its middle is index 3.
QList<QPointF> thinnedPoints(const std::vector<PointsAt>& points, bool average, int count)
{
    QList<QPointF> out;
    if (points.empty() || count < 1)
        return out;
    const std::size_t n = points.size();
    const auto buckets = std::min<std::size_t>(n, static_cast<std::size_t>(count));
    out.reserve(static_cast<qsizetype>(buckets));
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::size_t first = b * n / buckets;
        const std::size_t last = (b + 1) * n / buckets; // past the end
        double sum = 0;
        for (std::size_t i = first; i < last; ++i)
            sum += average ? points[i].average : points[i].points;
        const PointsAt& middle = points[(first + last - 1) / 2];
        out.append(
            QPointF(static_cast<qreal>(middle.atMs), sum / static_cast<double>(last - first)));
    }
    return out;
}

std::array<double, kHandKinds> handShares(const std::array<long, kHandKinds>& lines)
{
    std::array<double, kHandKinds> shares{};
    long all = 0;
    // Negative counts count as 0. When every count is 0, all shares stay 0 instead of dividing by
    // zero.
    for (long n : lines)
        all += std::max(0L, n);
    if (all == 0)
        return shares;
    for (std::size_t h = 0; h < shares.size(); ++h)
        shares[h] = static_cast<double>(std::max(0L, lines[h])) / static_cast<double>(all);
    return shares;
}

QByteArray statisticsCsv(const Statistics& statistics,
                         const std::array<double, kHandKinds>& expertShares)
{
    QByteArray text;
    text += csvLine({QStringLiteral("played_at_utc"), QStringLiteral("points"),
                     QStringLiteral("moving_average_%1").arg(kMovingRounds)});
    for (const PointsAt& p : statistics.points)
        text += csvLine({QDateTime::fromMSecsSinceEpoch(p.atMs, Qt::UTC).toString(Qt::ISODate),
                         QString::number(p.points), number(p.average)});
    // A blank line separates one table from the next.
    text += "\r\n";
    text += csvLine({QStringLiteral("hand"), QStringLiteral("lines"), QStringLiteral("share"),
                     QStringLiteral("expert_share")});
    const auto shares = handShares(statistics.hands);
    // One row per hand kind from Nothing through RoyalFlush. The lines and their share come from
    // the player's own hands, and expert_share comes from the caller's expertShares.
    for (int h = Nothing; h <= RoyalFlush; ++h) {
        const auto i = static_cast<std::size_t>(h);
        text +=
            csvLine({handName(h), QString::number(statistics.hands[i]),
                     QString::number(shares[i], 'f', 5), QString::number(expertShares[i], 'f', 5)});
    }
    text += "\r\n";
    text +=
        csvLine({QStringLiteral("opponent"), QStringLiteral("rounds"), QStringLiteral("won"),
                 QStringLiteral("lost"), QStringLiteral("tied"),
                 QStringLiteral("own_points_per_round"), QStringLiteral("their_points_per_round")});
    for (const OpponentResults& o : statistics.opponents) {
        // At least 1, so a row with no rounds gives per-round averages of 0 instead of a division
        // by zero.
        const double rounds = std::max(1, o.rounds);
        text += csvLine({o.name, QString::number(o.rounds), QString::number(o.won),
                         QString::number(o.lost), QString::number(o.tied),
                         number(static_cast<double>(o.ownPoints) / rounds),
                         number(static_cast<double>(o.theirPoints) / rounds)});
    }
    return text;
}

} // namespace quintara::records
