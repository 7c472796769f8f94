#pragma once

// The players' messages as the host reads them. Each message is read once, into a typed value,
// together with the host's checks: the seat a message names must be its connection's own (only
// seat 1, the hosting player, may start games, remove seats and switch another seat to
// just-watch), and every seat and cell must lie in range. A message that fails, or whose name
// is not one a player sends, reads as nothing and is dropped without an answer.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <variant>

namespace quintara::net {

struct LoginInfo
{
    int seat = 0;
    QByteArray version;
    QByteArray name; // the whole rest, "+" signs included
};

struct ChatLine
{
    int seat = 0;
    QByteArray text; // the whole rest: the text and its colour suffix
};

struct ActionLine
{
    int seat = 0;
    QByteArray text;
};

struct PlayASound
{
    int seat = 0;
    QByteArray rest; // relayed unchanged, its closing "+" included
};

struct PlaceCard
{
    int seat = 0; // 1..6
    int cell = 0; // 11..55
};

struct JustWatch
{
    int seat = 0;    // 1..6, the seat whose mode changes
    QByteArray code; // "1" on, "2" off; anything else changes nothing
};

struct KickHim
{
    int seat = 0; // 1..9, the seat to remove
};

struct StartGame
{
    QByteArray starter;
    std::optional<int> rounds; // nothing when the field is not a number
    QByteArray third;
};

struct PassCard
{
    int seat = 0;
};

using ClientMessage = std::variant<LoginInfo, KickHim, ChatLine, ActionLine, StartGame, JustWatch,
                                   PlaceCard, PassCard, PlayASound>;

// The message as it arrived on the connection of `connectionSeat` (1..9), without its
// terminator.
std::optional<ClientMessage> readClientMessage(QByteArrayView message, int connectionSeat);

} // namespace quintara::net
