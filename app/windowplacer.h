#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace quintara::app {

// The client area that puts a window's frame, of these margins, exactly at `outer`.
QRect clientBoundsFor(const QRect& outer, const QMargins& frame);
// The frame's outer bounds around a client area.
QRect outerBoundsOf(const QRect& client, const QMargins& frame);

// Keeps a top-level window at an outer place and size, frame included, as the settings file
// stores it. The frame is the window manager's and is known only once the window is on screen,
// sometimes a good moment later and without any event to say so: a place set before that is set
// again as soon as the frame's size is known or changes, looked for on the window's own events
// and for a few seconds after each placing, so the window ends exactly where it was asked to be,
// and closing and opening it again never moves or grows it.
class WindowPlacer : public QObject
{
    Q_OBJECT

public:
    // Where the window manager tells the frame's size; the window's own handle when not given.
    using FrameSource = std::function<QMargins(const QWidget*)>;

    WindowPlacer(QWidget* window, const QRect& firstBounds, FrameSource frame = {});

    // The window's outer bounds now.
    QRect bounds() const;
    void setBounds(const QRect& outer);
    // Back to the place and size the window first had.
    void reset() { setBounds(first_); }
    QRect firstBounds() const { return first_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void apply();
    // Sets the place again if the frame has changed since it was set.
    void followFrame();
    void watchFrame();

    QWidget* window_;
    QRect first_;
    FrameSource frame_;
    QRect wanted_;
    QMargins appliedWith_;
    mutable QMargins lastFrame_;
    // Looks for a frame that arrived without an event, at growing intervals, then stops.
    QTimer frameWatch_;
    int frameLooks_ = 0;
};

} // namespace quintara::app
