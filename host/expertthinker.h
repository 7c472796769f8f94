#pragma once

#include "host/seattable.h"
#include "rules/grid.h"

#include <QObject>
#include <QThreadPool>
#include <functional>
#include <span>
#include <vector>

namespace quintara::host {

// What the expert is told about one seat's next placement: the grid, the card, whether the
// replacement is still due and the cards this seat has been dealt this round. Nothing about the
// cards still to come.
struct ExpertQuestion
{
    Grid board;
    int card = 0;
    bool replacementDue = true;
    std::vector<int> seen;
    quint32 seed = 0;
};

// The question for the seat's current card. deck holds the round's cards at positions 1..52
// (index 0 unused); only those the seat has been dealt so far go into the question.
ExpertQuestion questionFor(int seat, const SeatRecord& player, std::span<const int> deck);

// Thinks out the expert's placements on a worker thread, so the host's event loop never waits
// for a search. Answers come back on the host's thread, one signal per question, in the order
// the questions were asked.
class ExpertThinker : public QObject
{
    Q_OBJECT

public:
    // The search run for each question; the expert's own unless a test stands in for it.
    using Search = std::function<int(const ExpertQuestion&)>;

    explicit ExpertThinker(QObject* parent = nullptr, Search search = {});
    // Waits for the search under way; answers not yet delivered are dropped.
    ~ExpertThinker() override;

    // ticket comes back with the answer so the asker can tell a stale answer from a fresh one.
    void ask(int seat, quint64 ticket, ExpertQuestion question);

signals:
    void answered(int seat, quint64 ticket, int cell);

private:
    Search search_;
    QThreadPool pool_;
};

} // namespace quintara::host
