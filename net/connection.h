#pragma once

#include "net/framesplitter.h"
#include "net/wirecodec.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <chrono>

class QTimer;

namespace quintara::net {

// One TCP connection carrying messages ended by 0xFF. It alone touches its socket: it owns the
// receive buffer, cuts whole messages out of the byte stream and sends framed messages.
//
// Two limits keep a misbehaving peer from eating memory: a peer that sends more than
// kMaxUnterminatedBytes without a terminator is cut off, and so is one that stops reading while
// more than kMaxWriteBacklog bytes wait to be sent to it. The owner may also pause reading
// (setPaused) while the messages already taken wait to be handled; the kernel's buffers then
// fill up and TCP slows the peer down, so nothing is lost.
class Connection : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kMaxUnterminatedBytes = qsizetype{64} * 1024;
    // The game's messages are small and the host holds each seat's table talk to a few
    // kilobytes a second, so a peer this far behind (on top of what the kernel buffers) has
    // stopped reading; a bound this low keeps the host's memory flat while it goes on talking.
    static constexpr qint64 kMaxWriteBacklog = qint64{1024} * 1024;

    // Takes the socket over (it becomes a child of this object). The socket may still be
    // connecting; messages sent before it stands are queued by the socket.
    explicit Connection(QTcpSocket* socket, QObject* parent = nullptr);

    // Starts an asynchronous connect on a new socket. With a timeout, an attempt that has no
    // answer by then is given up and reported as SocketTimeoutError.
    static Connection* connectTo(const QString& host, quint16 port, QObject* parent = nullptr,
                                 std::chrono::milliseconds timeout = {});

    // Sends one framed message (terminator included, UTF-8 text) in one write, in the text the
    // peer speaks. Does nothing once closed.
    void send(const QByteArray& framedMessage);

    // The host's side of the text agreement: tells the peer, before anything else, that this
    // end speaks UTF-8 (see WireCodec). A window's connection answers such an offer by itself.
    void offerUtf8();
    const WireCodec& codec() const { return codec_; }

    // Closes the connection at once, dropping anything not yet sent; closed() follows once.
    void close();
    // Closes once everything sent so far has gone out (a refusal must reach the peer);
    // closed() follows when the socket is down.
    void closeAfterSending();

    bool isOpen() const { return !closed_; }
    // The peer's address as text ("192.0.2.7", "::1"), without the IPv4-mapped prefix.
    QString peerAddress() const;
    bool isConnected() const;

    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Bytes received and not yet handed on as messages: what a pause holds back.
    qint64 bytesHeld() const;

signals:
    // One message, without its terminator, its text in UTF-8. An empty message (two terminators in
    // a row) is delivered too; the dispatcher ignores it.
    void messageReceived(const QByteArray& message);
    // The connection ended, whoever ended it. Emitted once. A connect attempt that fails never
    // stood, so it reports connectFailed() instead, with the reason.
    void closed();
    void connectFailed(QAbstractSocket::SocketError reason);

private:
    void readAvailable();
    // Hands on the whole messages in the buffer while not paused; false when reading must stop.
    bool deliverBuffered();
    void onStateChanged(QAbstractSocket::SocketState state);
    void finish();

    QTcpSocket* socket_;
    FrameSplitter splitter_;
    WireCodec codec_;
    QTimer* connectTimer_ = nullptr;
    bool timedOut_ = false;
    bool paused_ = false;
    bool closed_ = false;
    bool established_ = false;
    bool reading_ = false;
};

} // namespace quintara::net
