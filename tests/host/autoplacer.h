#pragma once

#include "testclient.h"

#include <array>

namespace quintara::test {

// Plays a test client's grid as fast as the host answers: each card goes on the first empty
// square in row order, and the replacement is made with the card given (the 26th unless told
// otherwise), on the first filled square.
class AutoPlacer
{
public:
    explicit AutoPlacer(TestClient& client, int replaceWithCard = 26);

    // Stop after this many placements in the current round (a player who walks away).
    void stopAfter(int placements) { stopAfter_ = placements; }
    int placedThisRound() const { return placed_; }

    // Acts on a message as if it had just arrived (for one taken before the placer existed).
    void onMessage(const QByteArray& message);

private:
    void placeNext();

    TestClient& client_;
    int replaceWith_;
    int stopAfter_ = 26;
    int placed_ = 0;
    bool replacementDue_ = true;
    bool active_ = false;
    std::array<bool, 25> filled_{};
};

} // namespace quintara::test
