/*
 * Keeps one game's per-seat names, points by round and totals in a seven-slot array indexed by
 * seat number 1..6, and turns them into ranked standings. start() clears everything, setRound()
 * picks the round that addResult files points under, and standings() derives its round count from
 * the highest round recorded for any seat.
 */
#include "client/gamerecord.h"

#include <algorithm>

namespace quintara::client {

void GameRecord::start()
{
    seats_ = {};
    round_ = 0;
}

void GameRecord::addSeat(int seat, const QString& name)
{
    if (seat < 1 || seat > kSeats)
        return;
    Seat& s = seats_[static_cast<unsigned>(seat)];
    s.name = name;
    s.recorded = true;
}

void GameRecord::addResult(int seat, const QString& name, bool occupied, int points, int total)
{
    // An empty seat with no points and no total is ignored: occupied false with points 0 and total
    // 0 is skipped, but occupied false with points 3 is kept.
    if (seat < 1 || seat > kSeats || (!occupied && points == 0 && total == 0))
        return;
    Seat& s = seats_[static_cast<unsigned>(seat)];
    // An empty seat keeps the name it had earlier; it takes the name passed in only if it has none
    // yet.
    if (occupied || s.name.isEmpty())
        s.name = name;
    // Before any setRound (round 0) only the total is kept.
    if (round_ >= 1)
        s.points[round_] = points;
    s.total = total;
    s.recorded = true;
}

void GameRecord::setTotal(int seat, const QString& name, bool occupied, int total)
{
    if (seat < 1 || seat > kSeats || (!occupied && total == 0))
        return;
    Seat& s = seats_[static_cast<unsigned>(seat)];
    if (occupied || s.name.isEmpty())
        s.name = name;
    s.total = total;
    s.recorded = true;
}

int GameRecord::roundCount() const
{
    int last = 0;
    for (const Seat& s : seats_)
        if (!s.points.empty())
            last = std::max(last, s.points.rbegin()->first);
    return last;
}

QList<GameRecord::Standing> GameRecord::standings() const
{
    const int rounds = roundCount();
    QList<Standing> list;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const Seat& s = seats_[static_cast<unsigned>(seat)];
        if (!s.recorded)
            continue;
        Standing row;
        row.seat = seat;
        row.name = s.name;
        row.total = s.total;
        for (int round = 1; round <= rounds; ++round) {
            const auto it = s.points.find(round);
            row.rounds.append(it == s.points.end() ? std::nullopt : std::optional<int>(it->second));
        }
        list.append(row);
    }
    // stable_sort keeps equal totals in seat order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Standing& a, const Standing& b) { return a.total > b.total; });
    for (int i = 0; i < list.size(); ++i)
        list[i].place = i > 0 && list[i].total == list[i - 1].total ? list[i - 1].place : i + 1;
    return list;
}

} // namespace quintara::client
