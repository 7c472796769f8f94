#include "app/instanceguard.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace quintara::app {

namespace {
constexpr QByteArrayView kRaise = "raise\n";
}

QString InstanceGuard::defaultName()
{
    const QString custom = qEnvironmentVariable("QUINTARA_GUARD");
    if (!custom.isEmpty())
        return custom;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("lebrov-") + user;
}

InstanceGuard::InstanceGuard(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

bool InstanceGuard::anotherInstanceRunning(bool show)
{
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (probe.waitForConnected(500)) {
        if (show) {
            probe.write(kRaise.data(), kRaise.size());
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
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith("raise"))
                emit raiseRequested();
        });
    }
}

} // namespace quintara::app
