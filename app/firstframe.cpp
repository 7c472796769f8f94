/*
 * Waits for a window's first paint and then runs a callback once, from the event loop after that
 * paint.
 */
#include "app/firstframe.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace quintara::app {

namespace {

class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint that is under way, and whatever else was already waiting.
            QTimer::singleShot(0, watched, std::move(then_));
            // Parented to the window, the watch dies with it if it never paints; after the first
            // paint it removes itself, so later paints run nothing.
            deleteLater();
        }
        // Always false, so the paint itself goes on as usual.
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void whenFirstFrameShown(QWidget* window, std::function<void()> then)
{
    new FirstFrameWatch(window, std::move(then));
}

} // namespace quintara::app
