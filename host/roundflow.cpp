#include "host/roundflow.h"

#include "host/computerplayer.h"
#include "host/expertthinker.h"
#include "host/hostoptions.h"
#include "host/outbox.h"
#include "host/random.h"
#include "host/seattable.h"
#include "net/hostmessages.h"
#include "net/protocol.h"
#include "rules/cards.h"

#include <algorithm>
#include <cmath>

namespace quintara::host {

RoundFlow::RoundFlow(SeatTable& seats, const Outbox& outbox, RandomSource& random, double timeScale,
                     std::function<int()> botSpeed, const TickerFactory& tickers, QObject* parent)
    : QObject(parent), seats_(seats), outbox_(outbox), random_(random),
      timeScale_(boundedTimeScale(timeScale)), botSpeed_(std::move(botSpeed)),
      roundClock_(makeTicker(tickers, this)), computerClock_(makeTicker(tickers, this)),
      thinker_(new ExpertThinker(this))
{
    connect(roundClock_, &Ticker::ticked, this, &RoundFlow::onRoundClockTick);
    connect(computerClock_, &Ticker::ticked, this, &RoundFlow::onComputerTick);
    connect(thinker_, &ExpertThinker::answered, this, &RoundFlow::expertAnswered);
}

namespace {

int botSpeedOf(const std::function<int()>& botSpeed)
{
    return botSpeed ? botSpeed() : static_cast<int>(BotSpeed::Normal);
}

} // namespace

std::chrono::milliseconds RoundFlow::scaled(int milliseconds) const
{
    // The scale is bounded, so this stays far inside an int; the clamp is the last guard.
    const double ms = std::clamp(milliseconds * timeScale_, 1.0, 1e9);
    return std::chrono::milliseconds(std::lround(ms));
}

int RoundFlow::deckAt(int position) const
{
    return position >= 1 && position <= kCardCount ? deck_[static_cast<unsigned>(position)] : 0;
}

void RoundFlow::startGame(const net::StartGame& start)
{
    computerClock_->stop();
    gameRunning_ = true;
    const QString& starter = start.starter;
    roundCount_ = std::clamp(start.rounds.value_or(kDefaultRounds), kMinRounds, kMaxRounds);
    timeLimit_ = kTimeLimit;
    outbox_.sendToAll(net::writeGameStart({starter, roundCount_, timeLimit_, start.third}));
    for (int s = 1; s <= net::kPlayerSeats; ++s) {
        seats_[s].total = 0;
        seats_[s].autoPlay = false;
        seats_[s].placedThisGame = false;
    }
    emit gameStarted(starter, roundCount_);
    roundNumber_ = 0;
    startRound();
}

void RoundFlow::startRound()
{
    ++roundNumber_;
    if (checkForWinner())
        return;
    ++roundSerial_;
    placedThisRound_ = false;
    for (int s = 1; s <= net::kPlayerSeats; ++s) {
        SeatRecord& p = seats_[s];
        p.finishTime = 0;
        p.deckPosition = 1;
        p.roundScore = 0;
        p.replacementDue = true;
        p.lines.fill(0);
        p.board.clear();
        // An empty seat sits the round out, except seat 2, which the computer plays.
        p.done = !(p.inUse || s == net::kComputerSeat);
    }
    shuffleDeck();
    dealFirstCards();
}

void RoundFlow::shuffleDeck()
{
    deck_.fill(0);
    if (deckSource_)
        if (const auto fixed = deckSource_()) {
            // Dealt only if it is a whole deck, each card once.
            std::array<bool, kCardCount + 1> seen{};
            bool whole = true;
            for (const int card : *fixed) {
                whole = whole && isCard(card) && !seen[static_cast<unsigned>(card)];
                if (whole)
                    seen[static_cast<unsigned>(card)] = true;
            }
            if (whole) {
                std::copy(fixed->begin(), fixed->end(), deck_.begin() + 1);
                return;
            }
        }
    for (int card = 1; card <= kCardCount; ++card) {
        int p;
        do
            p = random_.uniform(1, kCardCount);
        while (deck_[static_cast<unsigned>(p)] != 0);
        deck_[static_cast<unsigned>(p)] = card;
    }
}

void RoundFlow::dealFirstCards()
{
    for (int i = 1; i <= seats_.highestSeat(); ++i)
        outbox_.sendTo(
            i, net::writeNextPlayer({net::isPlayerSeat(i) ? i : net::kHostingSeat, roundNumber_}));
    for (int i = 1; i <= net::kPlayerSeats; ++i)
        outbox_.sendTo(i, net::writeFirstCard({i, deckAt(1)}));
    restartRoundClock(Phase::Placing, timeLimit_ + kClockExtra);
    restartComputer();
}

void RoundFlow::placeCard(int s, int n)
{
    // A placement counts only inside a round: before any game there is no deck, and after the
    // results are out a late grid must not be scored or end the round a second time.
    if (phase_ != Phase::Placing && phase_ != Phase::Ending)
        return;
    if (!net::isPlayerSeat(s) || !isCellCode(n))
        return;
    SeatRecord& p = seats_[s];
    if (p.done && p.board.isEmpty())
        return; // the seat sits this round out
    const int r = cellRow(n);
    const int c = cellColumn(n);
    if (p.board.at(r, c) != kNoCard) {
        if (!p.replacementDue) {
            outbox_.sendTo(s, net::writeInvalid(s));
            return;
        }
        p.replacementDue = false; // the one replacement; the card underneath is thrown away
    }
    const int placed = deckAt(p.deckPosition);
    p.board.set(r, c, placed);
    p.placedThisGame = true;
    placedThisRound_ = true;
    const bool finished = isGridFinished(p.board, p.replacementDue);
    ++p.deckPosition;
    outbox_.sendTo(
        s, net::writePlacement({s, n, kCardsPerRound + 1 - p.deckPosition, placed,
                                deckAt(p.deckPosition), !finished, p.replacementDue ? 1 : 0}));
    if (finished) {
        p.done = true;
        p.finishTime = countdown_ - kClockExtra;
        scoreSeat(s);
    }
    endCheck();
}

void RoundFlow::scoreSeat(int s)
{
    SeatRecord& p = seats_[s];
    const LineScores score = scoreGrid(p.board);
    p.lines = score.lines;
    p.roundScore += score.roundScore;
    p.total += p.roundScore;
    net::OwnScore out{s, p.total, p.roundScore, {}};
    for (int line = 1; line <= kLineCount; ++line)
        out.lines.push_back({line, p.lines[static_cast<unsigned>(line - 1)]});
    outbox_.sendTo(s, net::writeOwnScore(out));
}

void RoundFlow::endCheck()
{
    if (seats_.allPlayersDone())
        restartRoundClock(Phase::Ending, kEndingSeconds);
}

void RoundFlow::onRoundClockTick()
{
    --countdown_;
    if (countdown_ >= 1) {
        const int elapsed = timeLimit_ + kClockExtra - countdown_;
        if (phase_ == Phase::Placing && elapsed % kHeartbeatSeconds == 0)
            outbox_.sendToAll(net::writeTimeLeft(placingTimeLeft()));
        return;
    }
    roundClock_->stop();
    switch (phase_) {
    case Phase::Ending:
        endRound();
        break;
    case Phase::Pause:
        startRound();
        break;
    case Phase::Placing:
        timeUp();
        break;
    case Phase::None:
        break;
    }
}

void RoundFlow::timeUp()
{
    computerClock_->stop();
    outbox_.sendToAll(net::writeTimeUp());
    restartRoundClock(Phase::Ending, kEndingSeconds);
}

void RoundFlow::endRound()
{
    computerClock_->stop();
    std::vector<net::SeatResult> results;
    for (int s = 1; s <= net::kPlayerSeats; ++s)
        results.push_back({s, seats_[s].roundScore, seats_[s].total});
    outbox_.sendToAll(net::writeRoundResults(results));

    // Ties keep the lower seat, so a round where nobody scored names seat 1.
    int best = 1;
    for (int k = 2; k <= net::kPlayerSeats; ++k)
        if (seats_[k].roundScore > seats_[best].roundScore)
            best = k;
    const SeatRecord& b = seats_[best];
    net::BestRound bestRound{best, b.roundScore, {}, {}};
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            bestRound.squares.push_back({cellCode(r, c), b.board.at(r, c)});
    for (int line = 1; line <= kLineCount; ++line)
        bestRound.lines.push_back({line, b.lines[static_cast<unsigned>(line - 1)]});
    outbox_.sendToAll(net::writeBestRound(bestRound));
    emit roundEnded(roundNumber_, roundCount_);

    restartRoundClock(Phase::Pause, kPauseSeconds);
}

bool RoundFlow::checkForWinner()
{
    if (roundNumber_ <= roundCount_)
        return false;
    // Only those who placed a card in this game may win it: not an empty seat, nor a newcomer
    // who has not played yet. While nobody has, the lead is shared and another round follows,
    // unless nobody at all placed a card in the round just played: then the next would end the
    // same way, for ever.
    const auto mayWin = [this](int k) { return seats_[k].placedThisGame; };
    int best = 0;
    for (int k = 1; k <= net::kPlayerSeats; ++k)
        if (mayWin(k) && (best == 0 || seats_[k].total > seats_[best].total))
            best = k;
    for (int k = 1; k <= net::kPlayerSeats; ++k) {
        if (best == 0 || (k != best && mayWin(k) && seats_[k].total == seats_[best].total)) {
            if (!placedThisRound_) {
                endWithoutWinner();
                return true;
            }
            outbox_.sendToAll(net::writeTie());
            emit tied(roundNumber_);
            return false;
        }
    }
    const QString winner = seats_.displayName(best);
    outbox_.sendToAll(net::writeWinner(winner));
    gameRunning_ = false;
    stopClocks();
    emit gameWon(winner);
    return true;
}

void RoundFlow::endWithoutWinner()
{
    const int round = roundNumber_ - 1; // the one just played
    outbox_.sendToAll(net::writeNoWinner());
    outbox_.sendToAll(net::writeTableNotice(
        QStringLiteral("Nobody placed a card in round %1, so the game ends without a winner.")
            .arg(round)));
    gameRunning_ = false;
    stopClocks();
    emit endedWithoutWinner(round);
}

void RoundFlow::onComputerTick()
{
    for (int s = 1; s <= net::kPlayerSeats; ++s)
        if (computerPlays(s))
            playComputerMove(s);
}

void RoundFlow::playComputerMove(int s)
{
    const SeatRecord& p = seats_[s];
    if (p.done)
        return;
    if (botSkill_ && botSkill_() == BotSkill::Expert) {
        playExpertMove(s);
        return;
    }
    placeCard(s, host::classicMove(p.board, deckAt(p.deckPosition), random_));
}

bool RoundFlow::computerPlays(int s) const
{
    // Seat 2 is Klot's until a player has logged in there: a connection that only holds the
    // seat (one that never logs in, or a loop that comes and goes) takes nobody's grid.
    return (s == net::kComputerSeat && !seats_[net::kComputerSeat].loggedIn) || seats_[s].autoPlay;
}

quint64 RoundFlow::expertTicket(int s) const
{
    return roundSerial_ << 8 | static_cast<quint64>(seats_[s].deckPosition);
}

bool RoundFlow::expertAnswerWaiting(int s) const
{
    if (!net::isPlayerSeat(s))
        return false;
    const ExpertSeat& e = expert_[static_cast<unsigned>(s)];
    return e.answered && e.ticket == expertTicket(s);
}

void RoundFlow::playExpertMove(int s)
{
    ExpertSeat& e = expert_[static_cast<unsigned>(s)];
    if (e.ticket != expertTicket(s))
        askExpert(s);
    e.due = true;
    if (e.answered)
        placeExpertMove(s);
}

void RoundFlow::askExpert(int s)
{
    ExpertSeat& e = expert_[static_cast<unsigned>(s)];
    e = {};
    e.ticket = expertTicket(s);
    thinker_->ask(s, e.ticket, questionFor(s, seats_[s], deck_));
}

void RoundFlow::expertAnswered(int s, quint64 ticket, int cell)
{
    ExpertSeat& e = expert_[static_cast<unsigned>(s)];
    if (ticket != e.ticket || ticket != expertTicket(s))
        return; // a card placed meanwhile, or a round gone
    e.answered = true;
    e.cell = cell;
    if (e.due && computerClock_->isActive() && computerPlays(s) && !seats_[s].done)
        placeExpertMove(s);
}

void RoundFlow::placeExpertMove(int s)
{
    const int cell = expert_[static_cast<unsigned>(s)].cell;
    expert_[static_cast<unsigned>(s)] = {};
    placeCard(s, cell);
    // The next card is the seat's now; think about it while the timer runs.
    if (!seats_[s].done && phase_ == Phase::Placing)
        askExpert(s);
}

void RoundFlow::seatLeft(int s, bool personLeft)
{
    if (!net::isPlayerSeat(s))
        return;
    const bool wasPlaying = gameRunning_ && phase_ == Phase::Placing && !seats_[s].done;
    if (personLeft) {
        seats_.startAfresh(s);
        expert_[static_cast<unsigned>(s)] = {};
    }
    if (s == net::kComputerSeat) {
        // Klot is back: he plays what is left of the placing on an empty grid from the round's
        // first card, as any newcomer does.
        if (personLeft)
            seats_[s].done = !(gameRunning_ && phase_ == Phase::Placing);
        if (!gameRunning_ || phase_ != Phase::Placing || seats_[s].done)
            return;
        // A running timer keeps its rhythm unless the bot speed has changed: connections that
        // come and go on seat 2 every few milliseconds would otherwise restart it forever, and
        // it would never tick.
        const std::chrono::milliseconds interval = scaled(botSpeedOf(botSpeed_));
        if (!computerClock_->isActive() || computerClock_->interval() != interval)
            computerClock_->start(interval);
        return;
    }
    seats_[s].done = true;
    if (wasPlaying)
        endCheck();
}

void RoundFlow::bringIntoGame(int s, bool newcomer)
{
    newcomer = newcomer && net::isPlayerSeat(s);
    if (newcomer) {
        seats_.startAfresh(s);
        expert_[static_cast<unsigned>(s)] = {};
        seats_[s].done = !(gameRunning_ && phase_ == Phase::Placing);
    }
    if (!gameRunning_)
        return;
    net::GameStats stats{s, roundCount_, roundNumber_, timeLimit_, countdown_ - kClockExtra, {}};
    for (int k = 1; k <= net::kPlayerSeats; ++k)
        stats.totals.push_back({k, seats_[k].total});
    outbox_.sendTo(s, net::writeGameStats(stats));

    if (net::isPlayerSeat(s)) {
        if (phase_ == Phase::Placing && !seats_[s].done)
            sendSavedBoard(s);
        if (newcomer)
            outbox_.sendTo(s, net::writeTableNotice(
                                  phase_ == Phase::Placing
                                      ? QStringLiteral("A round is under way, so you play it now "
                                                       "on an empty grid from its first card. "
                                                       "Your total starts at 0.")
                                      : QStringLiteral("You play from the next round. Your total "
                                                       "starts at 0.")));
    }
    if (phase_ == Phase::Placing)
        outbox_.sendTo(s, net::writeTimeLeft(placingTimeLeft()));
}

void RoundFlow::seatAway(int s)
{
    if (gameRunning_ && phase_ == Phase::Placing && net::isPlayerSeat(s))
        endCheck();
}

int RoundFlow::placingTimeLeft() const
{
    if (phase_ != Phase::Placing)
        return 0;
    return std::max(0, countdown_ - kClockExtra) * 1000;
}

void RoundFlow::sendSavedBoard(int s)
{
    const SeatRecord& p = seats_[s];
    net::SavedBoard board{s, deckAt(p.deckPosition), kCardsPerRound + 1 - p.deckPosition, {}};
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            if (p.board.at(r, c) != kNoCard)
                board.squares.push_back({r, c, p.board.at(r, c)});
    outbox_.sendTo(s, net::writeSavedBoard(board));
}

void RoundFlow::restartRoundClock(Phase phase, int countdown)
{
    phase_ = phase;
    countdown_ = countdown;
    roundClock_->start(scaled(1000));
}

void RoundFlow::restartComputer()
{
    computerClock_->start(scaled(botSpeedOf(botSpeed_)));
}

void RoundFlow::stopClocks()
{
    roundClock_->stop();
    computerClock_->stop();
    phase_ = Phase::None;
}

} // namespace quintara::host
