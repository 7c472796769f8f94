#pragma once

// The record of every round the window played: an SQLite file in the data folder, read and
// written through Qt SQL. Each round goes in whole in one transaction, so a program killed at
// any moment loses at most the round it was writing. The file carries its schema's version and
// is brought up to this version when opened; a file written by a newer game is left untouched.

#include "records/roundrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace quintara::records {

// What the list of past rounds and the statistics need of a round: light enough to hold a
// hundred thousand of them.
struct RoundSummary
{
    struct Opponent
    {
        QString name;
        int points = 0;
    };

    qint64 id = 0;
    qint64 playedAtMs = 0; // the round's start, milliseconds since 1970 UTC
    QString form;
    QString dailyDate;
    int score = 0;
    bool finished = false;
    bool hintUsed = false;
    std::array<quint8, kLineCount> hands{}; // hand category 0..9 of lines 1..10
    QList<Opponent> opponents;              // in seat order

    QDateTime playedAt() const { return QDateTime::fromMSecsSinceEpoch(playedAtMs, Qt::UTC); }
};

// "Quintararounds.sqlite" in the data folder.
QString recordFilePath();

class RecordFile
{
public:
    // The schema this game writes; older files are migrated to it on opening.
    static constexpr int kSchemaVersion = 2;

    explicit RecordFile(QString path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens the file, creating or migrating it. False with problem() in plain words when it
    // cannot be used. A file that is not a database is kept aside (keptAside() names it) and a
    // new one started.
    bool open();
    bool isOpen() const { return open_; }
    const QString& problem() const { return problem_; }
    const QString& keptAside() const { return keptAside_; }
    const QString& path() const { return path_; }

    // Writes one round whole or not at all; gives it its id. False with problem() when the
    // file refused it.
    bool addRound(RoundRecord& round);

    // Every round, oldest first, with its placements and seats when `details` is set (the list
    // of a records window needs neither). Rows that fail their range checks are left out.
    QList<RoundRecord> rounds(bool details = true);
    std::optional<RoundRecord> round(qint64 id);
    // Every round in brief, oldest first; rows that fail their range checks are left out.
    QList<RoundSummary> summaries();
    // The rounds of the day's deals, oldest first, without their seats.
    QList<RoundRecord> dailyRounds();
    int roundCount();

    // The version the file holds (0 for a new file), for tests and the migration.
    int fileVersion();

private:
    bool prepareSchema();
    bool migrate(int from);
    bool fail(const QString& what, const QString& details);
    QList<RoundRecord> select(const QString& where, qint64 id, bool details);

    QString path_;
    QString connection_;
    QString problem_;
    QString keptAside_;
    bool open_ = false;
};

} // namespace quintara::records
