#pragma once

#include <QtGlobal>
#include <array>
#include <chrono>
#include <functional>

namespace quintara::host {

// How much table talk (chat, actions, chatter sounds) one seat may have relayed to everybody.
// A person typing fast, pressing a phrase button every couple of seconds or clicking twenty
// chatter sounds in a row stays well inside; a script does not.
struct RelayLimits
{
    double messagesPerSecond = 5;
    double messageBurst = 20;
    double bytesPerSecond = 8 * 1024;
    double byteBurst = 16 * 1024;
    // The seat hears that it is being held back at most this often.
    std::chrono::milliseconds noticeEvery{10'000};
    // Held back without a pause for this long, a seat is taken off the table.
    std::chrono::milliseconds floodCutOff{30'000};
    // This long without anything held back ends a flood.
    std::chrono::milliseconds floodPause{4'000};

    // No limit at all (tests that pour chat through the host to load it).
    static RelayLimits unlimited();
};

// A token bucket per seat, by messages and by bytes. What does not fit is dropped, never
// queued: a late chat line is worth nothing, and queueing would only move the flood.
//
// The byte bucket may go into debt by one message, so a single long line (a paste) still gets
// through once; the seat then waits until the debt is paid off. The long-run rate stays the
// same.
class RelayBudget
{
public:
    // Milliseconds on a steady clock; tests inject their own.
    using Clock = std::function<std::chrono::milliseconds()>;

    enum class Verdict {
        Relay,
        Drop,
        DropAndTell, // dropped; the seat should be told (first time, or after a while)
        CutOff,      // dropped after flooding for too long
    };

    explicit RelayBudget(RelayLimits limits = {}, Clock clock = {});

    // Takes one message of this many bytes from the seat's budget, if it fits.
    Verdict charge(int seat, qsizetype bytes);
    // A new occupant starts with a full budget.
    void forget(int seat);

    const RelayLimits& limits() const { return limits_; }

private:
    struct Bucket
    {
        bool fresh = true;
        double messages = 0;
        double bytes = 0;
        std::chrono::milliseconds refilled{0};
        bool flooding = false;
        std::chrono::milliseconds floodStart{0};
        std::chrono::milliseconds lastDrop{0};
        bool told = false;
        std::chrono::milliseconds lastTold{0};
    };

    void refill(Bucket& b, std::chrono::milliseconds now) const;
    Verdict drop(Bucket& b, std::chrono::milliseconds now) const;

    RelayLimits limits_;
    Clock clock_;
    std::array<Bucket, 10> buckets_{}; // by seat; 0 unused
};

} // namespace quintara::host
