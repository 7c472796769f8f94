#pragma once

#include <QObject>

class QAction;

namespace quintara::client {
class PastRoundsWindow;
class RoundRecorder;
class StatisticsWindow;
} // namespace quintara::client

namespace quintara::app {

class MainWindow;

// The windows that look back at the recorded rounds, reached from the View menu. Each is made
// when first opened, so none of them slows the game's start.
class RecordWindows : public QObject
{
    Q_OBJECT

public:
    RecordWindows(MainWindow& window, client::RoundRecorder& recorder, QObject* parent);

    // View > Past Rounds: made and shown.
    client::PastRoundsWindow& showPastRounds();
    // The window if it was opened.
    client::PastRoundsWindow* pastRounds() const { return pastRounds_; }
    // View > Statistics: made (its charts loaded) and shown.
    client::StatisticsWindow& showStatistics();
    client::StatisticsWindow* statistics() const { return statistics_; }

private:
    QAction* addViewItem(const char* name, const QString& caption, QAction* after);

    MainWindow& window_;
    client::RoundRecorder& recorder_;
    QString filePath() const;

    client::PastRoundsWindow* pastRounds_ = nullptr;
    client::StatisticsWindow* statistics_ = nullptr;
};

} // namespace quintara::app
