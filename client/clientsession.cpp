#include "client/clientsession.h"

#include "net/clientmessages.h"
#include "net/connection.h"
#include "net/hostmessages.h"
#include "net/protocol.h"

namespace quintara::client {

namespace {
const QString kSoloLine = QStringLiteral("Loading Solo Game..Please wait.");
const QString kMultiLine = QStringLiteral("Loading Multi-player Game.. Please Wait.");
} // namespace

StartPlan decideStart(const QStringList& arguments)
{
    StartPlan plan;
    if (arguments.isEmpty()) {
        plan.mode = StartPlan::Mode::Solo;
        plan.chatLine = kSoloLine;
        plan.playerName = QStringLiteral("You");
        plan.hostAddress = QStringLiteral("127.0.0.1");
        plan.setsNames = true;
        return plan;
    }
    plan.chatLine = kMultiLine;
    if (arguments.size() < 3)
        return plan;
    plan.mode =
        arguments.at(2) == QLatin1String("true") ? StartPlan::Mode::Host : StartPlan::Mode::Join;
    plan.playerName = arguments.at(0);
    plan.hostAddress = arguments.at(1);
    plan.setsNames = true;
    return plan;
}

ClientSession::ClientSession(ClientContext& context, QObject* parent)
    : QObject(parent), context_(context), queue_([this](const QByteArray& message) {
          if (connection_ && connection_->isPaused() && queue_.size() < kResumeBelow)
              connection_->setPaused(false);
          dispatcher_.dispatch(message);
      })
{
}

ClientSession::~ClientSession()
{
    detach();
}

void ClientSession::startFromArguments(const QStringList& arguments)
{
    emit startOffered(false);
    const StartPlan plan = decideStart(arguments);
    context_.statusLine(plan.chatLine);
    if (plan.setsNames) {
        context_.state.playerName = plan.playerName;
        context_.state.hostAddress = plan.hostAddress;
    }
    switch (plan.mode) {
    case StartPlan::Mode::Solo:
        emit lobbyRequested();
        startHosting(net::Reach::ThisMachine);
        break;
    case StartPlan::Mode::Host:
        if (startHosting())
            openPresence();
        break;
    case StartPlan::Mode::Join:
        joinTable();
        openPresence();
        break;
    case StartPlan::Mode::Unconnected:
        break;
    }
}

bool ClientSession::startHosting(net::Reach reach)
{
    QString error = QStringLiteral("Listen - Error Binding Socket");
    if (!host_ || !host_->listen(reach, &error)) {
        context_.notifier().showError(error);
        if (host_ && host_->portWasTaken())
            context_.statusLine(
                QStringLiteral("Cannot host on port %1. It is taken, most likely by another "
                               "game or quintara-host running on this machine.")
                    .arg(context_.options.port));
        return false;
    }
    context_.state.isHost = true;
    openConnection(QStringLiteral("127.0.0.1"), host_->port());
    emit startOffered(true);
    emit rightsGranted();
    return true;
}

void ClientSession::joinTable()
{
    openConnection(context_.state.hostAddress, context_.options.port);
    emit startOffered(false);
}

void ClientSession::openConnection(const QString& host, quint16 port)
{
    if (connection_)
        return;
    connection_ =
        net::Connection::connectTo(host, port, this, context_.options.scaled(kConnectTimeout));
    connect(connection_, &net::Connection::messageReceived, this,
            [this](const QByteArray& message) {
                queue_.push(message);
                if (queue_.size() > kPauseAbove)
                    connection_->setPaused(true);
            });
    connect(connection_, &net::Connection::closed, this, &ClientSession::connectionEnded);
    connect(connection_, &net::Connection::connectFailed, this,
            [this, host, port](QAbstractSocket::SocketError reason) {
                connectFailed(host, port, reason);
            });
}

// The window stays unconnected, but the player learns why.
void ClientSession::connectFailed(const QString& host, quint16 port,
                                  QAbstractSocket::SocketError reason)
{
    // No colon: the chat would take the text before it for a speaker's lead-in.
    QString why;
    switch (reason) {
    case QAbstractSocket::ConnectionRefusedError:
        why = QStringLiteral("The connection was refused, so no game is hosted there.");
        break;
    case QAbstractSocket::HostNotFoundError:
        why = QStringLiteral("No such address was found.");
        break;
    case QAbstractSocket::SocketTimeoutError:
        why = QStringLiteral("There was no answer within %1 seconds.")
                  .arg(kConnectTimeout.count() / 1000);
        break;
    default:
        why = QStringLiteral("The host is unreachable.");
        break;
    }
    context_.statusLine(
        QStringLiteral("Cannot connect to %1 port %2. %3").arg(host).arg(port).arg(why));
}

// The lobby program watches this connection to know the game still runs; nothing goes over it.
void ClientSession::openPresence()
{
    if (presence_)
        return;
    presence_ = net::Connection::connectTo(context_.options.presenceHost,
                                           context_.options.presencePort, this);
}

void ClientSession::send(const QByteArray& message)
{
    if (connection_ && connection_->isConnected())
        connection_->send(message);
}

bool ClientSession::connected() const
{
    return connection_ && connection_->isConnected();
}

void ClientSession::onLoginRequest(const QByteArray& data)
{
    const auto seat = net::readLoginSeat(data);
    if (!seat)
        return;
    context_.state.ownSeat = *seat;
    context_.state.loggedIn = true;
    send(net::writeLoginInfo({*seat, net::peerText(net::kVersionText), context_.state.playerName}));
    // Seat 1 holds the hosting player's rights wherever the host runs; the hosting window has
    // had them from the start.
    if (*seat == net::kHostingSeat && !context_.state.isHost) {
        emit startOffered(true);
        emit rightsGranted();
    }
}

void ClientSession::onPeerWrongVersion(const QByteArray& data)
{
    context_.statusLine(net::readPeerWrongVersion(data) +
                        QStringLiteral(" has a different version of the game then you."));
}

void ClientSession::onWrongVersion()
{
    context_.statusLine(QStringLiteral("You have a differnt version of the game then the host."));
}

void ClientSession::onFull()
{
    emit gameFull();
}

void ClientSession::detach()
{
    queue_.clear();
    if (connection_) {
        disconnect(connection_, nullptr, this, nullptr);
        connection_->close();
    }
}

} // namespace quintara::client
