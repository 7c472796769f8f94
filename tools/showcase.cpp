#include "tools/showcase.h"

#include "client/dispatcher.h"
#include "net/hostmessages.h"
#include "net/protocol.h"

#include <algorithm>
#include <numeric>

namespace quintara::tools {

Showcase::Showcase(client::Dispatcher& dispatcher, unsigned seed)
    : dispatcher_(dispatcher), random_(seed)
{
}

void Showcase::send(QByteArray message)
{
    message.chop(1); // the dispatcher takes a message without its terminator
    dispatcher_.dispatch(message);
}

void Showcase::seatAndStart()
{
    // The window is detached from its host and has left its seat: it takes seat 1 again.
    send(net::writeLoginRequest(net::kHostingSeat));
    send(net::writeNewPlayer({net::kHostingSeat, QStringLiteral("You")}));
    send(net::writeGameStart({QStringLiteral("You"), 5, 120, {}}));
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
    send(net::writeNextPlayer({net::kHostingSeat, round}));
    send(net::writeFirstCard({net::kHostingSeat, deck_[0]}));
    for (int i = 0; i < placements && placed_ < kCardsPerRound; ++i) {
        const int cell = squareFor(placed_);
        grid_.set(cellRow(cell), cellColumn(cell), deck_[static_cast<unsigned>(placed_)]);
        ++placed_;
        const bool more = placed_ < kCardsPerRound;
        const int next = more ? deck_[static_cast<unsigned>(placed_)] : 0;
        send(net::writePlacement({net::kHostingSeat, cell, kCardsPerRound - placed_,
                                  deck_[static_cast<unsigned>(placed_ - 1)], next, more,
                                  placed_ >= kCardsPerRound ? 0 : 1}));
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
        send(net::writePlacement({net::kHostingSeat, cell, kCardsPerRound - placed_,
                                  deck_[static_cast<unsigned>(placed_ - 1)],
                                  more ? deck_[static_cast<unsigned>(placed_)] : 0, more,
                                  more ? 1 : 0}));
    }
    const LineScores score = scoreGrid(grid_);
    total_ += score.roundScore;
    net::OwnScore mine{net::kHostingSeat, total_, score.roundScore, {}};
    for (int line = 1; line <= kLineCount; ++line)
        mine.lines.push_back({line, score.lineAt(line)});
    send(net::writeOwnScore(mine));

    const int klotRound = std::max(0, score.roundScore - 7);
    klotTotal_ += klotRound;
    std::vector<net::SeatResult> results;
    for (int seat = 1; seat <= net::kPlayerSeats; ++seat) {
        const int points = seat == net::kHostingSeat    ? score.roundScore
                           : seat == net::kComputerSeat ? klotRound
                                                        : 0;
        const int total = seat == net::kHostingSeat    ? total_
                          : seat == net::kComputerSeat ? klotTotal_
                                                       : 0;
        results.push_back({seat, points, total});
    }
    send(net::writeRoundResults(results));

    net::BestRound best{net::kHostingSeat, score.roundScore, {}, {}};
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            best.squares.push_back({cellCode(r, c), grid_.at(r, c)});
    for (int line = 1; line <= kLineCount; ++line)
        best.lines.push_back({line, score.lineAt(line)});
    send(net::writeBestRound(best));
}

void Showcase::announceWinner(const QString& name)
{
    send(net::writeWinner(name));
}

} // namespace quintara::tools
