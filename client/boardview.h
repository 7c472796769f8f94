#pragma once

#include "client/boardstate.h"
#include "client/clientcontext.h"

#include <QObject>
#include <QTimer>
#include <array>

class QLabel;
class QWidget;

namespace quintara::client {

class CardImage;
class GridKeys;
class PictureBox;
class SeatsView;

// The player's own board: the 5 by 5 grid, the waiting card and the replacement marker, the line
// scores, the round and card counters, the status line and the round clock. Handles the round
// messages and turns a click on a square into a placement request.
class BoardView : public QObject
{
    Q_OBJECT

public:
    BoardView(ClientContext& context, SeatsView& seats, QWidget* panel);

    // CMD_nextplayer, CMD_acard, CMD_placecard, CMD_myscore, CMD_timeup.
    void getnextplayer(const QByteArray& data);
    void acard(const QByteArray& data);
    void placecard(const QByteArray& data);
    void myscore(const QByteArray& data);
    void timeup();

    void image_card11Click(int row, int column);

    void showcard(int seat, int card);
    void clearall();
    // Placing is over for this window: no waiting card, the clock stopped.
    void endPlacing();
    void setGameShape(int roundspergame, int timeLimit);
    void setRoundLabel(int round);
    void setCardCount(int cardsLeft);
    void setThisTurn(const QString& text);
    void setStatus(const QString& text);
    void drawSquare(int row, int column, int card);
    // Stops the clock and runs it again from `timeleft` in the client state.
    void restartClock();
    void stopClock() { turntime_.stop(); }

    const BoardState& state() const { return board_; }
    // Keyboard play on the grid.
    GridKeys& keys() { return *keys_; }
    bool clockRunning() const { return turntime_.isActive(); }

signals:
    void roundStarted();
    void placementRequested(int cell);

private:
    void turntimeTimer();
    void removeWaitingCard();
    void emptySquares();
    void setReplaceShown(bool shown);
    void showWaitingCard(int card);
    // The square's name for screen readers: "row 2, column 3: queen of hearts".
    void describeSquare(int row, int column);
    QLabel* label(int line) { return lines_[static_cast<unsigned>(line - 1)]; }

    ClientContext& context_;
    SeatsView& seats_;
    BoardState board_;
    QTimer turntime_;
    std::array<CardImage*, 25> squares_{};
    GridKeys* keys_;
    std::array<QLabel*, 10> lines_{};
    QLabel* thisturn_;
    CardImage* topcard_;
    PictureBox* replace_;
    QLabel* roundNumber_;
    QLabel* cardcount_;
    QLabel* status_;
    QLabel* timerText_;
    PictureBox* timerBar_;
};

} // namespace quintara::client
