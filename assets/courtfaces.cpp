#include "assets/courtfaces.h"

#include "assets/fittedtext.h"
#include "assets/palette.h"
#include "assets/pathops.h"
#include "assets/suitpaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace quintara::assets {

namespace {

struct CourtColours
{
    QColor deep;
    QColor tintTop;
    QColor tintBottom;
};

CourtColours coloursOf(int rank)
{
    switch (rank) {
    case kJack:
        return {QColor(0x21, 0x4f, 0x9c), QColor(0xee, 0xf5, 0xfd), QColor(0xc8, 0xdc, 0xf2)};
    case kQueen:
        return {QColor(0x6b, 0x2d, 0x8f), QColor(0xf7, 0xef, 0xfc), QColor(0xe2, 0xcf, 0xef)};
    default:
        return {QColor(0x13, 0x61, 0x48), QColor(0xee, 0xf8, 0xf1), QColor(0xc9, 0xe6, 0xd3)};
    }
}

QPainterPath kingCrown()
{
    QPainterPath crown;
    crown.moveTo(0.10, 0.95);
    crown.lineTo(0.08, 0.36);
    crown.lineTo(0.31, 0.60);
    crown.lineTo(0.50, 0.20);
    crown.lineTo(0.69, 0.60);
    crown.lineTo(0.92, 0.36);
    crown.lineTo(0.90, 0.95);
    crown.closeSubpath();
    QPainterPath tips;
    tips.addEllipse(QPointF(0.08, 0.30), 0.075, 0.075);
    tips.addEllipse(QPointF(0.92, 0.30), 0.075, 0.075);
    tips.addEllipse(QPointF(0.50, 0.12), 0.085, 0.085);
    return unitePaths(crown, tips);
}

QPainterPath queenCoronet()
{
    QPainterPath coronet;
    coronet.moveTo(0.12, 0.95);
    coronet.lineTo(0.10, 0.50);
    coronet.quadTo(0.22, 0.66, 0.30, 0.40);
    coronet.quadTo(0.40, 0.62, 0.50, 0.32);
    coronet.quadTo(0.60, 0.62, 0.70, 0.40);
    coronet.quadTo(0.78, 0.66, 0.90, 0.50);
    coronet.lineTo(0.88, 0.95);
    coronet.closeSubpath();
    return coronet;
}

// A knight's shield for the jack: no points on top, so it never reads as a crown.
QPainterPath jackShield()
{
    QPainterPath shield;
    shield.moveTo(0.24, 0.08);
    shield.quadTo(0.5, 0.16, 0.76, 0.08);
    shield.lineTo(0.76, 0.46);
    shield.cubicTo(0.76, 0.72, 0.62, 0.86, 0.5, 0.97);
    shield.cubicTo(0.38, 0.86, 0.24, 0.72, 0.24, 0.46);
    shield.closeSubpath();
    return shield;
}

void paintGold(QPainter& painter, const QPainterPath& shape, qreal outline)
{
    const QRectF bounds = shape.boundingRect();
    QLinearGradient gold(bounds.topLeft(), bounds.bottomLeft());
    gold.setColorAt(0.0, palette::color(palette::kGoldLight));
    gold.setColorAt(0.55, palette::color(palette::kGold));
    gold.setColorAt(1.0, QColor(0xc0, 0x8f, 0x2a));
    painter.setBrush(gold);
    painter.setPen(QPen(palette::color(palette::kGoldDeep), outline, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(shape);
}

void paintJewel(QPainter& painter, QPointF centre, qreal radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius * 0.85);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre - QPointF(radius * 0.3, radius * 0.3), radius * 0.3, radius * 0.3);
}

void paintEmblem(QPainter& painter, int rank, const QRectF& box, const QColor& suitInk)
{
    const QTransform toBox = unitSquareTo(box);
    const qreal outline = qMax(0.5, box.height() / 18.0);
    if (rank == kKing) {
        paintGold(painter, toBox.map(kingCrown()), outline);
        const qreal y = box.top() + box.height() * 0.80;
        for (const qreal x : {0.28, 0.5, 0.72})
            paintJewel(painter, QPointF(box.left() + x * box.width(), y), box.height() * 0.085,
                       suitInk);
    } else if (rank == kQueen) {
        paintGold(painter, toBox.map(queenCoronet()), outline);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), outline * 0.6));
        painter.setBrush(QColor(0xfb, 0xfa, 0xf4));
        const qreal r = box.height() * 0.08;
        for (const QPointF tip : {QPointF(0.10, 0.45), QPointF(0.30, 0.34), QPointF(0.50, 0.25),
                                  QPointF(0.70, 0.34), QPointF(0.90, 0.45)})
            painter.drawEllipse(toBox.map(tip), r, r);
        paintJewel(painter, toBox.map(QPointF(0.5, 0.76)), box.height() * 0.1, suitInk);
    } else {
        const QPainterPath shield = toBox.map(jackShield());
        paintGold(painter, shield, outline);
        // A bend across the shield in the suit's ink, and a jewel on it.
        painter.save();
        painter.setClipPath(shield);
        painter.setPen(QPen(suitInk, box.height() * 0.16));
        painter.drawLine(toBox.map(QPointF(0.2, 0.12)), toBox.map(QPointF(0.8, 0.86)));
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette::color(palette::kGoldDeep), outline));
        painter.drawPath(shield);
        paintJewel(painter, toBox.map(QPointF(0.5, 0.48)), box.height() * 0.09,
                   palette::color(palette::kGoldLight));
    }
}

