#include "net/discovery.h"

#include "net/message.h"
#include "net/protocol.h"

#include <algorithm>

namespace quintara::net {

namespace {

// Plain decimal digits as written by QByteArray::number: no sign, no blanks, no leading zero;
// at most `max`.
std::optional<quint32> parseUnsigned(QByteArrayView text, quint32 max)
{
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    quint64 value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + static_cast<quint64>(ch - '0');
    }
    if (value > max)
        return std::nullopt;
    return static_cast<quint32>(value);
}

std::optional<int> parseCount(QByteArrayView text, int max)
{
    const auto value = parseUnsigned(text, static_cast<quint32>(max));
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

bool isVersionByte(char ch)
{
    return ch > ' ' && ch < 0x7F && ch != kSeparator;
}

QByteArray versionField(const QString& text)
{
    QByteArray out;
    for (const QChar ch : text) {
        if (out.size() == kMaxVersionText)
            break;
        if (ch.unicode() < 0x80 && isVersionByte(static_cast<char>(ch.unicode())))
            out.append(static_cast<char>(ch.unicode()));
    }
    return out.isEmpty() ? QByteArray("?") : out;
}

QByteArray tagAndVersion(QByteArrayView tag)
{
    return tag.toByteArray() + kSeparator + QByteArray::number(kDiscoveryVersion) + kSeparator;
}

} // namespace

QByteArray writeTableQuery(const TableQuery& query)
{
    QByteArray out = tagAndVersion(kQueryTag) + QByteArray::number(query.nonce) + kSeparator;
    out.resize(kQuerySize, '\0');
    return out;
}

std::optional<TableQuery> readTableQuery(QByteArrayView datagram)
{
    static const QByteArray head = tagAndVersion(kQueryTag);
    if (datagram.size() != kQuerySize || !datagram.startsWith(head))
        return std::nullopt;
    const QByteArrayView rest = datagram.sliced(head.size());
    const qsizetype end = rest.indexOf(kSeparator);
    if (end < 0)
        return std::nullopt;
    const auto nonce = parseUnsigned(rest.first(end), 0xFFFFFFFFu);
    if (!nonce)
        return std::nullopt;
    const QByteArrayView padding = rest.sliced(end + 1);
    if (!std::all_of(padding.begin(), padding.end(), [](char ch) { return ch == '\0'; }))
        return std::nullopt;
    return TableQuery{*nonce};
}

QByteArray writeTableStatus(const TableStatus& s)
{
    QByteArray out = tagAndVersion(kTableTag);
    const auto add = [&out](const QByteArray& field) { out.append(field).append(kSeparator); };
    add(QByteArray::number(s.nonce));
    add(QByteArray::number(s.tableId));
    add(QByteArray::number(s.port));
    add(QByteArray::number(std::clamp(s.players, 0, kPlayerSeats)));
    add(QByteArray::number(std::clamp(s.spectators, 0, kSpectatorSeats)));
    add(QByteArray::number(std::clamp(s.round, 0, kMaxRoundNumber)));
    add(QByteArray::number(std::clamp(s.rounds, 0, kMaxRoundNumber)));
    add(versionField(s.version));
    out.append(cleanPeerName(s.hostName).toUtf8());
    return out;
}

std::optional<TableStatus> readTableStatus(QByteArrayView datagram)
{
    static const QByteArray head = tagAndVersion(kTableTag);
    if (datagram.size() > kQuerySize || !datagram.startsWith(head))
        return std::nullopt;
    FieldReader fields(datagram.sliced(head.size()));
    const auto nonce = parseUnsigned(fields.text(), 0xFFFFFFFFu);
    const auto tableId = parseUnsigned(fields.text(), 0xFFFFFFFFu);
    const auto port = parseUnsigned(fields.text(), 0xFFFF);
    const auto players = parseCount(fields.text(), kPlayerSeats);
    const auto spectators = parseCount(fields.text(), kSpectatorSeats);
    const auto round = parseCount(fields.text(), kMaxRoundNumber);
    const auto rounds = parseCount(fields.text(), kMaxRoundNumber);
    const QByteArray version = fields.text();
    if (fields.atEnd() && !datagram.endsWith(kSeparator))
        return std::nullopt; // the name field is missing, not merely empty
    const QByteArray name = fields.rest();
    if (!nonce || !tableId || !port || *port == 0 || !players || !spectators || !round || !rounds ||
        version.isEmpty() || version.size() > kMaxVersionText ||
        !std::all_of(version.begin(), version.end(), isVersionByte))
        return std::nullopt;

    TableStatus s;
    s.nonce = *nonce;
    s.tableId = *tableId;
    s.port = static_cast<quint16>(*port);
    s.players = *players;
    s.spectators = *spectators;
    s.round = *round;
    s.rounds = *rounds;
    s.version = QString::fromLatin1(version);
    s.hostName = cleanPeerName(QString::fromUtf8(name));
    return s;
}

QString cleanPeerName(const QString& text, qsizetype limit)
{
    QList<char32_t> kept;
    for (const uint ucs : text.toUcs4()) {
        const auto code = static_cast<char32_t>(ucs);
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            break;
        }
        if (kept.isEmpty() && QChar::isSpace(code))
            continue;
        kept.append(code);
        if (kept.size() == limit)
            break;
    }
    return QString::fromUcs4(kept.constData(), kept.size()).trimmed();
}

} // namespace quintara::net
