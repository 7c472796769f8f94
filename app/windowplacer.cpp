#include "app/windowplacer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace quintara::app {

WindowPlacer::WindowPlacer(QWidget* window, const QRect& firstBounds)
    : QObject(window), window_(window), first_(firstBounds)
{
    window_->installEventFilter(this);
}

QRect WindowPlacer::bounds() const
{
    return window_->frameGeometry();
}

QMargins WindowPlacer::frameMargins() const
{
    const QWindow* handle = window_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void WindowPlacer::setBounds(const QRect& outer)
{
    wanted_ = outer;
    apply();
}

void WindowPlacer::apply()
{
    appliedWith_ = frameMargins();
    const QSize frame(appliedWith_.left() + appliedWith_.right(),
                      appliedWith_.top() + appliedWith_.bottom());
    window_->resize(wanted_.size() - frame);
    // move() places the frame's corner once the window exists; before that it places the window
    // itself, and the frame arrives later (and is made up for then).
    window_->move(wanted_.topLeft());
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && wanted_.isValid()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WinIdChange:
            // The frame became known or changed since the place was set: set it again for it.
            // Once it is known, moves and resizes are the player's and are left alone.
            if (frameMargins() == appliedWith_)
                break;
            if (window_->isMaximized() || window_->isFullScreen())
                appliedWith_ = frameMargins(); // the window manager's size, not ours
            else
                apply();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quintara::app
