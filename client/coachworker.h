#pragma once

#include "ai/coach.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace quintara::client {

// Runs the coach over one recorded round at a time on a worker thread, so a window that shows
// its advice never waits for the search. Each answer comes back on the owner's thread as soon as
// it is thought out. Asking about another round, or stop(), drops the one under way: the worker
// leaves it at its next placement and nothing more of it is delivered.
class CoachWorker : public QObject
{
    Q_OBJECT

public:
    // The coach run for each round; the expert's own unless a test stands in for it.
    using Advise = std::function<void(std::span<const int> cards, std::span<const int> cells,
                                      const std::function<bool(const ai::Advice&)>& each)>;

    explicit CoachWorker(QObject* parent = nullptr, Advise advise = {});
    // Waits at most for the placement being thought out.
    ~CoachWorker() override;
    CoachWorker(const CoachWorker&) = delete;
    CoachWorker& operator=(const CoachWorker&) = delete;
    CoachWorker(CoachWorker&&) = delete;
    CoachWorker& operator=(CoachWorker&&) = delete;

    // Starts on the round's placements; `ticket` (any number but 0) comes back with each answer.
    void advise(quint64 ticket, std::vector<int> cards, std::vector<int> cells);
    void stop();

signals:
    void advised(quint64 ticket, int step, const quintara::ai::Advice& advice);
    // Every placement has its answer (or the coach stopped at one that breaks the rules).
    void finished(quint64 ticket);

private:
    struct Job
    {
        quint64 ticket = 0;
        std::vector<int> cards;
        std::vector<int> cells;
    };
    struct Answer
    {
        quint64 ticket = 0;
        int step = -1; // -1: the round is done
        ai::Advice advice;
    };

    void work();
    void deliver();

    Advise advise_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::optional<Job> next_;
    std::deque<Answer> answers_;
    quint64 wanted_ = 0; // the round whose answers are still wanted
    bool stopping_ = false;
    bool delivering_ = false;
    // Started by the first round asked about.
    std::thread worker_;
};

} // namespace quintara::client
