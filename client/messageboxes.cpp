/*
 * Opens message boxes that do not block, with plain text, each parented to an owner window. A box
 * asked for while the owner is hidden waits in a queue. The event filter on the owner sees its
 * Show event and schedules openWaiting for the next pass of the event loop, which opens each
 * queued box that still exists. showError keeps at most one error box open, and showNotice runs
 * its callback when its box finishes.
 */
#include "client/messageboxes.h"

#include <QEvent>
#include <QTimer>

namespace quintara::client {

MessageBoxes::MessageBoxes(QWidget* owner)
{
    setOwner(owner);
}

void MessageBoxes::setOwner(QWidget* owner)
{
    // Switching owners stops watching the old one. Boxes already waiting stay queued and wait for
    // the new owner to show.
    if (owner_)
        owner_->removeEventFilter(this);
    owner_ = owner;
    if (owner_)
        owner_->installEventFilter(this);
}

QMessageBox* MessageBoxes::makeBox(const QString& text, QMessageBox::Icon icon)
{
    // With no owner the box has no parent, and openOrWait opens it at once.
    auto* box = new QMessageBox(icon, QStringLiteral("Quintara"), text, QMessageBox::Ok, owner_);
    box->setTextFormat(Qt::PlainText);
    // Boxes delete themselves when closed. That clears the QPointers in error_ and waiting_, which
    // lets a later error open a new box and lets openWaiting skip closed ones.
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void MessageBoxes::openOrWait(QMessageBox* box)
{
    if (owner_ && !owner_->isVisible()) {
        waiting_.append(box);
        return;
    }
    box->open();
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    // After the owner's own show has run its course, so the boxes land on top of it.
    if (watched == owner_ && event->type() == QEvent::Show && !waiting_.isEmpty())
        QTimer::singleShot(0, this, &MessageBoxes::openWaiting);
    return QObject::eventFilter(watched, event);
}

void MessageBoxes::openWaiting()
{
    // If the owner was hidden again before the timer fired, the queue is kept for its next Show.
    if (!owner_ || !owner_->isVisible())
        return;
    // The list is emptied before any box opens, so a box requested during this loop goes into a
    // fresh queue.
    const QList<QPointer<QMessageBox>> boxes = std::exchange(waiting_, {});
    for (const QPointer<QMessageBox>& box : boxes) {
        if (box)
            box->open();
    }
}

void MessageBoxes::showError(const QString& text)
{
    // An error raised while another error box still exists is dropped, not queued.
    if (error_)
        return;
    error_ = makeBox(text, QMessageBox::Warning);
    openOrWait(error_);
}

void MessageBoxes::showNotice(const QString& text, std::function<void()> done)
{
    QMessageBox* box = makeBox(text, QMessageBox::Information);
    // The finished signal fires however the box is closed. An empty callback is allowed.
    QObject::connect(box, &QMessageBox::finished, box, [done = std::move(done)] {
        if (done)
            done();
    });
    openOrWait(box);
}

} // namespace quintara::client
