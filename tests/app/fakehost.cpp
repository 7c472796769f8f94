#include "fakehost.h"

#include "net/connection.h"
#include "net/message.h"

#include <QTest>

namespace quintara::test {

FakeHost::FakeHost(QObject* parent, const QHostAddress& address) : QObject(parent)
{
    server_.listen(address, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // A second player who arrives while the first is still connected is dropped at once,
            // so seen_ does not count it.
            if (connection_ && connection_->isOpen()) {
                socket->deleteLater();
                continue;
            }
            // The old connection has closed; deleting it later clears the QPointer before the new
            // one takes its place.
            if (connection_)
                connection_->deleteLater();
            ++seen_;
            connection_ = new net::Connection(socket, this);
            connect(connection_, &net::Connection::messageReceived, this,
                    [this](const QByteArray& m) { received_.append(m); });
        }
    });
}

bool FakeHost::waitForPlayer(int timeoutMs)
{
    return QTest::qWaitFor([this] { return bool(connection_); }, timeoutMs);
}

bool FakeHost::waitForPlayers(int count, int timeoutMs)
{
    // Needs a live connection too, so a count reached by players who have since been deleted does
    // not pass.
    return QTest::qWaitFor([this, count] { return seen_ >= count && connection_; }, timeoutMs);
}

void FakeHost::send(const QByteArray& message)
{
    if (connection_)
        connection_->send(message + net::kTerminator);
}

void FakeHost::closePlayer()
{
    if (connection_)
        connection_->close();
}

void FakeHost::closePlayerAfterSending()
{
    if (connection_)
        connection_->closeAfterSending();
}

bool FakeHost::waitForReceived(const QByteArray& message, int timeoutMs)
{
    return QTest::qWaitFor([&] { return received_.contains(message); }, timeoutMs);
}

CountingListener::CountingListener(QObject* parent) : QObject(parent)
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            peerPorts_.append(socket->peerPort());
            // Parenting the socket keeps it, and its connection, open until the listener itself
            // goes.
            socket->setParent(this);
        }
    });
}

} // namespace quintara::test
