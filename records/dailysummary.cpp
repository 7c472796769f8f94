/*
 * Summarizes a player's rounds of the day's deal. Rounds whose dailyDate is not a valid ISO date
 * are skipped, and the rest feed a per-day best, an overall best and the best earlier score of
 * today.
 */
#include "records/dailysummary.h"

#include <QDate>
#include <map>

namespace quintara::records {

DailySummary summarizeDaily(const QList<RoundRecord>& rounds, const QString& today, qint64 leaveOut)
{
    DailySummary summary;
    std::map<QDate, int> bestByDay;
    for (const RoundRecord& r : rounds) {
        const QDate day = QDate::fromString(r.dailyDate, Qt::ISODate);
        if (!day.isValid())
            continue;
        auto [at, fresh] = bestByDay.try_emplace(day, r.score);
        if (!fresh)
            at->second = std::max(at->second, r.score);
        if (!summary.best || r.score > *summary.best) {
            summary.best = r.score;
            summary.bestDate = r.dailyDate;
        }
        if (r.dailyDate == today && r.id != leaveOut)
            summary.earlierToday = std::max(summary.earlierToday.value_or(r.score), r.score);
    }
    summary.daysPlayed = static_cast<int>(bestByDay.size());
    QDate day = QDate::fromString(today, Qt::ISODate);
    // If today is not played yet, counting starts from yesterday: when yesterday and the day
    // before were played, the streak is 2, not 0.
    if (day.isValid() && !bestByDay.contains(day))
        day = day.addDays(-1);
    while (day.isValid() && bestByDay.contains(day)) {
        ++summary.streak;
        day = day.addDays(-1);
    }
    return summary;
}

} // namespace quintara::records
