#pragma once

// The public table directory's messages: tables register there and lobbies read the list. Over
// TCP, one request per connection and its answer; each message is one line of text in the style
// of the table discovery's, fields after "+", ended by "\n". A line is never longer than
// kMaxDirectoryLine bytes, so both ends read with a fixed bound and never trust a length.
//
// A table proves nothing by registering: the directory asks the registering address, on the
// registered port, with the table discovery query and lists the table only when it answers.

#include "net/discovery.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

namespace quintara::net {

inline constexpr QByteArrayView kRegisterTag = "QUINTARA-REGISTER";
inline constexpr QByteArrayView kGoodbyeTag = "QUINTARA-GOODBYE";
inline constexpr QByteArrayView kListTag = "QUINTARA-LIST";
inline constexpr QByteArrayView kListedTag = "QUINTARA-LISTED";
inline constexpr QByteArrayView kRefusedTag = "QUINTARA-REFUSED";
inline constexpr QByteArrayView kTablesTag = "QUINTARA-TABLES";
inline constexpr int kDirectoryVersion = 1;
inline constexpr char kLineEnd = '\n';
// Every message, its "\n" included.
inline constexpr qsizetype kMaxDirectoryLine = 256;
inline constexpr quint16 kDefaultDirectoryPort = 7770;
// A table renews its entry this often and is forgotten this long after its last renewal.
inline constexpr int kRenewSeconds = 30;
inline constexpr int kExpireSeconds = 90;
// Tables in one answer to a lobby; a lobby asks for later pages by offset.
inline constexpr int kListPage = 100;
// Beyond any directory's size; an offset or total past it is refused.
inline constexpr int kMaxListTotal = 1000000;
// A lobby's filter on table names.
inline constexpr qsizetype kMaxFilterText = 32;
// The secret a table renews and says goodbye with: only the directory ever sees it, so nobody
// else can renew, remove or join up with its entry.
inline constexpr qsizetype kListingKeyLength = 16;

// 16 lowercase hexadecimal characters, drawn from the system's random source.
QByteArray newListingKey();
bool isListingKey(QByteArrayView text);

// What a table tells the directory at its registration and each renewal.
struct TableRegistration
{
    QByteArray key;
    quint16 port = 0;   // the table's TCP port, also its UDP port for the discovery query
    int players = 0;    // 0..6
    int spectators = 0; // 0..3
    int round = 0;      // 0 while no game runs
    int rounds = 0;
    QString version;
    QString name; // plain text, cleaned and cut like the discovery's host name

    bool operator==(const TableRegistration&) const = default;
};

struct TableGoodbye
{
    QByteArray key;
    quint16 port = 0;

    bool operator==(const TableGoodbye&) const = default;
};

struct ListRequest
{
    int offset = 0;
    QString filter; // part of a table's name, any case; empty for every table

    bool operator==(const ListRequest&) const = default;
};

// Each writer gives one line, "\n" included; each reader takes one line with or without its
// "\n" and returns nullopt unless every field is present and in range.
QByteArray writeRegistration(const TableRegistration& registration);
std::optional<TableRegistration> readRegistration(QByteArrayView line);
QByteArray writeGoodbye(const TableGoodbye& goodbye);
std::optional<TableGoodbye> readGoodbye(QByteArrayView line);
QByteArray writeListRequest(const ListRequest& request);
std::optional<ListRequest> readListRequest(QByteArrayView line);

// The directory's answer to a registration. A goodbye gets no answer.
enum class Refusal {
    None,        // listed
    Unreachable, // no table answered the discovery query at the address and port
    TooMany,     // the address already has as many tables as it may
    Busy,        // the directory is full or checking too many tables at once
};
struct RegistrationAnswer
{
    Refusal refusal = Refusal::None;
    // Where the directory saw the table come from, so a table behind a router learns its
    // public address.
    QHostAddress seenAddress;
    quint16 port = 0;

    bool operator==(const RegistrationAnswer&) const = default;
};
QByteArray writeRegistrationAnswer(const RegistrationAnswer& answer);
std::optional<RegistrationAnswer> readRegistrationAnswer(QByteArrayView line);

// One listed table. A table that registered over IPv4 and IPv6 is one entry with both
// addresses.
struct ListedTable
{
    QHostAddress address;
    QHostAddress otherAddress; // null unless the table registered over both versions
    quint16 port = 0;
    int players = 0;
    int spectators = 0;
    int round = 0;
    int rounds = 0;
    QString version;
    QString name;

    bool operator==(const ListedTable&) const = default;
};
QByteArray writeListedTable(const ListedTable& table);
std::optional<ListedTable> readListedTable(QByteArrayView line);

// The answer to a list request: a head line with the number of tables that match in all and
// the number of lines that follow (at most kListPage), then one line per table.
struct ListHead
{
    int total = 0;
    int count = 0;

    bool operator==(const ListHead&) const = default;
};
QByteArray writeListHead(const ListHead& head);
std::optional<ListHead> readListHead(QByteArrayView line);

// An address as a directory passes it on: a single machine's unicast address. IPv4 addresses
// that arrive mapped into IPv6 come out as plain IPv4.
std::optional<QHostAddress> listableAddress(const QHostAddress& address);

// Takes the next complete line (without "\n") off the front of `buffer`. nullopt while the line
// is incomplete; sets `tooLong` when kMaxDirectoryLine bytes came without a "\n", after which
// the peer is not worth reading.
std::optional<QByteArray> takeLine(QByteArray& buffer, bool* tooLong);

} // namespace quintara::net
