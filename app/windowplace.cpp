#include "app/windowplace.h"

#include "client/screenchoice.h"

#include <algorithm>

namespace quintara::app {

namespace {

// Far beyond any desktop, small enough that sums of two stay inside an int.
constexpr int kFarthest = 1 << 24;
constexpr int kLargest = 1 << 16;

} // namespace

QRect ontoScreens(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return window;
    const QRect& screen = *client::homeScreen(window, screens);
    if (screen.contains(window))
        return window;
    QRect placed(window.topLeft(), window.size().boundedTo(screen.size()));
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() + 1 - placed.height()));
    return placed;
}

QRect boundsFromSettings(int left, int top, int width, int height)
{
    return {std::clamp(left, -kFarthest, kFarthest), std::clamp(top, -kFarthest, kFarthest),
            std::clamp(width, 1, kLargest), std::clamp(height, 1, kLargest)};
}

} // namespace quintara::app
