/*
 * Builds and drives the seat area of the panel: for each player seat a name label, a game total, a
 * last-round bonus and a watching marker, plus a winner panel. Host messages come in through
 * onPlayerInfo, onPlayerLeft, onPlayerAway, onPlayerBack and onRightsHolder; each one updates the
 * SeatModel and the status line, and the model's seatChanged signal redraws a name label through
 * showSeat. After a reconnection, startRecount and finishRecount bracket the table's new
 * announcement of every seat, so that only real changes are announced. The game totals are kept
 * only as label text, and total() reads them back from there.
 */
#include "client/seatsview.h"

#include "assets/badges.h"
#include "assets/palette.h"
#include "client/labels.h"
#include "client/picturewidgets.h"
#include "net/hostmessages.h"
#include "net/plaintext.h"
#include "talk/spylistwindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SeatsView)
};

} // namespace

namespace {

// The top of each seat's row in design coordinates, seat 1 first; the name, score, bonus and eyes
// of a seat share it.
constexpr int kNameTops[SeatsView::kSeats] = {59, 82, 106, 129, 153, 176};

} // namespace

SeatsView::SeatsView(ClientContext& context, QWidget* panel)
    : QObject(panel), context_(context), model_(new SeatModel(context.state, this))
{
    auto* heading = new PictureBox(panel);
    heading->setObjectName(QStringLiteral("image_players"));
    heading->setGeometry(QRect(QPoint(587, 34), assets::kPlayersHeadingSize));
    heading->setSource(assets::playersHeading);
    heading->setAccessibleName(Text::tr("The players"));

    const QColor nameColour = assets::palette::color(assets::palette::kFeltText);
    const QColor bonusColour = assets::palette::color(assets::palette::kHighlightText);
    for (int n = 1; n <= kSeats; ++n) {
        const int top = kNameTops[n - 1];
        Seat& s = seat(n);
        s.name = plainLabel(panel, QStringLiteral("label_playername%1").arg(n),
                            QRect(605, top, 86, 16), 12, nameColour);
        // The model is new and empty here, so a player seat starts with the waiting text and any
        // other seat with nothing.
        s.name->setText(model_->shownName(n));
        s.name->setAccessibleDescription(Text::tr("Player in seat %1").arg(n));
        s.name->setProperty("tag", n);
        if (n == net::kComputerSeat)
            s.name->setToolTip(SeatModel::kComputerName);
        s.score = plainLabel(panel, QStringLiteral("label_score%1").arg(n), QRect(693, top, 36, 16),
                             12, nameColour, Qt::AlignRight | Qt::AlignVCenter);
        s.score->setText(QStringLiteral("0"));
        s.score->setAccessibleDescription(Text::tr("Game total of seat %1").arg(n));
        s.bonus = plainLabel(panel, QStringLiteral("label_bonus%1").arg(n), QRect(733, top, 38, 16),
                             12, bonusColour, Qt::AlignLeft | Qt::AlignVCenter);
        s.bonus->setAccessibleDescription(Text::tr("Points of seat %1 in the last round").arg(n));
        s.eyes = new PictureBox(panel);
        s.eyes->setObjectName(QStringLiteral("image_eyes%1").arg(n));
        s.eyes->setGeometry(QRect(QPoint(587, top + 2), assets::kEyesSize));
        s.eyes->setSource(assets::eyes);
        s.eyes->setAccessibleName(Text::tr("Just watching"));
        s.eyes->setToolTip(Text::tr("Just watching: the computer plays this seat"));
        // The eyes stay hidden until setWatching shows them.
        s.eyes->hide();
    }

    winnerPanel_ = new QFrame(panel);
    winnerPanel_->setObjectName(QStringLiteral("panel_winner"));
    winnerPanel_->setGeometry(24, 218, 342, 76);
    winnerPanel_->setStyleSheet(
        QStringLiteral("#panel_winner { background: rgba(12, 40, 24, 215); border: 2px solid %1;"
                       " border-radius: 10px; }")
            .arg(assets::palette::color(assets::palette::kGold).name()));
    // The shadow is made first and one pixel lower right, so the text made after it lies on top.
    winnerShadow_ = plainLabel(winnerPanel_, QStringLiteral("label_winner2"), QRect(7, 5, 330, 66),
                               22, QColor(90, 90, 90), Qt::AlignCenter);
    winnerText_ =
        plainLabel(winnerPanel_, QStringLiteral("label_winner1"), QRect(6, 6, 330, 66), 22,
                   assets::palette::color(assets::palette::kScoreText), Qt::AlignCenter);
    winnerText_->setWordWrap(true);
    winnerShadow_->setWordWrap(true);
    winnerPanel_->hide();
    // From here on, every change to a player seat in the model redraws that seat's name label.
    connect(model_, &SeatModel::seatChanged, this, &SeatsView::showSeat);
}

