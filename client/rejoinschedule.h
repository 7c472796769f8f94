#pragma once

#include <chrono>
#include <optional>

namespace quintara::client {

// The pauses between attempts to get back to a table after the connection dropped: short at
// first, when a hiccup of the network is the likely cause, then every ten seconds until the
// table no longer keeps the seat. The last pause is cut so the last attempt falls on the end
// of the keep time, not after it.
class RejoinSchedule
{
public:
    // How long a table keeps a seat whose player dropped out; tables may keep it longer.
    static constexpr std::chrono::milliseconds kKeepTime{120000};
    static constexpr std::chrono::milliseconds kLongestPause{10000};

    explicit RejoinSchedule(std::chrono::milliseconds keepTime = kKeepTime) : keepTime_(keepTime) {}

    // The pause before the next attempt; nullopt once the pauses so far add up to the keep
    // time.
    std::optional<std::chrono::milliseconds> nextPause();
    // Starts over: the next pause is the shortest again.
    void reset();
    // Attempts scheduled since the last reset.
    int attempts() const { return attempts_; }

private:
    std::chrono::milliseconds keepTime_;
    std::chrono::milliseconds waited_{0};
    int attempts_ = 0;
};

} // namespace quintara::client
