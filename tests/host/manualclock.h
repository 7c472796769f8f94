#pragma once

#include "host/ticker.h"

#include <QList>
#include <QPointer>
#include <chrono>

namespace quintara::test {

class ManualTicker;

// Time for a host that moves only when the test says so: the host's tickers never fire by
// themselves, only when the test advances the clock, each in turn as it falls due.
class ManualClock
{
public:
    // For HostOptions::tickers. The clock must outlive the host.
    host::TickerFactory tickers();

    std::chrono::milliseconds now() const { return now_; }
    // Moves the clock on to when the next running ticker is due and fires every ticker due then,
    // in the order they were made. False when no ticker runs.
    bool advance();

private:
    std::chrono::milliseconds now_{0};
    QList<QPointer<ManualTicker>> tickers_;
};

} // namespace quintara::test
