/*
 * Each read drops any earlier socket and state, connects, and sends the list request once
 * connected. readMore then takes lines until the head's count of tables has arrived. finish or
 * fail tears the socket down and emits exactly once per read. socket_ marks the current read, so
 * handlers bound to an older socket compare against it and do nothing. A single-shot deadline,
 * parented to the socket, bounds the whole exchange and dies with it.
 */
#include "lobby/directoryreader.h"

#include "net/hostaddress.h"

#include <QTcpSocket>
#include <QTimer>

namespace quintara::lobby {

DirectoryReader::DirectoryReader(QObject* parent) : QObject(parent) {}

DirectoryReader::~DirectoryReader()
{
    if (socket_)
        socket_->abort();
}

void DirectoryReader::read(const QString& host, quint16 port, const net::ListRequest& request)
{
    if (socket_) {
        // Disconnecting first keeps the old socket's abort from reaching readMore or fail for the
        // new read.
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
    }
    where_ = net::hostPortText(host, port);
    buffer_.clear();
    head_.reset();
    tables_.clear();
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    // The unread bytes Qt holds stay within one line's bound, so a peer that keeps sending is held
    // back by TCP.
    socket->setReadBufferSize(net::kMaxDirectoryLine);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] {
        if (socket == socket_)
            fail(tr("The directory at %1 did not answer in time. Try again later.").arg(where_));
    });
    deadline->start(kAnswerMs);
    const QByteArray line = net::writeListRequest(request);
    connect(socket, &QTcpSocket::connected, socket, [socket, line] { socket->write(line); });
    connect(socket, &QTcpSocket::readyRead, this, &DirectoryReader::readMore);
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (socket != socket_)
            return;
        if (socket->error() == QAbstractSocket::RemoteHostClosedError) {
            // readMore may finish or fail on its own and clear socket_, hence the check before
            // failing.
            readMore(); // whatever came before the close
            if (socket_ == socket)
                fail(tr("The directory at %1 closed the connection before sending the list. "
                        "Try again later.")
                         .arg(where_));
            return;
        }
        fail(tr("Cannot reach the directory at %1 (%2). Check the directory's address and the "
                "network.")
                 .arg(where_, socket->errorString()));
    });
    socket->connectToHost(host, port);
}

void DirectoryReader::readMore()
{
    if (!socket_)
        return;
    // Line by line, never holding more than one line's bound.
    while (socket_) {
        // Takes only enough to fill buffer_ up to the bound; with 100 bytes buffered, it reads at
        // most kMaxDirectoryLine - 100.
        buffer_.append(socket_->read(net::kMaxDirectoryLine - buffer_.size()));
        bool tooLong = false;
        const auto line = net::takeLine(buffer_, &tooLong);
        if (!line) {
            // A full buffer with no line end in it means a line over the bound.
            if (tooLong)
                fail(tr("The directory at %1 sent a list this lobby cannot read.").arg(where_));
            return;
        }
        // The first line is the head; every later one must be a table.
        if (!head_) {
            head_ = net::readListHead(*line);
            if (!head_) {
                fail(tr("The directory at %1 sent a list this lobby cannot read.").arg(where_));
                return;
            }
        } else if (const auto table = net::readListedTable(*line)) {
            tables_.append(*table);
        } else {
            fail(tr("The directory at %1 sent a list this lobby cannot read.").arg(where_));
            return;
        }
        // A head with count 0 finishes right after the head line.
        if (tables_.size() == head_->count) {
            finish();
            return;
        }
    }
}

void DirectoryReader::fail(const QString& reason)
{
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    emit failed(reason);
}

void DirectoryReader::finish()
{
    // Reached only from readMore's loop, while socket_ is set.
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
    emit received(tables_, head_->total);
}

} // namespace quintara::lobby
