#include "net/wirecodec.h"

#include "net/message.h"
#include "net/protocol.h"

#include <QString>

namespace quintara::net {

namespace {

bool isAnnouncement(QByteArrayView message)
{
    return message.size() == cmd::utf8.size() + 1 && message.startsWith(cmd::utf8) &&
           message.back() == kSeparator;
}

} // namespace

QByteArray WireCodec::announcement()
{
    return buildMessage(cmd::utf8, {}, Closing::Plus);
}

QByteArray WireCodec::offer()
{
    announced_ = true;
    return announcement();
}

WireCodec::Arrival WireCodec::receive(QByteArrayView wireMessage)
{
    Arrival arrival;
    if (isAnnouncement(wireMessage)) {
        // Ours went first, so the peer answered it: it writes UTF-8 from here on.
        if (announced_)
            readsUtf8_ = true;
        if (!writesUtf8_) {
            announced_ = true;
            writesUtf8_ = true;
            arrival.answer = announcement();
        }
        return arrival;
    }
    arrival.message = readsUtf8_ ? wireMessage.toByteArray() : latin1ToUtf8(wireMessage);
    return arrival;
}

QByteArray WireCodec::toWire(QByteArrayView framed) const
{
    if (writesUtf8_)
        return framed.toByteArray();
    // Terminators never occur in UTF-8, so each stretch between them is one message's text.
    QByteArray out;
    out.reserve(framed.size());
    while (!framed.isEmpty()) {
        const qsizetype end = framed.indexOf(kTerminator);
        const QByteArrayView text = end < 0 ? framed : framed.first(end);
        out += utf8ToLatin1(text);
        if (end < 0)
            break;
        out += kTerminator;
        framed = framed.sliced(end + 1);
    }
    return out;
}

QByteArray latin1ToUtf8(QByteArrayView latin1)
{
    return QString::fromLatin1(latin1).toUtf8();
}

QByteArray utf8ToLatin1(QByteArrayView utf8)
{
    const QString text = QString::fromUtf8(utf8).normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        // A character outside the basic plane is two UTF-16 units but one "?".
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
        out.append(u > 0 && u < 0xFF ? static_cast<char>(u) : '?');
    }
    return out;
}

} // namespace quintara::net
