#pragma once

#include "client/clientcontext.h"
#include "client/spokentext.h"
#include "net/hostmessages.h"

#include <QObject>

namespace quintara::talk {
class ChatView;
}

namespace quintara::client {

class Announcer;
class BoardView;
class GameResults;
class SeatsView;

// Puts what happens at the table into words for a screen reader: the start of each round with
// its first card, the last 30 and 10 seconds, time up, the results of a round and the winner,
// and the chat. What the grid's squares say is the board's own business.
class Narrator : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFirstWarning = 30;
    static constexpr int kLastWarning = 10;

    Narrator(ClientContext& context, BoardView& board, SeatsView& seats, GameResults& results,
             Announcer& announcer, QObject* parent = nullptr);

    // Chat and status lines as the chat shows them; the player's own lines are not read back.
    void listenTo(talk::ChatView& chat);

    // The table at a glance: round, clock, the card to place and the standings.
    QString tableState() const;
    void sayTableState();

private:
    void onTurnStarted(int seat, int round);
    void onFirstCard(int card);
    void onPlaced(int cell, int card, int leftTheGrid);
    void onClockTick(int timeLeft);
    void onTimeUp();
    void onRoundScored(const std::vector<net::SeatResult>& results);
    void onWinner(const QString& text);
    QList<Standing> standingsNow() const;

    ClientContext& context_;
    BoardView& board_;
    SeatsView& seats_;
    Announcer& announcer_;
    // The round whose start waits for its first card to be said with it.
    int pendingRound_ = 0;
};

} // namespace quintara::client
