#pragma once

#include "talk/chatsink.h"

#include <QTextBrowser>
#include <QTextCharFormat>
#include <array>

namespace quintara::talk {

// The chat view: one line per call, each in the style of its seat. A style's colour follows the
// latest line of its seat, earlier lines included. Everything is inserted as plain text, so a
// peer's markup is shown as typed.
class ChatView : public QTextBrowser, public ChatSink
{
    Q_OBJECT

public:
    static constexpr int kStyleCount = 15;
    static constexpr int kLinkStyle = 4;

    explicit ChatView(QWidget* parent = nullptr);

    void addlinetochat(const QString& line, const QColor& colour) override;

    // Status lines use style 0, seat n style n + 5; -1 for a seat that has no style.
    static int styleForSeat(int seat);

    void setPointSize(int points);
    int pointSize() const;

    // While on, new lines do not move the view.
    void setScrollOff(bool off) { scrollOff_ = off; }
    bool scrollOff() const { return scrollOff_; }

    void clearChat();

    QColor styleColour(int style) const;

private:
    void restyle(int style);

    std::array<QTextCharFormat, kStyleCount> styles_;
    bool scrollOff_ = false;
};

} // namespace quintara::talk
