#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;

namespace quintara::talk {
class ChatEntry;
}

namespace quintara::client {

class BoardView;

// Keeps the keyboard where play is. When a game starts for this player, and when a round deals
// its first card, the focus goes to the grid: to the square last used, or the first empty one
// if that is taken. A line half typed in the chat keeps the focus there. Letters typed while
// the grid has the focus go to the chat entry, so typing to the table works from anywhere.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FocusKeeper(BoardView& board, QObject* parent = nullptr);

    void setChatEntry(talk::ChatEntry* entry);

    // The grid takes the focus.
    void focusGrid();
    // The chat entry takes the focus.
    void focusChat();
    // Play begins: the grid, unless the player is typing a line.
    void bringToPlay();

private:
    bool typing() const;
    void typeInChat(QKeyEvent* event);

    BoardView& board_;
    QPointer<talk::ChatEntry> entry_;
};

} // namespace quintara::client
