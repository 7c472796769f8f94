/*
 * Works out the top-left corner for a side window so that it stays off a rectangle the caller
 * keeps clear. placeClearOf first tries the preferred point, then six candidate corners around the
 * owner and around the kept-clear rectangle as they stand, and last the same candidates clamped
 * onto the owner's home screen, taking the one that overlaps the kept-clear area least. The
 * helpers measure overlap area, test whether a rectangle lies within one screen, and clamp a
 * rectangle onto a screen.
 */
#include "client/sideplacement.h"

#include "client/screenchoice.h"

#include <algorithm>
#include <limits>

namespace quintara::client {

namespace {

constexpr int kGap = 6;

qint64 area(const QRect& r)
{
    // The product is taken in qint64 so large sizes cannot overflow int; an empty rectangle, such
    // as a non-overlapping intersection, counts as 0.
    return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

bool whollyOnAScreen(const QRect& r, const QList<QRect>& screens)
{
    // With no screens given every rectangle passes, so no candidate is turned down for lying
    // off-screen.
    return screens.isEmpty() || std::any_of(screens.begin(), screens.end(),
                                            [&r](const QRect& s) { return s.contains(r); });
}

QRect movedOnto(QRect r, const QRect* screen)
{
    if (!screen)
        return r;
    // The upper bound is kept at least the screen's edge so a window wider than the screen sticks
    // to its left edge instead of giving std::clamp a low bound above the high one. Example:
    // screen 0..1919, width 400, left 1700 gives a bound of 1520, so the window moves to 1520.
    r.moveLeft(std::clamp(r.left(), screen->left(),
                          std::max(screen->left(), screen->right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), screen->top(),
                         std::max(screen->top(), screen->bottom() + 1 - r.height())));
    return r;
}

} // namespace

QPoint placeClearOf(const QRect& keepClear, const QRect& owner, QSize size,
                    const QList<QRect>& screens, std::optional<QPoint> preferred)
{
    if (preferred) {
        const QRect there(*preferred, size);
        if (!there.intersects(keepClear) && whollyOnAScreen(there, screens))
            return *preferred;
    }
    const QPoint beside[] = {
        {owner.right() + 1 + kGap, owner.top()},
        {owner.left() - kGap - size.width(), owner.top()},
        {owner.left(), owner.bottom() + 1 + kGap},
        {owner.left(), owner.top() - kGap - size.height()},
        // A window that fills its screen has no room beside it: its own side away from the grid.
        {keepClear.right() + 1 + kGap, keepClear.top()},
        {keepClear.left() - kGap - size.width(), keepClear.top()},
    };
    // First a place that needs no moving, then one moved onto the table's screen.
    for (const QPoint& at : beside) {
        const QRect there(at, size);
        if (!there.intersects(keepClear) && whollyOnAScreen(there, screens))
            return at;
    }
    // movedOnto leaves the candidates unmoved when it gets no screen.
    const QRect* home = homeScreen(owner, screens);
    QRect least;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& at : beside) {
        const QRect placed = movedOnto(QRect(at, size), home);
        const qint64 covered = area(placed.intersected(keepClear));
        // The first candidate with no overlap wins at once, so the order right, left, below, above
        // decides between equally good places.
        if (covered == 0)
            return placed.topLeft();
        // The comparison is strict, so on equal overlap the earlier candidate stays; the first
        // candidate is always taken because leastCovered starts at the largest qint64.
        if (covered < leastCovered) {
            leastCovered = covered;
            least = placed;
        }
    }
    return least.topLeft();
}

} // namespace quintara::client
