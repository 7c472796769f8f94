#include "assets/badges.h"

#include "assets/canvas.h"
#include "assets/cardpainter.h"
#include "assets/fittedtext.h"
#include "assets/palette.h"
#include "assets/suitpaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quintara::assets {

namespace {

QPainter::RenderHints smooth()
{
    return QPainter::Antialiasing | QPainter::SmoothPixmapTransform;
}

// A suit symbol in ivory or red with a dark rim, readable on the felt.
void paintFeltSuit(QPainter& painter, Suit suit, const QRectF& box)
{
    const QPainterPath shape = suitPath(suit, box);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.2));
    painter.setBrush(isRed(suit) ? QColor(0xe0, 0x2a, 0x3e) : QColor(0xf8, 0xf4, 0xe6));
    painter.drawPath(shape);
}

} // namespace

QImage paintLogo(qreal devicePixelRatio)
{
    QImage image = makeCanvas(kLogoSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());

    const QRectF letters(34, 3, 175, 17);
    const QPainterPath word = fittedText(QStringLiteral("QUINTARA"), letterFont(Typeface::Serif),
                                         letters, Qt::AlignHCenter, 0.22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(word.translated(1.2, 1.4));

    QLinearGradient gold(letters.topLeft(), letters.bottomLeft());
    gold.setColorAt(0.0, palette::color(palette::kGoldLight));
    gold.setColorAt(0.5, palette::color(palette::kGold));
    gold.setColorAt(1.0, QColor(0xb8, 0x86, 0x28));
    painter.setPen(QPen(QColor(0x3a, 0x26, 0x05), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(word);

    paintFeltSuit(painter, Suit::Spades, QRectF(4, 5, 12, 14));
    paintFeltSuit(painter, Suit::Hearts, QRectF(18, 6, 12, 12));
    paintFeltSuit(painter, Suit::Diamonds, QRectF(213, 5, 12, 14));
    paintFeltSuit(painter, Suit::Clubs, QRectF(227, 5, 13, 14));
    return image;
}

QPixmap logo(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("logo"), devicePixelRatio, paintLogo);
}

QImage paintPlayersHeading(qreal devicePixelRatio)
{
    QImage image = makeCanvas(kPlayersHeadingSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    const QRectF all(0, 0, kPlayersHeadingSize.width(), kPlayersHeadingSize.height());

    QLinearGradient ribbon(all.topLeft(), all.topRight());
    ribbon.setColorAt(0.0, QColor(0, 0, 0, 0));
    ribbon.setColorAt(0.15, QColor(0, 0, 0, 90));
    ribbon.setColorAt(0.85, QColor(0, 0, 0, 90));
    ribbon.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(all.adjusted(0, 2, 0, -2), ribbon);

    QLinearGradient rule(all.topLeft(), all.topRight());
    rule.setColorAt(0.0, palette::withAlpha(palette::kGold, 0));
    rule.setColorAt(0.2, palette::color(palette::kGold));
    rule.setColorAt(0.8, palette::color(palette::kGold));
    rule.setColorAt(1.0, palette::withAlpha(palette::kGold, 0));
    painter.setPen(QPen(QBrush(rule), 1.0));
    painter.drawLine(QPointF(0, 1.5), QPointF(all.width(), 1.5));
    painter.drawLine(QPointF(0, all.height() - 1.5), QPointF(all.width(), all.height() - 1.5));

    const QPainterPath text =
        fittedText(QStringLiteral("THE PLAYERS"), letterFont(Typeface::Serif),
                   QRectF(20, 5, all.width() - 40, 10), Qt::AlignHCenter, 0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawPath(text.translated(0.8, 0.8));
    painter.setBrush(palette::color(palette::kScoreText));
    painter.drawPath(text);

    // Small gold diamonds close the title on both sides.
    painter.setBrush(palette::color(palette::kGold));
    const QRectF textBounds = text.boundingRect();
    for (const qreal x : {textBounds.left() - 9.0, textBounds.right() + 4.0})
        painter.drawPath(suitPath(Suit::Diamonds, QRectF(x, 6.5, 5, 7)));
    return image;
}

QPixmap playersHeading(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("playersheading"), devicePixelRatio, paintPlayersHeading);
}

QImage paintReplacementMarker(qreal devicePixelRatio)
{
    QImage image = makeCanvas(kReplacementMarkerSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    const QRectF tag(0.5, 0.5, kReplacementMarkerSize.width() - 1.0,
                     kReplacementMarkerSize.height() - 2.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(tag.translated(0, 1.2), tag.height() / 2, tag.height() / 2);
    QLinearGradient amber(tag.topLeft(), tag.bottomLeft());
    amber.setColorAt(0.0, QColor(0xff, 0xc2, 0x4d));
    amber.setColorAt(1.0, QColor(0xd9, 0x7a, 0x0b));
    painter.setBrush(amber);
    painter.setPen(QPen(QColor(0x6e, 0x38, 0x02), 1.0));
    painter.drawRoundedRect(tag, tag.height() / 2, tag.height() / 2);

    // A circular arrow: one card may be swapped.
    const QPointF centre(tag.left() + 9.5, tag.center().y());
    const qreal r = 4.5;
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 60 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(centre + QPointF(r * 0.5 + 2.4, -r * 0.87 - 0.2));
    head.lineTo(centre + QPointF(r * 0.5 - 1.2, -r * 0.87 - 2.6));
    head.lineTo(centre + QPointF(r * 0.5 - 1.0, -r * 0.87 + 2.4));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(head);

    const QPainterPath text =
        fittedText(QStringLiteral("REPLACEMENT"), letterFont(Typeface::Sans),
                   QRectF(tag.left() + 18, tag.center().y() - 4.5, tag.width() - 23, 9),
                   Qt::AlignHCenter, 0.04);
    painter.setBrush(QColor(0x6e, 0x38, 0x02, 150));
    painter.drawPath(text.translated(0, 0.8));
    painter.setBrush(Qt::white);
    painter.drawPath(text);
    return image;
}

QPixmap replacementMarker(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("replacement"), devicePixelRatio, paintReplacementMarker);
}

QImage paintEyes(qreal devicePixelRatio)
{
    QImage image = makeCanvas(kEyesSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    for (const qreal x : {4.2, 11.8}) {
        const QRectF eye(x - 3.6, 1.0, 7.2, 10.0);
        painter.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1.0));
        painter.setBrush(QColor(0xfb, 0xfb, 0xf6));
        painter.drawEllipse(eye);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1d, 0x3f, 0x8a));
        painter.drawEllipse(QPointF(x + 1.3, 6.8), 2.3, 2.7);
        painter.setBrush(QColor(0x0a, 0x0a, 0x0a));
        painter.drawEllipse(QPointF(x + 1.5, 7.0), 1.2, 1.4);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x + 0.8, 6.0), 0.6, 0.6);
    }
    return image;
}

