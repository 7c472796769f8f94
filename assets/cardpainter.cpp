#include "assets/cardpainter.h"

#include "assets/canvas.h"
#include "assets/cardback.h"
#include "assets/cardidentity.h"
#include "assets/courtfaces.h"
#include "assets/fittedtext.h"
#include "assets/palette.h"
#include "assets/pips.h"
#include "assets/suitpaths.h"

#include <QLinearGradient>
#include <QPainter>

namespace quintara::assets {

namespace {

// Where things sit on a card of one size, in logical pixels.
struct CardLayout
{
    qreal radius;
    qreal backMargin;
    QRectF rankBox;  // top-left index; the bottom-right one is this turned half a turn
    QRectF suitBox;  // under the rank
    QRectF pipField; // rectangle spanned by the pip centres
    QSizeF pipSize;
    qreal crowdedPipScale; // nines and tens have less room per pip
    qreal crowdedInset;    // and their columns stand further in from the indices
    QRectF acePip;
    QRectF courtPanel;
};

// The pips keep clear of the corner indices: the outer columns start to the right of the index
// and the pips of the top and bottom rows stand beside it, never under it.
CardLayout layoutFor(CardSize size)
{
    if (size == CardSize::Big)
        return {5.0,
                3.0,
                QRectF(2.5, 3.5, 12.0, 12.5),
                QRectF(2.5, 17.0, 12.0, 12.0),
                QRectF(23.5, 11.75, 24.0, 72.5),
                QSizeF(12.5, 13.5),
                0.84,
                1.5,
                QRectF(19.5, 26.0, 32.0, 44.0),
                QRectF(18.5, 6.0, 34.0, 84.0)};
    // The suit sign of the small index is as large as the corner allows, so clubs and spades
    // stay apart at the best-round window's size.
    return {4.0,
            2.5,
            QRectF(2.0, 3.0, 10.0, 11.0),
            QRectF(2.0, 15.0, 10.5, 10.5),
            QRectF(19.0, 7.75, 16.0, 56.5),
            QSizeF(9.0, 9.5),
            0.84,
            1.0,
            QRectF(15.5, 20.5, 23.0, 31.0),
            QRectF(15.0, 4.0, 24.0, 64.0)};
}

// The paper and its edge; a high-contrast card has a heavier, black edge.
void paintBlank(QPainter& painter, const QRectF& card, qreal radius, const TableLook& look)
{
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0.0, palette::color(palette::kCardPaper));
    paper.setColorAt(1.0, look.highContrast() ? palette::color(palette::kCardPaper)
                                              : palette::color(palette::kCardPaperShade));
    const qreal edge = look.highContrast() ? 1.6 : 1.0;
    painter.setPen(
        QPen(look.highContrast() ? QColor(Qt::black) : palette::color(palette::kCardEdge), edge));
    painter.setBrush(paper);
    const qreal inset = edge / 2;
    painter.drawRoundedRect(card.adjusted(inset, inset, -inset, -inset), radius, radius);
}

void paintIndex(QPainter& painter, const CardIdentity& id, const CardLayout& layout,
                const TableLook& look)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(suitInk(id.suit, look).deep);
    painter.drawPath(fittedText(rankText(id.rank), letterFont(Typeface::Sans), layout.rankBox));
    paintSuit(painter, id.suit, layout.suitBox, false, look);
}

void paintCentre(QPainter& painter, const CardIdentity& id, const CardLayout& layout,
                 const TableLook& look)
{
    if (id.rank == kAce) {
        paintAce(painter, id.suit, layout.acePip, look);
    } else if (isCourt(id.rank)) {
        paintCourtPanel(painter, id.suit, id.rank, layout.courtPanel, look);
    } else if (faceValue(id.rank) >= 9) {
        const qreal in = layout.crowdedInset;
        paintPips(painter, id.suit, faceValue(id.rank), layout.pipField.adjusted(in, 0, -in, 0),
                  layout.pipSize * layout.crowdedPipScale, look);
    } else {
        paintPips(painter, id.suit, faceValue(id.rank), layout.pipField, layout.pipSize, look);
    }
}

void paintFace(QPainter& painter, int code, const CardLayout& layout, QSizeF cardSize,
               const TableLook& look)
{
    const CardIdentity id = identify(code);
    paintIndex(painter, id, layout, look);
    painter.save();
    painter.translate(cardSize.width(), cardSize.height());
    painter.rotate(180);
    paintIndex(painter, id, layout, look);
    painter.restore();
    paintCentre(painter, id, layout, look);
}

} // namespace

void drawCard(QPainter& painter, int code, CardSize size, const TableLook& look)
{
    const QSize logical = cardLogicalSize(size);
    const CardLayout layout = layoutFor(size);
    const QRectF cardRect(QPointF(0, 0), QSizeF(logical));
    paintBlank(painter, cardRect, layout.radius, look);
    if (isCard(code)) {
        paintFace(painter, code, layout, QSizeF(logical), look);
    } else {
        const qreal m = layout.backMargin;
        paintCardBack(painter, cardRect.adjusted(m, m, -m, -m), layout.radius, look.back);
    }
}

QRectF cardIndexBox(CardSize size)
{
    const CardLayout layout = layoutFor(size);
    return layout.rankBox.united(layout.suitBox);
}

QRectF cardIndexSuitBox(CardSize size)
{
    return layoutFor(size).suitBox;
}

void drawCardCentre(QPainter& painter, int code, CardSize size, const TableLook& look)
{
    if (isCard(code))
        paintCentre(painter, identify(code), layoutFor(size), look);
}

QImage paintCard(int code, CardSize size, qreal devicePixelRatio)
{
    return paintCard(code, size, devicePixelRatio, TableLook());
}

QImage paintCard(int code, CardSize size, qreal devicePixelRatio, const TableLook& look)
{
    QImage image = makeCanvas(cardLogicalSize(size), devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCard(painter, code, size, look);
    return image;
}

QPixmap card(int code, CardSize size, qreal devicePixelRatio)
{
    return card(code, size, devicePixelRatio, TableLook());
}

QPixmap card(int code, CardSize size, qreal devicePixelRatio, const TableLook& look)
{
    const int picture = isCard(code) ? code : kCardBack;
    const QString key =
        QStringLiteral("card/%1/%2/%3")
            .arg(size == CardSize::Big ? QStringLiteral("big") : QStringLiteral("small"))
            .arg(picture)
            .arg(look.cardKey());
    return cachedPicture(key, devicePixelRatio,
                         [&](qreal ratio) { return paintCard(picture, size, ratio, look); });
}

CardPictures::CardPictures(CardSize size, qreal devicePixelRatio)
    : size_(size), ratio_(sanitizedRatio(devicePixelRatio))
{
}

void CardPictures::setDevicePixelRatio(qreal devicePixelRatio)
{
    const qreal ratio = sanitizedRatio(devicePixelRatio);
    if (qFuzzyCompare(ratio, ratio_))
        return;
    ratio_ = ratio;
    pictures_.fill(QPixmap());
}

const QPixmap& CardPictures::picture(int code) const
{
    const int index = isCard(code) ? code : kCardBack;
    QPixmap& slot = pictures_[static_cast<std::size_t>(index)];
    if (slot.isNull())
        slot = QPixmap::fromImage(paintCard(index, size_, ratio_));
    return slot;
}

} // namespace quintara::assets
