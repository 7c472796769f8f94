#include "net/connection.h"

#include "net/message.h"

#include <QTimer>

namespace quintara::net {

Connection::Connection(QTcpSocket* socket, QObject* parent) : QObject(parent), socket_(socket)
{
    socket_->setParent(this);
    // Bounding the socket's own buffer is what turns a pause into back-pressure: once it is
    // full Qt stops reading from the kernel.
    socket_->setReadBufferSize(kMaxUnterminatedBytes);
    established_ = socket_->state() == QAbstractSocket::ConnectedState;
    if (established_)
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &Connection::readAvailable);
    connect(socket_, &QTcpSocket::stateChanged, this, &Connection::onStateChanged);
}

Connection* Connection::connectTo(const QString& host, quint16 port, QObject* parent,
                                  std::chrono::milliseconds timeout)
{
    auto* socket = new QTcpSocket;
    auto* connection = new Connection(socket, parent);
    if (timeout.count() > 0) {
        connection->connectTimer_ = new QTimer(connection);
        connection->connectTimer_->setSingleShot(true);
        connect(connection->connectTimer_, &QTimer::timeout, connection, [connection] {
            if (connection->established_ || connection->closed_)
                return;
            connection->timedOut_ = true;
            connection->socket_->abort();
        });
        connection->connectTimer_->start(timeout);
    }
    socket->connectToHost(host, port);
    return connection;
}

bool Connection::isConnected() const
{
    return !closed_ && socket_->state() == QAbstractSocket::ConnectedState;
}

QString Connection::peerAddress() const
{
    const QHostAddress address = socket_->peerAddress();
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

void Connection::send(const QByteArray& framedMessage)
{
    if (closed_)
        return;
    socket_->write(codec_.toWire(framedMessage));
    if (socket_->bytesToWrite() > kMaxWriteBacklog)
        close();
}

void Connection::offerUtf8()
{
    if (!closed_)
        socket_->write(codec_.offer());
}

void Connection::close()
{
    if (closed_)
        return;
    finish();
    // abort() rather than close(): a peer that stopped reading would otherwise keep the unsent
    // backlog alive while close() waits for it to drain.
    socket_->abort();
}

void Connection::closeAfterSending()
{
    if (closed_)
        return;
    socket_->disconnectFromHost();
}

void Connection::setPaused(bool paused)
{
    if (paused_ == paused)
        return;
    paused_ = paused;
    if (!paused_)
        readAvailable(); // readyRead is not repeated for bytes that waited in the socket
}

qint64 Connection::bytesHeld() const
{
    return socket_->bytesAvailable() + splitter_.pending();
}

void Connection::readAvailable()
{
    // A handler that resumes reading from inside messageReceived must not start a second pass
    // over the buffer; this pass sees the change and goes on.
    if (reading_)
        return;
    reading_ = true;
    // A socket that the peer closed may already have closed its device.
    while (deliverBuffered() && socket_->isReadable()) {
        const QByteArray chunk = socket_->read(kMaxUnterminatedBytes);
        if (chunk.isEmpty())
            break;
        splitter_.append(chunk);
    }
    reading_ = false;
}

bool Connection::deliverBuffered()
{
    QByteArray message;
    while (!paused_ && !closed_ && splitter_.next(&message)) {
        WireCodec::Arrival arrival = codec_.receive(message);
        if (!arrival.answer.isEmpty())
            socket_->write(arrival.answer);
        if (arrival.message)
            emit messageReceived(*arrival.message);
    }
    if (closed_)
        return false;
    // A pause can stop delivery with whole messages still buffered; they are no flood.
    if (splitter_.pending() > kMaxUnterminatedBytes && !splitter_.hasMessage()) {
        close();
        return false;
    }
    return !paused_;
}

void Connection::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::ConnectedState) {
        established_ = true;
        if (connectTimer_)
            connectTimer_->stop();
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return;
    }
    if (state != QAbstractSocket::UnconnectedState || closed_)
        return;
    if (!established_) {
        closed_ = true;
        if (connectTimer_)
            connectTimer_->stop();
        emit connectFailed(timedOut_ ? QAbstractSocket::SocketTimeoutError : socket_->error());
        return;
    }
    // Messages that arrived complete before the close are still delivered.
    readAvailable();
    finish();
}

void Connection::finish()
{
    if (closed_)
        return;
    closed_ = true;
    splitter_.clear();
    emit closed();
}

} // namespace quintara::net
