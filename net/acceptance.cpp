/*
 * Decides, before dispatch, whether a raw message from a player may be handled, given the seat of
 * the connection it came in on. It splits off the message name, reads the leading fields with
 * FieldReader and returns only yes or no, without building a typed value.
 */
#include "net/acceptance.h"

#include "net/message.h"
#include "net/protocol.h"
#include "rules/grid.h"

namespace quintara::net {

namespace {

// True only when the next field is a number equal to the connection's seat; a missing or
// non-numeric field fails.
bool ownSeatFirst(FieldReader& fields, int connectionSeat)
{
    const auto seat = fields.number();
    return seat && *seat == connectionSeat;
}

} // namespace

bool acceptClientMessage(QByteArrayView message, int connectionSeat)
{
    const auto split = splitMessage(message);
    // A message that does not split, or a connection seat out of range, is refused whatever its
    // name.
    if (!split || !isSeat(connectionSeat))
        return false;
    const QByteArray& name = split->name;
    FieldReader fields(split->remainder);

    // For these messages only the leading seat is checked; the remaining fields are not examined
    // here.
    if (name == cmd::logininfo || name == cmd::chat || name == cmd::action ||
        name == cmd::playasound || name == cmd::passcard)
        return ownSeatFirst(fields, connectionSeat);

    if (name == cmd::placecard) {
        if (!ownSeatFirst(fields, connectionSeat) || !isPlayerSeat(connectionSeat))
            return false;
        const auto cell = fields.number();
        return cell && isCellCode(*cell);
    }
    if (name == cmd::justwatch) {
        const auto seat = fields.number();
        // Seat 3 may switch only seat 3, while seat 1 may switch any player seat.
        return seat && (*seat == connectionSeat || connectionSeat == 1) && isPlayerSeat(*seat);
    }
    if (name == cmd::kickhim) {
        // Only seat 1 may remove a seat; it names itself first and then the target seat.
        if (connectionSeat != 1 || !ownSeatFirst(fields, connectionSeat))
            return false;
        const auto target = fields.number();
        return target && isSeat(*target);
    }
    // Only the connection seat is checked; the fields are not read.
    if (name == cmd::startgame)
        return connectionSeat == 1;
    return false;
}

} // namespace quintara::net
