// Arbitrary bytes as a message in either direction. The field reader must take it apart without
// reading out of bounds and without stalling; the host's reader of players' messages must answer
// for every connection seat, and whatever it lets through names only seats and squares the
// connection may act on; every reader of the host's messages must hand the window only seats,
// squares, lines and cards that exist.

#include "fuzzcheck.h"
#include "net/clientmessages.h"
#include "net/hostmessages.h"
#include "net/message.h"
#include "net/protocol.h"
#include "rules/cards.h"
#include "rules/grid.h"

#include <cstdint>
#include <cstdlib>
#include <variant>

using namespace quintara;
using namespace quintara::net;

namespace {

bool isCardOrNone(int card)
{
    return card == kNoCard || isCard(card);
}

// Every field read must shorten what is left, so no more reads than bytes plus one.
void readNumbers(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    for (qsizetype reads = 0; !fields.atEnd(); ++reads) {
        require(reads <= remainder.size());
        if (const auto number = fields.number())
            require(parseDecimal(QByteArray::number(*number)) == number);
    }
}

// The fields joined by "+" give back the remainder, short of a closing "+".
void readTexts(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    QByteArray joined;
    for (qsizetype reads = 0; !fields.atEnd(); ++reads) {
        require(reads <= remainder.size());
        if (reads > 0)
            joined += kSeparator;
        joined += fields.text();
    }
    require(joined == remainder || joined + kSeparator == remainder);
}

void readSomeThenRest(QByteArrayView remainder)
{
    FieldReader fields(remainder);
    (void)fields.number();
    (void)fields.text();
    (void)fields.rest();
    require(fields.atEnd());
}

// What the host acts on: the seat a message names is the connection's own, and every seat and cell
// lies in range. Start, removal and just-watch for another seat carry the asking seat; whether
// it holds the hosting rights is the host's to decide.
void readAsEverySeat(QByteArrayView message)
{
    for (int connection = -1; connection <= kSeatCount + 1; ++connection) {
        const auto read = readClientMessage(message, connection);
        if (!read)
            continue;
        require(isSeat(connection));
        if (const auto* m = std::get_if<LoginInfo>(&*read))
            require(m->seat == connection);
        else if (const auto* m = std::get_if<ChatLine>(&*read))
            require(m->seat == connection);
        else if (const auto* m = std::get_if<ActionLine>(&*read))
            require(m->seat == connection);
        else if (const auto* m = std::get_if<PlayASound>(&*read))
            require(m->seat == connection);
        else if (const auto* m = std::get_if<PassCard>(&*read))
            require(m->seat == connection);
        else if (const auto* m = std::get_if<PlaceCard>(&*read))
            require(m->seat == connection && isPlayerSeat(m->seat) && isCellCode(m->cell));
        else if (const auto* m = std::get_if<JustWatch>(&*read))
            require(isPlayerSeat(m->seat) && m->asking == connection);
        else if (const auto* m = std::get_if<KickHim>(&*read))
            require(m->asking == connection && isSeat(m->seat));
        else if (const auto* m = std::get_if<StartGame>(&*read))
            require(m->asking == connection);
        else if (const auto* m = std::get_if<ReclaimSeat>(&*read))
            require(m->seat == connection && isSeatSecret(m->secret));
    }
}

void requireLines(const std::vector<LinePoints>& lines)
{
    for (const LinePoints& l : lines)
        require(isLineNumber(l.line));
}

// Every reader of the host's messages on the same remainder, whatever the name said.
void readAsHostMessage(QByteArrayView remainder)
{
    if (const auto m = readSeatName(remainder))
        require(isSeat(m->seat));
    if (const auto m = readLoginSeat(remainder))
        require(isSeat(*m));
    if (const auto m = readNextPlayer(remainder))
        require(isPlayerSeat(m->seat));
    if (const auto m = readFirstCard(remainder))
        require(isCardOrNone(m->card));
    if (const auto m = readPlacement(remainder))
        require(isCellCode(m->cell) && isCardOrNone(m->placed) && isCardOrNone(m->next));
    if (const auto m = readOwnScore(remainder)) {
        require(isPlayerSeat(m->seat));
        requireLines(m->lines);
    }
    (void)readGameStart(remainder);
    if (const auto m = readRoundResults(remainder))
        for (const SeatResult& r : *m)
            require(isPlayerSeat(r.seat));
    if (const auto m = readGameStats(remainder))
        for (const SeatTotal& t : m->totals)
            require(isPlayerSeat(t.seat));
    if (const auto m = readSavedBoard(remainder)) {
        require(isCardOrNone(m->next));
        for (const SquareCard& s : m->squares)
            require(isGridIndex(s.row) && isGridIndex(s.column) && isCardOrNone(s.card));
    }
    if (const auto m = readBestRound(remainder)) {
        require(isPlayerSeat(m->seat));
        for (const BestSquare& s : m->squares)
            require(isCellCode(s.cell) && isCardOrNone(s.card));
        requireLines(m->lines);
    }
    (void)readWinner(remainder);
    if (const auto m = readJustWatching(remainder))
        require(isPlayerSeat(m->seat));
    if (const auto m = readChatterSound(remainder))
        require(isSeat(m->seat));
    if (const auto m = readSeatSecret(remainder))
        require(isSeatSecret(*m));
    if (const auto m = readTimeLeft(remainder))
        require(*m >= 0);
    if (const auto m = readPlayerAway(remainder))
        require(isPlayerSeat(m->seat) && m->seconds >= 0);
    (void)readRenamed(remainder);

    // Peer text sent on again can never carry the terminator.
    require(!wireText(peerText(remainder)).contains(char(0xFF)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView message(data, static_cast<qsizetype>(size));
    if (const auto split = splitMessage(message)) {
        require(!split->name.isEmpty() && !split->name.contains(kSeparator));
        require(split->name + kSeparator + split->remainder == message);
        readNumbers(split->remainder);
        readTexts(split->remainder);
        readSomeThenRest(split->remainder);
    }
    readAsEverySeat(message);
    // The host's readers take the remainder; the input is fed as one whole, so a message read
    // by name first reaches them exactly as the dispatcher would pass it.
    readAsHostMessage(message);
    if (const auto split = splitMessage(message))
        readAsHostMessage(split->remainder);
    return 0;
}
