#pragma once

// Where the lobby sends its queries, and how typed addresses are read.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>

namespace quintara::lobby {

struct ProbeTarget
{
    QHostAddress address;
    quint16 port = 0;

    bool operator==(const ProbeTarget&) const = default;
};

// The ports a table may use, from the default one on: a lobby asks all of them.
QList<quint16> tablePorts(quint16 first);

// "--probe ADDRESS[:PORT],...": literal addresses only, no name lookups; an address without a
// port is asked on every table port from `firstPort`.
std::optional<QList<ProbeTarget>> parseProbeList(const QString& text, quint16 firstPort,
                                                 QString* error = nullptr);

// The broadcast address of every IPv4 interface that is up and can broadcast, on every table
// port: what a lobby asks when nobody says otherwise.
QList<ProbeTarget> broadcastTargets(quint16 firstPort);

// "192.0.2.7:7772", "[::1]:7772".
QString addressText(const QHostAddress& address, quint16 port);

} // namespace quintara::lobby
