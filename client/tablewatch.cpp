#include "client/tablewatch.h"

namespace quintara::client {

TableWatch::TableWatch(const ClientOptions& options, QObject* parent)
    : QObject(parent), options_(options)
{
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &TableWatch::onDeadline);
}

void TableWatch::roundRunning(std::chrono::milliseconds timeLeft)
{
    arm(heartbeats_ ? kHeartbeatSilence : timeLeft + kGrace);
}

void TableWatch::clockHeard(std::chrono::milliseconds timeLeft)
{
    heartbeats_ = true;
    heard();
    if (timeLeft.count() > 0)
        arm(kHeartbeatSilence);
    else
        deadline_.stop(); // the placing is over; the round's results follow
}

void TableWatch::heard()
{
    if (silent_) {
        silent_ = false;
        emit answeringAgain();
    }
    // Without a clock of its own the table promised only the round's end; a word from it moves
    // nothing.
    if (heartbeats_ && deadline_.isActive())
        arm(kHeartbeatSilence);
}

void TableWatch::roundOver()
{
    deadline_.stop();
}

void TableWatch::arm(std::chrono::milliseconds tableTime)
{
    deadline_.start(options_.scaled(tableTime));
}

void TableWatch::onDeadline()
{
    if (silent_)
        return;
    silent_ = true;
    emit silenceNoticed();
}

} // namespace quintara::client
