/*
 * Names the messages a player's program and the host exchange, each a fixed ASCII name compared
 * byte for byte, and fixes the table's seats. There are six playing seats and three watching ones,
 * numbered from 1, and the hosting and computer seats are among the players. The two predicates
 * are constexpr, so a seat number can be checked at compile time as well as on arrival.
 */
#pragma once

// Message names of both directions, compared exactly.

#include <QByteArrayView>

namespace quintara::net::cmd {

// Player to host.
inline constexpr QByteArrayView logininfo = "CMD_logininfo";
// Each name's bytes are the whole comparison: a different case or an extra character makes a
// different message.
inline constexpr QByteArrayView chat = "CMD_chat";
inline constexpr QByteArrayView action = "CMD_action";
inline constexpr QByteArrayView playasound = "CMD_playasound";
inline constexpr QByteArrayView placecard = "CMD_placecard";
inline constexpr QByteArrayView justwatch = "CMD_justwatch";
inline constexpr QByteArrayView kickhim = "CMD_kickhim";
inline constexpr QByteArrayView startgame = "CMD_startgame";
inline constexpr QByteArrayView passcard = "CMD_passcard";
inline constexpr QByteArrayView reclaimseat = "CMD_reclaimseat";

// Host to player (chat, action, playasound, placecard and startgame are shared with the above).
inline constexpr QByteArrayView sendlogininfo = "CMD_sendlogininfo";
inline constexpr QByteArrayView full = "CMD_full";
inline constexpr QByteArrayView newplayerinfo = "CMD_newplayerinfo";
inline constexpr QByteArrayView existingplayers = "CMD_existingplayers";
inline constexpr QByteArrayView havewrongversion = "CMD_havewrongversion";
inline constexpr QByteArrayView wrongversion = "CMD_wrongversion";
inline constexpr QByteArrayView loadstats = "CMD_loadstats";
inline constexpr QByteArrayView loadboard = "CMD_loadboard";
inline constexpr QByteArrayView playerdisconnected = "CMD_playerdisconnected";
inline constexpr QByteArrayView justwatching = "CMD_justwatching";
inline constexpr QByteArrayView nextplayer = "CMD_nextplayer";
inline constexpr QByteArrayView acard = "CMD_acard";
inline constexpr QByteArrayView invalid = "CMD_invalid";
inline constexpr QByteArrayView myscore = "CMD_myscore";
inline constexpr QByteArrayView timeup = "CMD_timeup";
inline constexpr QByteArrayView endround = "CMD_endround";
inline constexpr QByteArrayView thebestround = "CMD_thebestround";
inline constexpr QByteArrayView tie = "CMD_tie";
inline constexpr QByteArrayView winner = "CMD_winner";
inline constexpr QByteArrayView seatsecret = "CMD_seatsecret";
inline constexpr QByteArrayView renamed = "CMD_renamed";
inline constexpr QByteArrayView timeleft = "CMD_timeleft";
inline constexpr QByteArrayView playeraway = "CMD_playeraway";
inline constexpr QByteArrayView playerback = "CMD_playerback";
inline constexpr QByteArrayView tablehost = "CMD_tablehost";
inline constexpr QByteArrayView removed = "CMD_removed";
inline constexpr QByteArrayView nowinner = "CMD_nowinner";

} // namespace quintara::net::cmd

namespace quintara::net {

// Seat numbers run 1..kSeatCount and there is no seat 0; the first kPlayerSeats of them play, so
// every player seat is also a seat, but not the other way round.
inline constexpr int kPlayerSeats = 6; // seats 1..6 play
inline constexpr int kSeatCount = 9;   // seats 7..9 watch
// The first to connect hosts: starts games and may remove players.
inline constexpr int kHostingSeat = 1;
// Klot plays this seat until a player logs in there.
inline constexpr int kComputerSeat = 2;
inline constexpr quint16 kDefaultPort = 7772;

// Any seat at all, playing or watching: 0 and 10 are false, 7 is true.
constexpr bool isSeat(int seat)
{
    return seat >= 1 && seat <= kSeatCount;
}
// Only the playing seats: 6 is true, and 7 is false even though isSeat(7) holds.
constexpr bool isPlayerSeat(int seat)
{
    return seat >= 1 && seat <= kPlayerSeats;
}

} // namespace quintara::net
