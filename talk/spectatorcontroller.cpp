#include "talk/spectatorcontroller.h"

#include "net/clientmessages.h"
#include "talk/chatsink.h"
#include "talk/spylistwindow.h"
#include "talk/tablelink.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SpectatorController)
};

} // namespace

SpectatorController::SpectatorController(TableLink& link, ChatSink& lines, QWidget* panel)
    : QObject(panel), link_(link), lines_(lines), menu_(new QMenu(panel))
{
    menu_->setObjectName(QStringLiteral("popup_kick"));
    remove_ =
        menu_->addAction(Text::tr("Remove From Game"), this, &SpectatorController::removeMenuSeat);
    remove_->setObjectName(QStringLiteral("RemoveFromGame1"));
    set_ =
        menu_->addAction(Text::tr("Set to Just Watch"), this, &SpectatorController::watchMenuSeat);
    set_->setObjectName(QStringLiteral("SettoJustWatch1"));
    unset_ =
        menu_->addAction(Text::tr("Unset Just Watch"), this, &SpectatorController::unwatchMenuSeat);
    unset_->setObjectName(QStringLiteral("UnsetJustWatch1"));
}

void SpectatorController::addNameLabel(QLabel* label)
{
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint& at) {
        showSeatMenu(label);
        menu_->popup(label->mapToGlobal(at));
    });
}

void SpectatorController::setJustWatchItem(QAction* item)
{
    justWatch_ = item;
    // The click itself leaves the tick alone; toggleJustWatch reads the tick as it was.
    connect(item, &QAction::triggered, this, [this](bool checked) {
        justWatch_->setChecked(!checked);
        toggleJustWatch();
    });
}

void SpectatorController::setSpyList(SpyListWindow* spyListWindow)
{
    connect(spyListWindow, &SpyListWindow::kickRequested, this,
            &SpectatorController::requestRemoval);
}

void SpectatorController::showSeatMenu(QLabel* label)
{
    const bool host = link_.isHost();
    remove_->setEnabled(host && label->text() != QStringLiteral("<Waiting>"));
    set_->setEnabled(host);
    unset_->setEnabled(host);
    menuSeat_ = label->property("tag").toInt();
}

void SpectatorController::removeMenuSeat()
{
    requestRemoval(menuSeat_);
}

void SpectatorController::watchMenuSeat()
{
    requestJustWatch(true);
}

void SpectatorController::unwatchMenuSeat()
{
    requestJustWatch(false);
}

void SpectatorController::requestJustWatch(bool watching)
{
    if (link_.loggedIn() && menuSeat_ >= 1 && menuSeat_ <= link_.playerSeats())
        link_.send(net::writeJustWatch({menuSeat_, watching}));
}

void SpectatorController::toggleJustWatch()
{
    const int me = link_.ownSeat();
    if (!link_.loggedIn() || me < 1 || me > link_.playerSeats())
        return;
    const bool ticked = justWatch_ && justWatch_->isChecked();
    link_.send(net::writeJustWatch({me, !ticked}));
}

void SpectatorController::requestRemoval(int seat)
{
    if (link_.isHost() && link_.loggedIn())
        link_.send(net::writeKickHim({link_.ownSeat(), seat}));
}

void SpectatorController::onJustWatching(const net::JustWatching& announced)
{
    if (announced.seat < 1 || announced.seat > link_.playerSeats())
        return;
    const int seat = announced.seat;
    if (seat == link_.ownSeat() && justWatch_)
        justWatch_->setChecked(announced.watching);
    lines_.addStatusLine(
        (announced.watching ? Text::tr("%1 is just watching") : Text::tr("%1 is now playing again"))
            .arg(link_.seatName(seat)),
        statusColour());
}

void SpectatorController::gameStarted()
{
    if (justWatch_)
        justWatch_->setChecked(false);
}

} // namespace quintara::talk
