#pragma once

// Stand-ins for the sounds, the tally and the message boxes that remember what the window asked
// of them.

#include "client/services.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace quintara::test {

struct RecordedSounds : client::GameSounds
{
    QStringList played;
    void play(const QString& name) override { played.append(name); }
};

// Keeps only the highest round score of one's own tally row.
struct RecordedTally : client::TallyRecorder
{
    QString highest;
    QList<QPair<bool, QString>> games;
    QString mine(int column) const override
    {
        return column == client::kTallyHighestRound ? highest : QString();
    }
    void setOwn(int column, const QString& value) override
    {
        if (column == client::kTallyHighestRound)
            highest = value;
    }
    void countGame(bool localWon, const QString& winner) override
    {
        games.append({localWon, winner});
    }
};

// Keeps every error and notice instead of showing a box; notices are dismissed at once.
struct RecordedNotices : client::Notifier
{
    QStringList errors;
    QStringList notices;
    void showError(const QString& text) override { errors.append(text); }
    void showNotice(const QString& text, std::function<void()> done) override
    {
        notices.append(text);
        if (done)
            done();
    }
};

} // namespace quintara::test
