#pragma once

// The boards the cards are laid on: the main window's 5 by 5 grid of empty slots with its ten
// line-score boxes and the TOTAL box (transparent, laid over the felt), and the best-round
// window's whole background.

#include "assets/tablelook.h"

#include <QImage>
#include <QPixmap>

namespace quintara::assets {

// mainboard::kPictureRect.size(); draw it at mainboard::kPictureRect.topLeft() of the board
// panel. Empty slots are soft recessed rounded rectangles, score boxes dark with a gold rim.
// A high-contrast board draws its slots and boxes with plain bright edges instead.
QImage paintMainBoard(qreal devicePixelRatio = 1.0);
QImage paintMainBoard(qreal devicePixelRatio, const TableLook& look);
QPixmap mainBoard(qreal devicePixelRatio = 1.0);
QPixmap mainBoard(qreal devicePixelRatio, const TableLook& look);

// bestboard::kWindowSize, opaque: felt, a name plate, 25 small slots, ten score boxes.
QImage paintBestRoundBoard(qreal devicePixelRatio = 1.0);
QImage paintBestRoundBoard(qreal devicePixelRatio, const TableLook& look);
QPixmap bestRoundBoard(qreal devicePixelRatio = 1.0);
QPixmap bestRoundBoard(qreal devicePixelRatio, const TableLook& look);

} // namespace quintara::assets
