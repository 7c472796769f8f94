#pragma once

#include "net/message.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace quintara::net {
class Connection;
}

namespace quintara::test {

// A player's end of the protocol for tests: connects to a host, records every message it
// receives (without terminator, in order) and waits for messages by name. Waiting runs the
// event loop, so the host in the same process goes on working.
class TestClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit TestClient(QObject* parent = nullptr);
    ~TestClient() override;

    // Connects and waits for the host's "CMD_sendlogininfo"; false on failure or refusal.
    bool connectTo(quint16 port, const QString& host = QStringLiteral("127.0.0.1"),
                   int timeoutMs = kDefaultTimeoutMs);
    // connectTo, then "CMD_logininfo" with the given name and version, then waits until the
    // host announces this seat.
    bool join(quint16 port, const QByteArray& name, QByteArrayView version = net::kVersionText,
              int timeoutMs = kDefaultTimeoutMs);
    void login(const QByteArray& name, QByteArrayView version = net::kVersionText);

    // The seat from the last "CMD_sendlogininfo", 0 before one arrived.
    int seat() const { return seat_; }

    void send(const QByteArray& framedMessage);
    void send(QByteArrayView name, std::initializer_list<net::Field> fields, net::Closing closing);
    void close();
    bool isClosed() const { return closed_; }
    bool waitForClosed(int timeoutMs = kDefaultTimeoutMs);

    const QList<QByteArray>& messages() const { return messages_; }
    QList<QByteArray> messagesNamed(QByteArrayView name) const;
    QList<QByteArray> names() const;
    int count(QByteArrayView name) const;
    void clearMessages();

    // The next message with this name after the last one taken by next(); waits for it.
    std::optional<QByteArray> next(QByteArrayView name, int timeoutMs = kDefaultTimeoutMs);
    // Waits until this many messages with the name have arrived in all.
    bool waitForCount(QByteArrayView name, int count, int timeoutMs = kDefaultTimeoutMs);

    // Called for every message as it arrives, after it was recorded: lets a test answer.
    void setResponder(std::function<void(const QByteArray&)> responder);

    // The name of a message, and its fields split at every "+" (a closing "+" gives a last
    // empty field).
    static QByteArray nameOf(const QByteArray& message);
    static QList<QByteArray> fieldsOf(const QByteArray& message);

signals:
    void messageReceived(const QByteArray& message);

private:
    void received(const QByteArray& message);

    net::Connection* connection_ = nullptr;
    QList<QByteArray> messages_;
    QHash<QByteArray, int> counts_; // by name, so that waiting on a count stays cheap
    qsizetype cursor_ = 0;
    int seat_ = 0;
    bool closed_ = false;
    std::function<void(const QByteArray&)> responder_;
};

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition,
               int timeoutMs = TestClient::kDefaultTimeoutMs);

} // namespace quintara::test
