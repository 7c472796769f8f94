#pragma once

#include "records/roundrecord.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace quintara::net {
struct SeatResult;
}
namespace quintara::records {
class RecordFile;
}

namespace quintara::client {

class BoardView;
class ClientContext;
class GameResults;
class SeatsView;

// Keeps every round this window's player plays (solo or at a table; watching is not playing)
// in the record file: what the board and the results announce is gathered while the round
// runs, and written whole when the table scores it. A record that cannot be written is said
// once, in plain words, and the game plays on.
class RoundRecorder : public QObject
{
    Q_OBJECT

public:
    // What the window knows of Klot when it runs the table itself.
    struct Klot
    {
        QString skill; // "classic" or "expert"
        int speedMs = 0;
    };
    // Milliseconds from any fixed moment, and the date and time now (UTC); the game's clock
    // unless a test gives its own.
    struct Clock
    {
        std::function<qint64()> elapsedMs;
        std::function<QDateTime()> now;
    };

    RoundRecorder(ClientContext& context, BoardView& board, GameResults& results, SeatsView& seats,
                  QObject* parent = nullptr);
    ~RoundRecorder() override;

    // The record file, opened with the first round to keep; nothing is recorded without one.
    void setFilePath(const QString& path);
    const QString& path() const { return path_; }
    void setKlot(std::function<Klot()> klot) { klot_ = std::move(klot); }
    void setClock(Clock clock);
    // The rounds from now on are the day's deal of `date`; an empty date ends that.
    void setDailyDate(const QString& date) { dailyDate_ = date; }

    // The round under way is marked as played with a hint.
    void markHintUsed()
    {
        if (recording_)
            round_.hintUsed = true;
    }
    // The cards shown to the player so far this round, the waiting one included.
    const QList<int>& dealSoFar() const { return round_.deal; }

    // The record file as opened so far; null before the first round was kept.
    records::RecordFile* file() const { return file_.get(); }

signals:
    void roundRecorded(const quintara::records::RoundRecord& round);

private:
    void onTurnStarted(int seat, int round);
    void onPlaced(int cell, int card, int leftTheGrid);
    void onRoundScored(const std::vector<net::SeatResult>& results);
    void write(records::RoundRecord& round);
    QString form() const;

    ClientContext& context_;
    BoardView& board_;
    SeatsView& seats_;
    QString path_;
    std::unique_ptr<records::RecordFile> file_;
    std::function<Klot()> klot_;
    Clock clock_;
    QDateTime gameStarted_;
    QString dailyDate_;
    records::RoundRecord round_;
    qint64 roundStartMs_ = 0;
    bool recording_ = false;
    bool failing_ = false;
};

} // namespace quintara::client
