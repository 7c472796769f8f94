#pragma once

#include "client/clientcontext.h"
#include "client/gamerecord.h"
#include "net/hostmessages.h"

#include <QObject>
#include <QPointer>

namespace quintara::client {

class BoardView;
class SeatsView;
class BestRoundWindow;

// The table's results: the start of a game, the end of each round and its best grid, a tie,
// the winner, and bringing a player who joins a running game up to date.
class GameResults : public QObject
{
    Q_OBJECT

public:
    GameResults(ClientContext& context, BoardView& board, SeatsView& seats,
                QObject* parent = nullptr);

    void setBestRoundWindow(BestRoundWindow* window);

    // CMD_startgame, CMD_endround, CMD_tie, CMD_winner, CMD_nowinner, CMD_loadstats,
    // CMD_loadboard, CMD_thebestround.
    void onGameStart(const QByteArray& data);
    void onRoundEnd(const QByteArray& data);
    void onTie();
    void onWinner(const QByteArray& data);
    // The game is over and nobody won it: nobody placed a card in its last round.
    void onNoWinner();
    void onGameStats(const QByteArray& data);
    void onSavedBoard(const QByteArray& data);
    void onBestRound(const QByteArray& data);

    // Every round of the game so far, for the summary at its end.
    const GameRecord& record() const { return record_; }
    // A game has started (or was under way when this window joined) and has no winner yet.
    bool gameRunning() const { return running_; }
    // No game goes on for this window once its connection is gone.
    void onConnectionEnded() { running_ = false; }

signals:
    void gameStarted();
    // This window came to a table in the middle of a game.
    void gameJoined();
    // `winnerText` as the winner panel shows it ("Nobody has Won the Game." when nobody did).
    void gameOver(const QString& winnerText);
    // Each seat's points of the round just scored and its game total.
    void roundScored(const std::vector<net::SeatResult>& results);
    void bestRoundShown(int seat, int points);
    void tieAnnounced();
    // The winner as the table shows it: "You have Won the Game!".
    void winnerShown(const QString& text);

private:
    // What every window does when a game ends; the player's tally is counted apart.
    void endGame(const QString& winnerText, const QString& sound);
    void recordResult(int seat, int points, int total);

    ClientContext& context_;
    BoardView& board_;
    SeatsView& seats_;
    QPointer<BestRoundWindow> bestRoundWindow_;
    GameRecord record_;
    bool running_ = false;
};

} // namespace quintara::client
