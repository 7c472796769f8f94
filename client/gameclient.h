#pragma once

#include "client/clientcontext.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace quintara::talk {
class ChatController;
class PhraseController;
class SpectatorController;
class SpectatorRoll;
} // namespace quintara::talk

namespace quintara::client {

class Announcer;
class BoardView;
class ClientSession;
class FocusKeeper;
class GameResults;
class Narrator;
class PictureButton;
class SeatsView;
class BestRoundWindow;
class GameOptionsDialog;
class TableWatch;
class TalkBridge;
class GameSummaryWindow;

// The player client laid on the main window's board panel: it puts the connection, the board,
// the seats, the results and the table talk together and fills the dispatch table, in the
// host's order. Every message reaches the part that shows it from here, as a typed value.
class GameClient : public QObject
{
    Q_OBJECT

public:
    GameClient(ClientContext& context, QWidget* panel);
    ~GameClient() override;

    // The side windows the client fills; created after the main window.
    void attach(GameOptionsDialog* optionsDialog, BestRoundWindow* bestRoundWindow,
                talk::SpectatorRoll* spies);

    ClientSession& session() { return *session_; }
    BoardView& board() { return *board_; }
    SeatsView& seats() { return *seats_; }
    GameResults& results() { return *results_; }
    talk::ChatController& chat() { return *chat_; }
    talk::PhraseController& phrases() { return *phrases_; }
    talk::SpectatorController& spectators() { return *spectators_; }
    // What screen readers are told, and who puts the game into words for them.
    Announcer& announcer() { return *announcer_; }
    Narrator& narrator() { return *narrator_; }
    FocusKeeper& focus() { return *focus_; }

    // This window's player is in a game that has not ended: leaving would give it up.
    bool gameRunning() const;

    // The main window's START GAME picture and the File menu's Start Game.
    void onStartClicked();
    // Brings the last round's best grid forward with the keyboard in it.
    void showBestRound();
    // The summary shown at the end of a game; null before the first game ends.
    GameSummaryWindow* summaryWindow() const;

    // Lets go of the table without a word: the connection, the seats, the board and the side
    // windows that showed the table go back to how a new window shows them. The chat stays.
    void leaveTable();
    // The table has gone: nothing can be placed, the clock stops, and the board says so.
    void tableGone(const QString& status);

signals:
    // The player's name at the table changed (the table keeps names unique).
    void renamed();
    void startOffered(bool offered);
    void gameStarted();

private:
    void fillDispatchTable();
    void sendStart(const QString& rounds);
    void showSummary(const QString& winnerText, bool canStartNew);
    void onRenamed(const QByteArray& data);
    void onRightsHolder(const QByteArray& data);

    ClientContext& context_;
    QWidget* panel_;
    Announcer* announcer_;
    SeatsView* seats_;
    BoardView* board_;
    GameResults* results_;
    ClientSession* session_;
    std::unique_ptr<TalkBridge> talkLink_;
    talk::ChatController* chat_;
    talk::PhraseController* phrases_;
    talk::SpectatorController* spectators_;
    Narrator* narrator_;
    FocusKeeper* focus_;
    PictureButton* startButton_;
    TableWatch* watch_ = nullptr;
    QPointer<GameOptionsDialog> optionsDialog_;
    QPointer<BestRoundWindow> bestRoundWindow_;
    QPointer<GameSummaryWindow> summary_;
};

} // namespace quintara::client
