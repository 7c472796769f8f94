/*
 * Turns a precise QTimer's timeouts into ticked, and lets makeTicker choose between that timer
 * ticker and a supplied factory.
 */
#include "host/ticker.h"

namespace quintara::host {

TimerTicker::TimerTicker(QObject* parent) : Ticker(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Ticker::ticked);
}

Ticker* makeTicker(const TickerFactory& tickers, QObject* parent)
{
    // An empty std::function tests false, so a real timer owned by parent is the default.
    return tickers ? tickers(parent) : new TimerTicker(parent);
}

void TimerTicker::start(std::chrono::milliseconds interval)
{
    timer_.start(interval);
}

} // namespace quintara::host
