#include "assets/suitpaths.h"

#include "assets/palette.h"
#include "assets/pathops.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <array>

namespace quintara::assets {

namespace {

// Each shape is drawn in the unit square and stretched to the suit's own aspect afterwards.

QPainterPath unitHeart()
{
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.40, 0.83, 0.0, 0.62, 0.0, 0.31);
    path.cubicTo(0.0, 0.12, 0.13, 0.0, 0.28, 0.0);
    path.cubicTo(0.40, 0.0, 0.48, 0.08, 0.5, 0.19);
    path.cubicTo(0.52, 0.08, 0.60, 0.0, 0.72, 0.0);
    path.cubicTo(0.87, 0.0, 1.0, 0.12, 1.0, 0.31);
    path.cubicTo(1.0, 0.62, 0.60, 0.83, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitDiamond()
{
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.72, 0.27, 1.0, 0.5);
    path.quadTo(0.72, 0.73, 0.5, 1.0);
    path.quadTo(0.28, 0.73, 0.0, 0.5);
    path.quadTo(0.28, 0.27, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

// The flared foot shared by spades and clubs, rising from the bottom edge to `top`.
QPainterPath unitStem(qreal top)
{
    QPainterPath path;
    path.moveTo(0.46, top);
    path.cubicTo(0.46, top + 0.18, 0.40, 0.92, 0.28, 1.0);
    path.lineTo(0.72, 1.0);
    path.cubicTo(0.60, 0.92, 0.54, top + 0.18, 0.54, top);
    path.closeSubpath();
    return path;
}

QPainterPath unitSpade()
{
    QPainterPath body;
    body.moveTo(0.5, 0.0);
    body.cubicTo(0.60, 0.17, 1.0, 0.33, 1.0, 0.57);
    body.cubicTo(1.0, 0.71, 0.89, 0.80, 0.76, 0.80);
    body.cubicTo(0.64, 0.80, 0.56, 0.74, 0.5, 0.66);
    body.cubicTo(0.44, 0.74, 0.36, 0.80, 0.24, 0.80);
    body.cubicTo(0.11, 0.80, 0.0, 0.71, 0.0, 0.57);
    body.cubicTo(0.0, 0.33, 0.40, 0.17, 0.5, 0.0);
    body.closeSubpath();
    return unitePaths(body, unitStem(0.62));
}

QPainterPath unitClub()
{
    const qreal r = 0.235;
    QPainterPath path;
    path.addEllipse(QPointF(0.5, 0.245), r, r);
    path.addEllipse(QPointF(0.245, 0.575), r, r);
    path.addEllipse(QPointF(0.755, 0.575), r, r);
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.5), 0.16, 0.16);
    return unitePaths(unitePaths(path, middle), unitStem(0.55));
}

QPainterPath makeUnitSuit(Suit suit)
{
    switch (suit) {
    case Suit::Clubs:
        return unitClub();
    case Suit::Diamonds:
        return unitDiamond();
    case Suit::Hearts:
        return unitHeart();
    case Suit::Spades:
        return unitSpade();
    }
    return {};
}

// Uniting the parts of a club or a spade is slow, and every pip of every card needs the shape:
// each is made once.
const QPainterPath& unitSuit(Suit suit)
{
    static const std::array<QPainterPath, 5> shapes{
        makeUnitSuit(Suit::Clubs), makeUnitSuit(Suit::Diamonds), makeUnitSuit(Suit::Hearts),
        makeUnitSuit(Suit::Spades), QPainterPath()};
    switch (suit) {
    case Suit::Clubs:
        return shapes[0];
    case Suit::Diamonds:
        return shapes[1];
    case Suit::Hearts:
        return shapes[2];
    case Suit::Spades:
        return shapes[3];
    }
    return shapes[4];
}

} // namespace

qreal suitAspect(Suit suit)
{
    switch (suit) {
    case Suit::Clubs:
        return 1.0;
    case Suit::Diamonds:
        return 0.78;
    case Suit::Hearts:
        return 1.06;
    case Suit::Spades:
        return 0.92;
    }
    return 1.0;
}

QPainterPath suitPath(Suit suit, const QRectF& box)
{
    const qreal aspect = suitAspect(suit);
    qreal height = box.height();
    qreal width = height * aspect;
    if (width > box.width()) {
        width = box.width();
        height = width / aspect;
    }
    const QRectF target(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
    QTransform toTarget;
    toTarget.translate(target.left(), target.top());
    toTarget.scale(target.width(), target.height());
    return toTarget.map(unitSuit(suit));
}

void paintSuit(QPainter& painter, Suit suit, const QRectF& box, bool upsideDown,
               const TableLook& look)
{
    painter.save();
    if (upsideDown) {
        painter.translate(box.center());
        painter.rotate(180);
        painter.translate(-box.center());
    }
    const QPainterPath path = suitPath(suit, box);
    const QRectF bounds = path.boundingRect();
    QLinearGradient shade(bounds.topLeft(), bounds.bottomRight());
    const SuitInk ink = suitInk(suit, look);
    shade.setColorAt(0.0, ink.light);
    shade.setColorAt(1.0, ink.deep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(path);
    painter.restore();
}

} // namespace quintara::assets
