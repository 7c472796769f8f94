/*
 * Feeds rounds to a single background thread and posts its answers back on the owner's thread.
 * advise() replaces any pending job, records its ticket in wanted_ and starts the thread on first
 * use. work() takes one job at a time and runs the coach with the lock released. Each answer is
 * kept only while its ticket is still wanted. Answers collect in answers_, and a single queued
 * deliver() (delivering_ stops a second being queued) swaps them out and emits the ones still
 * wanted, with step -1 marking the round's end.
 */
#include "client/coachworker.h"

namespace quintara::client {

CoachWorker::CoachWorker(QObject* parent, Advise advise)
    : QObject(parent), advise_(std::move(advise))
{
    // An empty Advise falls back to the expert coach, so a test can pass its own search and
    // everyone else passes nothing.
    if (!advise_)
        advise_ = [](std::span<const int> cards, std::span<const int> cells,
                     const std::function<bool(const ai::Advice&)>& each) {
            ai::adviseRound(cards, cells, each);
        };
}

CoachWorker::~CoachWorker()
{
    {
        const std::lock_guard lock(mutex_);
        // Clearing wanted_ makes the running search's next callback return false, so the join
        // below waits only for the placement in hand.
        stopping_ = true;
        wanted_ = 0;
        next_.reset();
    }
    asked_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void CoachWorker::advise(quint64 ticket, std::vector<int> cards, std::vector<int> cells)
{
    {
        const std::lock_guard lock(mutex_);
        // Overwriting next_ drops any round the worker has not picked up yet; only the latest one
        // asked about is run.
        wanted_ = ticket;
        next_ = Job{ticket, std::move(cards), std::move(cells)};
    }
    if (!worker_.joinable())
        worker_ = std::thread([this] { work(); });
    asked_.notify_one();
}

void CoachWorker::stop()
{
    const std::lock_guard lock(mutex_);
    wanted_ = 0;
    next_.reset();
}

void CoachWorker::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return stopping_ || next_.has_value(); });
        if (stopping_)
            return;
        const Job job = std::move(*next_);
        next_.reset();
        lock.unlock();
        int step = 0;
        const auto hand = [this, &job, &step](const ai::Advice& advice) {
            const std::lock_guard handing(mutex_);
            // Returning false tells the coach to stop; this is where a newer ticket or stop()
            // reaches a search under way.
            if (stopping_ || wanted_ != job.ticket)
                return false;
            answers_.push_back({job.ticket, step++, advice});
            if (!delivering_) {
                delivering_ = true;
                // Queued to the owner's thread; the destructor joins this thread first, and a
                // call still queued when the object goes is dropped with it.
                QMetaObject::invokeMethod(this, &CoachWorker::deliver, Qt::QueuedConnection);
            }
            return true;
        };
        advise_(job.cards, job.cells, hand);
        lock.lock();
        if (stopping_)
            return;
        // Only a round still wanted gets its end marker; a round replaced or stopped mid-search
        // ends without finished().
        if (wanted_ == job.ticket) {
            answers_.push_back({job.ticket, -1, {}});
            if (!delivering_) {
                delivering_ = true;
                QMetaObject::invokeMethod(this, &CoachWorker::deliver, Qt::QueuedConnection);
            }
        }
    }
}

void CoachWorker::deliver()
{
    std::deque<Answer> ready;
    quint64 wanted = 0;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(answers_);
        wanted = wanted_;
        delivering_ = false;
    }
    for (const Answer& a : ready) {
        // Answers are checked again here, because a newer advise() or stop() may have come after
        // they were queued.
        if (a.ticket != wanted)
            continue;
        if (a.step < 0)
            emit finished(a.ticket);
        else
            emit advised(a.ticket, a.step, a.advice);
    }
}

} // namespace quintara::client
