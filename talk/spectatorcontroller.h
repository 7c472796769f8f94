#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace quintara::talk {

class TableLink;
class SpyListWindow;

// Removal and just-watch as the player window asks for them: the name labels' menu, the
// Options menu's Just Watch for oneself, the spy list's removal, and the host's just-watch
// announcements.
class SpectatorController : public QObject
{
    Q_OBJECT

public:
    SpectatorController(TableLink& link, QWidget* panel);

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

    // CMD_justwatching.
    void onJustWatching(const QByteArray& data);
    // At a game start the host ends every just-watch without a word.
    void gameStarted();

    QMenu& kickMenu() const { return *menu_; }
    int menuSeat() const { return menuSeat_; }

private:
    void requestJustWatch(bool watching);

    TableLink& link_;
    QMenu* menu_;
    QAction* remove_;
    QAction* set_;
    QAction* unset_;
    QPointer<QAction> justWatch_;
    int menuSeat_ = 0;
};

} // namespace quintara::talk
