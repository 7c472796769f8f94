#include "lobby/probetargets.h"

#include "net/discovery.h"
#include "net/hostaddress.h"

#include <QNetworkInterface>

namespace quintara::lobby {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QList<quint16> tablePorts(quint16 first)
{
    QList<quint16> ports;
    for (int i = 0; i < net::kDiscoveryPorts && first + i <= 65535; ++i)
        ports.append(static_cast<quint16>(first + i));
    return ports;
}

std::optional<QList<ProbeTarget>> parseProbeList(const QString& text, quint16 firstPort,
                                                 QString* error)
{
    QList<ProbeTarget> targets;
    const QStringList items = text.split(u',', Qt::SkipEmptyParts);
    if (items.isEmpty()) {
        fail(error, QStringLiteral("--probe needs at least one address."));
        return std::nullopt;
    }
    for (const QString& item : items) {
        const auto typed = net::parseHostAndPort(item, error);
        if (!typed)
            return std::nullopt;
        const QHostAddress address(typed->host);
        if (address.isNull()) {
            fail(error,
                 QStringLiteral("--probe takes addresses, not names: \"%1\".").arg(typed->host));
            return std::nullopt;
        }
        const QList<quint16> ports =
            typed->port ? QList<quint16>{*typed->port} : tablePorts(firstPort);
        for (const quint16 port : ports)
            targets.append({address, port});
    }
    return targets;
}

QList<ProbeTarget> broadcastTargets(quint16 firstPort)
{
    QList<ProbeTarget> targets;
    const auto wanted =
        QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::CanBroadcast;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if ((interface.flags() & wanted) != wanted ||
            interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress broadcast = entry.broadcast();
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || broadcast.isNull())
                continue;
            for (const quint16 port : tablePorts(firstPort)) {
                const ProbeTarget target{broadcast, port};
                if (!targets.contains(target))
                    targets.append(target);
            }
        }
    }
    return targets;
}

QString addressText(const QHostAddress& address, quint16 port)
{
    return net::hostPortText(address.toString(), port);
}

} // namespace quintara::lobby
