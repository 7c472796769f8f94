#include "assets/boardpicture.h"

#include "assets/boardgeometry.h"
#include "assets/canvas.h"
#include "assets/felt.h"
#include "assets/fittedtext.h"
#include "assets/palette.h"
#include "assets/pathops.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quintara::assets {

namespace {

QPainterPath rounded(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// An empty place for a card, pressed into the cloth: darker inside, shadowed along the top
// and left inner edges, caught by the light along the bottom outer edge.
void paintSlot(QPainter& painter, const QRectF& rect, qreal radius, const TableLook& look)
{
    const QPainterPath slot = rounded(rect, radius);
    if (look.highContrast()) {
        painter.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 1.5));
        painter.setBrush(Qt::black);
        painter.drawPath(rounded(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius));
        return;
    }
    painter.setPen(QPen(QColor(255, 255, 255, 38), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(rect.translated(0, 1.0), radius));

    QLinearGradient depth(rect.topLeft(), rect.bottomLeft());
    depth.setColorAt(0.0, QColor(0, 0, 0, 95));
    depth.setColorAt(1.0, QColor(0, 0, 0, 55));
    painter.setPen(Qt::NoPen);
    painter.setBrush(depth);
    painter.drawPath(slot);

    painter.save();
    painter.setClipPath(slot);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(rect.translated(1.2, 1.6), radius));
    painter.restore();

    // A faint inner outline hints where the card goes.
    painter.setPen(QPen(QColor(255, 255, 255, 22), 1.0, Qt::DashLine));
    painter.drawPath(rounded(rect.adjusted(4, 4, -4, -4), radius * 0.6));
}

void paintScoreBox(QPainter& painter, const QRectF& rect, const TableLook& look)
{
    const qreal radius = 5.0;
    if (look.highContrast()) {
        painter.setPen(QPen(highlightTextColour(look), 1.5));
        painter.setBrush(Qt::black);
        painter.drawPath(rounded(rect.adjusted(0.75, 0.75, -0.75, -0.75), radius));
        return;
    }
    painter.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(rect.adjusted(0.5, 1.5, -0.5, 0.5), radius));

    QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
    shade.setColorAt(0.0, QColor(4, 24, 12, 200));
    shade.setColorAt(1.0, QColor(10, 40, 22, 170));
    painter.setBrush(shade);
    painter.setPen(QPen(palette::withAlpha(palette::kGold, 150), 1.0));
    painter.drawPath(rounded(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
}

void paintTotalBox(QPainter& painter, const QRectF& box, const QRectF& value, const TableLook& look)
{
    paintScoreBox(painter, box, look);
    const QRectF caption(box.left() + 1, box.top() + 1, box.width() - 2,
                         value.top() - box.top() - 1);
    QPainterPath strip =
        rounded(caption, 4.5).united(rounded(caption.adjusted(0, caption.height() / 2, 0, 0), 0.1));
    QLinearGradient gold(caption.topLeft(), caption.bottomLeft());
    gold.setColorAt(0.0, palette::color(palette::kGoldLight));
    gold.setColorAt(1.0, palette::color(palette::kGold));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(strip);
    painter.setBrush(QColor(0x3b, 0x2a, 0x08));
    const QRectF letters(caption.left() + 6, caption.center().y() - 4.5, caption.width() - 12, 9);
    painter.drawPath(fittedText(QStringLiteral("TOTAL"), letterFont(Typeface::Sans), letters,
                                Qt::AlignHCenter, 0.25));
}

// The outline of a bed made of the grid's area and the score column under the clock, both
// shrunk by `inset`.
QPainterPath bedOutline(qreal inset, qreal radius)
{
    const QRectF all = QRectF(mainboard::kPictureRect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal gridRight = mainboard::squareRect(1, 5).right() + 5.0;
    const qreal scoreTop = mainboard::rowScoreRect(1).top() - 7.0;
    const QRectF grid(all.left(), all.top(), gridRight - all.left(), all.height());
    const QRectF scores(gridRight - 2 * radius, scoreTop, all.right() - gridRight + 2 * radius,
                        all.bottom() - scoreTop);
    return unitePaths(rounded(grid.adjusted(inset, inset, -inset, -inset), radius),
                      rounded(scores.adjusted(inset, inset, -inset, -inset), radius));
}

// A slightly darker bed under the grid and the scores, edged with a stitched gold seam. It
// leaves the top right free for the clock.
void paintBed(QPainter& painter, const TableLook& look)
{
    if (look.highContrast())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 34));
    painter.drawPath(bedOutline(0.0, 9.0));
    QPen seam(palette::withAlpha(palette::kGold, 85), 1.0, Qt::CustomDashLine);
    seam.setDashPattern({3, 3});
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bedOutline(3.5, 6.0));
}

} // namespace

QImage paintMainBoard(qreal devicePixelRatio)
{
    return paintMainBoard(devicePixelRatio, TableLook());
}

QImage paintMainBoard(qreal devicePixelRatio, const TableLook& look)
{
    QImage image = makeCanvas(mainboard::kPictureRect.size(), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-mainboard::kPictureRect.topLeft());

    paintBed(painter, look);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            paintSlot(painter, mainboard::squareRect(row, column), 5.0, look);
    for (int line = 1; line <= 5; ++line) {
        paintScoreBox(painter, mainboard::rowScoreRect(line), look);
        paintScoreBox(painter, mainboard::columnScoreRect(line), look);
    }
    paintTotalBox(painter, mainboard::kTotalBoxRect, mainboard::kTotalValueRect, look);
    return image;
}

QPixmap mainBoard(qreal devicePixelRatio)
{
    return mainBoard(devicePixelRatio, TableLook());
}

QPixmap mainBoard(qreal devicePixelRatio, const TableLook& look)
{
    return cachedPicture(QStringLiteral("mainboard/") + look.tableKey(), devicePixelRatio,
                         [&look](qreal ratio) { return paintMainBoard(ratio, look); });
}

QImage paintBestRoundBoard(qreal devicePixelRatio)
{
    return paintBestRoundBoard(devicePixelRatio, TableLook());
}

QImage paintBestRoundBoard(qreal devicePixelRatio, const TableLook& look)
{
    QImage image = makeCanvas(bestboard::kWindowSize, devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFelt(painter, QRect(QPoint(0, 0), bestboard::kWindowSize), devicePixelRatio, look);

    const QRectF plate = QRectF(bestboard::kNameRect).adjusted(-2, -1, 2, 1);
    painter.setPen(QPen(palette::withAlpha(palette::kGold, 120), 1.0));
    painter.setBrush(QColor(0, 0, 0, 80));
    painter.drawPath(rounded(plate.adjusted(0.5, 0.5, -0.5, -0.5), plate.height() / 2));

    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column)
            paintSlot(painter, bestboard::cardRect(row, column), 4.0, look);
    for (int line = 1; line <= 5; ++line) {
        paintScoreBox(painter, bestboard::rowScoreRect(line), look);
        paintScoreBox(painter, bestboard::columnScoreRect(line), look);
    }
    return image;
}

QPixmap bestRoundBoard(qreal devicePixelRatio)
{
    return bestRoundBoard(devicePixelRatio, TableLook());
}

QPixmap bestRoundBoard(qreal devicePixelRatio, const TableLook& look)
{
    return cachedPicture(QStringLiteral("bestboard/") + look.tableKey(), devicePixelRatio,
                         [&look](qreal ratio) { return paintBestRoundBoard(ratio, look); });
}

} // namespace quintara::assets
