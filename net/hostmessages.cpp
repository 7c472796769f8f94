#include "net/hostmessages.h"

#include "net/message.h"
#include "net/plaintext.h"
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

QByteArray writeLoginRequest(int seat)
{
    return buildMessage(cmd::sendlogininfo, {seat}, Closing::None);
}

QByteArray writeTableFull()
{
    return buildMessage(cmd::full, {}, Closing::Plus);
}

QByteArray writeNewPlayer(const SeatName& player)
{
    return buildMessage(cmd::newplayerinfo, {player.seat, wireText(player.name)}, Closing::None);
}

QByteArray writeExistingPlayer(const SeatName& player)
{
    return buildMessage(cmd::existingplayers, {player.seat, wireText(player.name)}, Closing::None);
}

QByteArray writePlayerLeft(const SeatName& player)
{
    return buildMessage(cmd::playerdisconnected, {player.seat, wireText(player.name)},
                        Closing::None);
}

QByteArray writePeerWrongVersion(const QString& name)
{
    return buildMessage(cmd::havewrongversion, {wireText(name)}, Closing::None);
}

QString readPeerWrongVersion(QByteArrayView remainder)
{
    return cleanName(peerText(remainder));
}

QByteArray writeWrongVersion()
{
    return buildMessage(cmd::wrongversion, {}, Closing::Plus);
}

std::optional<SeatName> readSeatName(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isSeat);
    if (!seat)
        return std::nullopt;
    return SeatName{*seat, cleanName(peerText(r.rest()))};
}

std::optional<int> readLoginSeat(QByteArrayView remainder)
{
    FieldReader r(remainder);
    return inRange(r.number(), isSeat);
}

