#include "testclient.h"

#include "net/connection.h"
#include "net/protocol.h"

#include <QDeadlineTimer>
#include <QTest>

namespace quintara::test {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
    }
    return true;
}

TestClient::TestClient(QObject* parent) : QObject(parent) {}

TestClient::~TestClient() = default;

bool TestClient::connectTo(quint16 port, const QString& host, int timeoutMs)
{
    connection_ = net::Connection::connectTo(host, port, this);
    connect(connection_, &net::Connection::messageReceived, this, &TestClient::received);
    connect(connection_, &net::Connection::closed, this, [this] { closed_ = true; });
    connect(connection_, &net::Connection::connectFailed, this, [this] { closed_ = true; });
    return waitUntil([this] { return seat_ != 0 || closed_; }, timeoutMs) && seat_ != 0;
}

bool TestClient::join(quint16 port, const QByteArray& name, QByteArrayView version, int timeoutMs)
{
    if (!connectTo(port, QStringLiteral("127.0.0.1"), timeoutMs))
        return false;
    login(name, version);
    const QByteArray announced =
        net::MessageWriter(net::cmd::newplayerinfo).add(seat_).add(name).finish(false).chopped(1);
    return waitUntil([&] { return messages_.contains(announced); }, timeoutMs);
}

void TestClient::login(const QByteArray& name, QByteArrayView version)
{
    send(net::MessageWriter(net::cmd::logininfo).add(seat_).add(version).add(name).finish(false));
}

void TestClient::send(const QByteArray& framedMessage)
{
    if (connection_)
        connection_->send(framedMessage);
}

void TestClient::send(QByteArrayView name, std::initializer_list<net::Field> fields,
                      net::Closing closing)
{
    send(net::buildMessage(name, fields, closing));
}

void TestClient::close()
{
    if (connection_)
        connection_->close();
}

bool TestClient::waitForClosed(int timeoutMs)
{
    return waitUntil([this] { return closed_; }, timeoutMs);
}

QList<QByteArray> TestClient::messagesNamed(QByteArrayView name) const
{
    QList<QByteArray> out;
    for (const QByteArray& m : messages_)
        if (nameOf(m) == name)
            out.append(m);
    return out;
}

QList<QByteArray> TestClient::names() const
{
    QList<QByteArray> out;
    for (const QByteArray& m : messages_)
        out.append(nameOf(m));
    return out;
}

int TestClient::count(QByteArrayView name) const
{
    return counts_.value(name.toByteArray());
}

void TestClient::clearMessages()
{
    messages_.clear();
    counts_.clear();
    cursor_ = 0;
}

std::optional<QByteArray> TestClient::next(QByteArrayView name, int timeoutMs)
{
    std::optional<QByteArray> found;
    waitUntil(
        [&] {
            for (; cursor_ < messages_.size(); ++cursor_) {
                if (nameOf(messages_[cursor_]) == name) {
                    found = messages_[cursor_++];
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool TestClient::waitForCount(QByteArrayView name, int n, int timeoutMs)
{
    return waitUntil([&] { return count(name) >= n; }, timeoutMs);
}

void TestClient::setResponder(std::function<void(const QByteArray&)> responder)
{
    responder_ = std::move(responder);
}

QByteArray TestClient::nameOf(const QByteArray& message)
{
    const qsizetype plus = message.indexOf('+');
    return plus < 0 ? QByteArray() : message.first(plus);
}

QList<QByteArray> TestClient::fieldsOf(const QByteArray& message)
{
    QList<QByteArray> parts = message.split('+');
    parts.removeFirst();
    return parts;
}

void TestClient::received(const QByteArray& message)
{
    messages_.append(message);
    ++counts_[nameOf(message)];
    // The seat is the one the host named last: a connection that reclaims a kept seat is moved.
    if (nameOf(message) == net::cmd::sendlogininfo)
        seat_ = net::parseDecimal(fieldsOf(message).value(0)).value_or(0);
    emit messageReceived(message);
    if (responder_)
        responder_(message);
}

} // namespace quintara::test
