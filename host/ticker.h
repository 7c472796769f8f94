#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace quintara::host {

// A repeating tick the round flow runs on: the round clock's seconds and the computer player's
// moves. A table runs on timers; a test may hand in tickers it fires itself, so that a whole
// game keeps its order however busy the machine is.
class Ticker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Ticks every `interval` from now on; a running ticker starts over.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The interval of the last start.
    virtual std::chrono::milliseconds interval() const = 0;

signals:
    void ticked();
};

// Makes one ticker owned by `parent`.
using TickerFactory = std::function<Ticker*(QObject* parent)>;

// A ticker from `tickers`, or a timer's when it is unset.
Ticker* makeTicker(const TickerFactory& tickers, QObject* parent);

// The ticker of a real table, on a precise timer: scaled-down clocks in tests and tools tick
// every few milliseconds, and coarse timers would drift.
class TimerTicker : public Ticker
{
    Q_OBJECT

public:
    explicit TimerTicker(QObject* parent = nullptr);

    void start(std::chrono::milliseconds interval) override;
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    std::chrono::milliseconds interval() const override { return timer_.intervalAsDuration(); }

private:
    QTimer timer_;
};

} // namespace quintara::host
