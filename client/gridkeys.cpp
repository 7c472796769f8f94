/*
 * Turns a grid of pressable squares into a single Tab stop that is moved with the keys. The
 * constructor makes every square unfocusable and filters its events. Only the current square,
 * which starts at row 1, column 1, accepts Tab focus. moveTo gives that policy, and the focus too
 * if the grid already had it, to the new square. The event filter acts only on key presses sent to
 * the current square and passes every other event through.
 */
#include "client/gridkeys.h"

#include "client/picturewidgets.h"

#include <QKeyEvent>
#include <algorithm>

namespace quintara::client {

GridKeys::GridKeys(const std::array<PictureBox*, std::size_t{kGridSize} * kGridSize>& squares,
                   QObject* parent)
    : QObject(parent), squares_(squares)
{
    // Each entry is dereferenced here, so none of the squares may be null.
    for (PictureBox* square : squares_) {
        square->setPressable(true);
        square->setFocusPolicy(Qt::NoFocus);
        square->installEventFilter(this);
    }
    // Tab reaches the grid through this square only; a click never takes the focus, so typing
    // in the chat goes on while the mouse plays.
    current()->setFocusPolicy(Qt::TabFocus);
}

void GridKeys::moveTo(int row, int column)
{
    // A move past the edge is clamped. Left at column 1 asks for column 0, which clamps back to 1;
    // that matches the current square, so the method returns without touching the focus.
    row = std::clamp(row, 1, kGridSize);
    column = std::clamp(column, 1, kGridSize);
    if (row == row_ && column == column_)
        return;
    PictureBox* before = current();
    // The focus is checked before the move, so it follows only when the grid already held it. A
    // move made while the user is typing elsewhere leaves the focus where it is.
    const bool focused = before->hasFocus();
    row_ = row;
    column_ = column;
    current()->setFocusPolicy(Qt::TabFocus);
    if (focused)
        current()->setFocus(Qt::OtherFocusReason);
    // The old square loses its Tab stop only after the new one has it, so the grid keeps exactly
    // one stop.
    before->setFocusPolicy(Qt::NoFocus);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || watched != current())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Combinations with Control, Alt or Meta are not consumed. They go on to the square and its
    // parents.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
        moveTo(row_, column_ - 1);
        return true;
    case Qt::Key_Right:
        moveTo(row_, column_ + 1);
        return true;
    case Qt::Key_Up:
        moveTo(row_ - 1, column_);
        return true;
    case Qt::Key_Down:
        moveTo(row_ + 1, column_);
        return true;
    case Qt::Key_Home:
        moveTo(row_, 1);
        return true;
    case Qt::Key_End:
        moveTo(row_, kGridSize);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false; // the square presses itself
    default:
        // Keys that have no printable text, such as Escape or Tab, pass through. A printable key
        // is handed on through typed and then consumed here.
        if (key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        emit typed(static_cast<QKeyEvent*>(event));
        return true;
    }
}

} // namespace quintara::client
