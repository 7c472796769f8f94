#pragma once

#include "client/clientcontext.h"

#include <QObject>
#include <QPointer>

namespace quintara::client {

class BoardView;
class SeatsView;
class Tbestround;

// The table's results: the start of a game, the end of each round and its best grid, a tie,
// the winner, and bringing a player who joins a running game up to date.
class GameResults : public QObject
{
    Q_OBJECT

public:
    GameResults(ClientContext& context, BoardView& board, SeatsView& seats,
                QObject* parent = nullptr);

    void setBestRoundWindow(Tbestround* window) { bestround_ = window; }

    // CMD_startgame, CMD_endround, CMD_tie, CMD_winner, CMD_loadstats, CMD_loadboard,
    // CMD_thebestround.
    void startthegame(const QByteArray& data);
    void endround(const QByteArray& data);
    void tie();
    void winner(const QByteArray& data);
    void loadstats(const QByteArray& data);
    void loadboard(const QByteArray& data);
    void thebestround(const QByteArray& data);

signals:
    void gameStarted();
    void gameOver();

private:
    ClientContext& context_;
    BoardView& board_;
    SeatsView& seats_;
    QPointer<Tbestround> bestround_;
};

} // namespace quintara::client
