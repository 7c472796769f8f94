#pragma once

#include "net/discovery.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>

class QUdpSocket;

namespace quintara::host {

class RoundFlow;
class SeatTable;

// At most `burst` at once, then `perSecond` more each second.
class AnswerBudget
{
public:
    AnswerBudget(int burst, int perSecond);
    // Spends one answer if there is one; `nowMs` must never go back.
    bool take(qint64 nowMs);

private:
    double burst_;
    double perMs_;
    double left_;
    qint64 last_ = -1;
};

// Answers lobbies that look for tables: a UDP socket on the table's port number that answers
// well-formed queries with the table's status. The answer is never longer than the query and
// goes only back to its sender, never to a broadcast or multicast address, and only so many
// answers go out per second; anything else is read and forgotten.
class DiscoveryResponder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBurst = 20;
    static constexpr int kPerSecond = 10;
    // Datagrams read per wake-up: a flood is read a batch at a time, so the game's own socket
    // events are served in between.
    static constexpr int kBatch = 64;

    // The table's state as it should be told, without nonce, table id and port.
    using StatusSource = std::function<net::TableStatus()>;
    // Milliseconds that never go back; a monotonic clock unless a test sets its own.
    using Clock = std::function<qint64()>;

    explicit DiscoveryResponder(StatusSource status, QObject* parent = nullptr);

    // Binds the UDP port on the address (the same the table listens on). False with the reason
    // when it cannot: the table then plays on, only lobbies do not see it.
    bool start(const QHostAddress& address, quint16 port, QString* error = nullptr);
    void stop();
    bool isAnswering() const;
    quint16 port() const;
    quint32 tableId() const { return tableId_; }

    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    void readQueries();
    void answer(const net::TableQuery& query, const QHostAddress& sender, quint16 senderPort,
                qsizetype querySize);

    StatusSource status_;
    Clock clock_;
    AnswerBudget budget_;
    QUdpSocket* socket_ = nullptr;
    quint32 tableId_;
};

// What the seats and the round flow tell a lobby.
net::TableStatus describeTable(const SeatTable& seats, const RoundFlow& flow,
                               int rightsHolder = net::kHostingSeat);

} // namespace quintara::host
