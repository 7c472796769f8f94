#pragma once

// How a table's address is written wherever a player types or passes one: the game's command
// line, the lobby and the join dialog all read it here, so every form works everywhere.

#include <QString>
#include <optional>

namespace quintara::net {

// A host and an optional port as typed: "tables.example", "tables.example:7775", "192.0.2.7",
// "192.0.2.7:7773", "::1", "[::1]", "[::1]:7773", "[fe80::1%eth0]:7773". A bare IPv6 address
// has no room for a port; brackets give it one. Names may be international ("bücher.example");
// they are kept as typed and looked up when connecting.
struct HostAndPort
{
    QString host; // without brackets
    std::optional<quint16> port;

    bool operator==(const HostAndPort&) const = default;
};

// nullopt with a reason for the player (ending with what to do) when the text cannot be an
// address.
std::optional<HostAndPort> parseHostAndPort(const QString& text, QString* error = nullptr);

// "192.0.2.7:7772", "[::1]:7772", "tables.example:7772": the form parseHostAndPort reads back.
QString hostPortText(const QString& host, quint16 port);

} // namespace quintara::net
