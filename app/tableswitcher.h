#pragma once

#include "client/clientsession.h"
#include "client/tablestatus.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QMessageBox;

namespace quintara::app {

class ConnectionEndedDialog;
class HostTableDialog;
class JoinTableDialog;
class MainWindow;

// Takes the window from table to table. When a connection ends the window stays: the chat and
// a dialog that leaves the table usable say what happened, and the dialog and the File menu
// offer the ways on (reconnect, join another table, host one, play solo). Leaving a table
// where something would be lost (a running game, others at one's own table) is asked first
// (closing the window asks through its quit question). The window's title names the player and
// the table.
class TableSwitcher : public QObject
{
    Q_OBJECT

public:
    TableSwitcher(MainWindow& window, client::GameHost& host);
    ~TableSwitcher() override;

    // A later start of the game, from the lobby or a shell, asks this window to go where its
    // arguments say. Without arguments it only comes forward.
    void onStartRequested(const QStringList& arguments);
    // Goes to the plan's table, asking first when leaving would end something.
    void switchTo(const client::StartPlan& plan);

    // The File menu's and the dialog's choices.
    void retry();
    void chooseJoin();
    void chooseHost();
    void playSolo();

    ConnectionEndedDialog& endDialog() const { return *endDialog_; }
    JoinTableDialog& joinDialog() const { return *joinDialog_; }
    HostTableDialog& hostDialog() const { return *hostDialog_; }
    // The question asked before leaving for another table, while it is open.
    QMessageBox* question() const { return question_; }
    // The way the last table ended; nullopt while at a table.
    std::optional<client::TableEnd> lastEnd() const { return ended_; }

private:
    void addMenuItems();
    void onStarted();
    void onEnded(client::TableEnd end, const QString& detail);
    void onRejoinStarted();
    void onRejoined(bool sameSeat);
    void leaveAndStart(client::StartPlan plan);
    // Empty when nothing is lost by leaving for `next`.
    QString leaveQuestion(const client::StartPlan& next) const;
    bool othersAtTable() const;
    bool sameTable(const client::StartPlan& plan) const;
    void ask(const QString& title, const QString& text, const QString& yes,
             std::function<void()> then);
    void askToWatch();
    void updateTitle();
    void updateMenu();

    MainWindow& window_;
    client::GameHost& host_;
    client::ClientSession& session_;
    ConnectionEndedDialog* endDialog_;
    JoinTableDialog* joinDialog_;
    HostTableDialog* hostDialog_;
    QPointer<QMessageBox> question_;
    QAction* retryAction_ = nullptr;
    QAction* joinAction_ = nullptr;
    QAction* hostAction_ = nullptr;
    QAction* soloAction_ = nullptr;
    std::optional<client::TableEnd> ended_;
    client::TableEndReport report_;
    bool gameRunning_ = false;
    // Joined to watch: ask for just-watch whenever a game runs, until the player chooses.
    bool watching_ = false;
};

} // namespace quintara::app
