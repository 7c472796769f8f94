#pragma once

// The 53 card pictures: code 0 is the back of a card, 1..52 the faces (clubs, diamonds, hearts,
// spades, each from the two up to the ace). Two sizes: the board's and the best-round window's.

#include "assets/tablelook.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <array>

class QPainter;

namespace quintara::assets {

enum class CardSize { Big, Small };

inline constexpr QSize kBigCardSize{71, 96};
inline constexpr QSize kSmallCardSize{54, 72};
inline constexpr int kCardBack = 0;
inline constexpr int kCardPictureCount = 53;

constexpr QSize cardLogicalSize(CardSize size)
{
    return size == CardSize::Big ? kBigCardSize : kSmallCardSize;
}

// Draws one card with its top-left corner at the painter's origin, in the painter's units, so
// it can be turned and scaled onto anything that paints (the program's icon does). `look`
// colours the deck and chooses the back.
void drawCard(QPainter& painter, int code, CardSize size, const TableLook& look = {});

// The top-left corner index (rank over suit) of a face; the bottom-right one is the same box
// turned half a turn about the card's centre. Nothing else on the card comes near it.
QRectF cardIndexBox(CardSize size);
// The suit sign of that index alone.
QRectF cardIndexSuitBox(CardSize size);

// Only what lies between the indices (pips, the ace, a court figure), as drawCard() paints it.
void drawCardCentre(QPainter& painter, int code, CardSize size, const TableLook& look = {});

// Paints one card afresh. Codes outside 1..52 give the back. The image is logical size times
// the ratio and carries the ratio, so it stays crisp on HiDPI screens.
QImage paintCard(int code, CardSize size, qreal devicePixelRatio = 1.0);
QImage paintCard(int code, CardSize size, qreal devicePixelRatio, const TableLook& look);

// The same picture as a pixmap from Qt's pixmap cache (needs a QGuiApplication).
QPixmap card(int code, CardSize size, qreal devicePixelRatio = 1.0);
QPixmap card(int code, CardSize size, qreal devicePixelRatio, const TableLook& look);

// One size of cards for one window, painted on first use and kept for the owner's lifetime:
// the board holds a Big set, the best-round window a Small one.
class CardPictures
{
public:
    explicit CardPictures(CardSize size, qreal devicePixelRatio = 1.0);

    CardSize size() const { return size_; }
    qreal devicePixelRatio() const { return ratio_; }

    // Drops every painted picture when the ratio changes (window moved to another screen).
    void setDevicePixelRatio(qreal devicePixelRatio);

    // Codes outside 1..52 give the back.
    const QPixmap& picture(int code) const;

private:
    CardSize size_;
    qreal ratio_;
    mutable std::array<QPixmap, kCardPictureCount> pictures_;
};

} // namespace quintara::assets
