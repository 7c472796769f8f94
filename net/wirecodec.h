#pragma once

// The text a connection speaks. Peers that know nothing else write one byte per character
// (Latin-1); our own programs agree when a connection opens to speak UTF-8 instead. Inside
// the program every message is UTF-8: the connection translates those of a Latin-1 peer on
// the way in and on the way out, so readers and writers never need to know which peer it is.
//
// The agreement takes three announcements, each "CMD_utf8+", because each direction must
// switch at a point its reader can see:
//   1. the host, first thing: "I read UTF-8" (it still writes Latin-1);
//   2. the window, in answer: it writes UTF-8 from right after its announcement on;
//   3. the host, on seeing the window's: it writes UTF-8 from right after this one on.
// A peer that never announces is never written anything but Latin-1, and an old peer ignores
// the announcement as a message it does not know.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace quintara::net {

namespace cmd {
// Both directions: this end speaks UTF-8.
inline constexpr QByteArrayView utf8 = "CMD_utf8";
} // namespace cmd

class WireCodec
{
public:
    // The announcement, framed.
    static QByteArray announcement();

    // The host's opening: what to send before anything else on a new connection.
    QByteArray offer();

    struct Arrival
    {
        // The message as the program reads it (UTF-8), or nothing for an announcement.
        std::optional<QByteArray> message;
        // Framed; to be sent at once, before anything else, when not empty.
        QByteArray answer;
    };
    // One message as it came off the wire, without its terminator.
    Arrival receive(QByteArrayView wireMessage);

    // Framed messages of ours (UTF-8, terminators included) as this peer must get them.
    QByteArray toWire(QByteArrayView framed) const;

    bool readsUtf8() const { return readsUtf8_; }
    bool writesUtf8() const { return writesUtf8_; }

private:
    bool announced_ = false;
    bool readsUtf8_ = false;
    bool writesUtf8_ = false;
};

// Latin-1 bytes as UTF-8: each byte is the character of the same number.
QByteArray latin1ToUtf8(QByteArrayView latin1);
// UTF-8 as Latin-1 for a peer that holds nothing else: accents composed first (so "e" and a
// combining acute become one "é"), then every character without a byte of its own, the
// terminator's 0xFF and NUL included, becomes one "?". Malformed bytes become "?" too.
QByteArray utf8ToLatin1(QByteArrayView utf8);

} // namespace quintara::net
