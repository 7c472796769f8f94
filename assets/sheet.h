#pragma once

// One image showing every picture, for people to review the look: a mock of the main window
// and of the best-round window as a game would fill them, every card at both sizes, and the
// buttons and badges in all their states.

#include <QImage>

namespace quintara::assets {

QImage paintAssetSheet(qreal devicePixelRatio = 1.0);

} // namespace quintara::assets
