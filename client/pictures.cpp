/*
 * Forwards the client's picture and layout requests to the assets painters, so the client's
 * windows only need the client's own enums and these functions. The pictures namespace maps the
 * client's CardSize and ButtonState onto the assets ones and passes the device pixel ratio through
 * unchanged, and the size functions return the assets' constant sizes. The layout namespace
 * returns the rectangles of the main board and the best-round board from the assets board
 * geometry.
 */
#include "client/pictures.h"

#include "assets/badges.h"
#include "assets/boardgeometry.h"
#include "assets/boardpicture.h"
#include "assets/buttons.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"

namespace quintara::client {

namespace pictures {

namespace {
// Hover and Pressed map to their assets counterparts; Normal, and any other value, falls to
// Normal.
assets::ButtonState toAssets(ButtonState s)
{
    switch (s) {
    case ButtonState::Hover:
        return assets::ButtonState::Hover;
    case ButtonState::Pressed:
        return assets::ButtonState::Pressed;
    default:
        return assets::ButtonState::Normal;
    }
}
} // namespace

QPixmap card(int code, CardSize size, qreal dpr)
{
    // Big maps to the big assets size, anything else to Small.
    return assets::card(
        code, size == CardSize::Big ? assets::CardSize::Big : assets::CardSize::Small, dpr);
}
QPixmap mainBoard(qreal dpr)
{
    return assets::mainBoard(dpr);
}
QPixmap bestRoundBoard(qreal dpr)
{
    return assets::bestRoundBoard(dpr);
}
QPixmap feltTile(qreal dpr)
{
    return assets::feltTile(dpr);
}
QPixmap logo(qreal dpr)
{
    return assets::logo(dpr);
}
QPixmap playersHeading(qreal dpr)
{
    return assets::playersHeading(dpr);
}
QPixmap replacementMarker(qreal dpr)
{
    return assets::replacementMarker(dpr);
}
QPixmap eyes(qreal dpr)
{
    return assets::eyes(dpr);
}
QPixmap clockBar(int width, qreal dpr)
{
    return assets::clockBar(width, dpr);
}
QPixmap startGameButton(ButtonState s, qreal dpr)
{
    return assets::startGameButton(toAssets(s), dpr);
}
QPixmap dialogStartGameButton(ButtonState s, qreal dpr)
{
    return assets::dialogStartGameButton(toAssets(s), dpr);
}
QPixmap doneButton(ButtonState s, qreal dpr)
{
    return assets::doneButton(toAssets(s), dpr);
}
QSize logoSize()
{
    return assets::kLogoSize;
}
QSize playersHeadingSize()
{
    return assets::kPlayersHeadingSize;
}
QSize replacementMarkerSize()
{
    return assets::kReplacementMarkerSize;
}
QSize eyesSize()
{
    return assets::kEyesSize;
}
QSize startGameSize()
{
    return assets::kStartGameSize;
}
QSize dialogStartGameSize()
{
    return assets::kDialogStartGameSize;
}

} // namespace pictures

namespace layout {
QRect boardPicture()
{
    return assets::mainboard::kPictureRect;
}
// Row and column are passed through unchanged, so their numbering is whatever the assets geometry
// uses; the same holds for the other row and column lookups below.
QRect square(int row, int column)
{
    return assets::mainboard::squareRect(row, column);
}
QRect rowScore(int row)
{
    return assets::mainboard::rowScoreRect(row);
}
QRect columnScore(int column)
{
    return assets::mainboard::columnScoreRect(column);
}
QRect totalValue()
{
    return assets::mainboard::kTotalValueRect;
}
QRect bestName()
{
    return assets::bestboard::kNameRect;
}
QRect bestCard(int row, int column)
{
    return assets::bestboard::cardRect(row, column);
}
QRect bestRowScore(int row)
{
    return assets::bestboard::rowScoreRect(row);
}
QRect bestColumnScore(int column)
{
    return assets::bestboard::columnScoreRect(column);
}
QRect bestDone()
{
    return assets::bestboard::kDoneRect;
}
} // namespace layout

} // namespace quintara::client
