#pragma once

#include "client/boardstate.h"
#include "client/clientcontext.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>

class QLabel;
class QWidget;

namespace quintara::client {

class Announcer;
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
    BoardView(ClientContext& context, SeatsView& seats, Announcer& announcer, QWidget* panel);

    // CMD_nextplayer, CMD_acard, CMD_placecard, CMD_myscore, CMD_timeup.
    void onNextPlayer(const QByteArray& data);
    void onFirstCard(const QByteArray& data);
    void onPlacement(const QByteArray& data);
    void onOwnScore(const QByteArray& data);
    void onTimeUp();
    // CMD_invalid: the table refused the placement waiting for its answer.
    void onRefused(const QByteArray& data);
    // CMD_timeleft: the clock shows the table's time left, to the second.
    void followTableClock(std::chrono::milliseconds timeLeft);
    // The table has gone silent: the clock stops until it answers.
    void tableSilent();
    // A placement went to the table and its answer has not come yet.
    bool placementWaiting() const { return placementWaiting_; }

    void onSquareClicked(int row, int column);

    void showCard(int seat, int card);
    void clearAll();
    // The window has left its table: the board as a new window shows it.
    void reset();
    // Placing is over for this window: no waiting card, no replacement, the clock stopped.
    void endPlacing();
    // The game is over: placing ends and the count of cards to come is cleared.
    void endGame();
    void setGameShape(int roundsPerGame, int timeLimit);
    void setRoundLabel(int round);
    void setCardCount(int cardsLeft);
    void setThisTurn(const QString& text);
    void setStatus(const QString& text);
    void drawSquare(int row, int column, int card);
    // Every square empty, for a grid the table sends whole.
    void clearGrid();
    // Stops the clock and runs it again from `timeLeft` in the client state.
    void restartClock();
    void stopClock() { clock_.stop(); }

    const BoardState& state() const { return board_; }
    // The square of the grid at row, column (1..5).
    QWidget* square(int row, int column) const;
    // The 25 squares in screen coordinates.
    QRect gridOnScreen() const;
    // Keyboard play on the grid.
    GridKeys& keys() { return *keys_; }
    bool clockRunning() const { return clock_.isActive(); }

signals:
    void roundStarted();
    void placementRequested(int cell);
    // The round has begun for `seat` (this window's own seat for a player).
    void turnStarted(int seat, int round);
    // The round's first card waits for this window's player.
    void firstCardShown(int card);
    // The host placed `card` on `cell` for this player; `leftTheGrid` is the card it replaced.
    void placed(int cell, int card, int leftTheGrid);
    // The player pressed a square that holds a card after the replacement was made.
    void squareTaken(int row, int column);
    void clockTicked(int timeLeft);
    void timeRanOut();

private:
    void onClockTick();
    void removeWaitingCard();
    void emptySquares();
    void setReplaceShown(bool shown);
    void showWaitingCard(int card);
    // The square's name for screen readers: "row 2, column 3: queen of hearts".
    void describeSquare(int row, int column);
    // What every square says beside its name follows the round; told to readers once the
    // handler that changed it is done, so they hear one news, not its steps.
    void describeSquaresSoon();
    void describeSquares();
    QLabel* label(int line) { return lines_[static_cast<unsigned>(line - 1)]; }
    CardImage* squareAt(int row, int column) const
    {
        return squares_[static_cast<unsigned>((row - 1) * kGridSize + (column - 1))];
    }
    // The status once this window's grid is finished and others still place.
    QString waitingText() const;

    ClientContext& context_;
    SeatsView& seats_;
    Announcer& announcer_;
    BoardState board_;
    // The card the last placement took off the grid, and its square.
    int leftTheGrid_ = 0;
    int leftFromCell_ = 0;
    bool describing_ = false;
    QTimer clock_;
    bool placementWaiting_ = false;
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
