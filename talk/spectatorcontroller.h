#pragma once

#include "net/hostmessages.h"

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace quintara::talk {

class ChatSink;
class TableLink;
class SpyListWindow;

// Removal and just-watch as the player window asks for them: the name labels' menu, the
// Options menu's Just Watch for oneself, the spy list's removal, and the host's just-watch
// announcements in the chat (the client shows the seats' eyes).
class SpectatorController : public QObject
{
    Q_OBJECT

public:
    // Just-watch announcements go to `lines`.
    SpectatorController(TableLink& link, ChatSink& lines, QWidget* panel);

    // A player name label (its "tag" property holds the seat): right-click opens popup_kick.
    void addNameLabel(QLabel* label);
    // Options > Just Watch: its tick follows the host's announcements only.
    void setJustWatchItem(QAction* item);
    void setSpyList(SpyListWindow* spyListWindow);

    void showSeatMenu(QLabel* label);
    void removeMenuSeat();
    void watchMenuSeat();
    void unwatchMenuSeat();
    void toggleJustWatch();
    void requestRemoval(int seat);

    // The host switched a seat's just-watch.
    void onJustWatching(const net::JustWatching& announced);
    // At a game start the host ends every just-watch without a word: the tick goes.
    void gameStarted();

    QMenu& kickMenu() const { return *menu_; }
    int menuSeat() const { return menuSeat_; }

private:
    void requestJustWatch(bool watching);

    TableLink& link_;
    ChatSink& lines_;
    QMenu* menu_;
    QAction* remove_;
    QAction* set_;
    QAction* unset_;
    QPointer<QAction> justWatch_;
    int menuSeat_ = 0;
};

} // namespace quintara::talk
