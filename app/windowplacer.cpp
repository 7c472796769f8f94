#include "app/windowplacer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <array>
#include <chrono>

namespace quintara::app {

namespace {

// After a placing, the frame is looked for at these moments: a window manager reparents a new
// window within a few frames, a busy one within a second or two.
constexpr std::array kFrameLooks{std::chrono::milliseconds(30),  std::chrono::milliseconds(70),
                                 std::chrono::milliseconds(150), std::chrono::milliseconds(300),
                                 std::chrono::milliseconds(600), std::chrono::milliseconds(1200),
                                 std::chrono::milliseconds(2400)};

} // namespace

QRect clientBoundsFor(const QRect& outer, const QMargins& frame)
{
    return outer.marginsRemoved(frame);
}

QRect outerBoundsOf(const QRect& client, const QMargins& frame)
{
    return client.marginsAdded(frame);
}

WindowPlacer::WindowPlacer(QWidget* window, const QRect& firstBounds, FrameSource frame)
    : QObject(window), window_(window), first_(firstBounds), frame_(std::move(frame))
{
    if (!frame_)
        frame_ = [](const QWidget* w) {
            const QWindow* handle = w->windowHandle();
            return handle ? handle->frameMargins() : QMargins();
        };
    frameWatch_.setSingleShot(true);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
        followFrame();
        watchFrame();
    });
    window_->installEventFilter(this);
}

QRect WindowPlacer::bounds() const
{
    return outerBoundsOf(window_->geometry(), frameMargins());
}

QMargins WindowPlacer::frameMargins() const
{
    // A hidden window may have lost its frame to the window manager; it keeps the one it had.
    if (window_->isVisible())
        lastFrame_ = frame_(window_);
    return lastFrame_;
}

void WindowPlacer::setBounds(const QRect& outer)
{
    wanted_ = outer;
    apply();
    frameLooks_ = 0;
    watchFrame();
}

void WindowPlacer::apply()
{
    appliedWith_ = frameMargins();
    const QRect client = clientBoundsFor(wanted_, appliedWith_);
    if (!window_->testAttribute(Qt::WA_WState_Created)) {
        // Not yet on screen: move() places the frame's corner, as the window manager is asked
        // to, whatever frame it then gives.
        window_->resize(client.size());
        window_->move(wanted_.topLeft());
        return;
    }
    // On screen the client area is placed itself: the widget's own idea of its frame is
    // refreshed only by a move or resize, and a frame that came later without one would put the
    // window off by the frame. Before the frame is known this is made up for when it comes.
    window_->setGeometry(client);
}

void WindowPlacer::followFrame()
{
    if (!wanted_.isValid() || frameMargins() == appliedWith_)
        return;
    if (window_->isMaximized() || window_->isFullScreen())
        appliedWith_ = frameMargins(); // the window manager's size, not ours
    else
        apply();
}

void WindowPlacer::watchFrame()
{
    // Only a window on screen gets a frame; a hidden one is looked at again when it shows.
    if (!window_->isVisible() || frameLooks_ >= int(kFrameLooks.size()))
        return;
    frameWatch_.start(kFrameLooks[static_cast<std::size_t>(frameLooks_++)]);
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Once the place is set, moves and resizes are the player's and are left alone;
            // only a frame that changed since sets it again.
            followFrame();
            frameLooks_ = 0;
            watchFrame();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WinIdChange:
            followFrame();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quintara::app
