#pragma once

// The framed figure of a jack, queen or king, as on printed court cards: head and shoulders,
// drawn upright in the top half and turned half a turn in the bottom half, dressed in the
// suit's colours (red or black, with gold and blue). The three are told apart by the head: the
// king's spiked crown and grey beard, the queen's pearl coronet and long hair, the jack's
// plumed cap; each holds his or her own attribute (sceptre, flower, spear).

#include "assets/cardidentity.h"

#include <QRectF>

class QPainter;

namespace quintara::assets {

// `rank` is kJack, kQueen or kKing; `panel` the frame's outer rectangle.
void paintCourtPanel(QPainter& painter, Suit suit, int rank, const QRectF& panel);

} // namespace quintara::assets
