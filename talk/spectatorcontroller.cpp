#include "talk/spectatorcontroller.h"

#include "talk/tablelink.h"
#include "talk/talkmessages.h"
#include "talk/tspylist.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace quintara::talk {

SpectatorController::SpectatorController(TableLink& link, QWidget* panel)
    : QObject(panel), link_(link), menu_(new QMenu(panel))
{
    menu_->setObjectName(QStringLiteral("popup_kick"));
    remove_ = menu_->addAction(QStringLiteral("Remove From Game"), this,
                               &SpectatorController::RemoveFromGame1Click);
    remove_->setObjectName(QStringLiteral("RemoveFromGame1"));
    set_ = menu_->addAction(QStringLiteral("Set to Just Watch"), this,
                            &SpectatorController::SettoJustWatch1Click);
    set_->setObjectName(QStringLiteral("SettoJustWatch1"));
    unset_ = menu_->addAction(QStringLiteral("Unset Just Watch"), this,
                              &SpectatorController::UnsetJustWatch1Click);
    unset_->setObjectName(QStringLiteral("UnsetJustWatch1"));
}

void SpectatorController::addNameLabel(QLabel* label)
{
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint& at) {
        label_playername1ContextPopup(label);
        menu_->popup(label->mapToGlobal(at));
    });
}

void SpectatorController::setJustWatchItem(QAction* item)
{
    justWatch_ = item;
    // The click itself leaves the tick alone; JustWatch1Click reads the tick as it was.
    connect(item, &QAction::triggered, this, [this](bool checked) {
        justWatch_->setChecked(!checked);
        JustWatch1Click();
    });
}

void SpectatorController::setSpyList(Tspylist* spylist)
{
    connect(spylist, &Tspylist::kickRequested, this, &SpectatorController::kicking);
}

void SpectatorController::label_playername1ContextPopup(QLabel* label)
{
    const bool host = link_.ishost();
    remove_->setEnabled(host && label->text() != QStringLiteral("<Waiting>"));
    set_->setEnabled(host);
    unset_->setEnabled(host);
    menuSeat_ = label->property("tag").toInt();
}

void SpectatorController::RemoveFromGame1Click()
{
    kicking(menuSeat_);
}

void SpectatorController::SettoJustWatch1Click()
{
    requestJustWatch(true);
}

void SpectatorController::UnsetJustWatch1Click()
{
    requestJustWatch(false);
}

void SpectatorController::requestJustWatch(bool watching)
{
    if (link_.loggedIn() && menuSeat_ >= 1 && menuSeat_ <= link_.numseats())
        link_.send(justWatchMessage(menuSeat_, watching));
}

void SpectatorController::JustWatch1Click()
{
    const int me = link_.mynumber();
    if (!link_.loggedIn() || me < 1 || me > link_.numseats())
        return;
    const bool ticked = justWatch_ && justWatch_->isChecked();
    link_.send(justWatchMessage(me, !ticked));
}

void SpectatorController::kicking(int seat)
{
    if (link_.ishost() && link_.loggedIn())
        link_.send(kickMessage(link_.mynumber(), seat));
}

void SpectatorController::justwatching(const QByteArray& data)
{
    const auto announced = readJustWatching(data);
    if (!announced || announced->seat < 1 || announced->seat > link_.numseats())
        return;
    const int seat = announced->seat;
    if (seat == link_.mynumber() && justWatch_)
        justWatch_->setChecked(announced->watching);
    link_.statusLine(link_.seatName(seat) + (announced->watching
                                                 ? QStringLiteral(" is just watching")
                                                 : QStringLiteral(" is now playing again")));
    link_.setWatching(seat, announced->watching);
}

void SpectatorController::gameStarted()
{
    if (justWatch_)
        justWatch_->setChecked(false);
    for (int seat = 1; seat <= link_.numseats(); ++seat)
        link_.setWatching(seat, false);
}

} // namespace quintara::talk
