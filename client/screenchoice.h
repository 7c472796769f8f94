#pragma once

#include <QList>
#include <QRect>

namespace quintara::client {

// The screen a window belongs to: the one that shows most of `window`, or, when it shows on
// none (a screen unplugged since, a hand-edited place), the one nearest its centre. `screens`
// are the screens' available areas; without any there is none (null).
const QRect* homeScreen(const QRect& window, const QList<QRect>& screens);

} // namespace quintara::client
