/*
 * Answers every request with the scripted reply: the header goes out as soon as the request's
 * blank line arrives, then the pacer timer writes one body piece every 5 ms. Only the newest
 * connection is served, because a request still completing on an older socket is ignored once
 * socket_ points elsewhere. The pacer stops when the body, or its closeAfter part, is sent; with
 * holdBack it stops after the first piece until release().
 */
#include "scriptedweb.h"

#include <algorithm>

namespace quintara::test {

WebReply WebReply::ok(const QByteArray& body)
{
    WebReply reply;
    reply.body = body;
    // Content-Length always gives the full body, so a closeAfter smaller than the body leaves the
    // client short of what it was promised.
    reply.headers = {"Content-Type: application/octet-stream",
                     "Content-Length: " + QByteArray::number(body.size()), "Connection: close"};
    return reply;
}

WebReply WebReply::notFound()
{
    WebReply reply = ok("<html><body>Not Found</body></html>");
    reply.status = 404;
    return reply;
}

ScriptedWeb::ScriptedWeb(const WebReply& reply, QObject* parent) : QObject(parent), reply_(reply)
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection())
            serve(socket);
    });
    pacer_.setInterval(5);
    connect(&pacer_, &QTimer::timeout, this, &ScriptedWeb::sendNextPiece);
}

QString ScriptedWeb::address(const QString& file) const
{
    return QStringLiteral("http://127.0.0.1:%1/download/%2").arg(port()).arg(file);
}

bool ScriptedWeb::clientConnected() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void ScriptedWeb::release()
{
    reply_.holdBack = false;
    held_ = false;
    // Clearing holdBack in reply_ also lets later requests run through without stopping.
    if (socket_)
        pacer_.start();
}

void ScriptedWeb::serve(QTcpSocket* socket)
{
    socket->setParent(this);
    socket_ = socket;
    request_.clear();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        request_ += socket->readAll();
        if (!request_.contains("\r\n\r\n") || socket != socket_)
            return;
        ++requests_;
        lastRequest_ = request_;
        // The reason text follows only the status: 404 gives "HTTP/1.1 404 Not Found", and any
        // status under 400 says OK.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply_.status) +
                          (reply_.status < 400 ? " OK" : " Not Found") + "\r\n";
        for (const QByteArray& line : reply_.headers)
            head += line + "\r\n";
        socket->write(head + "\r\n");
        sent_ = 0;
        held_ = false;
        pacer_.start();
    });
}

void ScriptedWeb::sendNextPiece()
{
    if (!socket_ || held_) {
        pacer_.stop();
        return;
    }
    // For a 10-byte body in 4 pieces, piece is (10 + 3) / 4 = 3, so the writes are 3, 3, 3 and 1
    // bytes; with closeAfter 5, total is 5, so the writes are 3 and then 2 before the disconnect.
    const int total = reply_.closeAfter >= 0 ? std::min<int>(reply_.closeAfter, reply_.body.size())
                                             : int(reply_.body.size());
    const int piece = std::max<int>(1, (int(reply_.body.size()) + reply_.pieces - 1) /
                                           std::max(1, reply_.pieces));
    const int n = std::min(piece, total - sent_);
    if (n > 0) {
        socket_->write(reply_.body.mid(sent_, n));
        sent_ += n;
    }
    // The next tick then sees held_ and stops the timer; a body that fits in one piece is never
    // held.
    if (reply_.holdBack && sent_ > 0 && sent_ < total)
        held_ = true;
    if (sent_ >= total) {
        pacer_.stop();
        socket_->disconnectFromHost();
    }
}

} // namespace quintara::test
