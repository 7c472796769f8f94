/*
 * Meters each seat with two token buckets, one for messages and one for bytes, refilled from the
 * time elapsed on the clock at every charge. charge refills the seat's bucket and then either
 * spends from it or hands over to drop, which follows a run of drops to choose between a silent
 * drop, a drop with a notice, and a cut-off.
 */
#include "host/relaybudget.h"

#include <algorithm>
#include <limits>

namespace quintara::host {

using std::chrono::milliseconds;

// Infinite rates and bursts keep every bucket full, so charge relays every message from a seat in
// range.
RelayLimits RelayLimits::unlimited()
{
    RelayLimits l;
    l.messagesPerSecond = l.messageBurst = l.bytesPerSecond = l.byteBurst =
        std::numeric_limits<double>::infinity();
    return l;
}

RelayBudget::RelayBudget(RelayLimits limits, Clock clock)
    : limits_(limits), clock_(std::move(clock))
{
    if (!clock_)
        clock_ = [] {
            return std::chrono::duration_cast<milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
}

void RelayBudget::forget(int seat)
{
    if (seat >= 1 && seat < static_cast<int>(buckets_.size()))
        buckets_[static_cast<unsigned>(seat)] = Bucket{};
}

void RelayBudget::refill(Bucket& b, milliseconds now) const
{
    // A bucket is filled at its first charge, not at construction, so it starts with its whole
    // burst.
    if (b.fresh) {
        b.fresh = false;
        b.messages = limits_.messageBurst;
        b.bytes = limits_.byteBurst;
        b.refilled = now;
        return;
    }
    // A clock that steps back must not drain the bucket.
    const double seconds =
        static_cast<double>(std::max<qint64>(0, (now - b.refilled).count())) / 1000.0;
    b.refilled = std::max(b.refilled, now);
    b.messages = std::min(limits_.messageBurst, b.messages + seconds * limits_.messagesPerSecond);
    b.bytes = std::min(limits_.byteBurst, b.bytes + seconds * limits_.bytesPerSecond);
}

RelayBudget::Verdict RelayBudget::charge(int seat, qsizetype bytes)
{
    if (seat < 1 || seat >= static_cast<int>(buckets_.size()))
        return Verdict::Drop;
    Bucket& b = buckets_[static_cast<unsigned>(seat)];
    const milliseconds now = clock_();
    refill(b, now);
    // Only a non-negative byte balance is needed here, not room for this message: with 16384 bytes
    // left, a 20000-byte paste passes and leaves -3616, which takes about 0.44 s to pay off at
    // 8192 per second.
    if (b.messages < 1 || b.bytes < 0)
        return drop(b, now);
    b.messages -= 1;
    b.bytes -= static_cast<double>(bytes);
    return Verdict::Relay;
}

RelayBudget::Verdict RelayBudget::drop(Bucket& b, milliseconds now) const
{
    // A new flood starts when none is running or the last drop was more than floodPause ago. With
    // the defaults, drops 3 s apart keep one flood going, and after 30 s of it CutOff is returned.
    if (!b.flooding || now - b.lastDrop > limits_.floodPause) {
        b.flooding = true;
        b.floodStart = now;
    }
    b.lastDrop = now;
    if (now - b.floodStart >= limits_.floodCutOff)
        return Verdict::CutOff;
    if (b.told && now - b.lastTold < limits_.noticeEvery)
        return Verdict::Drop;
    b.told = true;
    b.lastTold = now;
    return Verdict::DropAndTell;
}

} // namespace quintara::host
