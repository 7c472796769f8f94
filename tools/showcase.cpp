#include "tools/showcase.h"

#include "client/dispatcher.h"
#include "net/message.h"
#include "net/protocol.h"

#include <algorithm>
#include <numeric>

namespace quintara::tools {

namespace {

QByteArray msg(const char* name, std::initializer_list<net::Field> fields,
               net::Closing closing = net::Closing::Plus)
{
    QByteArray m = net::buildMessage(name, fields, closing);
    m.chop(1); // the dispatcher takes a message without its terminator
    return m;
}

} // namespace

Showcase::Showcase(client::Dispatcher& dispatcher, unsigned seed)
    : dispatcher_(dispatcher), random_(seed)
{
}

void Showcase::send(const QByteArray& message)
{
    dispatcher_.dispatch(message);
}

void Showcase::seatAndStart()
{
    send(msg("CMD_startgame", {"You", 5, 120, ""}));
}

// Squares in reading order; the replacement lands on the first square of the last row.
int Showcase::squareFor(int placement) const
{
    if (placement < 25)
        return cellCode(placement / 5 + 1, placement % 5 + 1);
    return cellCode(5, 1);
}

void Showcase::playRound(int round, int placements)
{
    deck_.resize(52);
    std::iota(deck_.begin(), deck_.end(), 1);
    std::shuffle(deck_.begin(), deck_.end(), random_);
    deck_.resize(kCardsPerRound);
    grid_.clear();
    placed_ = 0;
    send(msg("CMD_nextplayer", {1, round}));
    send(msg("CMD_acard", {1, deck_[0]}));
    for (int i = 0; i < placements && placed_ < kCardsPerRound; ++i) {
        const int cell = squareFor(placed_);
        grid_.set(cellRow(cell), cellColumn(cell), deck_[static_cast<unsigned>(placed_)]);
        ++placed_;
        const bool more = placed_ < kCardsPerRound;
        const int next = more ? deck_[static_cast<unsigned>(placed_)] : 0;
        send(msg("CMD_placecard",
                 {1, cell, kCardsPerRound - placed_, deck_[static_cast<unsigned>(placed_ - 1)],
                  next, more ? "t" : "f", placed_ >= kCardsPerRound ? 0 : 1}));
    }
}

void Showcase::finishRound()
{
    const int remaining = kCardsPerRound - placed_;
    for (int i = 0; i < remaining; ++i) {
        const int cell = squareFor(placed_);
        grid_.set(cellRow(cell), cellColumn(cell), deck_[static_cast<unsigned>(placed_)]);
        ++placed_;
        const bool more = placed_ < kCardsPerRound;
        send(msg("CMD_placecard",
                 {1, cell, kCardsPerRound - placed_, deck_[static_cast<unsigned>(placed_ - 1)],
                  more ? deck_[static_cast<unsigned>(placed_)] : 0, more ? "t" : "f",
                  more ? 1 : 0}));
    }
    const LineScores score = scoreGrid(grid_);
    total_ += score.roundScore;
    net::MessageWriter mine("CMD_myscore");
    mine.add(1).add(total_).add(score.roundScore);
    for (int line = 1; line <= kLineCount; ++line)
        mine.add(line).add(score.lineAt(line));
    QByteArray m = mine.finish(false);
    m.chop(1);
    send(m);

    const int klotRound = std::max(0, score.roundScore - 7);
    klotTotal_ += klotRound;
    net::MessageWriter end("CMD_endround");
    for (int seat = 1; seat <= 6; ++seat) {
        const int points = seat == net::kHostingSeat    ? score.roundScore
                           : seat == net::kComputerSeat ? klotRound
                                                        : 0;
        const int total = seat == net::kHostingSeat    ? total_
                          : seat == net::kComputerSeat ? klotTotal_
                                                       : 0;
        end.add(seat).add(points).add(total);
    }
    m = end.finish(false);
    m.chop(1);
    send(m);

    net::MessageWriter best("CMD_thebestround");
    best.add(1).add(score.roundScore);
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            best.add("c").add(cellCode(r, c)).add(grid_.at(r, c));
    for (int line = 1; line <= kLineCount; ++line)
        best.add("s").add(line).add(score.lineAt(line));
    m = best.finish(false);
    m.chop(1);
    send(m);
}

void Showcase::announceWinner(const QByteArray& name)
{
    send(msg("CMD_winner", {name}));
}

} // namespace quintara::tools
