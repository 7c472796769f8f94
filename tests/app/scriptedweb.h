#pragma once

// A web server on 127.0.0.1 for the lobby download tests: every request gets the reply the test
// scripted, its body in pieces, broken off, or held back until the test lets it go.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace quintara::test {

struct WebReply
{
    int status = 200;
    // Header lines as sent, without their line ends.
    QList<QByteArray> headers;
    QByteArray body;
    int pieces = 4;
    // The connection closes after this many body bytes (-1: after the whole body).
    int closeAfter = -1;
    // Only the first piece goes out; the rest waits for release().
    bool holdBack = false;

    // A reply with the three header lines Content-Type, Content-Length and Connection.
    static WebReply ok(const QByteArray& body);
    static WebReply notFound();
};

class ScriptedWeb : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedWeb(const WebReply& reply, QObject* parent = nullptr);

    quint16 port() const { return server_.serverPort(); }
    // An address on this server whose last segment is `file`.
    QString address(const QString& file) const;
    int requests() const { return requests_; }
    QByteArray lastRequest() const { return lastRequest_; }
    // Whether the client still holds a connection open.
    bool clientConnected() const;
    void release();

private:
    void serve(QTcpSocket* socket);
    void sendNextPiece();

    WebReply reply_;
    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    QByteArray request_;
    QByteArray lastRequest_;
    QTimer pacer_;
    int sent_ = 0;
    int requests_ = 0;
    bool held_ = false;
};

} // namespace quintara::test
