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
    // One search at a time: answers keep their order and a busy machine loses one core at most.
    pool_.setMaxThreadCount(1);
}

ExpertThinker::~ExpertThinker()
{
    pool_.clear();
    pool_.waitForDone();
}

void ExpertThinker::ask(int seat, quint64 ticket, ExpertQuestion question)
{
    pool_.start([this, seat, ticket, q = std::move(question)] {
        const int cell = search_(q);
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, seat, ticket, cell] { emit answered(seat, ticket, cell); },
            Qt::QueuedConnection);
    });
}

} // namespace quintara::host
