#pragma once

// An icon painted by code at whatever size and pixel ratio it is shown, so a button's picture
// stays crisp when the table grows or the screen is HiDPI.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <functional>

namespace quintara::assets {

// `paint` gives the picture of `logical` size at a device pixel ratio (as smiley() or note()
// do); the icon asks it for the ratio that fills the size it is drawn at.
QIcon paintedIcon(QSize logical, std::function<QPixmap(qreal devicePixelRatio)> paint);

} // namespace quintara::assets
