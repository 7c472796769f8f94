#include "net/connection.h"

#include "net/message.h"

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

Connection* Connection::connectTo(const QString& host, quint16 port, QObject* parent)
{
    auto* socket = new QTcpSocket;
    auto* connection = new Connection(socket, parent);
    socket->connectToHost(host, port);
    return connection;
}

bool Connection::isConnected() const
{
    return !closed_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void Connection::send(const QByteArray& framedMessage)
{
    if (closed_)
        return;
    socket_->write(framedMessage);
    if (socket_->bytesToWrite() > kMaxWriteBacklog)
        close();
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
        buffer_.append(chunk);
    }
    reading_ = false;
}

bool Connection::deliverBuffered()
{
    qsizetype start = 0;
    for (qsizetype end; !paused_ && !closed_ && (end = buffer_.indexOf(kTerminator, start)) >= 0;
         start = end + 1)
        emit messageReceived(buffer_.sliced(start, end - start));
    if (closed_)
        return false;
    buffer_.remove(0, start);
    // A pause can stop delivery with whole messages still buffered; they are no flood.
    if (buffer_.size() > kMaxUnterminatedBytes && !buffer_.contains(kTerminator)) {
        close();
        return false;
    }
    return !paused_;
}

void Connection::onStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::ConnectedState) {
        established_ = true;
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return;
    }
    if (state != QAbstractSocket::UnconnectedState || closed_)
        return;
    if (!established_) {
        closed_ = true;
        emit connectFailed();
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
    buffer_.clear();
    emit closed();
}

} // namespace quintara::net
