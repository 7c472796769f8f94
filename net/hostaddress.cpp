#include "net/hostaddress.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace quintara::net {

namespace {

const QString kExamples = QStringLiteral("for example tables.example, 192.0.2.7 or [::1]:7773");

std::optional<quint16> readPort(const QString& text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const uint port = text.toUInt();
    if (port == 0 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

// Letters, digits and hyphens in dot-separated labels, checked in the form DNS carries, so a
// name in any script passes when it has one.
bool isHostName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*\\.?$"));
    if (text.isEmpty() || text.size() > 253)
        return false;
    const QByteArray ace = QUrl::toAce(text);
    return !ace.isEmpty() && ace.size() <= 253 && name.match(QString::fromLatin1(ace)).hasMatch();
}

bool isIPv6(const QString& text)
{
    return QHostAddress(text).protocol() == QAbstractSocket::IPv6Protocol;
}

std::optional<HostAndPort> refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<HostAndPort> parseHostAndPort(const QString& typed, QString* error)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refuse(error, QStringLiteral("Type the table's address, %1.").arg(kExamples));

    HostAndPort result;
    QString portText;
    bool hasPort = false;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        const QString after = close < 0 ? QString() : text.mid(close + 1);
        if (close < 0 || (!after.isEmpty() && !after.startsWith(u':')))
            return refuse(error, QStringLiteral("\"%1\" is not an address. Check the address: "
                                                "an IPv6 address in brackets is written as "
                                                "[::1] or [::1]:7773.")
                                     .arg(text));
        result.host = text.mid(1, close - 1);
        hasPort = !after.isEmpty();
        portText = after.mid(1);
        if (!isIPv6(result.host))
            return refuse(error, QStringLiteral("\"%1\" is not an IPv6 address. Check the "
                                                "address: brackets are only for IPv6 addresses, "
                                                "such as [::1]:7773.")
                                     .arg(result.host));
    } else if (text.count(u':') >= 2) {
        // A bare IPv6 address has no room for a port.
        result.host = text;
        if (!isIPv6(result.host))
            return refuse(error, QStringLiteral("\"%1\" is not an IPv6 address. Check the "
                                                "address, and write an IPv6 address with a port "
                                                "in brackets, as [::1]:7773.")
                                     .arg(text));
    } else {
        const qsizetype colon = text.indexOf(u':');
        result.host = colon < 0 ? text : text.left(colon);
        hasPort = colon >= 0;
        portText = text.mid(colon + 1);
        if (QHostAddress(result.host).isNull() && !isHostName(result.host))
            return refuse(error, QStringLiteral("\"%1\" is not a host name or address. Check "
                                                "the address, %2.")
                                     .arg(result.host, kExamples));
    }
    if (hasPort) {
        result.port = portText.isEmpty() ? std::nullopt : readPort(portText);
        if (!result.port)
            return refuse(error, QStringLiteral("\"%1\" is not a port. Check the address: ports "
                                                "run from 1 to 65535.")
                                     .arg(portText));
    }
    return result;
}

QString hostPortText(const QString& host, quint16 port)
{
    return host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                               : QStringLiteral("%1:%2").arg(host).arg(port);
}

} // namespace quintara::net
