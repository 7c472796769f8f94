#pragma once

#include <QByteArray>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <utility>

namespace quintara::net {

// Messages wait here between the connection that cut them out and the handler that acts on
// them, and are handed on one per timer tick in arrival order. The timer runs only while
// something waits, so an idle program does not wake up.
template <typename Entry> class ReceiveQueue
{
public:
    using Handler = std::function<void(Entry)>;

    explicit ReceiveQueue(Handler handler,
                          std::chrono::milliseconds interval = std::chrono::milliseconds(0))
        : handler_(std::move(handler))
    {
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] { handleOne(); });
    }

    void push(Entry entry)
    {
        entries_.push_back(std::move(entry));
        if (!timer_.isActive())
            timer_.start();
    }

    qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool isDraining() const { return timer_.isActive(); }

    void clear()
    {
        entries_.clear();
        timer_.stop();
    }

private:
    void handleOne()
    {
        if (entries_.empty()) {
            timer_.stop();
            return;
        }
        Entry entry = std::move(entries_.front());
        entries_.pop_front();
        if (entries_.empty())
            timer_.stop();
        handler_(std::move(entry));
    }

    Handler handler_;
    std::deque<Entry> entries_;
    QTimer timer_;
};

// A host entry keeps the seat of the connection it arrived on, which the acceptance checks use,
// and which connection that was, so that a message still waiting when its sender left is not
// taken for the next occupant's.
struct HostEntry
{
    QByteArray message;
    int seat = 0;
    quint64 connection = 0;
};
using HostReceiveQueue = ReceiveQueue<HostEntry>;
using ClientReceiveQueue = ReceiveQueue<QByteArray>;

} // namespace quintara::net
