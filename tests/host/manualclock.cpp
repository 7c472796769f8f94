#include "manualclock.h"

#include <algorithm>
#include <optional>

namespace quintara::test {

// A ticker that is due at a moment of its clock's time.
class ManualTicker : public host::Ticker
{
public:
    ManualTicker(const ManualClock& clock, QObject* parent) : host::Ticker(parent), clock_(clock) {}

    void start(std::chrono::milliseconds interval) override
    {
        interval_ = interval;
        due_ = clock_.now() + interval;
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    std::chrono::milliseconds interval() const override { return interval_; }

    std::chrono::milliseconds due() const { return due_; }
    // Fires if running and due by `now`; the next tick falls one interval later.
    void fireIfDue(std::chrono::milliseconds now)
    {
        if (!active_ || due_ > now)
            return;
        due_ += interval_;
        emit ticked();
    }

private:
    const ManualClock& clock_;
    std::chrono::milliseconds interval_{0};
    std::chrono::milliseconds due_{0};
    bool active_ = false;
};

host::TickerFactory ManualClock::tickers()
{
    return [this](QObject* parent) {
        auto* ticker = new ManualTicker(*this, parent);
        tickers_.append(ticker);
        return ticker;
    };
}

bool ManualClock::advance()
{
    tickers_.removeAll(nullptr);
    std::optional<std::chrono::milliseconds> next;
    for (const ManualTicker* t : std::as_const(tickers_))
        if (t->isActive() && (!next || t->due() < *next))
            next = t->due();
    if (!next)
        return false;
    now_ = std::max(now_, *next);
    // A tick may stop, start or delete the others (the round's end stops the computer player).
    const QList<QPointer<ManualTicker>> due = tickers_;
    for (const QPointer<ManualTicker>& t : due)
        if (t)
            t->fireIfDue(now_);
    return true;
}

} // namespace quintara::test
