#include "net/hostmessages.h"

#include "net/message.h"
#include "net/protocol.h"
#include "rules/cards.h"
#include "rules/grid.h"

namespace quintara::net {

namespace {

constexpr bool isCardOrNone(int card)
{
    return card == kNoCard || isCard(card);
}

std::optional<int> inRange(std::optional<int> n, bool (*check)(int))
{
    if (n && check(*n))
        return n;
    return std::nullopt;
}

} // namespace

QString peerText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray wireText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        out.append(u > 0 && u < 0xFF ? static_cast<char>(u) : '?');
    }
    return out;
}

std::optional<SeatName> readSeatName(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isSeat);
    if (!seat)
        return std::nullopt;
    return SeatName{*seat, peerText(r.rest())};
}

std::optional<int> readLoginSeat(QByteArrayView remainder)
{
    FieldReader r(remainder);
    return inRange(r.number(), isSeat);
}

std::optional<NextPlayer> readNextPlayer(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isPlayerSeat);
    const auto round = r.number();
    if (!seat || !round)
        return std::nullopt;
    return NextPlayer{*seat, *round};
}

std::optional<FirstCard> readFirstCard(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = r.number();
    const auto card = inRange(r.number(), isCardOrNone);
    if (!seat || !card)
        return std::nullopt;
    return FirstCard{*seat, *card};
}

std::optional<Placement> readPlacement(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = r.number();
    const auto cell = inRange(r.number(), isCellCode);
    const auto left = r.number();
    const auto placed = inRange(r.number(), isCardOrNone);
    const auto next = inRange(r.number(), isCardOrNone);
    const QByteArray more = r.text();
    const auto replace = r.number();
    if (!seat || !cell || !left || !placed || !next || !replace)
        return std::nullopt;
    return Placement{*seat, *cell, *left, *placed, *next, more == "t", *replace};
}

std::optional<OwnScore> readOwnScore(QByteArrayView remainder)
{
    FieldReader r(remainder);
    OwnScore s;
    const auto seat = inRange(r.number(), isPlayerSeat);
    const auto total = r.number();
    const auto round = r.number();
    if (!seat || !total || !round)
        return std::nullopt;
    s = {*seat, *total, *round, {}};
    while (!r.atEnd()) {
        const auto line = inRange(r.number(), isLineNumber);
        const auto points = r.number();
        if (!line || !points)
            return std::nullopt;
        s.lines.push_back({*line, *points});
    }
    return s;
}

std::optional<GameStart> readGameStart(QByteArrayView remainder)
{
    FieldReader r(remainder);
    GameStart g;
    g.starter = peerText(r.text());
    g.rounds = r.number().value_or(10);
    const auto limit = r.number();
    if (!limit)
        return std::nullopt;
    g.timeLimit = *limit;
    return g;
}

std::optional<std::vector<SeatResult>> readRoundResults(QByteArrayView remainder)
{
    FieldReader r(remainder);
    std::vector<SeatResult> results;
    while (!r.atEnd()) {
        const auto seat = inRange(r.number(), isPlayerSeat);
        const auto points = r.number();
        const auto total = r.number();
        if (!seat || !points || !total)
            return std::nullopt;
        results.push_back({*seat, *points, *total});
    }
    return results;
}

std::optional<GameStats> readGameStats(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = r.number();
    const auto rounds = r.number();
    const auto round = r.number();
    const auto limit = r.number();
    const auto left = r.number();
    if (!seat || !rounds || !round || !limit || !left)
        return std::nullopt;
    GameStats g{*seat, *rounds, *round, *limit, *left, {}};
    while (!r.atEnd()) {
        const auto s = inRange(r.number(), isPlayerSeat);
        const auto total = r.number();
        if (!s || !total)
            return std::nullopt;
        g.totals.push_back({*s, *total});
    }
    return g;
}

std::optional<SavedBoard> readSavedBoard(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = r.number();
    const auto next = inRange(r.number(), isCardOrNone);
    const auto left = r.number();
    if (!seat || !next || !left)
        return std::nullopt;
    SavedBoard b{*seat, *next, *left, {}};
    while (!r.atEnd()) {
        const auto row = r.number();
        const auto column = r.number();
        const auto card = inRange(r.number(), isCardOrNone);
        if (!row || !column || !card)
            return std::nullopt;
        if (*row == 0)
            continue; // 0, 0, 0 stands for an empty grid
        if (!isGridIndex(*row) || !isGridIndex(*column))
            return std::nullopt;
        b.squares.push_back({*row, *column, *card});
    }
    return b;
}

std::optional<BestRound> readBestRound(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isPlayerSeat);
    const auto points = r.number();
    if (!seat || !points)
        return std::nullopt;
    BestRound b{*seat, *points, {}, {}};
    while (!r.atEnd()) {
        const QByteArray kind = r.text();
        const QByteArray keyText = r.text();
        const QByteArray valueText = r.text();
        if (kind != "c" && kind != "s")
            continue;
        const auto key = parseDecimal(keyText);
        const auto value = parseDecimal(valueText);
        if (!key || !value)
            return std::nullopt;
        if (kind == "c") {
            if (!isCellCode(*key) || !isCardOrNone(*value))
                return std::nullopt;
            b.squares.push_back({*key, *value});
        } else if (kind == "s") {
            if (!isLineNumber(*key))
                return std::nullopt;
            b.lines.push_back({*key, *value});
        }
    }
    return b;
}

QString readWinner(QByteArrayView remainder)
{
    FieldReader r(remainder);
    return peerText(r.text());
}

std::optional<JustWatching> readJustWatching(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isPlayerSeat);
    if (!seat)
        return std::nullopt;
    return JustWatching{*seat, r.text() == "1"};
}

std::optional<ChatterSound> readChatterSound(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isSeat);
    if (!seat)
        return std::nullopt;
    return ChatterSound{*seat, peerText(r.text())};
}

} // namespace quintara::net
