// A table driven by several players at once: up to ten connections to one host on the loopback
// address (the tenth is refused), each sending the players' messages with fields from the input
// (its own seat or any other, cells in and out of the grid, any names, rounds and chat) or raw
// bytes, in any order, leaving when the input says, while the table's clocks move on by hand:
// the round clock and the computer player's tick, and the clock the relay gate measures talk by.
// Each step is handled before the next one, so an input replays the same table.
//
// Checked after every message and every tick: the host stands, every seat number and grid
// square it holds is in range, a seat's total changes only when its grid is scored (by exactly
// that round's score), a game starts or the seat changes hands (both back to 0), and everything
// the host sends reads back with the window's own readers.

#include "fuzzcheck.h"
#include "host/gameserver.h"
#include "host/roundflow.h"
#include "manualclock.h"
#include "net/clientmessages.h"
#include "net/framesplitter.h"
#include "net/hostmessages.h"
#include "net/protocol.h"
#include "rules/cards.h"
#include "rules/grid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <sys/socket.h>
#include <vector>

using namespace quintara;
using namespace std::chrono_literals;

namespace {

// Every message the host sends is one the window can read.
bool readsBack(const QByteArray& message)
{
    namespace cmd = net::cmd;
    const auto split = net::splitMessage(message);
    if (!split)
        return false;
    const QByteArray& name = split->name;
    const QByteArrayView rest = split->remainder;
    if (name == cmd::sendlogininfo)
        return net::readLoginSeat(rest).has_value();
    if (name == cmd::newplayerinfo || name == cmd::existingplayers ||
        name == cmd::playerdisconnected)
        return net::readSeatName(rest).has_value();
    if (name == cmd::nextplayer)
        return net::readNextPlayer(rest).has_value();
    if (name == cmd::acard)
        return net::readFirstCard(rest).has_value();
    if (name == cmd::placecard)
        return net::readPlacement(rest).has_value();
    if (name == cmd::invalid)
        return net::readInvalid(rest).has_value();
    if (name == cmd::myscore)
        return net::readOwnScore(rest).has_value();
    if (name == cmd::startgame)
        return net::readGameStart(rest).has_value();
    if (name == cmd::endround)
        return net::readRoundResults(rest).has_value();
    if (name == cmd::loadstats)
        return net::readGameStats(rest).has_value();
    if (name == cmd::loadboard)
        return net::readSavedBoard(rest).has_value();
    if (name == cmd::thebestround)
        return net::readBestRound(rest).has_value();
    if (name == cmd::justwatching)
        return net::readJustWatching(rest).has_value();
    if (name == cmd::playasound)
        return net::readChatterSound(rest).has_value();
    if (name == cmd::chat)
        return net::readRelayedLine(net::TalkKind::Chat, rest).has_value();
    if (name == cmd::action)
        return net::readRelayedLine(net::TalkKind::Action, rest).has_value();
    // The rest carry nothing to check, or only text.
    return true;
}

// One player's end: a plain socket, so that it can leave without a trace (a reset instead of a
// close that would hold the address for minutes, as a fuzzer makes thousands of connections).
struct Player
{
    std::unique_ptr<QTcpSocket> socket;
    net::FrameSplitter incoming;
    int seat = 0;
    bool gone = false;

    void read()
    {
        incoming.append(socket->readAll());
        QByteArray message;
        while (incoming.next(&message)) {
            require(readsBack(message));
            const auto split = net::splitMessage(message);
            if (seat == 0 && split->name == net::cmd::sendlogininfo)
                seat = net::readLoginSeat(split->remainder).value_or(0);
        }
    }
    void send(const QByteArray& framed)
    {
        if (gone || socket->state() != QAbstractSocket::ConnectedState)
            return;
        socket->write(framed);
        socket->flush();
    }
    void leave()
    {
        if (gone)
            return;
        gone = true;
        const linger reset{1, 0};
        if (socket->socketDescriptor() >= 0)
            ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset,
                         sizeof reset);
        socket->abort();
    }
};

class Table
{
public:
    Table() : host_(options())
    {
        require(host_.listen(net::Reach::ThisMachine));
        const host::RoundFlow& flow = host_.flow();
        QObject::connect(&flow, &host::RoundFlow::gameStarted, [this] { started_ = true; });
        remember();
    }
    ~Table()
    {
        for (Player& player : players_)
            player.leave();
    }

    void join()
    {
        if (players_.size() >= 10)
            return;
        Player& player = players_.emplace_back();
        player.socket = std::make_unique<QTcpSocket>();
        QTcpSocket* socket = player.socket.get();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [this, index = players_.size() - 1] { players_[index].read(); });
        socket->connectToHost(host_.serverAddress(), host_.serverPort());
        // Until the host has given the seat or turned the newcomer away.
        const QDeadlineTimer deadline(2s);
        while (player.seat == 0 && socket->state() != QAbstractSocket::UnconnectedState &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }

    std::size_t count() const { return players_.size(); }
    Player* player(std::size_t index)
    {
        return players_.empty() ? nullptr : &players_[index % players_.size()];
    }

    // Lets the host handle everything sent so far: on the loopback address the bytes are at
    // its end once the write returns, and a few turns of the event loop read and empty its queue.
    void settle()
    {
        for (int turn = 0; turn < 4 || host_.queuedMessages() > 0; ++turn) {
            QCoreApplication::processEvents();
            if (turn > 10000)
                break;
        }
        check();
    }

    bool tick()
    {
        if (!clock_.advance())
            return false;
        settle();
        return true;
    }

