/*
 * Builds one round record for each round played from this window's own seat, out of signals from
 * the board and the results, and appends it to a record file once the table scores the round.
 * onTurnStarted starts a fresh record and turns recording on; firstCardShown and onPlaced add the
 * deal and each placement, timed from the start of the round; onRoundScored completes the record
 * with the board settings, the seats and the scores, then hands it to write. The file is opened on
 * the first write, and a run of failed writes is reported only once.
 */
#include "client/roundrecorder.h"

#include "client/boardview.h"
#include "client/clientcontext.h"
#include "client/gameresults.h"
#include "client/seatsview.h"
#include "net/hostmessages.h"
#include "records/recordfile.h"

#include <QElapsedTimer>

namespace quintara::client {

RoundRecorder::RoundRecorder(ClientContext& context, BoardView& board, GameResults& results,
                             SeatsView& seats, QObject* parent)
    : QObject(parent), context_(context), board_(board), seats_(seats)
{
    // An empty Clock is filled with the real timer and the current UTC time, so clock_ always has
    // both functions before any signal arrives.
    setClock({});
    connect(&results, &GameResults::gameStarted, this, [this] {
        // A new game stops recording until a turn for the own seat begins.
        gameStarted_ = clock_.now();
        recording_ = false;
    });
    connect(&board, &BoardView::turnStarted, this, &RoundRecorder::onTurnStarted);
    connect(&board, &BoardView::firstCardShown, this, [this](int card) {
        // Only the first card of a recorded round is taken here, and its showing restarts the
        // round's millisecond count, so placement times run from the moment the player first sees
        // a card.
        if (recording_ && round_.deal.isEmpty()) {
            roundStartMs_ = clock_.elapsedMs();
            round_.deal.append(card);
        }
    });
    connect(&board, &BoardView::placed, this, &RoundRecorder::onPlaced);
    connect(&results, &GameResults::roundScored, this, &RoundRecorder::onRoundScored);
}

RoundRecorder::~RoundRecorder() = default;

void RoundRecorder::setFilePath(const QString& path)
{
    path_ = path;
    // The next write opens a new file at the new path, and the next error will be reported again.
    file_.reset();
    failing_ = false;
}

void RoundRecorder::setClock(Clock clock)
{
    // The timer lives in a shared_ptr captured by the lambda, so every copy of the clock reads the
    // same running timer.
    if (!clock.elapsedMs) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock.elapsedMs = [timer] { return timer->elapsed(); };
    }
    if (!clock.now)
        clock.now = [] { return QDateTime::currentDateTimeUtc(); };
    clock_ = std::move(clock);
}

void RoundRecorder::onTurnStarted(int seat, int round)
{
    // A spectator sees the round start for the seat it watches; only a player's own round
    // is kept.
    recording_ = context_.state.seated() && seat == context_.state.ownSeat;
    if (!recording_)
        return;
    if (!gameStarted_.isValid())
        gameStarted_ = clock_.now(); // joined a game under way
    // Any record left over from a round that was never scored is dropped here.
    round_ = {};
    round_.playedAt = clock_.now();
    round_.gameStarted = gameStarted_;
    round_.roundNumber = round;
    round_.ownSeat = seat;
    roundStartMs_ = clock_.elapsedMs();
}

void RoundRecorder::onPlaced(int cell, int card, int leftTheGrid)
{
    // Placements whose cell fails isCellCode are not recorded.
    if (!recording_ || !isCellCode(cell))
        return;
    round_.placements.append({card, cell, clock_.elapsedMs() - roundStartMs_, leftTheGrid});
    const int next = board_.state().waitingCard;
    // After each placement the board's waiting card, when there is one (non-zero), joins the deal,
    // up to kCardsPerRound cards in all.
    if (next != 0 && round_.deal.size() < kCardsPerRound)
        round_.deal.append(next);
}

QString RoundRecorder::form() const
{
    // A day's deal wins over everything else. Otherwise any other seat held by a player makes it a
    // table round, and a player alone counts as solo only as host.
    if (!dailyDate_.isEmpty())
        return records::kDailyForm.toString();
    const SeatModel& model = seats_.model();
    for (int seat = 1; seat <= SeatModel::kSeats; ++seat)
        if (seat != context_.state.ownSeat && model.occupant(seat) == SeatModel::Occupant::Player)
            return records::kTableForm.toString();
    return context_.state.isHost ? records::kSoloForm.toString() : records::kTableForm.toString();
}

void RoundRecorder::onRoundScored(const std::vector<net::SeatResult>& results)
{
    if (!recording_)
        return;
    // Cleared first, so a second score for the same round writes nothing.
    recording_ = false;
    // The record is moved out and round_ is reset, so dealSoFar is empty once the round has been
    // scored.
    records::RoundRecord round = std::move(round_);
    round_ = {};
    const BoardState& board = board_.state();
    round.roundsPerGame = board.roundsPerGame;
    round.timeLimit = board.timeLimit;
    round.player = context_.state.playerName;
    round.form = form();
    round.dailyDate = dailyDate_;
    round.finalGrid = board.board;
    // This runs before the seat loop, so the table's points set there for the own seat are the
    // ones kept.
    records::scoreFinalGrid(round);
    const SeatModel& model = seats_.model();
    bool klotPlayed = false;
    for (const net::SeatResult& result : results) {
        const bool own = result.seat == round.ownSeat;
        // The table lists every seat; an empty one counts only if it holds points (a player
        // who left after scoring).
        if (!own && model.occupant(result.seat) == SeatModel::Occupant::Empty &&
            result.points == 0 && result.total == 0)
            continue;
        round.seats.append(
            {result.seat, model.shownName(result.seat), result.points, result.total, own});
        if (own)
            round.score = result.points; // the table's word on the points
        // Klot counts as having played when any kept seat is the computer's.
        klotPlayed = klotPlayed || model.occupant(result.seat) == SeatModel::Occupant::Computer;
    }
    if (klotPlayed && context_.state.isHost && klot_) {
        const Klot klot = klot_();
        round.klotSkill = klot.skill;
        round.klotSpeedMs = klot.speedMs;
    }
    write(round);
}

void RoundRecorder::write(records::RoundRecord& round)
{
    // Without a path nothing is recorded and no error is shown.
    if (path_.isEmpty())
        return;
    if (!file_) {
        file_ = std::make_unique<records::RecordFile>(path_);
        // The file's problem is shown even when opening succeeds.
        const bool opened = file_->open();
        // A damaged file was put aside and a new one started: said once, and recording goes on.
        if (!file_->problem().isEmpty())
            context_.notifier().showError(file_->problem());
        if (!opened) {
            // file_ stays set after a failed open, so later rounds stop at the isOpen check
            // without retrying or repeating the error until setFilePath is called again.
            failing_ = true;
            return;
        }
    }
    if (!file_->isOpen())
        return;
    if (file_->addRound(round)) {
        failing_ = false;
        emit roundRecorded(round);
        return;
    }
    // Said once while it goes on failing; the next round that can be written ends it.
    if (!failing_)
        context_.notifier().showError(file_->problem());
    failing_ = true;
}

} // namespace quintara::client
