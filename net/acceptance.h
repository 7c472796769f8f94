#pragma once

#include <QByteArrayView>

namespace quintara::net {

// The host's gate for a message from a player: true when it may be dispatched. The seat a
// message names must be its connection's own (only seat 1, the hosting player, may start games,
// remove seats and switch another seat to just-watch), and every seat and cell must lie in
// range. Anything else, unknown names included, is dropped without an answer.
bool acceptClientMessage(QByteArrayView message, int connectionSeat);

} // namespace quintara::net
