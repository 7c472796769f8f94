#pragma once

#include <QColor>
#include <QString>

namespace quintara::talk {

// Where the client writes its lines: "seat+body", seat 0 for the client's own status lines.
class ChatSink
{
public:
    virtual ~ChatSink() = default;
    virtual void addChatLine(const QString& line, const QColor& colour) = 0;
};

} // namespace quintara::talk
