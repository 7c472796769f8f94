#pragma once

// Finding tables on the local network: a lobby sends a query datagram to a table's port (the
// same number as its TCP port) and the table answers with a short status. Both are text in the
// style of the game's messages, fields after "+".
//
// A query always carries kQuerySize bytes, mostly zero padding, so that an answer never needs
// more bytes than the query that asked for it: a forged sender address gains an attacker
// nothing. Anything that is not exactly a query of this version gets no answer.

#include "net/protocol.h"
#include "net/textfields.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quintara::net {

inline constexpr QByteArrayView kQueryTag = "QUINTARA-QUERY";
inline constexpr QByteArrayView kTableTag = "QUINTARA-TABLE";
inline constexpr int kDiscoveryVersion = 1;
inline constexpr qsizetype kQuerySize = 256;
// Lobbies ask the default port and the ones after it, so several tables on one machine show.
inline constexpr int kDiscoveryPorts = 10;

inline constexpr int kSpectatorSeats = kSeatCount - kPlayerSeats;

// Names are cut to this many characters: enough for any player, too few to flood a list.
inline constexpr qsizetype kMaxTableName = 32;
// Ties add rounds, so a game may run past its rounds; no real game gets near this.
inline constexpr int kMaxRoundNumber = 999;

struct TableQuery
{
    quint32 nonce = 0; // echoed by the answer, so a lobby knows the answer is to its own query
};

QByteArray writeTableQuery(const TableQuery& query);
std::optional<TableQuery> readTableQuery(QByteArrayView datagram);

struct TableStatus
{
    quint32 nonce = 0;
    // Chosen at random by each table when it starts answering: one table heard on two
    // addresses is still one table.
    quint32 tableId = 0;
    quint16 port = 0;   // the table's TCP port
    int players = 0;    // player seats in use, 0..6
    int spectators = 0; // spectator seats in use, 0..3
    int round = 0;      // 0 while no game runs, else the round being played
    int rounds = 0;     // the running game's rounds
    QString version;    // the game's version text
    QString hostName;   // the player in seat 1, plain text; empty while nobody holds it

    bool operator==(const TableStatus&) const = default;
};

// Never longer than kQuerySize bytes: long names are cut, numbers clamped to the ranges that
// readTableStatus accepts.
QByteArray writeTableStatus(const TableStatus& status);
// nullopt unless every field is present and within its range. The name is returned cleaned:
// control and formatting characters removed, cut to kMaxTableName characters.
std::optional<TableStatus> readTableStatus(QByteArrayView datagram);

// Peer text made fit for a one-line list: no control or formatting characters (which could
// reorder or hide what is shown), blanks trimmed, at most `limit` characters.
QString cleanPeerName(const QString& text, qsizetype limit = kMaxTableName);

} // namespace quintara::net
