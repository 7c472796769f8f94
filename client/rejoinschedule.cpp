/*
 * Hands out doubling pauses up to a cap, counting them and their sum until the sum reaches the
 * keep time.
 */
#include "client/rejoinschedule.h"

#include <algorithm>

namespace quintara::client {

using namespace std::chrono_literals;

std::optional<std::chrono::milliseconds> RejoinSchedule::nextPause()
{
    if (waited_ >= keepTime_)
        return std::nullopt;
    // 0.5, 1, 2, 4 and 8 seconds, then the longest pause.
    std::chrono::milliseconds pause = kLongestPause;
    // With 120s kept, attempts 0 to 4 give 15.5s in all. Ten 10s pauses follow, then a last pause
    // of 4.5s.
    if (attempts_ < 5)
        pause = std::min(kLongestPause, 500ms * (1 << attempts_));
    pause = std::min(pause, keepTime_ - waited_);
    waited_ += pause;
    ++attempts_;
    return pause;
}

void RejoinSchedule::reset()
{
    waited_ = 0ms;
    attempts_ = 0;
}

} // namespace quintara::client
