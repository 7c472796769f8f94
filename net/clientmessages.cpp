/*
 * Writes and reads the players' messages. Each writer passes typed fields to buildMessage, or to
 * MessageWriter, with the closing that message uses. readClientMessage splits off the name, reads
 * fields in order with FieldReader and returns the matching ClientMessage alternative, or nothing
 * when a check fails. Seats are taken from the connection rather than the wire, except where a
 * message names another seat as its target. Peer text goes through peerText, and names and lines
 * are also cleaned.
 */
#include "net/clientmessages.h"

#include "net/message.h"
#include "net/plaintext.h"
#include "net/protocol.h"
#include "rules/grid.h"

namespace quintara::net {

namespace {

// With no colour, the "|" is left out as well, so splitColour on the reading side gives nullopt
// rather than an empty colour.
QByteArray withColour(const QString& text, const std::optional<QString>& colourText)
{
    if (!colourText)
        return wireText(text);
    return wireText(text + QLatin1Char('|') + *colourText);
}

// The text of a line and the colour text after its first "|".
std::pair<QString, std::optional<QString>> splitColour(QByteArrayView line)
{
    // Only the first "|" splits: "hi|red|x" reads as text "hi" and colour "red|x". The text is
    // cleaned as a line, but the colour is not.
    const qsizetype bar = line.indexOf('|');
    if (bar < 0)
        return {cleanLine(peerText(line)), std::nullopt};
    return {cleanLine(peerText(line.first(bar))), peerText(line.sliced(bar + 1))};
}

// The seat field that must name the connection's own seat.
bool ownSeat(FieldReader& fields, int connectionSeat)
{
    const auto seat = fields.number();
    return seat && *seat == connectionSeat;
}

} // namespace

QByteArray writeLoginInfo(const LoginInfo& login)
{
    return buildMessage(cmd::logininfo, {login.seat, wireText(login.version), wireText(login.name)},
                        Closing::None);
}

QByteArray writeChat(const ChatLine& line)
{
    return buildMessage(cmd::chat, {line.seat, withColour(line.text, line.colourText)},
                        Closing::None);
}

QByteArray writeAction(const ActionLine& line)
{
    return buildMessage(cmd::action, {line.seat, withColour(line.text, line.colourText)},
                        Closing::None);
}

QByteArray writePlayASound(const PlayASound& sound)
{
    return buildMessage(cmd::playasound, {sound.seat, wireText(sound.sound)}, Closing::Plus);
}

QByteArray writePlaceCard(const PlaceCard& placement)
{
    return buildMessage(cmd::placecard, {placement.seat, placement.cell}, Closing::Plus);
}

QByteArray writeJustWatch(const JustWatch& watch)
{
    // The wire code is "1" when watching and "2" otherwise, the only two codes the reader accepts.
    return buildMessage(cmd::justwatch, {watch.seat, watch.watching ? "1" : "2"}, Closing::None);
}

QByteArray writeKickHim(const KickHim& kick)
{
    // The asking seat comes first and the target second, the order both the reader and
    // acceptClientMessage expect.
    return buildMessage(cmd::kickhim, {kick.asking, kick.seat}, Closing::Plus);
}

QByteArray writeStartGame(const StartGame& start)
{
    MessageWriter writer(cmd::startgame);
    writer.add(wireText(start.starter));
    if (start.rounds)
        writer.add(*start.rounds);
    else
        writer.add("");
    if (!start.third.isEmpty())
        writer.add(wireText(start.third));
    return writer.finish(true);
}

QByteArray writePassCard(const PassCard& pass)
{
    return buildMessage(cmd::passcard, {pass.seat}, Closing::Plus);
}

QByteArray writeReclaimSeat(const ReclaimSeat& reclaim)
{
    return buildMessage(cmd::reclaimseat, {reclaim.secret}, Closing::None);
}

std::optional<ClientMessage> readClientMessage(QByteArrayView message, int connectionSeat)
{
    const auto split = splitMessage(message);
    if (!split || !isSeat(connectionSeat))
        return std::nullopt;
    const QByteArray& name = split->name;
    FieldReader fields(split->remainder);
    const int s = connectionSeat;

    if (name == cmd::logininfo) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        // The version is a single field, and the name takes the whole rest of the message, "+"
        // signs included.
        LoginInfo login{s, peerText(fields.text()), {}};
        login.name = cleanName(peerText(fields.rest()));
        return login;
    }
    // Who may start, remove and switch others is the host's to decide: the rights move.
    if (name == cmd::kickhim) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        const auto target = fields.number();
        if (!target || !isSeat(*target))
            return std::nullopt;
        return KickHim{s, *target};
    }
    if (name == cmd::chat || name == cmd::action) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        // The rest of the message after the seat is one line; the same split serves both chat and
        // action.
        auto [text, colour] = splitColour(fields.rest());
        if (name == cmd::chat)
            return ChatLine{s, std::move(text), std::move(colour)};
        return ActionLine{s, std::move(text), std::move(colour)};
    }
    if (name == cmd::startgame) {
        // No seat check here: the asking seat is recorded and the host decides whether it may
        // start.
        StartGame start;
        start.asking = s;
        start.starter = cleanName(peerText(fields.text()));
        // A non-numeric rounds field reads as nothing rather than failing the message.
        start.rounds = fields.number();
        start.third = peerText(fields.text());
        return start;
    }
    if (name == cmd::justwatch) {
        // Any player seat may be named; the sender is kept in `asking` so the host can check its
        // rights.
        const auto seat = fields.number();
        if (!seat || !isPlayerSeat(*seat))
            return std::nullopt;
        // The code is compared whole: "1+" is no code at all.
        const QByteArray code = fields.rest();
        if (code != "1" && code != "2")
            return std::nullopt;
        return JustWatch{*seat, code == "1", s};
    }
    if (name == cmd::placecard) {
        // Only player seats place cards, and the cell must be a valid cell code.
        if (!ownSeat(fields, s) || !isPlayerSeat(s))
            return std::nullopt;
        const auto cell = fields.number();
        if (!cell || !isCellCode(*cell))
            return std::nullopt;
        return PlaceCard{s, *cell};
    }
    if (name == cmd::passcard) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        return PassCard{s};
    }
    if (name == cmd::playasound) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        return PlayASound{s, peerText(fields.text())};
    }
    if (name == cmd::reclaimseat) {
        // There is no seat field: the secret must be well formed and the only field, and the seat
        // recorded is the new connection's.
        QByteArray secret = fields.text();
        if (!isSeatSecret(secret) || !fields.atEnd())
            return std::nullopt;
        return ReclaimSeat{s, std::move(secret)};
    }
    return std::nullopt;
}

} // namespace quintara::net
