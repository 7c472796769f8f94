#pragma once

// The players' messages, each with its writer (what a player's window sends) beside the host's
// reader. Each message is read once, into a typed value, together with the host's checks: the
// seat a message names must be its connection's own (only seat 1, the hosting player, may start
// games, remove seats and switch another seat to just-watch), and every seat and cell must lie
// in range. A message that fails, or whose name is not one a player sends, reads as nothing and
// is dropped without an answer.
//
// Text fields are our own text on the way out and peer text on the way in: one byte per
// character (see wireText and peerText).

#include "net/message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>

namespace quintara::net {

// CMD_logininfo: the answer to the host's login request.
struct LoginInfo
{
    int seat = 0;
    QString version;
    QString name; // the whole rest, "+" signs included
    bool operator==(const LoginInfo&) const = default;
};
QByteArray writeLoginInfo(const LoginInfo& login);

// CMD_chat and CMD_action: a line of talk with the speaker's colour text after a "|". A line
// without "|" has no colour (the others show it in red); a "|" typed in the text cuts it there,
// as every peer reads it.
struct ChatLine
{
    int seat = 0;
    QString text;
    std::optional<QString> colourText;
    bool operator==(const ChatLine&) const = default;
};
QByteArray writeChat(const ChatLine& line);

struct ActionLine
{
    int seat = 0;
    QString text;
    std::optional<QString> colourText;
    bool operator==(const ActionLine&) const = default;
};
QByteArray writeAction(const ActionLine& line);

// CMD_playasound: one of the chatter sounds, "wave" and its number.
struct PlayASound
{
    int seat = 0;
    QString sound;
    bool operator==(const PlayASound&) const = default;
};
QByteArray writePlayASound(const PlayASound& sound);

// CMD_placecard: the waiting card onto a square of the own grid.
struct PlaceCard
{
    int seat = 0; // 1..6
    int cell = 0; // 11..55
    bool operator==(const PlaceCard&) const = default;
};
QByteArray writePlaceCard(const PlaceCard& placement);

// CMD_justwatch: a seat's just-watch switched on or off.
struct JustWatch
{
    int seat = 0;          // 1..6, the seat whose mode changes
    bool watching = false; // the code "1"; "2" plays again; any other code is dropped
    int asking = 0;        // the sender's own seat (not on the wire)
    bool operator==(const JustWatch&) const = default;
};
QByteArray writeJustWatch(const JustWatch& watch);

// CMD_kickhim: the holder of the hosting rights removes a seat.
struct KickHim
{
    int asking = 0; // the sender's own seat
    int seat = 0;   // 1..9, the seat to remove
    bool operator==(const KickHim&) const = default;
};
QByteArray writeKickHim(const KickHim& kick);

// CMD_startgame: the holder of the hosting rights starts a game.
struct StartGame
{
    QString starter;
    std::optional<int> rounds; // nothing when the field is not a number
    QString third;             // empty from every window; the host passes it on
    int asking = 0;            // the sender's own seat (not on the wire)
    bool operator==(const StartGame&) const = default;
};
QByteArray writeStartGame(const StartGame& start);

// CMD_passcard: accepted and ignored; no window sends it.
struct PassCard
{
    int seat = 0;
    bool operator==(const PassCard&) const = default;
};
QByteArray writePassCard(const PassCard& pass);

// CMD_reclaimseat: a window that lost its connection while seated asks for its kept seat back,
// on its new connection right before its login, with the secret the host gave it.
struct ReclaimSeat
{
    int seat = 0; // the new connection's seat; not on the wire
    QByteArray secret;
    bool operator==(const ReclaimSeat&) const = default;
};
QByteArray writeReclaimSeat(const ReclaimSeat& reclaim);

using ClientMessage = std::variant<LoginInfo, KickHim, ChatLine, ActionLine, StartGame, JustWatch,
                                   PlaceCard, PassCard, PlayASound, ReclaimSeat>;

// The message as it arrived on the connection of `connectionSeat` (1..9), without its
// terminator.
std::optional<ClientMessage> readClientMessage(QByteArrayView message, int connectionSeat);

} // namespace quintara::net
