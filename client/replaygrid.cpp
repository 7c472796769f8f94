/*
 * Paints a replayed grid on felt and turns navigation keys into step requests. showGrid stores the
 * grid and two frame cells, then schedules a paint. paintEvent draws each square at its
 * squareRect, as a card picture or an empty outline, then frames the played and expert cells on
 * top. The fixed size from sizeHint uses the same margin, gap and small-card size as squareRect.
 */
#include "client/replaygrid.h"

#include "assets/cardpainter.h"
#include "client/picturewidgets.h"
#include "client/tablelookview.h"
#include "rules/cards.h"

#include <QKeyEvent>
#include <QPainter>

namespace quintara::client {

namespace {

constexpr int kGap = 3;
constexpr int kMargin = 6;
const QColor kPlayedFrame(240, 176, 0);
const QColor kExpertFrame(40, 190, 90);

} // namespace

ReplayGrid::ReplayGrid(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ReplayGrid::showGrid(const Grid& grid, int played, int expert)
{
    grid_ = grid;
    // A code that isCellCode rejects becomes 0, which the frame painter skips, so that input draws
    // no frame.
    played_ = isCellCode(played) ? played : 0;
    expert_ = isCellCode(expert) ? expert : 0;
    update();
}

QSize ReplayGrid::sizeHint() const
{
    const QSize card = assets::kSmallCardSize;
    // This is a margin on both sides, kGridSize cards, and one gap fewer than there are cards.
    return {2 * kMargin + kGridSize * card.width() + (kGridSize - 1) * kGap,
            2 * kMargin + kGridSize * card.height() + (kGridSize - 1) * kGap};
}

QRect ReplayGrid::squareRect(int row, int column) const
{
    const QSize card = assets::kSmallCardSize;
    // Rows and columns count from 1. Example: for cards W pixels wide, column 2 starts at x = 6 +
    // W + 3.
    return {kMargin + (column - 1) * (card.width() + kGap),
            kMargin + (row - 1) * (card.height() + kGap), card.width(), card.height()};
}

void ReplayGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const assets::TableLook look = lookOf(this);
    painter.fillRect(rect(), assets::feltColour(look));
    const qreal ratio = devicePixelRatioF();
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c) {
            const QRect square = squareRect(r, c);
            const int card = grid_.at(r, c);
            if (isCard(card)) {
                painter.drawPixmap(square.topLeft(),
                                   assets::card(card, assets::CardSize::Small, ratio, look));
            } else {
                painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
                painter.setBrush(QColor(0, 0, 0, 40));
                painter.drawRoundedRect(QRectF(square).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            }
        }
    const auto frame = [&](int cell, const QColor& colour, Qt::PenStyle style) {
        if (cell == 0)
            return;
        QPen pen(colour, 3);
        pen.setStyle(style);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Growing the rectangle by 1.5 on each side puts the 3-pixel pen just outside the card,
        // leaving its face uncovered.
        painter.drawRoundedRect(
            QRectF(squareRect(cellRow(cell), cellColumn(cell))).adjusted(-1.5, -1.5, 1.5, 1.5), 5,
            5);
    };
    frame(played_, kPlayedFrame, Qt::SolidLine);
    // When the player chose the expert's square, only the solid frame is drawn.
    if (expert_ != played_)
        frame(expert_, kExpertFrame, Qt::DashLine);
    if (hasFocus())
        paintFocusFrame(painter, QRectF(rect()), 1.0);
}

void ReplayGrid::keyPressEvent(QKeyEvent* event)
{
    // Home and End ask for a move far beyond any round; bounding it is left to whoever handles
    // moveRequested.
    constexpr int kFar = 1000;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit moveRequested(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit moveRequested(1);
        break;
    case Qt::Key_PageUp:
        emit moveRequested(-kGridSize);
        break;
    case Qt::Key_PageDown:
        emit moveRequested(kGridSize);
        break;
    case Qt::Key_Home:
        emit moveRequested(-kFar);
        break;
    case Qt::Key_End:
        emit moveRequested(kFar);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the keys handled above reach this accept; every other key returned after going to the
    // base.
    event->accept();
}

} // namespace quintara::client