// A faint diagonal diaper on the tinted ground, as printed court cards have.
void paintDiaper(QPainter& painter, const QRectF& panel, qreal radius, QColor ink)
{
    painter.save();
    QPainterPath inside;
    inside.addRoundedRect(panel, radius, radius);
    painter.setClipPath(inside);
    ink.setAlpha(28);
    painter.setPen(QPen(ink, qMax(0.5, panel.width() / 60.0)));
    const qreal step = panel.width() / 6.0;
    for (qreal d = -panel.height(); d < panel.width(); d += step) {
        painter.drawLine(QPointF(panel.left() + d, panel.top()),
                         QPointF(panel.left() + d + panel.height(), panel.bottom()));
        painter.drawLine(QPointF(panel.right() - d, panel.top()),
                         QPointF(panel.right() - d - panel.height(), panel.bottom()));
    }
    painter.restore();
}

} // namespace

void paintCourtPanel(QPainter& painter, Suit suit, int rank, const QRectF& panel)
{
    const CourtColours colours = coloursOf(rank);
    const QColor suitInk = palette::color(isRed(suit) ? palette::kCardRed : palette::kCardBlack);
    const qreal line = qMax(0.8, panel.width() / 32.0);
    const qreal radius = panel.width() / 10.0;

    painter.save();
    QLinearGradient tint(panel.topLeft(), panel.bottomLeft());
    tint.setColorAt(0.0, colours.tintTop);
    tint.setColorAt(1.0, colours.tintBottom);
    painter.setPen(QPen(colours.deep, line));
    painter.setBrush(tint);
    painter.drawRoundedRect(panel, radius, radius);
    paintDiaper(painter, panel, radius, colours.deep);

    // The coloured band carrying the emblem.
    const QRectF band(panel.left(), panel.top(), panel.width(), panel.height() * 0.36);
    QPainterPath bandShape;
    bandShape.addRoundedRect(band, radius, radius);
    QPainterPath squareBottom;
    squareBottom.addRect(band.adjusted(0, band.height() / 2, 0, 0));
    bandShape = unitePaths(bandShape, squareBottom);
    QLinearGradient bandShade(band.topLeft(), band.bottomLeft());
    bandShade.setColorAt(0.0, colours.deep.lighter(135));
    bandShade.setColorAt(1.0, colours.deep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandShade);
    painter.drawPath(bandShape);
    painter.setPen(QPen(palette::color(palette::kGold), line * 0.8));
    painter.drawLine(QPointF(band.left() + line / 2, band.bottom()),
                     QPointF(band.right() - line / 2, band.bottom()));

    const qreal emblemHeight = band.height() * 0.78;
    const qreal emblemWidth = qMin(band.width() * 0.78, emblemHeight * 1.3);
    const QRectF emblem(band.center().x() - emblemWidth / 2,
                        band.top() + (band.height() - emblemHeight) / 2, emblemWidth, emblemHeight);
    paintEmblem(painter, rank, emblem, suitInk);

    // The big letter, then the suit under it.
    const QRectF letterBox(panel.left() + panel.width() * 0.12, panel.top() + panel.height() * 0.45,
                           panel.width() * 0.76, panel.height() * 0.27);
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk);
    painter.drawPath(fittedText(rankText(rank), letterFont(Typeface::Serif), letterBox));

    const qreal suitHeight = panel.height() * 0.12;
    const QRectF suitBox(panel.center().x() - suitHeight, panel.top() + panel.height() * 0.80,
                         suitHeight * 2, suitHeight);
    paintSuit(painter, suit, suitBox);
    painter.restore();
}

} // namespace quintara::assets
