#include "net/connection.h"
#include "net/receivequeue.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace quintara::net;

// A Connection on one end of a loopback pair and a raw socket on the other, so the tests can
// write any bytes they like.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unterminatedFloodIsCutOff();
    void peerCloseReportsOnce();
    void ownCloseReportsOnce();
    void pausedConnectionLosesNothing();
    void pauseStopsDeliveryWithinOneRead();
    void peerThatNeverReadsIsCutOff();
    void failedConnectIsNoClose();
    void connectWithoutAnswerTimesOut();
    void queueHandsOnOnePerTickInOrder();

private:
    QTcpServer server_;
    QTcpSocket* raw_ = nullptr;
    Connection* connection_ = nullptr;
    QList<QByteArray> received_;
};

void TestConnection::init()
{
    QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
    connection_ = Connection::connectTo("127.0.0.1", server_.serverPort(), this);
    connect(connection_, &Connection::messageReceived, this,
            [this](const QByteArray& m) { received_.append(m); });
    QVERIFY(server_.waitForNewConnection(5000));
    raw_ = server_.nextPendingConnection();
    QTRY_VERIFY(connection_->isConnected());
    received_.clear();
}

void TestConnection::cleanup()
{
    delete connection_;
    connection_ = nullptr;
    delete raw_;
    raw_ = nullptr;
    server_.close();
}

void TestConnection::unterminatedFloodIsCutOff()
{
    QSignalSpy closed(connection_, &Connection::closed);
    raw_->write("CMD_a+\xFF");
    raw_->write(QByteArray(Connection::kMaxUnterminatedBytes + 1, 'x'));
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(received_, QList<QByteArray>{"CMD_a+"});
    QTRY_VERIFY(raw_->state() == QAbstractSocket::UnconnectedState);
}

void TestConnection::peerCloseReportsOnce()
{
    QSignalSpy closed(connection_, &Connection::closed);
    raw_->write("CMD_last+\xFF"
                "CMD_cut");
    raw_->disconnectFromHost();
    QTRY_COMPARE(closed.count(), 1);
    // Whatever the close set going in the event loop has run by the time a call queued now does.
    bool settled = false;
    QMetaObject::invokeMethod(
        this, [&] { settled = true; }, Qt::QueuedConnection);
    QTRY_VERIFY(settled);
    QCOMPARE(closed.count(), 1);
    // The complete message that came before the close is not lost; the cut one is.
    QCOMPARE(received_, QList<QByteArray>{"CMD_last+"});
    QVERIFY(!connection_->isOpen());
}

void TestConnection::ownCloseReportsOnce()
{
    QSignalSpy closed(connection_, &Connection::closed);
    connection_->close();
    connection_->close();
    QCOMPARE(closed.count(), 1);
    connection_->send("CMD_after+\xFF"); // ignored, no crash
    QTRY_VERIFY(raw_->state() == QAbstractSocket::UnconnectedState);
}

void TestConnection::pausedConnectionLosesNothing()
{
    connection_->setPaused(true);
    // Far more than the socket buffers hold, so the writer must be slowed down by TCP.
    const int count = 400000;
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += "CMD_chat+3+line " + QByteArray::number(i) + "\xFF";
    raw_->write(all);
    // Paused, the connection lets the socket's bounded buffer fill up, and no further.
    QTRY_COMPARE(connection_->bytesHeld(), Connection::kMaxUnterminatedBytes);
    QVERIFY(received_.isEmpty());
    QVERIFY(raw_->bytesToWrite() > 0); // back-pressure: the kernel buffers are full
    connection_->setPaused(false);
    QTRY_COMPARE_WITH_TIMEOUT(received_.size(), count, 60000);
    for (int i = 0; i < count; ++i)
        QCOMPARE(received_[i], "CMD_chat+3+line " + QByteArray::number(i));
}

