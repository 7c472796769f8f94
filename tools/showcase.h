#pragma once

// A game played out on a window without any host: the host's messages of a solo game are handed
// to the window's dispatcher as if they had arrived, so its look can be captured at any moment.

#include "rules/grid.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <random>
#include <vector>

namespace quintara::client {
class Dispatcher;
}

namespace quintara::tools {

class Showcase
{
public:
    Showcase(client::Dispatcher& dispatcher, unsigned seed = 7);

    // The window takes seat 1 as "You" and a five-round game against Klot starts.
    void seatAndStart();
    // The next round starts and the first `placements` cards are placed.
    void playRound(int round, int placements);
    // The rest of the current round, its results and best grid.
    void finishRound();
    void announceWinner(const QString& name);

    const Grid& grid() const { return grid_; }
    int total() const { return total_; }

private:
    // One framed message, as the host writes it.
    void send(QByteArray message);
    int squareFor(int placement) const;

    client::Dispatcher& dispatcher_;
    std::mt19937 random_;
    std::vector<int> deck_;
    Grid grid_;
    int placed_ = 0;
    int total_ = 0;
    int klotTotal_ = 0;
};

} // namespace quintara::tools