    void moveRelayClock(std::chrono::milliseconds by) { relayNow_ += by; }
    const host::GameServer& host() const { return host_; }

private:
    host::HostOptions options()
    {
        host::HostOptions o;
        o.port = 0;
        o.seed = 1;
        o.tickers = clock_.tickers();
        o.relayClock = [this] { return relayNow_; };
        return o;
    }

    void check()
    {
        const host::SeatTable& seats = host_.seats();
        const host::RoundFlow& flow = host_.flow();
        require(seats.highestSeat() >= 0 && seats.highestSeat() <= net::kSeatCount);
        require(flow.roundCount() >= host::RoundFlow::kMinRounds &&
                flow.roundCount() <= host::RoundFlow::kMaxRounds);
        require(flow.roundNumber() >= 0 && flow.countdown() >= 0);
        for (int s = 1; s <= net::kPlayerSeats; ++s) {
            const host::SeatRecord& p = seats[s];
            require(p.deckPosition >= 1 && p.deckPosition <= kCardsPerRound + 1);
            for (int r = 1; r <= kGridSize; ++r)
                for (int c = 1; c <= kGridSize; ++c)
                    require(p.board.at(r, c) >= kNoCard && p.board.at(r, c) <= kCardCount);
            for (const int points : p.lines)
                require(points >= 0 && points <= 100);
            require(p.roundScore >= 0 && p.roundScore <= 100 * kLineCount);
            require(p.total >= 0 && p.total <= 100 * kLineCount * flow.roundNumber());
            const int before = totals_[static_cast<unsigned>(s)];
            // Scored, or started afresh as the seat changed hands.
            if (!started_ && p.total != before)
                require((p.done && isGridFinished(p.board, p.replacementDue) &&
                         p.total == before + p.roundScore) ||
                        (p.total == 0 && p.roundScore == 0));
        }
        remember();
    }

    void remember()
    {
        started_ = false;
        for (int s = 1; s <= net::kPlayerSeats; ++s)
            totals_[static_cast<unsigned>(s)] = host_.seats()[s].total;
    }

    test::ManualClock clock_;
    std::chrono::milliseconds relayNow_{0};
    host::GameServer host_;
    std::vector<Player> players_;
    std::array<int, net::kPlayerSeats + 1> totals_{};
    bool started_ = false;
};

// A seat field: mostly the sender's own, sometimes any number at all.
int seatField(FuzzedDataProvider& input, const Player& player)
{
    return input.ConsumeBool() ? player.seat : input.ConsumeIntegralInRange(-1, 11);
}

QString text(FuzzedDataProvider& input, std::size_t most)
{
    return QString::fromLatin1(input.ConsumeRandomLengthString(most));
}

QByteArray message(FuzzedDataProvider& input, const Player& player)
{
    switch (input.ConsumeIntegralInRange(0, 9)) {
    case 0:
        return net::writeLoginInfo(
            {seatField(input, player),
             input.ConsumeBool() ? net::peerText(net::kVersionText) : text(input, 8),
             text(input, 24)});
    case 1:
    case 2: {
        net::PlaceCard placement{seatField(input, player), 0};
        placement.cell = input.ConsumeBool() ? cellCode(input.ConsumeIntegralInRange(1, 5),
                                                        input.ConsumeIntegralInRange(1, 5))
                                             : input.ConsumeIntegral<int>();
        return net::writePlaceCard(placement);
    }
    case 3:
        return net::writeChat(
            {seatField(input, player), text(input, 64),
             input.ConsumeBool() ? std::optional(text(input, 12)) : std::nullopt});
    case 4:
        return net::writeAction({seatField(input, player), text(input, 64), std::nullopt});
    case 5:
        return net::writePlayASound(
            {seatField(input, player),
             QStringLiteral("wave%1").arg(input.ConsumeIntegralInRange(0, 21))});
    case 6:
        return net::writeJustWatch({seatField(input, player), input.ConsumeBool()});
    case 7:
        return net::writeKickHim({seatField(input, player), input.ConsumeIntegralInRange(-1, 11)});
    case 8: {
        net::StartGame start{text(input, 12), std::nullopt, {}};
        if (input.ConsumeBool())
            start.rounds = input.ConsumeIntegral<int>();
        return net::writeStartGame(start);
    }
    default: {
        QByteArray raw = QByteArray::fromStdString(input.ConsumeRandomLengthString(96));
        return raw + net::kTerminator;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Table table;
    for (int step = 0; step < 200 && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            table.join();
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            if (Player* p = table.player(input.ConsumeIntegral<std::uint8_t>())) {
                p->send(message(input, *p));
                table.settle();
            }
            break;
        case 5:
            if (Player* p = table.player(input.ConsumeIntegral<std::uint8_t>())) {
                p->leave();
                table.settle();
            }
            break;
        case 6:
            // A few ticks of the clock.
            for (int n = input.ConsumeIntegralInRange(1, 8); n > 0 && table.tick(); --n) {
            }
            break;
        case 7: {
            // On until the phase changes: a round's end, the pause, the next round.
            const host::Phase phase = table.host().flow().phase();
            for (int n = 0; n < 200 && table.host().flow().phase() == phase && table.tick(); ++n) {
            }
            break;
        }
        case 8:
            table.moveRelayClock(std::chrono::milliseconds(input.ConsumeIntegral<std::uint16_t>()));
            break;
        default:
            // Every player places a card on the square the input names.
            for (std::size_t i = 0; i < table.count(); ++i)
                if (Player* p = table.player(i); p->seat >= 1 && p->seat <= net::kPlayerSeats)
                    p->send(net::writePlaceCard(
                        {p->seat, cellCode(input.ConsumeIntegralInRange(1, 5),
                                           input.ConsumeIntegralInRange(1, 5))}));
            table.settle();
            break;
        }
    }
    return 0;
}
