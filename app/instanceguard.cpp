/*
 * Keeps one game running per user through a QLocalServer under a shared name. tell() first tries,
 * for up to 500 ms, to connect as a client. If that works, it sends a one-line request and reports
 * another instance. If not, this instance starts listening, with access for its own user only.
 * Each request is one line ending in '\n': either "raise", or "start " followed by a compact JSON
 * array of strings. answer() collects each connection's bytes up to the first line break, and
 * read() checks the line and turns it into raiseRequested or startRequested.
 */
#include "app/instanceguard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace quintara::app {

namespace {
constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kStart = "start ";
constexpr qsizetype kMaxArguments = 16;
} // namespace

QString InstanceGuard::defaultName()
{
    // The environment variable, when set, replaces the whole name, so separate test runs do not
    // find each other.
    QString custom = qEnvironmentVariable("QUINTARA_GUARD");
    if (!custom.isEmpty())
        return custom;
    // USER is set on Unix-like systems and USERNAME on Windows. If neither is set, the name is the
    // prefix alone.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("lebrov-") + user;
}

InstanceGuard::InstanceGuard(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

bool InstanceGuard::anotherInstanceRunning(bool show)
{
    // An empty request makes tell() connect and disconnect without writing. The running game then
    // gets a connection with no line and does nothing.
    return tell(show ? kRaise.toByteArray() : QByteArray());
}

bool InstanceGuard::anotherInstanceRunning(const QStringList& arguments)
{
    // One line: compact JSON never holds a raw line break.
    const QByteArray list =
        QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
    return tell(kStart.toByteArray() + list + '\n');
}

bool InstanceGuard::tell(const QByteArray& request)
{
    QLocalSocket probe;
    probe.connectToServer(name_);
    // A running game accepted the connection. The request is written with a bounded wait, and this
    // start reports that another instance runs.
    if (probe.waitForConnected(500)) {
        if (!request.isEmpty()) {
            probe.write(request);
            probe.waitForBytesWritten(500);
        }
        probe.disconnectFromServer();
        return true;
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A name left behind by a crashed run answers nobody; take it over.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceGuard::answer);
    return false;
}

void InstanceGuard::answer()
{
    // Each connection gets its own buffer, shared through the lambda. Bytes that arrive in several
    // pieces are gathered there until a line break comes.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf('\n');
            if (end < 0) {
                // Only our own user can connect, but a request is still read with a bound.
                if (buffer->size() > kMaxRequest)
                    socket->abort();
                return;
            }
            // Only the first line counts. Anything after the line break is thrown away, and the
            // socket is closed.
            const QByteArray request = buffer->left(end);
            buffer->clear();
            socket->disconnectFromServer();
            read(request);
        });
    }
}

void InstanceGuard::read(const QByteArray& request)
{
    // answer() has already cut off the '\n', so the bare word "raise" is compared here.
    if (request == kRaise.first(kRaise.size() - 1)) {
        emit raiseRequested();
        return;
    }
    if (!request.startsWith(kStart))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.mid(kStart.size()), &error);
    // A request is ignored without any signal if it fails to parse, is not an array, holds more
    // than 16 items or holds anything that is not a string.
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        document.array().size() > kMaxArguments)
        return;
    QStringList arguments;
    for (const auto& value : document.array()) {
        if (!value.isString())
            return;
        arguments.append(value.toString());
    }
    // For example, "start []" raises the window, while "start [\"a\"]" emits startRequested with
    // the list ("a").
    if (arguments.isEmpty())
        emit raiseRequested();
    else
        emit startRequested(arguments);
}

} // namespace quintara::app
