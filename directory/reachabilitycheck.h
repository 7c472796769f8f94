#pragma once

#include "net/discovery.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QUdpSocket;

namespace quintara::directory {

// Asks an address whether a Quintara table answers there: the table discovery query to the
// table's port, sent again once if no answer came, and given up after kTimeoutMs. Only an
// answer from that very address and port, to that very query, counts.
class ReachabilityCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr int kResendMs = 1000;
    static constexpr int kTimeoutMs = 3000;
    // Datagrams read per wake-up, so a flood cannot stall the directory.
    static constexpr int kBatch = 64;

    using Done = std::function<void(std::optional<net::TableStatus>)>;

    explicit ReachabilityCheck(QObject* parent = nullptr);

    // Binds the socket that asks (every address, a free port). False with the reason if not.
    bool start(QString* error = nullptr);
    // `done` is called once, later, with the table's answer or nullopt.
    void check(const QHostAddress& address, quint16 port, Done done);
    int pending() const { return static_cast<int>(checks_.size()); }

private:
    struct Check
    {
        QHostAddress address;
        quint16 port = 0;
        Done done;
        int sent = 0;
        qint64 deadline = 0;
    };
    void send(quint32 nonce, Check& check);
    void readAnswers();
    void tick();
    void finish(quint32 nonce, std::optional<net::TableStatus> status);

    QUdpSocket* socket_ = nullptr;
    QHash<quint32, Check> checks_;
    QTimer timer_;
    qint64 ticks_ = 0;
};

} // namespace quintara::directory
