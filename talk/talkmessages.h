#pragma once

// The messages the table talk sends, and the host's just-watch and sound announcements as the
// talk reads them. Readers return nothing for a message whose numbers do not parse.

#include "net/hostmessages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quintara::talk {

// Our own text for the wire and peer text from it, as every message has them.
inline QByteArray talkWireText(const QString& text)
{
    return net::wireText(text);
}
inline QString talkPeerText(QByteArrayView bytes)
{
    return net::peerText(bytes);
}

QByteArray chatMessage(int seat, const QString& text, const QString& colourText);
QByteArray actionMessage(int seat, const QString& text, const QString& colourText);
// "wave" and the number.
QByteArray soundMessage(int seat, int sound);
// watching: "1" to start watching, else "2".
QByteArray justWatchMessage(int seat, bool watching);
QByteArray kickMessage(int asking, int seat);

// The host's announcements are read in net/, with every other message.
using net::ChatterSound;
using net::JustWatching;
using net::readChatterSound;
using net::readJustWatching;

} // namespace quintara::talk
