#pragma once

#include "client/clientcontext.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace quintara::talk {
class SpectatorRoll;
}

namespace quintara::client {

class BoardView;
class ClientSession;
class GameResults;
class PictureButton;
class SeatsView;
class BestRoundWindow;
class GameOptionsDialog;

// The player client laid on the main window's board panel: it puts the connection, the board,
// the seats and the results together and fills the dispatch table, in the host's order.
class GameClient : public QObject
{
    Q_OBJECT

public:
    GameClient(ClientContext& context, QWidget* panel);

    // The side windows the client fills; created after the main window.
    void attach(GameOptionsDialog* optionsDialog, BestRoundWindow* bestRoundWindow,
                talk::SpectatorRoll* spies);

    ClientSession& session() { return *session_; }
    BoardView& board() { return *board_; }
    SeatsView& seats() { return *seats_; }
    GameResults& results() { return *results_; }

    // The main window's START GAME picture and the File menu's Start Game.
    void onStartClicked();

    // Chat, chatter sounds and just-watch announcements go to the table talk, which sets these;
    // the client itself never reads them, and without a handler they are dropped.
    void setChatHandler(std::function<void(const QByteArray&)> handler);
    void setJustWatchingHandler(std::function<void(const QByteArray&)> handler);
    void setPlayASoundHandler(std::function<void(const QByteArray&)> handler);

signals:
    void startOffered(bool offered);
    void gameStarted();

private:
    void fillDispatchTable();
    void sendStart(const QString& rounds);

    ClientContext& context_;
    SeatsView* seats_;
    BoardView* board_;
    GameResults* results_;
    ClientSession* session_;
    PictureButton* startButton_;
    QPointer<GameOptionsDialog> optionsDialog_;
    QPointer<BestRoundWindow> bestRoundWindow_;
    std::function<void(const QByteArray&)> chat_;
    std::function<void(const QByteArray&)> justWatchingHandler_;
    std::function<void(const QByteArray&)> playSoundHandler_;
};

} // namespace quintara::client