QPixmap eyes(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("eyes"), devicePixelRatio, paintEyes);
}

QImage paintClockBar(int width, qreal devicePixelRatio)
{
    const int clamped = qBound(0, width, kClockBarMaxWidth);
    if (clamped == 0)
        return {};
    QImage image = makeCanvas(QSize(clamped, kClockBarHeight), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());

    QLinearGradient heat(0, 0, kClockBarMaxWidth, 0);
    heat.setColorAt(0.0, QColor(0xd8, 0x22, 0x22));
    heat.setColorAt(0.3, QColor(0xf2, 0xa1, 0x1e));
    heat.setColorAt(0.6, QColor(0x9c, 0xd8, 0x3a));
    heat.setColorAt(1.0, QColor(0x3c, 0xc0, 0x5a));
    const QRectF bar(0.5, 0.5, clamped - 1.0, kClockBarHeight - 1.0);
    const qreal radius = qMin(bar.width() / 2, bar.height() / 2);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    painter.setBrush(heat);
    painter.drawRoundedRect(bar, radius, radius);

    // Glass shine over the upper half.
    QLinearGradient gloss(0, 0, 0, kClockBarHeight);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 20));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(bar.adjusted(1, 1, -1, -bar.height() / 2), radius / 2, radius / 2);
    return image;
}

QPixmap clockBar(int width, qreal devicePixelRatio)
{
    const int clamped = qBound(0, width, kClockBarMaxWidth);
    if (clamped == 0)
        return {};
    return cachedPicture(QStringLiteral("clockbar/%1").arg(clamped), devicePixelRatio,
                         [clamped](qreal ratio) { return paintClockBar(clamped, ratio); });
}

QImage paintTimeUpMark(qreal devicePixelRatio)
{
    QImage image = makeCanvas(kBigCardSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(smooth());
    const QRectF card(0.5, 0.5, kBigCardSize.width() - 1.0, kBigCardSize.height() - 1.0);
    painter.setPen(QPen(QColor(0xe8, 0x6a, 0x5a, 200), 1.5, Qt::DashLine));
    painter.setBrush(QColor(0x6e, 0x14, 0x14, 150));
    painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), 5, 5);

    // A stopped clock: its face, the hands at twelve, a bell on top.
    const QPointF centre(card.center().x(), 38);
    const qreal r = 17;
    painter.setPen(QPen(QColor(0x3b, 0x0c, 0x0c), 2.0));
    painter.setBrush(QColor(0xfb, 0xf2, 0xe6));
    painter.drawEllipse(centre, r, r);
    painter.setPen(QPen(QColor(0x3b, 0x0c, 0x0c), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(0, -r * 0.72));
    painter.drawLine(centre, centre + QPointF(r * 0.45, 0));
    for (int hour = 0; hour < 12; ++hour) {
        const qreal a = hour * 3.14159265358979 / 6;
        const QPointF dir(std::sin(a), -std::cos(a));
        painter.setPen(QPen(QColor(0x3b, 0x0c, 0x0c), hour % 3 == 0 ? 1.8 : 1.0));
        painter.drawLine(centre + dir * (r * 0.78), centre + dir * (r * 0.92));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xe9, 0xd8));
    const QRectF words(card.left() + 7, 64, card.width() - 14, 11);
    painter.drawPath(fittedText(QStringLiteral("TIME'S UP"), letterFont(Typeface::Sans), words,
                                Qt::AlignHCenter, 0.1));
    return image;
}

QPixmap timeUpMark(qreal devicePixelRatio)
{
    return cachedPicture(QStringLiteral("timeup"), devicePixelRatio, paintTimeUpMark);
}

} // namespace quintara::assets
