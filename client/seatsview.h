#pragma once

#include "client/clientcontext.h"
#include "client/seatmodel.h"
#include "net/hostmessages.h"

#include <QObject>
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace quintara::talk {
class SpectatorRoll;
}

namespace quintara::client {

class PictureBox;

// The six seats as the player sees them: names, game totals, last-round points, the
// just-watch eyes, and the winner panel over the grid. Handles the arrival and departure of
// players and spectators.
class SeatsView : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSeats = net::kPlayerSeats;

    SeatsView(ClientContext& context, QWidget* panel);

    void setSpectatorRoll(talk::SpectatorRoll* roll) { spies_ = roll; }

    // CMD_newplayerinfo and CMD_existingplayers.
    void onPlayerInfo(const QByteArray& data);
    // CMD_playerdisconnected.
    void onPlayerLeft(const QByteArray& data);
    // CMD_playeraway, CMD_playerback, CMD_tablehost.
    void onPlayerAway(const QByteArray& data);
    void onPlayerBack(const net::SeatName& back);
    void onRightsHolder(const net::SeatName& holder);

    // Who sits where; the name labels show it.
    SeatModel& model() { return *model_; }
    const SeatModel& model() const { return *model_; }

    void setScore(int seat, int total);
    // The game total shown for player seat 1..6.
    int total(int seat) const;
    void setBonus(int seat, int points); // "+points" when above 0, else unchanged
    void clearBonuses();
    void resetScores(); // totals "0", last-round texts empty

    // The window has left its table: empty seats, no spectators, no eyes, no winner, scores 0.
    void clearTable();

    // Back at the table after a dropped connection, the table names everybody again: those
    // the window already shows are not announced twice, and those it no longer names left
    // while the window was away. The recount ends when the table has named everybody (the
    // seating's secret comes last); without a recount under way, finishing does nothing.
    void startRecount();
    void finishRecount();

    void hideAllEyes();
    // The just-watch eyes beside player seat 1..6.
    void setWatching(int seat, bool watching);
    // The name label of player seat 1..6 (its "tag" holds the seat); null for any other seat.
    QLabel* nameLabel(int seat) const;
    void showWinner(const QString& text);
    void hideWinner();

private:
    struct Seat
    {
        QLabel* name = nullptr;
        QLabel* score = nullptr;
        QLabel* bonus = nullptr;
        PictureBox* eyes = nullptr;
    };
    Seat& seat(int n) { return seats_[static_cast<unsigned>(n - 1)]; }
    const Seat& seat(int n) const { return seats_[static_cast<unsigned>(n - 1)]; }

    void showSeat(int seat);
    // Seat 1..9 is empty now: the name label or the spectator list shows it, and the chat
    // says so unless `quietly`.
    void seatLeft(int seat, const QString& name, bool quietly);

    ClientContext& context_;
    SeatModel* model_;
    talk::SpectatorRoll* spies_ = nullptr;
    std::array<Seat, kSeats> seats_;
    bool recounting_ = false;
    std::array<bool, net::kSeatCount + 1> announced_{}; // by seat, during a recount
    std::array<bool, net::kSeatCount + 1> stillAway_{}; // by seat: told away during a recount
    QFrame* winnerPanel_;
    QLabel* winnerText_;
    QLabel* winnerShadow_;
};

} // namespace quintara::client
