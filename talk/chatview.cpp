/*
 * Shows chat lines in a read-only text browser and recolours them without touching the document.
 * Each line is appended as one block. Its pieces are inserted with a per-style character format
 * that carries the style number as a property. Seat and status text is stored transparent, and
 * after the browser paints, paintStyleColours draws the visible glyph runs again in the style's
 * current colour from colours_. Link pieces store their address in links_ and carry a slot/serial
 * anchor that linkTarget resolves on a click, and smiley pieces are images that only loadResource
 * supplies. Lines are counted so trim can drop the oldest in batches, and the latest status line
 * is remembered so withdrawLastLine can take it back.
 */
#include "talk/chatview.h"

#include "assets/smilies.h"
#include "net/plaintext.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextLayout>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChatView)
};

} // namespace

namespace {

// Tags each inserted format with its style number, so colourOf and the painter can look up the
// style's current colour later; the offset from UserProperty keeps it clear of the property
// numbers Qt itself uses.
constexpr int kStyleProperty = QTextFormat::UserProperty + 1;
const QColor kCream(245, 235, 216);
const QString kLinkScheme = QStringLiteral("chatlink");
const QString kSmileyScheme = QStringLiteral("smiley");

// The starting colour of each style, copied into colours_ when the view is built; any number
// outside 0 .. 7 falls to black.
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

// Encodes the link as the path "slot/serial" under the view's own scheme, so slot 3 with serial 42
// gives a url whose path is 3/42; linkFrom reads it back.
QUrl anchorFor(LinkTable::Link link)
{
    QUrl url;
    url.setScheme(kLinkScheme);
    url.setPath(QStringLiteral("%1/%2").arg(link.slot).arg(link.serial));
    return url;
}

// Any anchor of another scheme, with other than two path parts, or with a part that is not a
// number yields nothing, so only anchors built by anchorFor reach the link table.
std::optional<LinkTable::Link> linkFrom(const QUrl& anchor)
{
    if (anchor.scheme() != kLinkScheme)
        return std::nullopt;
    const QStringList parts = anchor.path().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return std::nullopt;
    bool slotOk = false;
    bool serialOk = false;
    LinkTable::Link link{parts[0].toInt(&slotOk), parts[1].toULongLong(&serialOk)};
    if (!slotOk || !serialOk)
        return std::nullopt;
    return link;
}

} // namespace

ChatView::ChatView(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("mainchat"));
    setAccessibleName(Text::tr("Chat"));
    // The browser does not follow link clicks itself; they only raise anchorClicked, which the
    // connection at the end of the constructor turns into openAddress.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // The document is only appended to and trimmed, so no undo history is kept to grow along with
    // it.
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
    // Builds one format per style: each gets the view's font, its design colour in colours_ and
    // its style number as a property, and some styles add bold, italic or underline.
    for (int s = 0; s < kStyleCount; ++s) {
        QTextCharFormat& f = styles_[static_cast<unsigned>(s)];
        f.setFont(font);
        colours_[static_cast<unsigned>(s)] = designColour(s);
        // Links keep their green in the document; every other style is coloured while painting.
        f.setForeground(s == kLinkStyle ? designColour(s) : QColor(Qt::transparent));
        f.setProperty(kStyleProperty, s);
        if (s == 1 || s == 2)
            f.setFontWeight(QFont::Bold);
        if (s == 3)
            f.setFontItalic(true);
        if (s == kLinkStyle || s == 5)
            f.setFontUnderline(true);
    }
    // Only links that linkTarget resolves to a web address are passed on; a stale or foreign
    // anchor is dropped without a word.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& anchor) {
        if (const auto target = linkTarget(anchor))
            emit openAddress(*target);
    });
}

void ChatView::addSpokenLine(const SpokenLine& spoken)
{
    // An empty result from formatSpokenLine means nothing is shown and lineAdded is not emitted.
    if (const auto line = formatSpokenLine(spoken.seat, spoken.kind, spoken.speaker, spoken.text))
        addLine(*line, spoken.colour);
}

