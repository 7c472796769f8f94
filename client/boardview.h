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
    void onNextPlayer(const QByteArray& data);
    void onFirstCard(const QByteArray& data);
    void onPlacement(const QByteArray& data);
    void onOwnScore(const QByteArray& data);
    void onTimeUp();

    void onSquareClicked(int row, int column);

    void showCard(int seat, int card);
    void clearAll();
    // The window has left its table: the board as a new window shows it.
    void reset();
    // Placing is over for this window: no waiting card, the clock stopped.
    void endPlacing();
    void setGameShape(int roundsPerGame, int timeLimit);
    void setRoundLabel(int round);
    void setCardCount(int cardsLeft);
    void setThisTurn(const QString& text);
    void setStatus(const QString& text);
    void drawSquare(int row, int column, int card);
    // Stops the clock and runs it again from `timeLeft` in the client state.
    void restartClock();
    void stopClock() { clock_.stop(); }

    const BoardState& state() const { return board_; }
    // Keyboard play on the grid.
    GridKeys& keys() { return *keys_; }
    bool clockRunning() const { return clock_.isActive(); }

signals:
    void roundStarted();
    void placementRequested(int cell);

private:
    void onClockTick();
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
    QTimer clock_;
    std::array<CardImage*, 25> squares_{};
    GridKeys* keys_;
    std::array<QLabel*, 10> lines_{};
    QLabel* thisTurn_;
    CardImage* waitingCard_;
    PictureBox* replace_;
    QLabel* roundNumber_;
    QLabel* cardCount_;
    QLabel* status_;
    QLabel* timerText_;
    PictureBox* timerBar_;
};

} // namespace quintara::client
