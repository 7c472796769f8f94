#pragma once

#include "net/hostmessages.h"

#include <QColor>
#include <QString>

namespace quintara::talk {

// A line somebody at the table said, as the host relayed it: the seat's style, the speaker's
// name (empty when it could not be told), the text and the speaker's colour.
struct SpokenLine
{
    int seat = 0;
    net::TalkKind kind = net::TalkKind::Chat;
    QString speaker;
    QString text;
    QColor colour;
};

// The colour of the window's own lines.
inline QColor statusColour()
{
    return QColor(0, 98, 0);
}

// Where the window's lines go: what was said at the table, and the window's own status lines.
class ChatSink
{
public:
    virtual ~ChatSink() = default;
    virtual void addSpokenLine(const SpokenLine& line) = 0;
    // A line the window writes itself, in the status style; no part of it is taken for a
    // speaker.
    virtual void addStatusLine(const QString& text, const QColor& colour) = 0;
    // A status line about one person, led in by their name and a colon as a speaker's line is.
    virtual void addStatusLineAbout(const QString& name, const QString& text,
                                    const QColor& colour) = 0;
    // Takes back the latest line if it is exactly `text` (a "please wait" that nothing
    // followed); false when the latest line is another.
    virtual bool withdrawLastLine(const QString& text)
    {
        Q_UNUSED(text);
        return false;
    }
};

} // namespace quintara::talk
