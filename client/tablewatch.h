#pragma once

#include "client/clientcontext.h"

#include <QObject>
#include <QTimer>
#include <chrono>

namespace quintara::client {

// Notices a table that has gone silent while a round runs. A host that sends its clock every
// few seconds (CMD_timeleft) is overdue after kHeartbeatSilence without a word; one that never
// does is overdue once the round's time and a grace have passed. Silence is noticed once, and
// the first word afterwards ends it.
class TableWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kHeartbeatSilence{12000};
    static constexpr std::chrono::milliseconds kGrace{10000};

    // The options' time scale turns the table's time into this machine's.
    explicit TableWatch(const ClientOptions& options, QObject* parent = nullptr);

    // A round's placing runs with `timeLeft` on its clock.
    void roundRunning(std::chrono::milliseconds timeLeft);
    // The table's clock (CMD_timeleft): it sends one every few seconds while a round runs.
    void clockHeard(std::chrono::milliseconds timeLeft);
    // Any message from the table.
    void heard();
    // The round's placing is over, or the table has gone: nothing more is promised.
    void roundOver();

    bool watching() const { return deadline_.isActive(); }
    bool silent() const { return silent_; }

signals:
    void silenceNoticed();
    void answeringAgain();

private:
    void arm(std::chrono::milliseconds tableTime);
    void onDeadline();

    const ClientOptions& options_;
    QTimer deadline_;
    bool heartbeats_ = false;
    bool silent_ = false;
};

} // namespace quintara::client