void ChatView::addStatusLine(const QString& text, const QColor& colour)
{
    if (const auto line = formatChatLine(0, QString(), text)) {
        addLine(*line, colour);
        // Set after addLine, which clears lastStatusLine_ for every line it adds; in the other
        // order a status line could never be withdrawn.
        lastStatusLine_ = text;
    }
}

void ChatView::addStatusLineAbout(const QString& name, const QString& text, const QColor& colour)
{
    // The name goes through net::isolated before its colon, and the text starts with a space, so
    // the line reads "name: text"; lastStatusLine_ stays cleared, so such a line cannot be
    // withdrawn.
    if (const auto line =
            formatChatLine(0, net::isolated(name) + QLatin1Char(':'), QLatin1Char(' ') + text))
        addLine(*line, colour);
}

void ChatView::addLine(const ChatLine& line, const QColor& colour)
{
    const auto style = static_cast<unsigned>(line.style);
    if (colours_[style] != colour) {
        colours_[style] = colour;
        // Every earlier line of the style follows; only the lines in sight need drawing again.
        viewport()->update();
    }
    // Bold, once set, stays: only lines added from now on are inserted with it, and every line
    // of a style comes after its first, which set it.
    QTextCharFormat& format = styles_[style];
    format.setFontWeight(QFont::Bold);

    // Starting at the end means each line is appended after the last block.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Each line runs the way the window does, whatever script its first letter is in.
    QTextBlockFormat block;
    block.setLayoutDirection(layoutDirection());
    // A document always holds one block, so the first line reuses it instead of inserting another;
    // without this the view would start with an empty line.
    if (lineCount_ > 0)
        cursor.insertBlock(block);
    else
        cursor.setBlockFormat(block);
    cursor.insertText(line.leadIn, format);
    if (line.isolatedBody)
        cursor.insertText(QString(QChar(net::kFirstStrongIsolate)), format);
    addPieces(cursor, line);
    if (line.isolatedBody)
        cursor.insertText(QString(QChar(net::kPopDirectionalIsolate)), format);
    ++lineCount_;
    lastStatusLine_ = QString();
    // Trimming runs after the count has grown, so the first trim happens on the 5001st line.
    trim();

    // With scrollOff_ on, the view stays where the reader left it; otherwise it follows to the
    // newest line.
    if (!scrollOff_)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    // Emitted after trimming and scrolling, so a listener sees the view already in its new state.
    emit lineAdded(line.seat, spokenChatLine(line));
}

void ChatView::addPieces(QTextCursor& cursor, const ChatLine& line)
{
    const QTextCharFormat& format = styles_[static_cast<unsigned>(line.style)];
    for (const ChatPiece& piece : line.pieces) {
        switch (piece.kind) {
        case ChatPiece::Kind::Words:
            cursor.insertText(piece.text, format);
            break;
        case ChatPiece::Kind::Link: {
            // A copy of the link style, so setting the anchor leaves the stored format alone;
            // every link piece takes a fresh slot and serial in links_, even when its address
            // repeats an earlier one.
            QTextCharFormat link = styles_[kLinkStyle];
            link.setAnchor(true);
            link.setAnchorHref(anchorFor(links_.store(piece.text)).toString());
            cursor.insertText(piece.text, link);
            break;
        }
        case ChatPiece::Kind::Smiley: {
            QTextImageFormat image;
            // The image name is the smiley scheme, a colon and the index, such as smiley:4, which
            // loadResource turns back into the picture.
            image.setName(kSmileyScheme + QLatin1Char(':') + QString::number(piece.smiley));
            image.setWidth(assets::kSmileySize.width());
            image.setHeight(assets::kSmileySize.height());
            image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            cursor.insertImage(image);
            break;
        }
        }
    }
}

