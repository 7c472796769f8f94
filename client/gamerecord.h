#pragma once

#include <QList>
#include <QString>
#include <array>
#include <map>
#include <optional>

namespace quintara::client {

// One game as the host announced it round by round: every seat's points in each round and its
// total, and who sat there. No widgets: the game-over summary shows what this keeps.
class GameRecord
{
public:
    static constexpr int kSeats = 6;

    struct Standing
    {
        int seat = 0;
        QString name;
        // Points of rounds 1..roundCount(); nullopt for a round this window did not see (it
        // joined later).
        QList<std::optional<int>> rounds;
        int total = 0;
        // 1 for the leader; seats with equal totals share a place (1, 1, 3).
        int place = 0;
    };

    // A new game: everything recorded so far is forgotten.
    void start();
    // A seat at the table when the game starts: listed even if it never scores.
    void addSeat(int seat, const QString& name);
    // The round being played now, as the host numbered it (1 and up).
    void setRound(int round) { round_ = round; }
    // A round's result for one seat, with the name shown for that seat at the time. A seat that
    // is empty (no player, no computer) is recorded only if it has points.
    void addResult(int seat, const QString& name, bool occupied, int points, int total);
    // A total known without its rounds (a player who joins a running game).
    void setTotal(int seat, const QString& name, bool occupied, int total);

    // The last round with any result, 0 before the first.
    int roundCount() const;
    // Every recorded seat, best total first; equal totals in seat order.
    QList<Standing> standings() const;

private:
    struct Seat
    {
        QString name;
        std::map<int, int> points; // by round
        int total = 0;
        bool recorded = false;
    };
    std::array<Seat, kSeats + 1> seats_{}; // index 0 unused
    int round_ = 0;
};

} // namespace quintara::client
