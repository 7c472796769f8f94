#include "net/listener.h"

#include "net/connection.h"

namespace quintara::net {

Listener::Listener(QObject* parent) : QObject(parent)
{
    server_.setListenBacklogSize(kBacklog);
    connect(&server_, &QTcpServer::newConnection, this, &Listener::acceptPending);
}

bool Listener::listen(quint16 port, QString* error)
{
    if (server_.listen(QHostAddress::Any, port))
        return true;
    if (error) {
        const auto why = server_.serverError();
        *error = why == QAbstractSocket::AddressInUseError ||
                         why == QAbstractSocket::SocketAccessError ||
                         why == QAbstractSocket::SocketAddressNotAvailableError
                     ? QStringLiteral("Listen - Error Binding Socket")
                     : QStringLiteral("Listen - Error Starting Listen");
    }
    return false;
}

void Listener::acceptPending()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        emit accepted(new Connection(socket, this));
    }
}

} // namespace quintara::net
