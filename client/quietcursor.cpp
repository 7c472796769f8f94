/*
 * Watches one entry's events to switch the program-wide cursor flash time. Gaining the focus sets
 * it to zero at once. Each key or input-method event restores the saved time and restarts the
 * single-shot idle timer, whose timeout sets it back to zero. Losing the focus restores the time
 * and stops the timer.
 */
#include "client/quietcursor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace quintara::client {

QuietCursor::QuietCursor(QWidget* entry, int blinkMs) : QObject(entry), entry_(entry)
{
    idle_.setSingleShot(true);
    idle_.setInterval(blinkMs);
    connect(&idle_, &QTimer::timeout, this, &QuietCursor::quieten);
    entry->installEventFilter(this);
    if (entry->hasFocus())
        quieten();
}

QuietCursor::~QuietCursor()
{
    // The flash time is program-wide and outlives this object, so a cursor still held at zero is
    // restored here.
    wake();
}

bool QuietCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entry_) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Steady until the player types: a table left open blinks at nobody.
            quieten();
            break;
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            wake();
            idle_.start();
            break;
        case QEvent::FocusOut:
            wake();
            idle_.stop();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void QuietCursor::quieten()
{
    if (quiet_)
        return;
    QStyleHints* hints = QGuiApplication::styleHints();
    // The time is read fresh on each quieten, so a setting changed while the cursor was awake is
    // the one restored later.
    flashTime_ = hints->cursorFlashTime();
    if (flashTime_ <= 0)
        return; // it never blinked
    quiet_ = true;
    hints->setCursorFlashTime(0); // the line edit then shows its cursor steadily
}

void QuietCursor::wake()
{
    if (!quiet_)
        return;
    quiet_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

} // namespace quintara::client
