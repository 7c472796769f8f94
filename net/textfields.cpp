/*
 * Reads and writes the plain fields of line messages. Unsigned decimals are accepted only in the
 * exact form QByteArray::number writes. A version string is filtered to printable ASCII on the way
 * out and checked byte by byte on the way in.
 */
#include "net/textfields.h"

#include "net/message.h"

#include <algorithm>

namespace quintara::net {

namespace {

bool isVersionByte(char ch)
{
    // Bytes from 0x80 up fail one of the two range tests whatever the signedness of char, so only
    // printable ASCII other than the separator passes.
    return ch > ' ' && ch < 0x7F && ch != kSeparator;
}

} // namespace

std::optional<quint32> parseUnsigned(QByteArrayView text, quint32 max)
{
    // Ten digits hold any quint32, and a 64-bit sum of ten digits cannot overflow; "0" passes but
    // "07" does not.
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

std::optional<QString> readVersionField(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > kMaxVersionText ||
        !std::all_of(text.begin(), text.end(), isVersionByte))
        return std::nullopt;
    return QString::fromLatin1(text);
}

} // namespace quintara::net
