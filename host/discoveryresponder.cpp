/*
 * Answers lobby searches over UDP. start binds the socket and connects readyRead to readQueries,
 * which reads at most kBatch datagrams per wake-up and parses each as a table query. A query is
 * answered only if it comes from a unicast address with a real port and the answer budget allows
 * it. answer takes the status source's report, adds the query's nonce, the table id and the bound
 * port, and sends it only when it is no longer than the query. describeTable builds such a report
 * from the seats and the round flow.
 */
#include "host/discoveryresponder.h"

#include "host/roundflow.h"
#include "host/seattable.h"
#include "net/message.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <algorithm>
#include <sys/socket.h>

namespace quintara::host {

// The rate is kept per millisecond and the bucket starts full: with kPerSecond 10, perMs_ is 0.01,
// so every 100 ms earns one answer.
AnswerBudget::AnswerBudget(int burst, int perSecond)
    : burst_(burst), perMs_(perSecond / 1000.0), left_(burst)
{
}

bool AnswerBudget::take(qint64 nowMs)
{
    // The bucket refills by elapsed time, capped at burst: with left_ at 0 and 250 ms passed at
    // 0.01 per ms, left_ becomes 2.5 and two more answers may go. The first call refills nothing.
    if (last_ >= 0 && nowMs > last_)
        left_ = std::min(burst_, left_ + static_cast<double>(nowMs - last_) * perMs_);
    // A time earlier than last_ leaves it in place, so no later call refills the same span twice.
    last_ = std::max(last_, nowMs);
    if (left_ < 1.0)
        return false;
    left_ -= 1.0;
    return true;
}

namespace {

// Where an answer may go: a single machine's address and a real port.
bool mayAnswer(const QHostAddress& sender, quint16 port)
{
    return port != 0 && !sender.isNull() && !sender.isMulticast() && !sender.isBroadcast() &&
           sender != QHostAddress::AnyIPv4 && sender != QHostAddress::AnyIPv6;
}

} // namespace

DiscoveryResponder::DiscoveryResponder(StatusSource status, QObject* parent)
    : QObject(parent), status_(std::move(status)), budget_(kBurst, kPerSecond),
      tableId_(QRandomGenerator::global()->generate())
{
    // The timer starts on its first reading, so times count from the first query. setClock
    // replaces this clock.
    clock_ = [timer = std::make_shared<QElapsedTimer>()] {
        if (!timer->isValid())
            timer->start();
        return timer->elapsed();
    };
}

bool DiscoveryResponder::start(const QHostAddress& address, quint16 port, QString* error)
{
    stop();
    socket_ = new QUdpSocket(this);
    if (!socket_->bind(address, port, QUdpSocket::DontShareAddress)) {
        if (error)
            *error = socket_->errorString();
        // The socket that failed to bind is dropped, so isAnswering is false and port is zero.
        stop();
        return false;
    }
    // Qt allows broadcasts on every UDP socket; this one must never send one, whatever a forged
    // sender address says, so the system refuses it for us.
    const int off = 0;
    ::setsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &off,
                 sizeof off);
    connect(socket_, &QUdpSocket::readyRead, this, &DiscoveryResponder::readQueries);
    return true;
}

void DiscoveryResponder::stop()
{
    delete socket_;
    socket_ = nullptr;
}

bool DiscoveryResponder::isAnswering() const
{
    return socket_ && socket_->state() == QAbstractSocket::BoundState;
}

quint16 DiscoveryResponder::port() const
{
    return socket_ ? socket_->localPort() : 0;
}

void DiscoveryResponder::readQueries()
{
    // One byte more than a query: a longer datagram arrives cut and fails the size check.
    char buffer[net::kQuerySize + 1];
    for (int i = 0; i < kBatch && socket_ && socket_->hasPendingDatagrams(); ++i) {
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 size = socket_->readDatagram(buffer, sizeof buffer, &sender, &senderPort);
        if (size <= 0)
            continue;
        const auto query = net::readTableQuery(QByteArrayView(buffer, size));
        // Parsing and the sender check come first, so bad or unanswerable datagrams never spend
        // the budget.
        if (query && mayAnswer(sender, senderPort) && budget_.take(clock_()))
            answer(*query, sender, senderPort, size);
    }
}

void DiscoveryResponder::answer(const net::TableQuery& query, const QHostAddress& sender,
                                quint16 senderPort, qsizetype querySize)
{
    // Without a status source, a default status goes out.
    net::TableStatus status = status_ ? status_() : net::TableStatus{};
    status.nonce = query.nonce;
    status.tableId = tableId_;
    status.port = port();
    const QByteArray datagram = net::writeTableStatus(status);
    if (datagram.size() <= querySize)
        socket_->writeDatagram(datagram, sender, senderPort);
}

net::TableStatus describeTable(const SeatTable& seats, const RoundFlow& flow, int rightsHolder)
{
    net::TableStatus status;
    // Only seats 1 through kSeatCount are counted, split into players and spectators.
    for (int s = 1; s <= net::kSeatCount; ++s) {
        if (seats.inUse(s))
            ++(net::isPlayerSeat(s) ? status.players : status.spectators);
    }
    status.round = flow.gameRunning() ? flow.roundNumber() : 0;
    status.rounds = flow.gameRunning() ? flow.roundCount() : 0;
    status.version = QString::fromLatin1(net::kVersionText);
    // Names travel one byte per character.
    if (seats.inUse(rightsHolder))
        status.hostName = seats[rightsHolder].name;
    return status;
}

} // namespace quintara::host
