/*
 * Keeps this window's view of the table: an array of player seats indexed from 1, a map of
 * spectators by seat number, and the seat holding the hosting rights. arrive, leave, setAway,
 * setRightsSeat and clear change it and emit seatChanged only for player seats; spectators change
 * without a signal. How many seats count as player seats comes from the shared ClientState, so
 * that can change with the state.
 */
#include "client/seatmodel.h"

namespace quintara::client {

const QString SeatModel::kWaiting = QStringLiteral("<Waiting>");
const QString SeatModel::kComputerName = QStringLiteral("Klot");

SeatModel::SeatModel(const ClientState& state, QObject* parent) : QObject(parent), state_(state) {}

void SeatModel::arrive(int seat, const QString& name)
{
    // Seat numbers that pass net::isSeat but are not player seats are stored as spectators.
    if (isPlayerSeat(seat)) {
        seats_[static_cast<unsigned>(seat)] = {Occupant::Player, name};
        emit seatChanged(seat);
    } else if (net::isSeat(seat)) {
        spectators_[seat] = name;
    }
    // A table seats the computer in seat 2 until a player sits there, so it is listed as soon as
    // this window is at the table, not only once a game starts.
    if (seat == state_.ownSeat && net::isSeat(seat))
        seatComputer();
}

QString SeatModel::leave(int seat, const QString& name)
{
    if (isPlayerSeat(seat)) {
        Seat& s = seats_[static_cast<unsigned>(seat)];
        // Only a player's name is returned; an empty seat or the computer's gives an empty string.
        QString gone = s.occupant == Occupant::Player ? s.name : QString();
        // The computer seat falls back to the computer instead of becoming empty.
        s = seat == net::kComputerSeat ? Seat{Occupant::Computer, {}} : Seat{};
        emit seatChanged(seat);
        return gone;
    }
    const auto it = spectators_.find(seat);
    // A departure naming someone other than the current spectator of that seat leaves the
    // spectator in place.
    if (it == spectators_.end() || it->second != name)
        return {};
    spectators_.erase(it);
    return name;
}

void SeatModel::setAway(int seat, bool away)
{
    if (!isPlayerSeat(seat))
        return;
    Seat& s = seats_[static_cast<unsigned>(seat)];
    // No signal is sent when nothing changes, nor for a seat that holds no player.
    if (s.occupant != Occupant::Player || s.away == away)
        return;
    s.away = away;
    emit seatChanged(seat);
}

bool SeatModel::away(int seat) const
{
    return isPlayerSeat(seat) && seats_[static_cast<unsigned>(seat)].away;
}

void SeatModel::setRightsSeat(int seat)
{
    const int before = rightsSeat_;
    rightsSeat_ = seat;
    // Both the old and the new seat emit, so a view can redraw both of them.
    if (before != seat) {
        if (isPlayerSeat(before))
            emit seatChanged(before);
        if (isPlayerSeat(seat))
            emit seatChanged(seat);
    }
}

void SeatModel::gameStarted()
{
    seatComputer();
}

void SeatModel::seatComputer()
{
    Seat& s = seats_[net::kComputerSeat];
    // Only an empty seat is filled, and only while the computer seat counts as a player seat; a
    // player sitting there stays.
    if (isPlayerSeat(net::kComputerSeat) && s.occupant == Occupant::Empty) {
        s.occupant = Occupant::Computer;
        emit seatChanged(net::kComputerSeat);
    }
}

std::map<int, QString> SeatModel::clear()
{
    std::map<int, QString> gone;
    // The swap hands back the spectators and leaves the map empty.
    gone.swap(spectators_);
    rightsSeat_ = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        seats_[static_cast<unsigned>(seat)] = {};
        // Every seat emits, even one that was already empty.
        emit seatChanged(seat);
    }
    return gone;
}

SeatModel::Occupant SeatModel::occupant(int seat) const
{
    return isPlayerSeat(seat) ? seats_[static_cast<unsigned>(seat)].occupant : Occupant::Empty;
}

QString SeatModel::shownName(int seat) const
{
    if (!isPlayerSeat(seat))
        return {};
    const Seat& s = seats_[static_cast<unsigned>(seat)];
    switch (s.occupant) {
    case Occupant::Player:
        return s.name;
    case Occupant::Computer:
        return kComputerName;
    case Occupant::Empty:
        break;
    }
    // An empty seat falls through the switch to the waiting text.
    return kWaiting;
}

QString SeatModel::knownName(int seat) const
{
    if (occupant(seat) == Occupant::Player)
        return seats_[static_cast<unsigned>(seat)].name;
    return spectator(seat);
}

QString SeatModel::spectator(int seat) const
{
    const auto it = spectators_.find(seat);
    return it == spectators_.end() ? QString() : it->second;
}

bool SeatModel::winnerIsLocal(const QString& winner) const
{
    const int me = state_.ownSeat;
    // The winner is compared with the stored name of the own seat, never with a label's text.
    return isPlayerSeat(me) && occupant(me) == Occupant::Player &&
           seats_[static_cast<unsigned>(me)].name == winner;
}

QStringList SeatModel::seatedOthers() const
{
    QStringList names;
    for (int seat = 1; seat <= kSeats; ++seat) {
        if (seat != state_.ownSeat && occupant(seat) != Occupant::Empty)
            names.append(shownName(seat));
    }
    return names;
}

} // namespace quintara::client
