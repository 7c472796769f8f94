#pragma once

#include "talk/chatline.h"
#include "talk/chatsink.h"
#include "talk/linktable.h"

#include <QTextBrowser>
#include <QTextCharFormat>
#include <array>

namespace quintara::talk {

// The chat view: one line per call, each in the style of its seat. A style's colour follows the
// latest line of its seat, earlier lines included. Everything is inserted as plain text, so a
// peer's markup is shown as typed; smilies are our own pictures and links carry their own slot.
//
// The document holds no seat colours: each piece carries its style number, and the style's
// colour is looked up while painting the lines in sight. A recolour is a repaint, never a change
// to the document, so a peer flooding the table in changing colours costs no relayout.
//
// The view keeps at most the latest kMaxLines lines. Taking lines off the top moves every line
// below, so it happens kTrimLines at a time, not once per new line.
class ChatView : public QTextBrowser, public ChatSink
{
    Q_OBJECT

public:
    static constexpr int kStyleCount = talk::kStyleCount;
    static constexpr int kLinkStyle = talk::kLinkStyle;
    static constexpr int kMaxLines = 5000;
    static constexpr int kTrimLines = 500;

    explicit ChatView(QWidget* parent = nullptr);

    void addSpokenLine(const SpokenLine& line) override;
    void addStatusLine(const QString& text, const QColor& colour) override;
    void addStatusLineAbout(const QString& name, const QString& text,
                            const QColor& colour) override;
    bool withdrawLastLine(const QString& text) override;

    static int styleForSeat(int seat) { return talk::styleForSeat(seat).value_or(-1); }

    void setPointSize(int points);
    int pointSize() const;

    // While on, new lines do not move the view.
    void setScrollOff(bool off) { scrollOff_ = off; }
    bool scrollOff() const { return scrollOff_; }

    // Empties the view and the link table.
    void clearChat();

    QColor styleColour(int style) const;
    // The colour the text at the document position is painted with (a selection aside).
    QColor paintedColour(int position) const;
    int lineCount() const { return lineCount_; }
    const LinkTable& links() const { return links_; }

    // The selection as plain text with line breaks, pictures left out.
    QString selectedPlainText() const;

    // What a click on the link would open: nothing for a link whose slot was reused or for an
    // address that is not a web address.
    std::optional<QUrl> linkTarget(const QUrl& anchor) const;

signals:
    // A click on a link with a web address behind it.
    void openAddress(const QUrl& address);
    // A line was shown: its seat (0 for a status line) and its words as a reader says them.
    void lineAdded(int seat, const QString& spoken);

protected:
    void paintEvent(QPaintEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void addLine(const ChatLine& line, const QColor& colour);
    void addPieces(QTextCursor& cursor, const ChatLine& line);
    void trim();
    QColor colourOf(const QTextCharFormat& format) const;
    void paintStyleColours(QPainter& painter, const QRect& area);
    static void paintRun(QPainter& painter, const QTextBlock& block, const QRectF& visible,
                         int from, int to);

    // The formats pieces are inserted with; seat and status text is inserted transparent and
    // painted in its style's colour.
    std::array<QTextCharFormat, kStyleCount> styles_;
    std::array<QColor, kStyleCount> colours_;
    int lineCount_ = 0;
    QString lastStatusLine_; // the latest line when it is a status line, as given
    LinkTable links_;
    bool scrollOff_ = false;
};

} // namespace quintara::talk
