#pragma once

#include "rules/cards.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;

namespace quintara::records {
struct RoundRecord;
}
namespace quintara::net {
struct SeatResult;
}
namespace quintara::client {
class RoundRecorder;
}

namespace quintara::app {

class MainWindow;
class TableSwitcher;

// The day's deal: one deal per UTC day, the same for every player of this version, played in
// a one-round game at the player's own solo table (Klot plays it too). At the round's end the
// player hears how the expert scores the same cards (worked out on a worker thread meanwhile)
// and how this day compares with the earlier ones.
class DailyDealControl : public QObject
{
    Q_OBJECT

public:
    DailyDealControl(MainWindow& window, client::RoundRecorder& recorder, QObject* parent);
    ~DailyDealControl() override;

    // The tables the player moves between; File > Play the Day's Deal goes in beside their
    // Play Solo.
    void setTables(TableSwitcher* tables);
    // Now, in UTC; the system clock unless a test sets its own.
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    // The deck for the table to deal, once: the day's deal's first round takes it; any round
    // after it (a tie) is shuffled as ever.
    std::optional<std::array<int, kCardCount>> takeDeck() { return std::exchange(deck_, {}); }
    const QString& date() const { return date_; }

    // File > Play the Day's Deal.
    void play();

signals:
    // What the player was told at the end of the day's deal.
    void resultTold(const QString& text);

private:
    void startGame();
    void onRoundRecorded(const records::RoundRecord& round);
    void onRoundScored(const std::vector<net::SeatResult>& results);
    void tellResult();
    void finish();

    MainWindow& window_;
    client::RoundRecorder& recorder_;
    TableSwitcher* tables_ = nullptr;
    QAction* action_ = nullptr;
    std::function<QDateTime()> now_;
    std::optional<std::array<int, kCardCount>> deck_;
    QString date_;
    bool waitingForTable_ = false;
    bool started_ = false;
    QFutureWatcher<int> expert_;
    std::optional<int> score_;
    qint64 roundId_ = 0;
};

} // namespace quintara::app