void SeatsView::showSeat(int n)
{
    if (n < 1 || n > kSeats)
        return;
    QString text = model_->shownName(n);
    // Both notes are kept as strings so that the tooltip this method set earlier can be recognised
    // and removed.
    const QString awayNote = Text::tr("Lost the connection; the table keeps the seat for a while.");
    const QString rightsNote =
        Text::tr("Holds the hosting rights: starts games and removes players.");
    QString about;
    if (model_->away(n)) {
        //: After the name of a player whose connection was lost
        text = Text::tr("%1 (away)").arg(text);
        about = awayNote;
    }
    // The rights note replaces the away note when both apply, and only a player's seat can show
    // it.
    if (model_->rightsSeat() == n && model_->occupant(n) == SeatModel::Occupant::Player)
        about = rightsNote;
    QLabel* label = seat(n).name;
    label->setText(text);
    // Other tooltips are left alone; the computer seat keeps its name tooltip because it matches
    // neither note.
    if (!about.isEmpty())
        label->setToolTip(about);
    else if (label->toolTip() == awayNote || label->toolTip() == rightsNote)
        label->setToolTip(QString());
    const QString description = Text::tr("Player in seat %1").arg(n);
    label->setAccessibleDescription(about.isEmpty() ? description
                                                    : Text::tr("%1. %2").arg(description, about));
}

void SeatsView::onPlayerInfo(const QByteArray& data)
{
    const auto info = net::readSeatName(data);
    if (!info)
        return;
    const bool mine = info->seat == context_.state.ownSeat;
    // During a recount each seat the table names is marked as announced, and someone already known
    // in that seat is passed over in silence, unless it is this window's own seat.
    if (recounting_ && info->seat >= 1 && info->seat <= net::kSeatCount) {
        announced_[static_cast<unsigned>(info->seat)] = true;
        // Still there since before the window was away: nothing to say.
        const bool known = model_->isPlayerSeat(info->seat)
                               ? model_->knownName(info->seat) == info->name
                               : model_->spectator(info->seat) == info->name;
        if (known && !mine)
            return;
    }
    // Somebody taking back a kept seat is announced as back, not as new; so is this window's
    // own spectator seat.
    const bool player = model_->isPlayerSeat(info->seat);
    const bool sameName = player ? model_->knownName(info->seat) == info->name
                                 : model_->spectator(info->seat) == info->name;
    // Someone taking back a seat that was kept, or this window's own seat under the same name,
    // gets no announcement; for the own seat the settings are still reloaded.
    if (sameName && (mine || (player && model_->away(info->seat)))) {
        if (mine)
            context_.settings().loadSettings();
        return;
    }
    if (mine) {
        context_.statusLine(Text::tr("You are Connected."));
        context_.settings().loadSettings();
    } else {
        context_.statusLine(Text::tr("%1 is Connected.").arg(net::isolated(info->name)));
    }
    model_->arrive(info->seat, info->name);
    if (model_->isPlayerSeat(info->seat)) {
        // Totals belong to people: whoever comes in starts from 0, as the table counts it.
        seat(info->seat).name->show();
        // Whoever takes a player seat starts again from a total of 0 with no bonus.
        seat(info->seat).score->setText(QStringLiteral("0"));
        seat(info->seat).bonus->clear();
        seat(info->seat).score->show();
    } else {
        // The spectator entry uses the "seat: name" form that seatLeft and clearTable must repeat
        // to remove it.
        if (spies_)
            spies_->addSpectator(QStringLiteral("%1: %2").arg(info->seat).arg(info->name));
        context_.statusLine(mine ? Text::tr("You are spying.")
                                 : Text::tr("%1 is spying.").arg(net::isolated(info->name)));
    }
    // At a solo table nobody but the player ever arrives, as it opens: a sound there would be
    // the first of every start and load the sound part before anything is played.
    if (!context_.state.solo)
        context_.playSound(QStringLiteral("entered"));
}

