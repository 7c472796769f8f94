/*
 * Encodes and decodes the directory's text lines: tables register and say goodbye, windows ask for
 * a page of listings, and the directory answers with a listed or refused line, or a head line
 * followed by table lines. Each tagged line starts with its tag, the directory version and a
 * separator, then fields joined by kSeparator with any free-text name last, ending in kLineEnd.
 * Writers clamp counts to the bounds readers enforce, and readers parse every field before
 * rejecting a line with any field missing or out of range. takeLine cuts complete lines out of a
 * receive buffer and flags lines that are too long.
 */
#include "net/directorymessages.h"

#include "net/message.h"
#include "net/protocol.h"
#include "net/textfields.h"

#include <QRandomGenerator>
#include <algorithm>

namespace quintara::net {

namespace {

// Accepts 1 to 65535; zero is no usable port and is refused.
std::optional<quint16> parsePort(QByteArrayView text)
{
    const auto port = parseCount(text, 0xFFFF);
    if (!port || *port == 0)
        return std::nullopt;
    return static_cast<quint16>(*port);
}

// A peer's name for the last field: never a "\n", never more than kMaxTableName characters.
QByteArray nameField(const QString& name)
{
    return cleanPeerName(name).toUtf8();
}

QByteArray head(QByteArrayView tag)
{
    // Builds the tag, separator, version number and separator; the same prefix is used for writing
    // and for matching in body, so a line of another version never matches.
    return tag.toByteArray() + kSeparator + QByteArray::number(kDirectoryVersion) + kSeparator;
}

// The line without its "\n" and tag, or nullopt when it is not a line of this tag and version.
std::optional<QByteArrayView> body(QByteArrayView line, QByteArrayView tag)
{
    // The trailing line end is optional, but any other line end inside the line rejects it; the
    // length limit is checked before the prefix.
    if (line.endsWith(kLineEnd))
        line.chop(1);
    const QByteArray start = head(tag);
    if (line.size() >= kMaxDirectoryLine || !line.startsWith(start) || line.contains(kLineEnd))
        return std::nullopt;
    return line.sliced(start.size());
}

QByteArray finish(QByteArray line)
{
    line.append(kLineEnd);
    return line;
}

void addField(QByteArray& line, const QByteArray& field)
{
    line.append(field).append(kSeparator);
}

QByteArray addressField(const QHostAddress& address)
{
    // A null address is written as an empty field. readAddress refuses empty text, so only the
    // other address of a listed table may be empty.
    return address.isNull() ? QByteArray() : address.toString().toLatin1();
}

std::optional<QHostAddress> readAddress(QByteArrayView text)
{
    // Text longer than 45 bytes is refused before parsing; what parses must still pass
    // listableAddress.
    if (text.isEmpty() || text.size() > 45)
        return std::nullopt;
    return listableAddress(QHostAddress(QString::fromLatin1(text)));
}

// The last field of a line: a table name, "+" allowed.
QString readName(FieldReader& fields)
{
    return cleanPeerName(QString::fromUtf8(fields.rest()));
}

QByteArray refusalText(Refusal refusal)
{
    // Refusal::None has no text, so readRegistrationAnswer never matches it as a reason.
    switch (refusal) {
    case Refusal::Unreachable:
        return "unreachable";
    case Refusal::TooMany:
        return "too-many";
    case Refusal::Busy:
        return "busy";
    case Refusal::None:
        break;
    }
    return {};
}

} // namespace

QByteArray newListingKey()
{
    QByteArray key;
    key.reserve(kListingKeyLength);
    // Draws from the system generator kListingKeyLength characters of lowercase hex; isListingKey
    // accepts exactly this length and alphabet, so an uppercase digit fails.
    auto* random = QRandomGenerator::system();
    while (key.size() < kListingKeyLength)
        key.append("0123456789abcdef"[random->bounded(16)]);
    return key;
}

bool isListingKey(QByteArrayView text)
{
    return text.size() == kListingKeyLength && std::all_of(text.begin(), text.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

QByteArray writeRegistration(const TableRegistration& r)
{
    QByteArray line = head(kRegisterTag);
    addField(line, r.key);
    addField(line, QByteArray::number(r.port));
    // Each count is clamped to the same bound readRegistration passes to parseCount, so a written
    // line never carries a count its reader refuses.
    addField(line, QByteArray::number(std::clamp(r.players, 0, kPlayerSeats)));
    addField(line, QByteArray::number(std::clamp(r.spectators, 0, kSpectatorSeats)));
    addField(line, QByteArray::number(std::clamp(r.round, 0, kMaxRoundNumber)));
    addField(line, QByteArray::number(std::clamp(r.rounds, 0, kMaxRoundNumber)));
    addField(line, versionField(r.version));
    line.append(nameField(r.name));
    return finish(line);
}

std::optional<TableRegistration> readRegistration(QByteArrayView line)
{
    const auto text = body(line, kRegisterTag);
    if (!text)
        return std::nullopt;
    FieldReader fields(*text);
    TableRegistration r;
    r.key = fields.text();
    const auto port = parsePort(fields.text());
    const auto players = parseCount(fields.text(), kPlayerSeats);
    const auto spectators = parseCount(fields.text(), kSpectatorSeats);
    const auto round = parseCount(fields.text(), kMaxRoundNumber);
    const auto rounds = parseCount(fields.text(), kMaxRoundNumber);
    const auto version = readVersionField(fields.text());
    // When nothing is left and the text does not end in a separator, the name field is absent and
    // the line is refused; an empty name after a final separator is allowed.
    if (fields.atEnd() && !text->endsWith(kSeparator))
        return std::nullopt; // no name field at all
    // The name is read before the other fields are checked, but nothing is returned unless every
    // field is valid.
    r.name = readName(fields);
    if (!isListingKey(r.key) || !port || !players || !spectators || !round || !rounds || !version)
        return std::nullopt;
    r.port = *port;
    r.players = *players;
    r.spectators = *spectators;
    r.round = *round;
    r.rounds = *rounds;
    r.version = *version;
    return r;
}

QByteArray writeGoodbye(const TableGoodbye& goodbye)
{
    QByteArray line = head(kGoodbyeTag);
    addField(line, goodbye.key);
    addField(line, QByteArray::number(goodbye.port));
    return finish(line);
}

std::optional<TableGoodbye> readGoodbye(QByteArrayView line)
{
    const auto text = body(line, kGoodbyeTag);
    if (!text)
        return std::nullopt;
    FieldReader fields(*text);
    TableGoodbye goodbye;
    goodbye.key = fields.text();
    const auto port = parsePort(fields.text());
    // A goodbye has no name: the line must end right after the port.
    if (!isListingKey(goodbye.key) || !port || !fields.atEnd())
        return std::nullopt;
    goodbye.port = *port;
    return goodbye;
}

QByteArray writeListRequest(const ListRequest& request)
{
    QByteArray line = head(kListTag);
    addField(line, QByteArray::number(std::clamp(request.offset, 0, kMaxListTotal)));
    // The filter is cleaned and cut to kMaxFilterText, the same limit readListRequest applies.
    line.append(cleanPeerName(request.filter, kMaxFilterText).toUtf8());
    return finish(line);
}

std::optional<ListRequest> readListRequest(QByteArrayView line)
{
    const auto text = body(line, kListTag);
    if (!text)
        return std::nullopt;
    FieldReader fields(*text);
    const auto offset = parseCount(fields.text(), kMaxListTotal);
    // The filter field must be present even when empty, by the same separator rule as the
    // registration name.
    if (!offset || (fields.atEnd() && !text->endsWith(kSeparator)))
        return std::nullopt;
    ListRequest request;
    request.offset = *offset;
    request.filter = cleanPeerName(QString::fromUtf8(fields.rest()), kMaxFilterText);
    return request;
}

QByteArray writeRegistrationAnswer(const RegistrationAnswer& answer)
{
    // A refusal uses a different tag and puts its reason before the address and port; a listing
    // has no reason field.
    QByteArray line = head(answer.refusal == Refusal::None ? kListedTag : kRefusedTag);
    if (answer.refusal != Refusal::None)
        addField(line, refusalText(answer.refusal));
    addField(line, addressField(answer.seenAddress));
    addField(line, QByteArray::number(answer.port));
    return finish(line);
}

std::optional<RegistrationAnswer> readRegistrationAnswer(QByteArrayView line)
{
    RegistrationAnswer answer;
    auto text = body(line, kListedTag);
    std::optional<FieldReader> fields;
    if (text) {
        fields.emplace(*text);
    } else if ((text = body(line, kRefusedTag))) {
        fields.emplace(*text);
        const QByteArray reason = fields->text();
        // The reason must match one of the three known texts; an unknown reason leaves the refusal
        // at None, and the line is rejected.
        for (const Refusal refusal : {Refusal::Unreachable, Refusal::TooMany, Refusal::Busy}) {
            if (reason == refusalText(refusal))
                answer.refusal = refusal;
        }
        if (answer.refusal == Refusal::None)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const auto address = readAddress(fields->text());
    const auto port = parsePort(fields->text());
    // Both tags then carry the address the directory saw and the port, with nothing after them.
    if (!address || !port || !fields->atEnd())
        return std::nullopt;
    answer.seenAddress = *address;
    answer.port = *port;
    return answer;
}

QByteArray writeListedTable(const ListedTable& t)
{
    // No tag: these lines follow a head line and are read only after it.
    QByteArray line;
    addField(line, addressField(t.address));
    addField(line, addressField(t.otherAddress));
    addField(line, QByteArray::number(t.port));
    addField(line, QByteArray::number(std::clamp(t.players, 0, kPlayerSeats)));
    addField(line, QByteArray::number(std::clamp(t.spectators, 0, kSpectatorSeats)));
    addField(line, QByteArray::number(std::clamp(t.round, 0, kMaxRoundNumber)));
    addField(line, QByteArray::number(std::clamp(t.rounds, 0, kMaxRoundNumber)));
    addField(line, versionField(t.version));
    line.append(nameField(t.name));
    return finish(line);
}

std::optional<ListedTable> readListedTable(QByteArrayView line)
{
    if (line.endsWith(kLineEnd))
        line.chop(1);
    if (line.size() >= kMaxDirectoryLine || line.contains(kLineEnd))
        return std::nullopt;
    FieldReader fields(line);
    ListedTable t;
    const auto address = readAddress(fields.text());
    const QByteArray other = fields.text();
    // An empty other address reads as a null address, while a non-empty one must parse and be
    // listable.
    const auto otherAddress =
        other.isEmpty() ? std::optional<QHostAddress>(QHostAddress()) : readAddress(other);
    const auto port = parsePort(fields.text());
    const auto players = parseCount(fields.text(), kPlayerSeats);
    const auto spectators = parseCount(fields.text(), kSpectatorSeats);
    const auto round = parseCount(fields.text(), kMaxRoundNumber);
    const auto rounds = parseCount(fields.text(), kMaxRoundNumber);
    const auto version = readVersionField(fields.text());
    if (fields.atEnd() && !line.endsWith(kSeparator))
        return std::nullopt;
    t.name = readName(fields);
    if (!address || !otherAddress || !port || !players || !spectators || !round || !rounds ||
        !version)
        return std::nullopt;
    t.address = *address;
    t.otherAddress = *otherAddress;
    t.port = *port;
    t.players = *players;
    t.spectators = *spectators;
    t.round = *round;
    t.rounds = *rounds;
    t.version = *version;
    return t;
}

QByteArray writeListHead(const ListHead& h)
{
    QByteArray line = head(kTablesTag);
    addField(line, QByteArray::number(std::clamp(h.total, 0, kMaxListTotal)));
    // The count is clamped to one page, and the reader also refuses a count above the total.
    addField(line, QByteArray::number(std::clamp(h.count, 0, kListPage)));
    return finish(line);
}

std::optional<ListHead> readListHead(QByteArrayView line)
{
    const auto text = body(line, kTablesTag);
    if (!text)
        return std::nullopt;
    FieldReader fields(*text);
    const auto total = parseCount(fields.text(), kMaxListTotal);
    const auto count = parseCount(fields.text(), kListPage);
    if (!total || !count || *count > *total || !fields.atEnd())
        return std::nullopt;
    return ListHead{*total, *count};
}

std::optional<QHostAddress> listableAddress(const QHostAddress& address)
{
    bool mapped = false;
    // An IPv4-mapped IPv6 address becomes plain IPv4, so one host compares equal however it was
    // reached. Null, multicast, broadcast, wildcard and scoped addresses are refused.
    const quint32 v4 = address.toIPv4Address(&mapped);
    QHostAddress plain = mapped ? QHostAddress(v4) : address;
    if (plain.isNull() || plain.isMulticast() || plain.isBroadcast() ||
        plain == QHostAddress::AnyIPv4 || plain == QHostAddress::AnyIPv6 ||
        !plain.scopeId().isEmpty())
        return std::nullopt;
    return plain;
}

std::optional<QByteArray> takeLine(QByteArray& buffer, bool* tooLong)
{
    if (tooLong)
        *tooLong = false;
    const qsizetype end = buffer.indexOf(kLineEnd);
    // No line end yet, or one at or beyond the limit: no line is returned. tooLong is set when the
    // line end lies past the limit or the buffer has already reached it without one, so waiting
    // longer cannot produce a valid line.
    if (end < 0 || end >= kMaxDirectoryLine) {
        if (tooLong)
            *tooLong = end >= kMaxDirectoryLine || buffer.size() >= kMaxDirectoryLine;
        return std::nullopt;
    }
    // The line is returned without its line end, and both are removed from the buffer.
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    return line;
}

} // namespace quintara::net
