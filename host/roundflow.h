#pragma once

#include "host/hostoptions.h"
#include "host/ticker.h"
#include "net/clientmessages.h"

#include <QByteArray>
#include <QObject>
#include <array>
#include <functional>

namespace quintara::host {

class ExpertThinker;
class Outbox;
class RandomSource;
class SeatTable;

// Phases of the round clock: placing 124 s, ending 2 s, then a 10 s pause before the
// next round. None while no game runs.
enum class Phase : int { None = 0, Ending = 1, Pause = 2, Placing = 3 };

// The referee: games, rounds, the deck, placements, the clocks, scores and the winner, and the
// computer player's tick. Every player seat gets the same 26 cards of one shuffled deck.
class RoundFlow : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeLimit = 120;   // seconds the players see
    static constexpr int kClockExtra = 4;    // the host counts 4 more than the players
    static constexpr int kEndingSeconds = 2; // after all are done or time is up
    static constexpr int kPauseSeconds = 10; // between a round's results and the next round
    static constexpr int kDefaultRounds = 5;
    // While the placing runs, every window hears the time left this often, so a window notices
    // a table that has stopped answering.
    static constexpr int kHeartbeatSeconds = 5;
    // As the options dialog offers: a start asking for fewer plays 1, for more plays 10, so no
    // game can be empty or endless.
    static constexpr int kMinRounds = 1;
    static constexpr int kMaxRounds = 10;

    // timeScale multiplies every interval; botSpeed gives the computer player's tick in
    // milliseconds and is read at each restart of its timer. The clocks come from `tickers`,
    // timers unless it is set.
    RoundFlow(SeatTable& seats, const Outbox& outbox, RandomSource& random, double timeScale,
              std::function<int()> botSpeed, const TickerFactory& tickers = {},
              QObject* parent = nullptr);

    void setBotSpeedSource(std::function<int()> botSpeed) { botSpeed_ = std::move(botSpeed); }
    // Read at each computer move; Classic when unset.
    void setBotSkillSource(std::function<BotSkill()> botSkill) { botSkill_ = std::move(botSkill); }
    // Read at each shuffle; a deck it gives is dealt as it is.
    void setDeckSource(std::function<std::optional<std::array<int, kCardCount>>()> deck)
    {
        deckSource_ = std::move(deck);
    }

    // A start from seat 1: rounds that are not a number play 5, others are held to 1..10.
    void startGame(const net::StartGame& start);

    void startRound();
    void shuffleDeck();
    void dealFirstCards();
    // Places the seat's current card on the cell, or refuses. Used by both humans and the
    // computer player. Ignored outside a round's placing and ending phases.
    void placeCard(int seat, int cell);
    void onRoundClockTick();
    void timeUp();
    void endRound();
    bool checkForWinner();
    void onComputerTick();
    void playComputerMove(int seat);

    // Membership events that touch the round. personLeft: somebody had logged in there (not a
    // connection that only held the seat); their total and grid go with them.
    void seatLeft(int seat, bool personLeft = true);
    // A window logged in: bring it into the running game. A newcomer to the seat starts afresh
    // with a total of 0: during the placing it plays the round on an empty grid from the
    // round's first card, later it plays from the next round; the chat tells it which.
    void bringIntoGame(int seat, bool newcomer = false);
    // The seat's connection dropped and the seat is kept: it no longer holds up the round.
    void seatAway(int seat);
    // Milliseconds of placing time the players have left; 0 outside the placing.
    int placingTimeLeft() const;

    bool gameRunning() const { return gameRunning_; }
    Phase phase() const { return phase_; }
    int roundCount() const { return roundCount_; }
    int roundNumber() const { return roundNumber_; }
    int countdown() const { return countdown_; }
    // Card at deck position 1..52; 0 for any other position.
    int deckAt(int position) const;
    bool computerRunning() const { return computerClock_->isActive(); }
    std::chrono::milliseconds computerInterval() const { return computerClock_->interval(); }
    std::chrono::milliseconds clockInterval() const { return roundClock_->interval(); }
    // The expert's answer for the seat's current card is in and waits for the next tick.
    bool expertAnswerWaiting(int seat) const;

signals:
    void gameStarted(const QString& starter, int rounds);
    // The round's results are out; the seats hold its scores.
    void roundEnded(int round, int rounds);
    // The lead is shared after the last round, so this round is played on top.
    void tied(int round);
    void gameWon(const QString& winner);
    // The lead was shared after the last round and nobody placed a card in `round`: the game
    // ends without a winner rather than going on for ever.
    void endedWithoutWinner(int round);

private:
    void restartRoundClock(Phase phase, int countdown);
    void restartComputer();
    void stopClocks();
    void endWithoutWinner();
    void endCheck();
    void scoreSeat(int seat);
    // The seat's grid in the running round and the card it places next.
    void sendSavedBoard(int seat);
    std::chrono::milliseconds scaled(int milliseconds) const;

    // The expert's placement is made once the tick has come and the answer is in, whichever
    // is later; meanwhile the worker thinks and the event loop runs on.
    void playExpertMove(int seat);
    void askExpert(int seat);
    void expertAnswered(int seat, quint64 ticket, int cell);
    void placeExpertMove(int seat);
    // Names one seat's card in one round, so an answer that comes too late is known as such.
    quint64 expertTicket(int seat) const;
    bool computerPlays(int seat) const;

    SeatTable& seats_;
    const Outbox& outbox_;
    RandomSource& random_;
    double timeScale_;
    std::function<int()> botSpeed_;
    std::function<BotSkill()> botSkill_;

    bool gameRunning_ = false;
    Phase phase_ = Phase::None;
    int roundCount_ = kDefaultRounds;
    int roundNumber_ = 0;
    int timeLimit_ = kTimeLimit;
    int countdown_ = 0;
    bool placedThisRound_ = false; // somebody, the computer included, placed a card
    std::array<int, 53> deck_{};   // positions 1..52; 0 unused
    std::function<std::optional<std::array<int, kCardCount>>()> deckSource_;
    Ticker* roundClock_;
    Ticker* computerClock_;

    struct ExpertSeat
    {
        quint64 ticket = 0; // the question under way or answered; 0 for none
        bool answered = false;
        int cell = 0;
        bool due = false; // the tick has come for the ticket's card
    };
    ExpertThinker* thinker_;
    std::array<ExpertSeat, 7> expert_{}; // seats 1..6
    quint64 roundSerial_ = 0;
};

} // namespace quintara::host
