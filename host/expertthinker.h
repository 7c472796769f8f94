#pragma once

#include "host/seattable.h"
#include "rules/grid.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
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
//
// Questions and answers cross between the threads only under mutex_: standard locks are the ones
// ThreadSanitizer sees, so its runs check this hand-over instead of reporting Qt's own.
class ExpertThinker : public QObject
{
    Q_OBJECT

public:
    // The search run for each question; the expert's own unless a test stands in for it.
    using Search = std::function<int(const ExpertQuestion&)>;

    explicit ExpertThinker(QObject* parent = nullptr, Search search = {});
    // Waits for the search under way; answers not yet delivered are dropped.
    ~ExpertThinker() override;
    ExpertThinker(const ExpertThinker&) = delete;
    ExpertThinker& operator=(const ExpertThinker&) = delete;
    ExpertThinker(ExpertThinker&&) = delete;
    ExpertThinker& operator=(ExpertThinker&&) = delete;

    // ticket comes back with the answer so the asker can tell a stale answer from a fresh one.
    void ask(int seat, quint64 ticket, ExpertQuestion question);

signals:
    void answered(int seat, quint64 ticket, int cell);

private:
    struct Question
    {
        int seat = 0;
        quint64 ticket = 0;
        ExpertQuestion question;
    };
    struct Answer
    {
        int seat = 0;
        quint64 ticket = 0;
        int cell = 0;
    };

    void think();
    void deliverAnswers();

    Search search_;
    std::mutex mutex_;
    std::condition_variable questionAsked_;
    std::deque<Question> questions_;
    std::deque<Answer> answers_;
    bool stopping_ = false;
    // Started by the first question: most tables never seat the expert.
    std::thread worker_;
};

} // namespace quintara::host
