#pragma once

// The framed figure of a jack, queen or king, as on printed court cards: head and shoulders,
// drawn upright in the top half and turned half a turn in the bottom half, dressed in the
// suit's ink with gold and a second colour. The ranks are told apart by the head: the king's
// spiked crown and grey beard, the queen's pearl coronet and long hair, the jack's plumed cap.
// The suits by the robe's pattern and second colour, and each of the twelve by what it holds:
// kings a sword, an orb, an axe or a sceptre; queens a sprig, a mirror, a rose or a fan; jacks a
// bow, a halberd, a torch or a spear (clubs, diamonds, hearts, spades in that order).

#include "assets/cardidentity.h"
#include "assets/tablelook.h"

#include <QRectF>

class QPainter;

namespace quintara::assets {

// `rank` is kJack, kQueen or kKing; `panel` the frame's outer rectangle.
void paintCourtPanel(QPainter& painter, Suit suit, int rank, const QRectF& panel,
                     const TableLook& look = {});

} // namespace quintara::assets
