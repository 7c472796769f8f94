#pragma once

// Every picture the client's windows show, painted by code at the screen's device pixel ratio,
// and where the board's pieces sit on them.

#include <QPixmap>
#include <QRect>
#include <QSize>

namespace quintara::client::pictures {

enum class CardSize { Big, Small };
enum class ButtonState { Normal, Hover, Pressed };

inline constexpr QSize kBigCard{71, 96};
inline constexpr QSize kSmallCard{54, 72};

// Code 0 (or anything that is no card) is the back of a card.
QPixmap card(int code, CardSize size, qreal dpr);

QPixmap mainBoard(qreal dpr);
QPixmap bestRoundBoard(qreal dpr);
QPixmap feltTile(qreal dpr);
QPixmap logo(qreal dpr);
QPixmap playersHeading(qreal dpr);
QPixmap replacementMarker(qreal dpr);
QPixmap eyes(qreal dpr);
// Null for width 0.
QPixmap clockBar(int width, qreal dpr);
QPixmap startGameButton(ButtonState state, qreal dpr);
QPixmap dialogStartGameButton(ButtonState state, qreal dpr);
QPixmap doneButton(ButtonState state, qreal dpr);

QSize logoSize();
QSize playersHeadingSize();
QSize replacementMarkerSize();
QSize eyesSize();
QSize startGameSize();
QSize dialogStartGameSize();

} // namespace quintara::client::pictures

namespace quintara::client::layout {

// Main window, in the coordinates of the board panel.
inline constexpr QSize kPanelSize{775, 537};
QRect boardPicture();
QRect square(int row, int column);
QRect rowScore(int row);
QRect columnScore(int column);
QRect totalValue();

// Best-round window client area.
inline constexpr QSize kBestWindow{360, 447};
QRect bestName();
QRect bestCard(int row, int column);
QRect bestRowScore(int row);
QRect bestColumnScore(int column);
QRect bestDone();

} // namespace quintara::client::layout
