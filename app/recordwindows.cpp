/*
 * Adds Past Rounds and Statistics items to the main window's View menu and opens, on demand, one
 * window of each over the recorder's record file. Each window is created the first time it is
 * shown and reused after that; an open one reloads whenever the recorder records a round.
 */
#include "app/recordwindows.h"

#include "app/mainwindow.h"
#include "client/pastroundswindow.h"
#include "client/roundrecorder.h"
#include "client/statisticswindow.h"
#include "records/recordfile.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quintara::app {

RecordWindows::RecordWindows(MainWindow& window, client::RoundRecorder& recorder, QObject* parent)
    : QObject(parent), window_(window), recorder_(recorder)
{
    // Statistics goes after Past Rounds; without a View menu neither item is added and nothing is
    // connected.
    QAction* pastRounds = addViewItem("PastRounds1", tr("Past R&ounds..."), nullptr);
    if (pastRounds)
        connect(pastRounds, &QAction::triggered, this, [this] { showPastRounds(); });
    if (QAction* statistics = addViewItem("Statistics1", tr("Stat&istics..."), pastRounds))
        connect(statistics, &QAction::triggered, this, [this] { showStatistics(); });
    // A round just played shows up in an open list at once.
    connect(&recorder_, &client::RoundRecorder::roundRecorded, this, [this] {
        if (pastRounds_ && pastRounds_->isVisible())
            pastRounds_->reload();
        if (statistics_ && statistics_->isVisible())
            statistics_->reload();
    });
}

QAction* RecordWindows::addViewItem(const char* name, const QString& caption, QAction* after)
{
    // Without a menu named View1 nothing is added and null is returned.
    QMenu* view = window_.menuBar()->findChild<QMenu*>(QStringLiteral("View1"));
    if (!view)
        return nullptr;
    auto* action = new QAction(caption, view);
    action->setObjectName(QString::fromLatin1(name));
    // After View Tally (or the item given), with the other looks at the player's games.
    QAction* before = nullptr;
    const QList<QAction*> actions = view->actions();
    const QString previous = after ? after->objectName() : QStringLiteral("ViewTally1");
    // The action after the named one becomes the insert point; if that name is last or absent,
    // before stays null and insertAction appends at the end.
    for (qsizetype i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == previous)
            before = actions[i + 1];
    view->insertAction(before, action);
    return action;
}

client::PastRoundsWindow& RecordWindows::showPastRounds()
{
    if (!pastRounds_) {
        // Created once and parented to the main window; its file path is set before the first
        // show.
        pastRounds_ = new client::PastRoundsWindow(&window_);
        pastRounds_->setFilePath(filePath());
        pastRounds_->resize(980, 640);
    }
    pastRounds_->show();
    pastRounds_->raise();
    pastRounds_->activateWindow();
    return *pastRounds_;
}

} // namespace quintara::app

namespace quintara::app {

QString RecordWindows::filePath() const
{
    // An empty recorder path falls back to the data folder's record file.
    return recorder_.path().isEmpty() ? records::recordFilePath() : recorder_.path();
}

client::StatisticsWindow& RecordWindows::showStatistics()
{
    if (!statistics_) {
        // Built once like Past Rounds, reading the same record file.
        statistics_ = new client::StatisticsWindow(&window_);
        statistics_->setFilePath(filePath());
        statistics_->resize(900, 620);
    }
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
    return *statistics_;
}

} // namespace quintara::app