void ChatView::trim()
{
    // Nothing happens until the count passes kMaxLines; then kTrimLines lines go at once, so 5001
    // lines become 4501, and the next trim waits for another 500 new lines.
    if (lineCount_ <= kMaxLines)
        return;
    // The height is measured before removal: the distance from the top of the first block to the
    // first kept one is how far everything that is left moves up.
    const QTextBlock firstKept = document()->findBlockByNumber(kTrimLines);
    const qreal removedHeight =
        document()->documentLayout()->blockBoundingRect(firstKept).top() -
        document()->documentLayout()->blockBoundingRect(document()->begin()).top();
    QScrollBar* bar = verticalScrollBar();
    const int shownAt = bar->value();
    QTextCursor cursor(document());
    // The cursor starts at position 0, so selecting up to firstKept's position takes the first
    // kTrimLines blocks together with the break that ends the last of them.
    cursor.setPosition(firstKept.position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    lineCount_ -= kTrimLines;
    // Someone reading older lines keeps them in place.
    if (scrollOff_)
        bar->setValue(qMax(0, shownAt - qRound(removedHeight)));
}

void ChatView::setPointSize(int points)
{
    // The new size goes into the stored formats for later lines and is merged into all text
    // already shown; merging only the size keeps each fragment's style property and other
    // attributes.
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
    // Every style shares one size, from the constructor's font and from setPointSize, so style 0
    // stands for all of them.
    return qRound(styles_[0].fontPointSize());
}

bool ChatView::withdrawLastLine(const QString& text)
{
    // Only a status line added last can be withdrawn, and only by its exact text; a null
    // lastStatusLine_ marks that the latest line was something else or was already withdrawn.
    if (lineCount_ == 0 || lastStatusLine_.isNull() || lastStatusLine_ != text)
        return false;
    // From the end of the line before (its break included) to the end of the text.
    QTextCursor cursor(document()->lastBlock());
    // Stepping back one character takes in the break before the last block, so the line before it
    // ends the document again; for the only line, just its text goes, and the empty first block
    // stays for the next addLine to reuse.
    if (lineCount_ > 1)
        cursor.movePosition(QTextCursor::PreviousCharacter);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    --lineCount_;
    lastStatusLine_ = QString();
    return true;
}

void ChatView::clearChat()
{
    // clear() empties the document; the line count and the remembered status line reset with it,
    // and links_ starts again at slot 0.
    clear();
    lineCount_ = 0;
    lastStatusLine_ = QString();
    links_.clear();
}

QColor ChatView::styleColour(int style) const
{
    // An unknown style yields an invalid QColor.
    if (style < 0 || style >= kStyleCount)
        return {};
    return colours_[static_cast<unsigned>(style)];
}

QColor ChatView::colourOf(const QTextCharFormat& format) const
{
    bool hasStyle = false;
    const int style = format.property(kStyleProperty).toInt(&hasStyle);
    // Formats without a style number, with an out-of-range one, links and images keep the
    // foreground stored in the document; all others report the style's current colour, which is
    // what the painter draws.
    if (!hasStyle || style < 0 || style >= kStyleCount || style == kLinkStyle ||
        format.isImageFormat())
        return format.foreground().color();
    return colours_[static_cast<unsigned>(style)];
}

QColor ChatView::paintedColour(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    // Walks the block's fragments to the one that holds the position; a position in none of them
    // yields an invalid colour.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return colourOf(fragment.charFormat());
    }
    return {};
}

void ChatView::paintEvent(QPaintEvent* event)
{
    // The base class paints first, with seat and status text transparent, so the colour pass below
    // is the only visible drawing of that text.
    QTextBrowser::paintEvent(event);
    QPainter painter(viewport());
    // Only what the document drew again: drawing over text already coloured would thicken it.
    painter.setClipRegion(event->region());
    paintStyleColours(painter, event->rect());
}

// Draws the characters from..to of the block (document positions) with the painter's pen.
void ChatView::paintRun(QPainter& painter, const QTextBlock& block, const QRectF& visible, int from,
                        int to)
{
    // Each laid-out line is clipped to from..to, and lines outside the visible area are skipped;
    // glyphRuns takes positions relative to the block, hence the subtractions.
    const QTextLayout* lines = block.layout();
    // An empty or reversed range draws nothing at all, which the selection split in
    // paintStyleColours relies on.
    for (int l = 0; from < to && l < lines->lineCount(); ++l) {
        const QTextLine line = lines->lineAt(l);
        const int lineFrom = block.position() + line.textStart();
        const int runFrom = qMax(from, lineFrom);
        const int runTo = qMin(to, lineFrom + line.textLength());
        // Line rectangles are relative to the layout, so they are moved by its position before
        // being compared with the visible area.
        const QRectF bounds = line.rect().translated(lines->position());
        if (runFrom >= runTo || bounds.bottom() < visible.top() || bounds.top() > visible.bottom())
            continue;
        for (const QGlyphRun& run : line.glyphRuns(runFrom - block.position(), runTo - runFrom))
            painter.drawGlyphRun(lines->position(), run);
    }
}

