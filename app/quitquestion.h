#pragma once

#include "client/clientsession.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace quintara::app {

// What closing the window would end.
enum class QuitStake {
    Nothing,    // no game of this player's runs: the window closes at once
    SoloGame,   // the player's own game against the computer
    TableGame,  // a game at someone else's table
    HostedGame, // a game at the player's own table, which ends for everyone there
};

QuitStake quitStake(client::StartPlan::Mode mode, bool atTable, bool gameRunning);

// How the question puts it: the window's title, the question, the button that quits.
struct QuitWording
{
    QString title;
    QString text;
    QString quit;
};

QuitWording quitWording(QuitStake stake);

// Asks before a game in progress is left, the same way whichever way the window is closed (the
// close box, Exit, Ctrl+Q), without blocking the game, in words that say what quitting ends;
// Quit closes the window, Keep Playing (also Enter and Escape) leaves everything as it was.
class QuitQuestion : public QObject
{
    Q_OBJECT

public:
    QuitQuestion(QWidget* window, std::function<QuitStake()> stake);

    // True when the window may close now; otherwise the question is open (or opens).
    bool mayClose();

    // The player has agreed to leave elsewhere: the next close goes ahead without a question.
    void agree() { confirmed_ = true; }

    // The question while it is open.
    QMessageBox* box() const { return box_; }

private:
    QWidget* window_;
    std::function<QuitStake()> stake_;
    QPointer<QMessageBox> box_;
    bool confirmed_ = false;
};

} // namespace quintara::app