void SeatsView::onPlayerLeft(const QByteArray& data)
{
    const auto info = net::readSeatName(data);
    if (info)
        seatLeft(info->seat, info->name, false);
}

void SeatsView::startRecount()
{
    // Both sets of flags start cleared; onPlayerInfo and onPlayerAway fill them while the table
    // names its seats.
    recounting_ = true;
    announced_.fill(false);
    stillAway_.fill(false);
}

void SeatsView::finishRecount()
{
    if (!recounting_)
        return;
    recounting_ = false;
    // Seats named during the recount are kept, and any of them no longer listed as away is marked
    // back. A seat the table did not name, and that still has a name here, is treated as gone.
    for (int n = 1; n <= net::kSeatCount; ++n) {
        if (n == context_.state.ownSeat)
            continue;
        if (announced_[static_cast<unsigned>(n)]) {
            // Away when this window went, and back meanwhile: the table names every seat that
            // is away right now.
            if (model_->isPlayerSeat(n) && model_->away(n) &&
                !stillAway_[static_cast<unsigned>(n)]) {
                model_->setAway(n, false);
                context_.statusLine(Text::tr("%1 is back.").arg(model_->knownName(n)));
            }
            continue;
        }
        const bool player =
            model_->isPlayerSeat(n) && model_->occupant(n) == SeatModel::Occupant::Player;
        const QString name = player ? model_->knownName(n) : model_->spectator(n);
        if (name.isEmpty())
            continue;
        // The seat this window had before, at a table that did not keep it, is let go quietly.
        seatLeft(n, name, player && name == context_.state.playerName);
    }
}

void SeatsView::seatLeft(int n, const QString& name, bool quietly)
{
    const bool seated = model_->isPlayerSeat(n);
    const QString gone = model_->leave(n, name);
    if (seated) {
        if (!gone.isEmpty() && !quietly)
            context_.statusLine(Text::tr("%1 disconnected.").arg(net::isolated(gone)));
        // The eyes are hidden and the total is reset whether or not anyone was actually there.
        seat(n).eyes->hide();
        // The total leaves with its player; the next one in the seat starts from 0.
        seat(n).score->setText(QStringLiteral("0"));
        seat(n).bonus->clear();
        return;
    }
    if (spies_)
        spies_->removeSpectator(QStringLiteral("%1: %2").arg(n).arg(name));
    if (!gone.isEmpty() && !quietly)
        context_.statusLine(Text::tr("%1 has left.").arg(net::isolated(gone)));
}