QByteArray writeNextPlayer(const NextPlayer& next)
{
    return buildMessage(cmd::nextplayer, {next.seat, next.round}, Closing::Plus);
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

QByteArray writeFirstCard(const FirstCard& first)
{
    return buildMessage(cmd::acard, {first.seat, first.card}, Closing::Plus);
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

QByteArray writePlacement(const Placement& p)
{
    return buildMessage(
        cmd::placecard,
        {p.seat, p.cell, p.cardsLeft, p.placed, p.next, p.more ? "t" : "f", p.replaceFlag},
        Closing::Plus);
}

QByteArray writeInvalid(int seat)
{
    return buildMessage(cmd::invalid, {seat}, Closing::Plus);
}

std::optional<int> readInvalid(QByteArrayView remainder)
{
    FieldReader r(remainder);
    return r.number();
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

QByteArray writeOwnScore(const OwnScore& score)
{
    MessageWriter out(cmd::myscore);
    out.add(score.seat).add(score.total).add(score.round);
    for (const LinePoints& line : score.lines)
        out.add(line.line).add(line.points);
    return out.finish(false);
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

QByteArray writeGameStart(const GameStart& start)
{
    return buildMessage(
        cmd::startgame,
        {wireText(start.starter), start.rounds, start.timeLimit, wireText(start.fourth)},
        Closing::Plus);
}

QByteArray writeTimeUp()
{
    return buildMessage(cmd::timeup, {}, Closing::Plus);
}

std::optional<GameStart> readGameStart(QByteArrayView remainder)
{
    FieldReader r(remainder);
    GameStart g;
    g.starter = cleanName(peerText(r.text()));
    g.rounds = r.number().value_or(10);
    const auto limit = r.number();
    if (!limit)
        return std::nullopt;
    g.timeLimit = *limit;
    g.fourth = peerText(r.text());
    return g;
}

QByteArray writeRoundResults(const std::vector<SeatResult>& results)
{
    MessageWriter out(cmd::endround);
    for (const SeatResult& result : results)
        out.add(result.seat).add(result.points).add(result.total);
    return out.finish(false);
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

QByteArray writeGameStats(const GameStats& g)
{
    MessageWriter out(cmd::loadstats);
    out.add(g.seat).add(g.rounds).add(g.round).add(g.timeLimit).add(g.secondsLeft);
    for (const SeatTotal& total : g.totals)
        out.add(total.seat).add(total.total);
    return out.finish(false);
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

QByteArray writeSavedBoard(const SavedBoard& b)
{
    MessageWriter out(cmd::loadboard);
    out.add(b.seat).add(b.next).add(b.cardsLeft);
    if (b.squares.empty())
        out.add(0).add(0).add(0);
    for (const SquareCard& square : b.squares)
        out.add(square.row).add(square.column).add(square.card);
    return out.finish(false);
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

QByteArray writeBestRound(const BestRound& best)
{
    MessageWriter out(cmd::thebestround);
    out.add(best.seat).add(best.points);
    for (const BestSquare& square : best.squares)
        out.add("c").add(square.cell).add(square.card);
    for (const LinePoints& line : best.lines)
        out.add("s").add(line.line).add(line.points);
    return out.finish(false);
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

QByteArray writeTie()
{
    return buildMessage(cmd::tie, {}, Closing::Plus);
}

QByteArray writeNoWinner()
{
    return buildMessage(cmd::nowinner, {}, Closing::Plus);
}

QByteArray writeWinner(const QString& name)
{
    return buildMessage(cmd::winner, {wireText(name)}, Closing::Plus);
}

QString readWinner(QByteArrayView remainder)
{
    FieldReader r(remainder);
    return cleanName(peerText(r.text()));
}

QByteArray writeJustWatching(const JustWatching& w)
{
    return buildMessage(cmd::justwatching, {w.seat, w.watching ? "1" : "2"}, Closing::None);
}

std::optional<JustWatching> readJustWatching(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isPlayerSeat);
    if (!seat)
        return std::nullopt;
    return JustWatching{*seat, r.text() == "1"};
}

QByteArray writeChatterSound(const ChatterSound& sound)
{
    return buildMessage(cmd::playasound, {sound.seat, wireText(sound.name)}, Closing::Plus);
}

std::optional<ChatterSound> readChatterSound(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isSeat);
    if (!seat)
        return std::nullopt;
    return ChatterSound{*seat, peerText(r.text())};
}

namespace {

QByteArrayView jointOf(TalkKind kind)
{
    return kind == TalkKind::Chat ? QByteArrayView(" chats: ") : QByteArrayView(" ");
}

} // namespace

QByteArray writeRelayedLine(const RelayedLine& line)
{
    // A seat's line always has its joint, even before the speaker's name is known.
    QByteArray text;
    if (line.seat != 0)
        text = wireText(line.speaker) + jointOf(line.kind).toByteArray();
    text += wireText(line.text);
    if (line.colourText)
        text += '|' + wireText(*line.colourText);
    return buildMessage(line.kind == TalkKind::Chat ? cmd::chat : cmd::action, {line.seat, text},
                        Closing::None);
}

std::optional<RelayedLine> readRelayedLine(TalkKind kind, QByteArrayView remainder,
                                           const SeatNames& names)
{
    FieldReader r(remainder);
    const auto seat = r.number();
    if (!seat || (*seat != 0 && !isSeat(*seat)))
        return std::nullopt;
    RelayedLine out{*seat, kind, {}, {}, {}};
    QByteArray line = r.rest();
    if (const qsizetype bar = line.indexOf('|'); bar >= 0) {
        out.colourText = peerText(QByteArrayView(line).sliced(bar + 1));
        line.truncate(bar);
    }
    const QString whole = peerText(line);
    if (out.seat == 0) {
        out.text = cleanLine(whole);
        return out;
    }
    const QString joint = peerText(jointOf(kind));
    const QString known = names ? names(out.seat) : QString();
    if (!known.isEmpty() && whole.startsWith(known + joint)) {
        out.speaker = known;
        out.text = whole.mid(known.size() + joint.size());
    } else if (const qsizetype at = whole.indexOf(joint); at >= 0) {
        out.speaker = whole.left(at);
        out.text = whole.mid(at + joint.size());
    } else {
        out.text = whole;
    }
    out.speaker = cleanName(out.speaker);
    out.text = cleanLine(out.text);
    return out;
}

QByteArray writeSeatSecret(QByteArrayView secret)
{
    return buildMessage(cmd::seatsecret, {secret}, Closing::None);
}

std::optional<QByteArray> readSeatSecret(QByteArrayView remainder)
{
    FieldReader r(remainder);
    QByteArray secret = r.text();
    if (!isSeatSecret(secret) || !r.atEnd())
        return std::nullopt;
    return secret;
}

QByteArray writeRenamed(const QString& name)
{
    return buildMessage(cmd::renamed, {wireText(name)}, Closing::None);
}

std::optional<QString> readRenamed(QByteArrayView remainder)
{
    QString name = cleanName(peerText(remainder));
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QByteArray writeTimeLeft(int milliseconds)
{
    return buildMessage(cmd::timeleft, {milliseconds}, Closing::Plus);
}

std::optional<int> readTimeLeft(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto left = r.number();
    if (!left || *left < 0)
        return std::nullopt;
    return left;
}

QByteArray writePlayerAway(const SeatAway& away)
{
    return buildMessage(cmd::playeraway, {away.seat, away.seconds}, Closing::Plus);
}

std::optional<SeatAway> readPlayerAway(QByteArrayView remainder)
{
    FieldReader r(remainder);
    const auto seat = inRange(r.number(), isPlayerSeat);
    const auto seconds = r.number();
    if (!seat || !seconds || *seconds < 0)
        return std::nullopt;
    return SeatAway{*seat, *seconds};
}

QByteArray writePlayerBack(const SeatName& player)
{
    return buildMessage(cmd::playerback, {player.seat, wireText(player.name)}, Closing::None);
}

QByteArray writeTableHost(const SeatName& holder)
{
    return buildMessage(cmd::tablehost, {holder.seat, wireText(holder.name)}, Closing::None);
}

QByteArray writeRemoved()
{
    return buildMessage(cmd::removed, {}, Closing::Plus);
}

QByteArray writeTableNotice(const QString& text)
{
    return writeRelayedLine({0, TalkKind::Chat, {}, text, QStringLiteral("clGreen")});
}

} // namespace quintara::net
