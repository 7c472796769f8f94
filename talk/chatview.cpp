#include "talk/chatview.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quintara::talk {

namespace {

constexpr int kStyleProperty = QTextFormat::UserProperty + 1;
const QColor kCream(245, 235, 216);

QColor designColour(int style)
{
    switch (style) {
    case 0:
    case 1:
        return Qt::blue;
    case 2:
        return QColor(0, 0, 128);
    case 3:
        return QColor(128, 0, 0);
    case 4:
    case 5:
        return QColor(0, 128, 0);
    case 6:
    case 7:
        return QColor(192, 192, 192);
    default:
        return Qt::black;
    }
}

} // namespace

ChatView::ChatView(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("mainchat"));
    setOpenLinks(false);
    setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(5);
    QPalette p = palette();
    p.setColor(QPalette::Base, kCream);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    setFont(font);
    for (int s = 0; s < kStyleCount; ++s) {
        QTextCharFormat& f = styles_[static_cast<unsigned>(s)];
        f.setFont(font);
        f.setForeground(designColour(s));
        f.setProperty(kStyleProperty, s);
        if (s == 1 || s == 2)
            f.setFontWeight(QFont::Bold);
        if (s == 3)
            f.setFontItalic(true);
        if (s == kLinkStyle || s == 5)
            f.setFontUnderline(true);
    }
}

int ChatView::styleForSeat(int seat)
{
    const int style = seat > 0 ? seat + 5 : seat;
    return style >= 0 && style < kStyleCount ? style : -1;
}

void ChatView::addlinetochat(const QString& line, const QColor& colour)
{
    const qsizetype plus = line.indexOf(QLatin1Char('+'));
    bool ok = false;
    const int seat = line.left(plus < 0 ? 0 : plus).toInt(&ok);
    const int style = styleForSeat(seat);
    if (plus < 0 || !ok || style < 0)
        return;
    QString body = line.mid(plus + 1);
    const qsizetype colon = body.indexOf(QLatin1Char(':'));
    const QString leadIn = colon < 0 ? QString() : body.left(colon + 1);
    body.remove(0, leadIn.size());

    QTextCharFormat& format = styles_[static_cast<unsigned>(style)];
    if (format.foreground().color() != colour || format.fontWeight() != QFont::Bold) {
        format.setForeground(colour);
        format.setFontWeight(QFont::Bold);
        restyle(style);
    }

    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(leadIn + QLatin1Char(' '), format);
    if (!body.isEmpty())
        cursor.insertText(body + QLatin1Char(' '), format);

    if (!scrollOff_)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// A style's colour applies to every line already shown in it, as the players know it.
void ChatView::restyle(int style)
{
    const QTextCharFormat& format = styles_[static_cast<unsigned>(style)];
    QTextCharFormat change;
    change.setForeground(format.foreground());
    change.setFontWeight(format.fontWeight());
    // Ranges first, changes after: merging formats may join fragments under a live iterator.
    QList<std::pair<int, int>> ranges;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            if (f.hasProperty(kStyleProperty) && f.property(kStyleProperty).toInt() == style)
                ranges.append({fragment.position(), fragment.position() + fragment.length()});
        }
    }
    QTextCursor cursor(document());
    for (const auto& [from, to] : ranges) {
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(change);
    }
}

void ChatView::setPointSize(int points)
{
    for (QTextCharFormat& style : styles_)
        style.setFontPointSize(points);
    QTextCharFormat change;
    change.setFontPointSize(points);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(change);
}

int ChatView::pointSize() const
{
    return qRound(styles_[0].fontPointSize());
}

void ChatView::clearChat()
{
    clear();
}

QColor ChatView::styleColour(int style) const
{
    if (style < 0 || style >= kStyleCount)
        return {};
    return styles_[static_cast<unsigned>(style)].foreground().color();
}

} // namespace quintara::talk