void TestConnection::pauseStopsDeliveryWithinOneRead()
{
    // A reader that pauses after each third message: the rest of the same read must wait, so
    // a pause bounds what the owner has to hold.
    disconnect(connection_, &Connection::messageReceived, this, nullptr);
    QList<QByteArray> got;
    connect(connection_, &Connection::messageReceived, this, [&](const QByteArray& m) {
        got.append(m);
        if (got.size() % 3 == 0)
            connection_->setPaused(true);
        if (got.size() == 6)
            connection_->setPaused(false); // resumed inside the handler: delivery goes on
    });
    QByteArray all;
    for (int i = 0; i < 10; ++i)
        all += "CMD_n+" + QByteArray::number(i) + "\xFF";
    raw_->write(all);
    QTRY_COMPARE(got.size(), 3);
    // Every byte sent has come in (however the stream was cut), and the pause still holds.
    const qint64 delivered = 3 * QByteArray("CMD_n+0\xFF").size();
    QTRY_COMPARE(connection_->bytesHeld(), all.size() - delivered);
    QCOMPARE(got.size(), 3);
    connection_->setPaused(false); // delivers 4 to 9, then pauses again
    QCOMPARE(got.size(), 9);
    connection_->setPaused(false);
    QCOMPARE(got.size(), 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(got[i], "CMD_n+" + QByteArray::number(i));
}

void TestConnection::peerThatNeverReadsIsCutOff()
{
    // The raw peer never reads, so once the kernel buffers are full everything we send piles
    // up in our own send buffer; past the bound the connection gives up on the peer.
    raw_->setReadBufferSize(1);
    QSignalSpy closed(connection_, &Connection::closed);
    const QByteArray line = "CMD_chat+1+" + QByteArray(1000, 'x') + "\xFF";
    for (int i = 0; i < 64 * 1024 && closed.isEmpty(); ++i) {
        connection_->send(line);
        if (i % 256 == 0)
            QCoreApplication::processEvents();
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!connection_->isOpen());
}

void TestConnection::failedConnectIsNoClose()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close(); // nobody listens there now
    std::unique_ptr<Connection> c(Connection::connectTo("127.0.0.1", port));
    QSignalSpy failed(c.get(), &Connection::connectFailed);
    QSignalSpy closed(c.get(), &Connection::closed);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed[0][0].value<QAbstractSocket::SocketError>(),
             QAbstractSocket::ConnectionRefusedError);
    QCOMPARE(closed.count(), 0);
}

void TestConnection::connectWithoutAnswerTimesOut()
{
    // A listener that never accepts, with its queue of one taken: the kernel drops the next
    // attempt's handshake, so it gets no answer at all.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(fd, 0), 0);
    QCOMPARE(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const quint16 port = ntohs(address.sin_port);
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(filler.waitForConnected(5000));

    std::unique_ptr<Connection> c(
        Connection::connectTo("127.0.0.1", port, nullptr, std::chrono::milliseconds(300)));
    QSignalSpy failed(c.get(), &Connection::connectFailed);
    QSignalSpy closed(c.get(), &Connection::closed);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
    QCOMPARE(failed[0][0].value<QAbstractSocket::SocketError>(),
             QAbstractSocket::SocketTimeoutError);
    QCOMPARE(closed.count(), 0);
    QVERIFY(!c->isOpen());
    ::close(fd);
}

void TestConnection::queueHandsOnOnePerTickInOrder()
{
    QList<int> handled;
    ReceiveQueue<int> queue([&](int v) { handled.append(v); });
    QVERIFY(!queue.isDraining());
    for (int i = 1; i <= 5; ++i)
        queue.push(i);
    QVERIFY(queue.isDraining());
    QVERIFY(handled.isEmpty()); // nothing runs inside push
    QTRY_COMPARE(handled, (QList<int>{1, 2, 3, 4, 5}));
    QVERIFY(!queue.isDraining()); // an empty queue keeps no timer running
}

QTEST_GUILESS_MAIN(TestConnection)
#include "test_connection.moc"