// Draws the text of the seat and status styles in the lines in sight, in their styles' current
// colours, over the transparent text the document drew. The selection keeps its own colours.
void ChatView::paintStyleColours(QPainter& painter, const QRect& area)
{
    // The event area is in viewport coordinates; adding the scroll offsets gives document
    // coordinates, and translating the painter back lets glyphs be drawn at their document
    // positions.
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF visible = QRectF(area).translated(scrolled);
    painter.translate(-scrolled);
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    // The position nearest the top of the area picks the starting block; a miss gives -1, which
    // qMax turns into the document's start.
    const int first = layout->hitTest(visible.topLeft(), Qt::FuzzyHit);
    const QTextCursor selection = textCursor();
    const int selectedFrom = selection.selectionStart();
    const int selectedTo = selection.selectionEnd();

    for (QTextBlock block = document()->findBlock(qMax(0, first)); block.isValid();
         block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        // Blocks run in order down the page, so the first one below the area ends the walk.
        if (bounds.top() > visible.bottom())
            break;
        const QTextLayout* lines = block.layout();
        if (!lines || bounds.bottom() < visible.top())
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Pictures, untagged text and links are left as the document drew them.
            if (format.isImageFormat() || !format.hasProperty(kStyleProperty) ||
                format.intProperty(kStyleProperty) == kLinkStyle)
                continue;
            const QColor colour = colourOf(format);
            // A style set to a fully transparent colour stays invisible.
            if (colour.alpha() == 0)
                continue;
            painter.setPen(colour);
            // For a fragment 10..20 and a selection 14..16, the two runs are 10..14 and 16..20;
            // with no selection, both selection ends are the cursor position, so the two runs
            // together cover the whole fragment.
            const int from = fragment.position();
            const int to = from + fragment.length();
            // The fragment's text on either side of the selection.
            paintRun(painter, block, visible, from, qMin(to, selectedFrom));
            paintRun(painter, block, visible, qMax(from, selectedTo), to);
        }
    }
}

QString ChatView::selectedPlainText() const
{
    // Pictures stand in the text as object replacement characters and are removed, and
    // non-breaking spaces become ordinary ones.
    QString text = textCursor().selection().toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

std::optional<QUrl> ChatView::linkTarget(const QUrl& anchor) const
{
    // A malformed anchor or a slot that has since been reused yields nothing; otherwise the result
    // is whatever webAddress gives for the stored address.
    const auto link = linkFrom(anchor);
    if (!link)
        return std::nullopt;
    const auto address = links_.address(*link);
    if (!address)
        return std::nullopt;
    return webAddress(*address);
}

// Only our own smiley pictures are ever loaded; the view never reads a file or the network.
QVariant ChatView::loadResource(int type, const QUrl& name)
{
    // Only image requests under the smiley scheme are answered, and only for an index in 0 ..
    // kSmileyCount-1; anything else gets an empty QVariant, so no picture is shown.
    if (type != QTextDocument::ImageResource || name.scheme() != kSmileyScheme)
        return {};
    bool ok = false;
    const int index = name.path().toInt(&ok);
    if (!ok || index < 0 || index >= assets::kSmileyCount)
        return {};
    // The picture is made for the widget's device pixel ratio.
    return assets::smiley(index, devicePixelRatioF());
}

QMimeData* ChatView::createMimeDataFromSelection() const
{
    // Only plain text is offered, so a paste elsewhere carries no formatting, links or pictures;
    // the caller owns the returned object.
    auto* copied = new QMimeData;
    copied->setText(selectedPlainText());
    return copied;
}

} // namespace quintara::talk
