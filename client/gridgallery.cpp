/*
 * Paints a list of grids in rows of three on the table's felt colour, each grid drawn as small
 * card pictures with its caption underneath. setEntries stores the entries, sets the widget's
 * accessible description to the captions joined by "; ", then asks for a new layout and a repaint.
 * sizeHint and paintEvent place the entries with the same spacing arithmetic, so a size hint
 * always has room for every grid it paints.
 */
#include "client/gridgallery.h"

#include "assets/cardpainter.h"
#include "assets/tablelook.h"
#include "client/tablelookview.h"
#include "rules/cards.h"

#include <QPainter>

namespace quintara::client {

namespace {

constexpr int kColumns = 3;
constexpr int kCardWidth = 27;
constexpr int kCardHeight = 36;
constexpr int kGap = 2;
constexpr int kCaption = 20;
constexpr int kSpacing = 14;
// A grid's width is kGridSize cards with a kGap between each neighbouring pair and none after the
// last; the height is worked out the same way.
constexpr int kGridWidth = kGridSize * kCardWidth + (kGridSize - 1) * kGap;
constexpr int kGridHeight = kGridSize * kCardHeight + (kGridSize - 1) * kGap;

} // namespace

GridGallery::GridGallery(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void GridGallery::setEntries(QList<Entry> entries)
{
    entries_ = std::move(entries);
    QStringList captions;
    for (const Entry& e : std::as_const(entries_))
        captions.append(e.caption);
    setAccessibleDescription(captions.join(QStringLiteral("; ")));
    updateGeometry();
    update();
}

QSize GridGallery::sizeHint() const
{
    // An empty gallery still asks for one row. Rows round up: 4 entries give (4 + 2) / 3 = 2 rows,
    // and 3 entries give 1.
    const auto count = static_cast<int>(std::max<qsizetype>(entries_.size(), 1));
    const int rows = (count + kColumns - 1) / kColumns;
    return {kSpacing + kColumns * (kGridWidth + kSpacing),
            kSpacing + rows * (kGridHeight + kCaption + kSpacing)};
}

void GridGallery::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const assets::TableLook look = lookOf(this);
    painter.fillRect(rect(), assets::feltColour(look));
    // Painted at the small size and drawn at half of it: sharp at any ratio of the screen.
    const qreal ratio = devicePixelRatioF() / 2;
    painter.setPen(assets::feltTextColour(look));
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // Entries fill each row left to right. Entry 4 lands at column 4 % 3 = 1 and row 4 / 3 =
        // 1, both counted from 0.
        const int column = static_cast<int>(i % kColumns);
        const int row = static_cast<int>(i / kColumns);
        const QPoint origin(kSpacing + column * (kGridWidth + kSpacing),
                            kSpacing + row * (kGridHeight + kCaption + kSpacing));
        const Grid& grid = entries_[i].grid;
        for (int r = 1; r <= kGridSize; ++r)
            for (int c = 1; c <= kGridSize; ++c) {
                // Grid rows and columns are counted from 1, so each is shifted to 0 before it is
                // scaled to pixels.
                const QRect square(origin.x() + (c - 1) * (kCardWidth + kGap),
                                   origin.y() + (r - 1) * (kCardHeight + kGap), kCardWidth,
                                   kCardHeight);
                const int card = grid.at(r, c);
                // Squares without a card are not drawn, so the felt shows through them.
                if (isCard(card))
                    painter.drawPixmap(square, assets::card(card, assets::CardSize::Small,
                                                            std::max<qreal>(ratio, 0.5), look));
            }
        // The caption takes a kCaption-high band directly under the grid, as wide as the grid.
        painter.drawText(QRect(origin.x(), origin.y() + kGridHeight, kGridWidth, kCaption),
                         Qt::AlignCenter, entries_[i].caption);
    }
}

} // namespace quintara::client
