#include "net/discovery.h"

#include "net/message.h"
#include "net/protocol.h"
#include "net/textfields.h"

#include <algorithm>

namespace quintara::net {

namespace {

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
    const auto version = readVersionField(fields.text());
    if (fields.atEnd() && !datagram.endsWith(kSeparator))
        return std::nullopt; // the name field is missing, not merely empty
    const QByteArray name = fields.rest();
    if (!nonce || !tableId || !port || *port == 0 || !players || !spectators || !round || !rounds ||
        !version)
        return std::nullopt;

    TableStatus s;
    s.nonce = *nonce;
    s.tableId = *tableId;
    s.port = static_cast<quint16>(*port);
    s.players = *players;
    s.spectators = *spectators;
    s.round = *round;
    s.rounds = *rounds;
    s.version = *version;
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