void SeatsView::onPlayerAway(const QByteArray& data)
{
    const auto away = net::readPlayerAway(data);
    // A still-away flag is noted before the checks below, so it counts even for seats ignored
    // here.
    if (away && recounting_ && net::isSeat(away->seat))
        stillAway_[static_cast<unsigned>(away->seat)] = true;
    // Nothing is said for the own seat, for a seat not held by a player, or for one already away.
    if (!away || away->seat == context_.state.ownSeat ||
        model_->occupant(away->seat) != SeatModel::Occupant::Player || model_->away(away->seat))
        return;
    model_->setAway(away->seat, true);
    // Whole minutes by integer division: 150 seconds gives 2 and shows "2 minutes", while 90
    // seconds gives 1 and shows "90 seconds".
    const int minutes = away->seconds / 60;
    context_.statusLine(minutes >= 2
                            ? Text::tr("%1 lost the connection; the table keeps the seat for %2 "
                                       "minutes.")
                                  .arg(net::isolated(model_->knownName(away->seat)))
                                  .arg(minutes)
                            : Text::tr("%1 lost the connection; the table keeps the seat for %2 "
                                       "seconds.")
                                  .arg(net::isolated(model_->knownName(away->seat)))
                                  .arg(away->seconds));
}

void SeatsView::onPlayerBack(const net::SeatName& back)
{
    if (!model_->isPlayerSeat(back.seat))
        return;
    // Read before setAway clears it, so only a seat that really was away is announced as back.
    const bool wasAway = model_->away(back.seat);
    // The name is stored again and the seat emits, even when it was not away.
    model_->arrive(back.seat, back.name);
    model_->setAway(back.seat, false);
    if (back.seat != context_.state.ownSeat && wasAway)
        context_.statusLine(Text::tr("%1 is back.").arg(net::isolated(back.name)));
}

void SeatsView::onRightsHolder(const net::SeatName& holder)
{
    // A repeated message for the seat that already holds the rights changes nothing and is not
    // announced.
    if (!net::isSeat(holder.seat) || model_->rightsSeat() == holder.seat)
        return;
    model_->setRightsSeat(holder.seat);
    if (holder.seat == context_.state.ownSeat)
        context_.statusLine(
            Text::tr("You hold the hosting rights: you may start the game and remove players."));
    else
        context_.statusLine(
            Text::tr("%1 holds the hosting rights: starts the game and may remove players.")
                .arg(net::isolated(holder.name)));
}

void SeatsView::setScore(int n, int total)
{
    if (n >= 1 && n <= kSeats)
        seat(n).score->setText(QString::number(total));
}

int SeatsView::total(int n) const
{
    // The total comes back from the label text; text that is not a number reads as 0.
    return n >= 1 && n <= kSeats ? seat(n).score->text().toInt() : 0;
}

void SeatsView::setBonus(int n, int points)
{
    // Only positive points are shown; otherwise the label keeps what it had, and clearBonuses
    // empties all of them.
    if (n >= 1 && n <= kSeats && points > 0)
        seat(n).bonus->setText(QStringLiteral("+%1").arg(points));
}

void SeatsView::clearBonuses()
{
    for (Seat& s : seats_)
        s.bonus->clear();
}

void SeatsView::resetScores()
{
    for (Seat& s : seats_) {
        s.score->setText(QStringLiteral("0"));
        s.bonus->clear();
    }
}

void SeatsView::clearTable()
{
    recounting_ = false;
    // Each spectator that was there is removed from the spy list in the same "seat: name" form it
    // was added in.
    for (const auto& [number, name] : model_->clear())
        if (spies_)
            spies_->removeSpectator(QStringLiteral("%1: %2").arg(number).arg(name));
    resetScores();
    hideAllEyes();
    hideWinner();
}

void SeatsView::hideAllEyes()
{
    for (Seat& s : seats_)
        s.eyes->hide();
}

void SeatsView::setWatching(int n, bool watching)
{
    if (n >= 1 && n <= kSeats)
        seat(n).eyes->setVisible(watching);
}

QLabel* SeatsView::nameLabel(int n) const
{
    return n >= 1 && n <= kSeats ? seat(n).name : nullptr;
}

void SeatsView::showWinner(const QString& text)
{
    winnerText_->setText(text);
    // The shadow copies the text the label actually holds.
    winnerShadow_->setText(winnerText_->text());
    winnerPanel_->show();
    // Raising it puts the panel above any sibling pieces made after it.
    winnerPanel_->raise();
}

void SeatsView::hideWinner()
{
    winnerPanel_->hide();
}

} // namespace quintara::client
