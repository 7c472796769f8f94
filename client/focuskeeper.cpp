/*
 * Moves keyboard focus between the board's grid keys and the chat entry, and forwards keys typed
 * on the grid into the chat.
 */
#include "client/focuskeeper.h"

#include "client/boardview.h"
#include "client/gridkeys.h"
#include "client/picturewidgets.h"
#include "talk/chatentry.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quintara::client {

FocusKeeper::FocusKeeper(BoardView& board, QObject* parent) : QObject(parent), board_(board)
{
    connect(&board.keys(), &GridKeys::typed, this, &FocusKeeper::typeInChat);
}

void FocusKeeper::setChatEntry(talk::ChatEntry* entry)
{
    entry_ = entry;
}

void FocusKeeper::focusGrid()
{
    GridKeys& keys = board_.keys();
    const Grid& grid = board_.state().board;
    // When the remembered square holds a card, the grid is scanned row by row from (1,1) for the
    // first empty one; on a full grid the focus stays on the remembered square.
    if (grid.at(keys.row(), keys.column()) != 0) {
        bool moved = false;
        for (int r = 1; r <= kGridSize && !moved; ++r) {
            for (int c = 1; c <= kGridSize && !moved; ++c) {
                if (grid.at(r, c) == 0) {
                    keys.moveTo(r, c);
                    moved = true;
                }
            }
        }
    }
    keys.current()->setFocus(Qt::OtherFocusReason);
}

void FocusKeeper::focusChat()
{
    if (entry_)
        entry_->setFocus(Qt::OtherFocusReason);
}

void FocusKeeper::bringToPlay()
{
    if (!typing())
        focusGrid();
}

bool FocusKeeper::typing() const
{
    // An entry that is empty or shows only its prompt does not count as typing, so play may take
    // the focus from it.
    return entry_ && entry_->hasFocus() && !entry_->text().isEmpty() &&
           entry_->text() != talk::ChatEntry::kPrompt;
}

void FocusKeeper::typeInChat(QKeyEvent* event)
{
    if (!entry_)
        return;
    entry_->setFocus(Qt::OtherFocusReason);
    // The entry is focused first and then gets a fresh copy of the key, so the letter lands in it
    // as if typed there.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(),
                   event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(entry_, &copy);
}

} // namespace quintara::client
