#include "host/expertthinker.h"

#include "ai/expert.h"

#include <algorithm>

namespace quintara::host {

ExpertQuestion questionFor(int seat, const SeatRecord& player, std::span<const int> deck)
{
    ExpertQuestion q;
    q.board = player.board;
    q.replacementDue = player.replacementDue;
    const int dealt = std::clamp(player.deckPosition, 0, static_cast<int>(deck.size()) - 1);
    q.card = dealt >= 1 ? deck[static_cast<std::size_t>(dealt)] : 0;
    // The seed follows from what the seat has seen, so a seeded game replays move for move
    // without the expert drawing on the host's generator.
    quint32 hash = 2166136261u ^ static_cast<quint32>(seat);
    for (int p = 1; p <= dealt; ++p) {
        const int card = deck[static_cast<std::size_t>(p)];
        q.seen.push_back(card);
        hash = (hash ^ static_cast<quint32>(card)) * 16777619u;
    }
    q.seed = hash;
    return q;
}

ExpertThinker::ExpertThinker(QObject* parent, Search search)
    : QObject(parent), search_(std::move(search))
{
    if (!search_)
        search_ = [](const ExpertQuestion& q) {
            return ai::expertMove(q.board, q.card, q.replacementDue, q.seen, q.seed);
        };
}

ExpertThinker::~ExpertThinker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        questions_.clear();
    }
    questionAsked_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void ExpertThinker::ask(int seat, quint64 ticket, ExpertQuestion question)
{
    {
        const std::lock_guard lock(mutex_);
        questions_.push_back({seat, ticket, std::move(question)});
    }
    // One search at a time: answers keep their order and a busy machine loses one core at most.
    if (!worker_.joinable())
        worker_ = std::thread([this] { think(); });
    questionAsked_.notify_one();
}

void ExpertThinker::think()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        questionAsked_.wait(lock, [this] { return stopping_ || !questions_.empty(); });
        if (stopping_)
            return;
        const Question next = std::move(questions_.front());
        questions_.pop_front();
        lock.unlock();
        const int cell = search_(next.question);
        lock.lock();
        if (stopping_)
            return;
        answers_.push_back({next.seat, next.ticket, cell});
        // Queued to this object's thread; the destructor joins this thread first, and a call
        // still queued when the object goes is dropped with it.
        QMetaObject::invokeMethod(this, &ExpertThinker::deliverAnswers, Qt::QueuedConnection);
    }
}

void ExpertThinker::deliverAnswers()
{
    std::deque<Answer> ready;
    {
        const std::lock_guard lock(mutex_);
        ready.swap(answers_);
    }
    for (const Answer& a : ready)
        emit answered(a.seat, a.ticket, a.cell);
}

} // namespace quintara::host
