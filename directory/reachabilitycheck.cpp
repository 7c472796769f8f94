/*
 * Checks that a table answers at a given address and port, using one UDP socket and one shared
 * step timer. start() must bind the socket before check() can send. check() stores each request
 * under a fresh random nonce, readAnswers() matches status answers to those nonces, and tick()
 * counts steps toward one resend and the timeout. Every path ends in finish().
 */
#include "directory/reachabilitycheck.h"

#include "net/directorymessages.h"

#include <QRandomGenerator>
#include <QUdpSocket>
#include <sys/socket.h>
#include <utility>

namespace quintara::directory {

namespace {

// The checks move on in steps of this many milliseconds; one timer serves them all.
constexpr int kStepMs = 250;

} // namespace

ReachabilityCheck::ReachabilityCheck(QObject* parent) : QObject(parent)
{
    timer_.setInterval(kStepMs);
    connect(&timer_, &QTimer::timeout, this, &ReachabilityCheck::tick);
}

bool ReachabilityCheck::start(QString* error)
{
    // Calling start() again replaces the earlier socket. Pending checks stay and send through the
    // new one.
    delete socket_;
    socket_ = new QUdpSocket(this);
    if (!socket_->bind(QHostAddress::Any, 0)) {
        if (error)
            *error = socket_->errorString();
        return false;
    }
    // Queries go to one table at a time, never to everybody.
    const int off = 0;
    ::setsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &off,
                 sizeof off);
    connect(socket_, &QUdpSocket::readyRead, this, &ReachabilityCheck::readAnswers);
    return true;
}

void ReachabilityCheck::check(const QHostAddress& address, quint16 port, Done done)
{
    quint32 nonce = 0;
    // The nonce is drawn again while it is in use, so no two pending checks share one and an
    // answer can finish only the check it was sent for.
    do {
        nonce = QRandomGenerator::global()->generate();
    } while (checks_.contains(nonce));
    Check& check = checks_[nonce];
    check.address = address;
    check.port = port;
    check.done = std::move(done);
    // The deadline is counted in ticks. With 3000 ms and steps of 250 ms, the check gives up 12
    // ticks from now.
    check.deadline = ticks_ + kTimeoutMs / kStepMs;
    send(nonce, check);
    if (!timer_.isActive())
        timer_.start();
}

void ReachabilityCheck::send(quint32 nonce, Check& check)
{
    ++check.sent;
    if (socket_)
        socket_->writeDatagram(net::writeTableQuery({nonce}), check.address, check.port);
}

void ReachabilityCheck::readAnswers()
{
    char buffer[net::kQuerySize + 1];
    for (int i = 0; i < kBatch && socket_ && socket_->hasPendingDatagrams(); ++i) {
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 size = socket_->readDatagram(buffer, sizeof buffer, &sender, &senderPort);
        if (size <= 0)
            continue;
        const auto status = net::readTableStatus(QByteArrayView(buffer, size));
        if (!status)
            continue;
        const auto found = checks_.constFind(status->nonce);
        // The answer must come from the queried port, name that port and come from the same
        // listable address. Anything else is ignored and the check keeps waiting.
        if (found == checks_.cend() || senderPort != found->port || status->port != found->port ||
            net::listableAddress(sender) != net::listableAddress(found->address))
            continue;
        finish(status->nonce, status);
    }
}

void ReachabilityCheck::tick()
{
    ++ticks_;
    QList<quint32> late;
    for (auto it = checks_.begin(); it != checks_.end(); ++it) {
        // Late nonces are collected and finished after the loop, because finish() erases from
        // checks_. A check sent once is resent 8 ticks before its 12-tick deadline, about one
        // second after its first send.
        if (ticks_ >= it->deadline)
            late.append(it.key());
        else if (it->sent == 1 && ticks_ >= it->deadline - (kTimeoutMs - kResendMs) / kStepMs)
            send(it.key(), *it);
    }
    for (const quint32 nonce : late)
        finish(nonce, std::nullopt);
    if (checks_.isEmpty())
        timer_.stop();
}

void ReachabilityCheck::finish(quint32 nonce, std::optional<net::TableStatus> status)
{
    const auto found = checks_.find(nonce);
    if (found == checks_.end())
        return;
    // The callback is moved out and the entry erased before the call. A callback that calls
    // check() therefore leaves no dangling iterator, and a second finish() for this nonce finds
    // nothing.
    const Done done = std::move(found->done);
    checks_.erase(found);
    if (done)
        done(std::move(status));
}

} // namespace quintara::directory
