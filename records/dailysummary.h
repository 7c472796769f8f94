#pragma once

// A player's days of the day's deal, from the rounds recorded: how many days, the best score
// and the run of days in a row.

#include "records/roundrecord.h"

#include <QList>
#include <QString>
#include <optional>

namespace quintara::records {

struct DailySummary
{
    int daysPlayed = 0;
    // Days in a row up to `today`, today counted once it is played (else up to yesterday).
    int streak = 0;
    std::optional<int> best; // the best score of any day's deal
    QString bestDate;
    // The best score of `today`'s deal before the round in question, if it was played before.
    std::optional<int> earlierToday;
};

// `rounds` may hold any rounds; only the day's deals count. The round `leaveOut` (an id) is
// counted for the days and the streak, but not as an earlier play of today.
DailySummary summarizeDaily(const QList<RoundRecord>& rounds, const QString& today,
                            qint64 leaveOut = 0);

} // namespace quintara::records
