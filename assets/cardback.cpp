/*
 * Paints a card back into a given rectangle in layers: a rounded field with a diagonal gradient, a
 * lattice of threads and beads clipped to that field, a gold inner frame, then a medallion with a
 * four-pointed star. One BackColours set, chosen per back, feeds every layer. The default set at
 * the end of coloursOf serves Blue and any value the switch does not list. The whole call sits
 * between save and restore, so the caller's pen, brush and clip come back unchanged.
 */
#include "assets/cardback.h"

#include "assets/palette.h"
#include "assets/pathops.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quintara::assets {

namespace {

// The colours of one back: the field from light to deep, its threads, beads and medallion glow.
struct BackColours
{
    QColor field;
    QColor fieldDeep;
    QColor thread;
    QColor bead;
    QColor glow;
};

BackColours coloursOf(CardBack back)
{
    switch (back) {
    case CardBack::Red:
        return {QColor(0x9a, 0x22, 0x2e), QColor(0x4a, 0x0b, 0x12), QColor(0xe0, 0x78, 0x84, 150),
                QColor(0xf6, 0xb8, 0xbe, 170), QColor(0xb0, 0x34, 0x40)};
    case CardBack::Green:
        return {QColor(0x1f, 0x6e, 0x3c), QColor(0x0a, 0x33, 0x1a), QColor(0x6c, 0xc4, 0x8a, 150),
                QColor(0xb4, 0xea, 0xc4, 170), QColor(0x2a, 0x86, 0x4c)};
    case CardBack::Blue:
        break;
    }
    return {QColor(0x20, 0x42, 0x8c), palette::color(palette::kBackNavyDeep),
            palette::withAlpha(palette::kBackLattice, 150), palette::withAlpha(0xffa9c1f0, 170),
            QColor(0x2a, 0x4d, 0x9e)};
}

void paintLattice(QPainter& painter, const QRectF& area, const BackColours& colours)
{
    // Thread spacing is a ninth of the width, never below 4 units. A 65-unit-wide area gives a
    // step of about 7.2 and a pen of about 1.03.
    const qreal step = qMax(4.0, area.width() / 9.0);
    const QPen threadPen(colours.thread, qMax(0.6, step / 7.0));
    painter.setPen(threadPen);
    // Threads and beads stay inside `area` by themselves; the caller's clip only rounds the
    // corners, so the SVG icon, whose writer ignores clipping, looks the same.
    const qreal span = area.width() + area.height();
    for (qreal d = -span; d <= span; d += step) {
        // Each offset gives one thread falling to the right and its mirror falling to the left.
        // Both run sideways by the area's height while going down by it, so they lie at 45
        // degrees.
        for (const QLineF& thread :
             {QLineF(area.left() + d, area.top(), area.left() + d + area.height(), area.bottom()),
              QLineF(area.right() - d, area.top(), area.right() - d - area.height(),
                     area.bottom())}) {
            if (const auto inside = clippedLine(thread, area))
                painter.drawLine(*inside);
        }
    }
    // A small bead where threads cross makes the lattice read as woven, not ruled.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.bead);
    const qreal bead = qMax(0.5, step / 7.0);
    // Only beads whose whole disc fits inside the area are drawn, because centres must lie one
    // bead radius in from its edges.
    const QRectF beadCentres = area.adjusted(bead, bead, -bead, -bead);
    // Rows are half a step apart, and every other row is shifted by half a step, which staggers
    // the beads.
    for (qreal y = area.top(); y <= area.bottom() + step; y += step / 2) {
        // The row number is rounded from y rather than counted, so floating drift in y cannot flip
        // which rows are shifted.
        const int row = qRound((y - area.top()) / (step / 2));
        const qreal offset = (row % 2) ? step / 2 : 0.0;
        for (qreal x = area.left() + offset; x <= area.right() + step; x += step) {
            if (beadCentres.contains(QPointF(x, y)))
                painter.drawEllipse(QPointF(x, y), bead, bead);
        }
    }
}

void paintMedallion(QPainter& painter, const QRectF& inner, const BackColours& colours)
{
    // The medallion is an ellipse 60% of the width and 44% of the height across, with a second
    // gold ring at 78% of that.
    const qreal rx = inner.width() * 0.30;
    const qreal ry = inner.height() * 0.22;
    const QPointF centre = inner.center();
    QRadialGradient glow(centre, qMax(rx, ry));
    glow.setColorAt(0.0, colours.glow);
    glow.setColorAt(1.0, colours.fieldDeep);
    painter.setBrush(glow);
    painter.setPen(QPen(palette::color(palette::kGold), qMax(0.8, rx / 9.0)));
    painter.drawEllipse(centre, rx, ry);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::withAlpha(palette::kGoldLight, 140), qMax(0.5, rx / 20.0)));
    painter.drawEllipse(centre, rx * 0.78, ry * 0.78);

    // Four-pointed star in the middle.
    const qreal s = qMin(rx, ry) * 0.62;
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -s));
    star.quadTo(centre, centre + QPointF(s, 0));
    star.quadTo(centre, centre + QPointF(0, s));
    star.quadTo(centre, centre + QPointF(-s, 0));
    star.quadTo(centre, centre + QPointF(0, -s));
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::color(palette::kGoldLight));
    painter.drawPath(star);
}

} // namespace

void paintCardBack(QPainter& painter, const QRectF& inner, qreal radius, CardBack back)
{
    const BackColours colours = coloursOf(back);
    painter.save();
    QPainterPath field;
    // The field's corners are 0.6 of the card's corner radius, and the gold frame's are 0.4, as it
    // sits further in.
    field.addRoundedRect(inner, radius * 0.6, radius * 0.6);
    QLinearGradient navy(inner.topLeft(), inner.bottomRight());
    navy.setColorAt(0.0, colours.field);
    navy.setColorAt(1.0, colours.fieldDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawPath(field);

    // The clip only rounds the lattice's corners. It is switched off again so the frame and
    // medallion draw unclipped.
    painter.setClipPath(field);
    paintLattice(painter, inner, colours);
    painter.setClipping(false);

    const qreal line = qMax(0.8, inner.width() / 40.0);
    // The frame stands 2.2 line widths in from the field's edge, leaving a band of lattice outside
    // it.
    const qreal inset = line * 2.2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::color(palette::kGold), line));
    painter.drawRoundedRect(inner.adjusted(inset, inset, -inset, -inset), radius * 0.4,
                            radius * 0.4);
    paintMedallion(painter, inner, colours);
    painter.restore();
}

} // namespace quintara::assets
