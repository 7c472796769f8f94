#pragma once

#include "client/clientcontext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace quintara::client {

// Who sits where at the table as this window knows it: each player seat empty, taken by a
// player, or played by the computer, and the spectators beyond the player seats. The views show
// it; every decision about a seat (who to announce, who won) is made on this data, never on the
// text a label happens to show, so a player may be called "Klot" or "<Waiting>" without being
// mistaken for the computer or for an empty seat.
class SeatModel : public QObject
{
    Q_OBJECT

public:
    enum class Occupant { Empty, Player, Computer };

    static constexpr int kSeats = net::kPlayerSeats;
    static const QString kWaiting;      // what an empty seat shows
    static const QString kComputerName; // the computer player that takes an empty seat 2

    explicit SeatModel(const ClientState& state, QObject* parent = nullptr);

    // A seat's or spectator's login (seat 1..9).
    void arrive(int seat, const QString& name);
    // A departure. Returns the name to announce as gone: a seated player's name, or a known
    // spectator's; empty when the seat was empty or the computer's, or the spectator unknown.
    // Seat 2 falls to the computer, other player seats become empty.
    QString leave(int seat, const QString& name);
    // An empty seat 2 is played by the computer for the whole game (and shown as the computer's
    // from this window's own arrival on).
    void gameStarted();
    // The player of seat 1..6 lost the connection and the table keeps the seat (away), or is
    // back.
    void setAway(int seat, bool away);
    bool away(int seat) const;
    // The seat that holds the hosting rights (starts games, removes players); 0 when unknown.
    void setRightsSeat(int seat);
    int rightsSeat() const { return rightsSeat_; }
    // The window has left its table: every seat empty, no spectators. Returns the spectators
    // that were there, by seat.
    std::map<int, QString> clear();

    bool isPlayerSeat(int seat) const
    {
        return seat >= 1 && seat <= state_.playerSeats && seat <= kSeats;
    }
    Occupant occupant(int seat) const;
    // The name shown for player seat 1..6: the player's, "Klot" or "<Waiting>"; empty for any
    // other seat.
    QString shownName(int seat) const;
    // The name the host gave the player or spectator in the seat; empty for an empty seat or
    // the computer's.
    QString knownName(int seat) const;
    // The spectator in seat 7..9; empty when there is none.
    QString spectator(int seat) const;
    // This window's player won: it holds a player seat, and the winner's name is the one the
    // host gave that seat.
    bool winnerIsLocal(const QString& winner) const;
    // The names of the other occupied player seats, the computer's included.
    QStringList seatedOthers() const;

signals:
    // A player seat's occupant or name changed.
    void seatChanged(int seat);

private:
    void seatComputer();

    struct Seat
    {
        Occupant occupant = Occupant::Empty;
        QString name;
        bool away = false;
    };
    const ClientState& state_;
    std::array<Seat, kSeats + 1> seats_{}; // index 0 unused
    std::map<int, QString> spectators_;
    int rightsSeat_ = 0;
};

} // namespace quintara::client
