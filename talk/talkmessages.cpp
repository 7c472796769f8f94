#include "talk/talkmessages.h"

#include "net/message.h"
#include "net/protocol.h"

namespace quintara::talk {

namespace {

QByteArray lineMessage(QByteArrayView name, int seat, const QString& text,
                       const QString& colourText)
{
    return net::buildMessage(name, {seat, talkWireText(text + QLatin1Char('|') + colourText)},
                             net::Closing::None);
}

} // namespace

QByteArray chatMessage(int seat, const QString& text, const QString& colourText)
{
    return lineMessage(net::cmd::chat, seat, text, colourText);
}

QByteArray actionMessage(int seat, const QString& text, const QString& colourText)
{
    return lineMessage(net::cmd::action, seat, text, colourText);
}

QByteArray soundMessage(int seat, int sound)
{
    return net::buildMessage(net::cmd::playasound,
                             {seat, QByteArray("wave") + QByteArray::number(sound)},
                             net::Closing::Plus);
}

QByteArray justWatchMessage(int seat, bool watching)
{
    return net::buildMessage(net::cmd::justwatch, {seat, watching ? "1" : "2"}, net::Closing::None);
}

QByteArray kickMessage(int asking, int seat)
{
    return net::buildMessage(net::cmd::kickhim, {asking, seat}, net::Closing::Plus);
}

} // namespace quintara::talk
