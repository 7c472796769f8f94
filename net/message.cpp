#include "net/message.h"

#include <algorithm>
#include <limits>

namespace quintara::net {

MessageWriter& MessageWriter::add(QByteArrayView field)
{
    text_.append(kSeparator).append(field);
    return *this;
}

MessageWriter& MessageWriter::add(int number)
{
    return add(QByteArray::number(number));
}

QByteArray MessageWriter::finish(bool closingPlus) const
{
    QByteArray out;
    out.reserve(text_.size() + 2);
    out.append(text_);
    if (closingPlus)
        out.append(kSeparator);
    out.append(kTerminator);
    return out;
}

QByteArray buildMessage(QByteArrayView name, std::initializer_list<Field> fields, Closing closing)
{
    MessageWriter writer(name);
    for (const Field& f : fields)
        writer.add(f.text());
    return writer.finish(closing == Closing::Plus);
}

std::optional<SplitMessage> splitMessage(QByteArrayView message)
{
    const qsizetype plus = message.indexOf(kSeparator);
    if (plus <= 0)
        return std::nullopt;
    return SplitMessage{message.first(plus).toByteArray(), message.sliced(plus + 1).toByteArray()};
}

QByteArray FieldReader::text()
{
    const qsizetype plus = rest_.indexOf(kSeparator);
    if (plus < 0) {
        QByteArray field = rest_.toByteArray();
        rest_ = {};
        return field;
    }
    QByteArray field = rest_.first(plus).toByteArray();
    rest_ = rest_.sliced(plus + 1);
    return field;
}

std::optional<int> FieldReader::number()
{
    return parseDecimal(text());
}

QByteArray FieldReader::rest()
{
    QByteArray all = rest_.toByteArray();
    rest_ = {};
    return all;
}

// Text travels as UTF-8 inside the program: a connection translates a Latin-1 peer's bytes on
// arrival and ours on the way out (see WireCodec). Malformed bytes read as U+FFFD.
QString peerText(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

// Accents are composed, so every peer gets one spelling of a name. UTF-8 never holds the
// terminator byte; NUL becomes "?".
QByteArray wireText(const QString& text)
{
    QByteArray out = text.normalized(QString::NormalizationForm_C).toUtf8();
    out.replace('\0', '?');
    return out;
}

bool isSeatSecret(QByteArrayView text)
{
    if (text.size() != kSeatSecretLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](char ch) {
        return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
    });
}

std::optional<int> parseDecimal(QByteArrayView text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == '-';
    if (negative)
        i = 1;
    if (i >= text.size() || text.size() - i > 11)
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace quintara::net
