#pragma once

#include "client/clientcontext.h"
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

    // CMD_startgame, CMD_endround, CMD_tie, CMD_winner, CMD_loadstats, CMD_loadboard,
    // CMD_thebestround.
    void onGameStart(const QByteArray& data);
    void onRoundEnd(const QByteArray& data);
    void onTie();
    void onWinner(const QByteArray& data);
    void onGameStats(const QByteArray& data);
    void onSavedBoard(const QByteArray& data);
    void onBestRound(const QByteArray& data);

signals:
    void gameStarted();
    // This window came to a table in the middle of a game.
    void gameJoined();
    void gameOver();
    // Each seat's points of the round just scored and its game total.
    void roundScored(const std::vector<net::SeatResult>& results);
    void bestRoundShown(int seat, int points);
    void tieAnnounced();
    // The winner as the table shows it: "You have Won the Game!".
    void winnerShown(const QString& text);

private:
    ClientContext& context_;
    BoardView& board_;
    SeatsView& seats_;
    QPointer<BestRoundWindow> bestRoundWindow_;
};

} // namespace quintara::client
