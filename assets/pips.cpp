#include "assets/pips.h"

#include "assets/palette.h"
#include "assets/suitpaths.h"

#include <QPainter>

namespace quintara::assets {

namespace {

constexpr qreal kLeft = 0.0;
constexpr qreal kMiddle = 0.5;
constexpr qreal kRight = 1.0;

void addColumnPair(std::vector<PipSpot>& spots, qreal y)
{
    spots.push_back({{kLeft, y}, y > 0.5});
    spots.push_back({{kRight, y}, y > 0.5});
}

void addMiddle(std::vector<PipSpot>& spots, qreal y)
{
    spots.push_back({{kMiddle, y}, y > 0.5});
}

} // namespace

std::vector<PipSpot> pipSpots(int value)
{
    std::vector<PipSpot> spots;
    switch (value) {
    case 2:
        addMiddle(spots, 0.0);
        addMiddle(spots, 1.0);
        break;
    case 3:
        addMiddle(spots, 0.0);
        addMiddle(spots, 0.5);
        addMiddle(spots, 1.0);
        break;
    case 4:
    case 5:
        addColumnPair(spots, 0.0);
        addColumnPair(spots, 1.0);
        if (value == 5)
            addMiddle(spots, 0.5);
        break;
    case 6:
    case 7:
    case 8:
        addColumnPair(spots, 0.0);
        addColumnPair(spots, 0.5);
        addColumnPair(spots, 1.0);
        if (value >= 7)
            addMiddle(spots, 0.25);
        if (value == 8)
            addMiddle(spots, 0.75);
        break;
    case 9:
    case 10:
        addColumnPair(spots, 0.0);
        addColumnPair(spots, 1.0 / 3.0);
        addColumnPair(spots, 2.0 / 3.0);
        addColumnPair(spots, 1.0);
        if (value == 9) {
            addMiddle(spots, 0.5);
        } else {
            addMiddle(spots, 1.0 / 6.0);
            addMiddle(spots, 5.0 / 6.0);
        }
        break;
    default:
        break;
    }
    return spots;
}

void paintPips(QPainter& painter, Suit suit, int value, const QRectF& field, QSizeF pipSize,
               const TableLook& look)
{
    for (const PipSpot& spot : pipSpots(value)) {
        const QPointF centre(field.left() + spot.centre.x() * field.width(),
                             field.top() + spot.centre.y() * field.height());
        const QRectF box(centre.x() - pipSize.width() / 2, centre.y() - pipSize.height() / 2,
                         pipSize.width(), pipSize.height());
        paintSuit(painter, suit, box, spot.upsideDown, look);
    }
}

void paintAce(QPainter& painter, Suit suit, const QRectF& box, const TableLook& look)
{
    const QColor ink = suitInk(suit, look).deep;
    const qreal ringWidth = qMax(0.6, box.width() / 60.0);
    const QRectF ring = box.adjusted(-box.width() * 0.12, -box.height() * 0.08, box.width() * 0.12,
                                     box.height() * 0.08);
    painter.save();
    QColor faint = ink;
    faint.setAlpha(70);
    painter.setPen(QPen(faint, ringWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    painter.restore();
    paintSuit(painter, suit, box, false, look);
}

} // namespace quintara::assets
