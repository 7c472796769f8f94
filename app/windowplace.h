#pragma once

#include <QList>
#include <QRect>

namespace quintara::app {

// A window place read from the settings file (a screen unplugged since, a hand-edited file)
// brought wholly onto the screen it shows most on, or the nearest one when it shows on none:
// shrunk to that screen's available size if larger, then moved inside as little as needed.
// `screens` are the screens' available areas; without any the place is kept.
QRect ontoScreens(const QRect& window, const QList<QRect>& screens);

// The four numbers of a stored place as a rectangle, each first brought into a range no screen
// exceeds, so no arithmetic on them can overflow. A size below 1 becomes 1.
QRect boundsFromSettings(int left, int top, int width, int height);

} // namespace quintara::app
