#include "app/windowplace.h"

#include <algorithm>
#include <limits>

namespace quintara::app {

namespace {

// Far beyond any desktop, small enough that sums of two stay inside an int.
constexpr int kFarthest = 1 << 24;
constexpr int kLargest = 1 << 16;

qint64 area(const QRect& r)
{
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

qint64 distanceSquared(const QRect& area, const QPoint& p)
{
    const qint64 dx = p.x() < area.left() ? area.left() - p.x() : std::max(0, p.x() - area.right());
    const qint64 dy = p.y() < area.top() ? area.top() - p.y() : std::max(0, p.y() - area.bottom());
    return dx * dx + dy * dy;
}

const QRect& homeScreen(const QRect& window, const QList<QRect>& screens)
{
    const QRect* best = nullptr;
    qint64 most = 0;
    for (const QRect& s : screens) {
        const qint64 seen = area(s.intersected(window));
        if (seen > most) {
            most = seen;
            best = &s;
        }
    }
    if (best)
        return *best;
    const QPoint centre = window.center();
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const QRect& s : screens) {
        const qint64 d = distanceSquared(s, centre);
        if (d < nearest) {
            nearest = d;
            best = &s;
        }
    }
    return *best;
}

} // namespace

QRect ontoScreens(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return window;
    const QRect& screen = homeScreen(window, screens);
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
