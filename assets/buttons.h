#pragma once

// Picture buttons: START GAME on the main window and, larger, in the game options dialog, and
// DONE in the best-round window. Gold plaques with engraved dark letters; a hovered button is
// brighter, a pressed one darker and sunk by a pixel.

#include "assets/boardgeometry.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quintara::assets {

enum class ButtonState { Normal, Hover, Pressed };

inline constexpr QSize kStartGameSize{135, 29};
inline constexpr QSize kDialogStartGameSize{180, 44};
inline constexpr QSize kDoneSize = bestboard::kDoneRect.size();

// Any gold plaque of `size` reading `caption` in capitals.
QImage paintPictureButton(QSize size, const QString& caption, ButtonState state,
                          qreal devicePixelRatio = 1.0);

QPixmap startGameButton(ButtonState state = ButtonState::Normal, qreal devicePixelRatio = 1.0);
QPixmap dialogStartGameButton(ButtonState state = ButtonState::Normal,
                              qreal devicePixelRatio = 1.0);
QPixmap doneButton(ButtonState state = ButtonState::Normal, qreal devicePixelRatio = 1.0);

} // namespace quintara::assets
