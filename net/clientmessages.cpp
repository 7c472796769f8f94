#include "net/clientmessages.h"

#include "net/message.h"
#include "net/protocol.h"
#include "rules/grid.h"

namespace quintara::net {

namespace {

// The seat field that must name the connection's own seat.
bool ownSeat(FieldReader& fields, int connectionSeat)
{
    const auto seat = fields.number();
    return seat && *seat == connectionSeat;
}

} // namespace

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
        LoginInfo login{s, fields.text(), {}};
        login.name = fields.rest();
        return login;
    }
    if (name == cmd::kickhim) {
        if (s != 1 || !ownSeat(fields, s))
            return std::nullopt;
        const auto target = fields.number();
        if (!target || !isSeat(*target))
            return std::nullopt;
        return KickHim{*target};
    }
    if (name == cmd::chat || name == cmd::action) {
        if (!ownSeat(fields, s))
            return std::nullopt;
        if (name == cmd::chat)
            return ChatLine{s, fields.rest()};
        return ActionLine{s, fields.rest()};
    }
    if (name == cmd::startgame) {
        if (s != 1)
            return std::nullopt;
        StartGame start;
        start.starter = fields.text();
        start.rounds = fields.number();
        start.third = fields.text();
        return start;
    }
    if (name == cmd::justwatch) {
        const auto seat = fields.number();
        if (!seat || (*seat != s && s != 1) || !isPlayerSeat(*seat))
            return std::nullopt;
        return JustWatch{*seat, fields.rest()};
    }
    if (name == cmd::placecard) {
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
        return PlayASound{s, fields.rest()};
    }
    return std::nullopt;
}

} // namespace quintara::net
