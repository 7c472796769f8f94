#include "client/clientsession.h"

#include "net/clientmessages.h"
#include "net/connection.h"
#include "net/hostaddress.h"
#include "net/hostmessages.h"
#include "net/plaintext.h"
#include "net/protocol.h"

#include <QCoreApplication>

namespace quintara::client {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ClientSession)
};

} // namespace

namespace {
QString soloLine()
{
    return Text::tr("Loading Solo Game... Please wait.");
}

QString multiLine()
{
    return Text::tr("Loading Multi-player Game... Please wait.");
}

StartPlan solo(bool offersLobby)
{
    StartPlan plan;
    plan.mode = StartPlan::Mode::Solo;
    plan.chatLine = soloLine();
    plan.playerName = QStringLiteral("You");
    plan.hostAddress = QStringLiteral("127.0.0.1");
    plan.setsNames = true;
    plan.offersLobby = offersLobby;
    return plan;
}

TableEnd endOfFailedConnect(QAbstractSocket::SocketError reason)
{
    switch (reason) {
    case QAbstractSocket::ConnectionRefusedError:
        return TableEnd::Refused;
    case QAbstractSocket::HostNotFoundError:
        return TableEnd::NotFound;
    case QAbstractSocket::SocketTimeoutError:
        return TableEnd::NoAnswer;
    default:
        return TableEnd::Unreachable;
    }
}
} // namespace

StartPlan decideStart(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return solo(true);
    if (arguments.size() == 1 && arguments.first() == QLatin1String("--solo"))
        return solo(false);
    StartPlan plan;
    plan.chatLine = multiLine();
    if (arguments.size() < 3)
        return plan;
    const bool hosting = arguments.at(2) == QLatin1String("true");
    QString problem;
    const auto address = net::parseHostAndPort(arguments.at(1), &problem);
    if (hosting) {
        plan = hostPlan(arguments.at(0), address ? address->port : std::nullopt);
        // The host connects to this machine whatever the address says; only its port counts.
        plan.hostAddress = address ? address->host : arguments.at(1);
        return plan;
    }
    plan =
        joinPlan(arguments.at(0), address ? address->host : arguments.at(1),
                 address ? address->port : std::nullopt, arguments.at(2) == QLatin1String("watch"));
    if (!address)
        plan.addressProblem = problem;
    return plan;
}

StartPlan hostPlan(const QString& name, std::optional<quint16> port)
{
    StartPlan plan;
    plan.mode = StartPlan::Mode::Host;
    plan.chatLine = multiLine();
    // As every table will show it, so the window knows itself by the same name.
    plan.playerName = net::cleanName(name);
    plan.hostAddress = QStringLiteral("127.0.0.1");
    plan.port = port;
    plan.setsNames = true;
    return plan;
}

StartPlan joinPlan(const QString& name, const QString& host, std::optional<quint16> port,
                   bool watch)
{
    StartPlan plan;
    plan.mode = StartPlan::Mode::Join;
    plan.chatLine = multiLine();
    plan.playerName = net::cleanName(name);
    plan.hostAddress = host;
    plan.port = port;
    plan.setsNames = true;
    plan.watch = watch;
    return plan;
}

StartPlan soloPlan()
{
    return solo(false);
}

ClientSession::ClientSession(ClientContext& context, QObject* parent)
    : QObject(parent), context_(context), queue_([this](const QByteArray& message) {
          if (connection_ && connection_->isPaused() && queue_.size() < kResumeBelow)
              connection_->setPaused(false);
          emit heard();
          dispatcher_.dispatch(message);
          if (endPending_ && queue_.isEmpty())
              reportEnd();
      })
{
    rejoinTimer_.setSingleShot(true);
    connect(&rejoinTimer_, &QTimer::timeout, this, &ClientSession::attemptRejoin);
}

ClientSession::~ClientSession()
{
    detach();
}

void ClientSession::startFromArguments(const QStringList& arguments)
{
    start(decideStart(arguments));
}

void ClientSession::start(const StartPlan& plan)
{
    plan_ = plan;
    emit startOffered(false);
    context_.statusLine(plan.chatLine);
    if (plan.setsNames) {
        context_.state.playerName = plan.playerName;
        context_.state.hostAddress = plan.hostAddress;
    }
    port_ = plan.port.value_or(context_.options.port);
    switch (plan.mode) {
    case StartPlan::Mode::Solo:
        if (plan.offersLobby)
            emit lobbyRequested();
        // Known before the connection opens, so the first arrivals know the table.
        context_.state.solo = true;
        if (!startHosting(net::Reach::ThisMachine))
            context_.state.solo = false;
        break;
    case StartPlan::Mode::Host:
        if (startHosting())
            openPresence();
        break;
    case StartPlan::Mode::Join:
        if (!plan.addressProblem.isEmpty()) {
            endWith(TableEnd::BadAddress, plan.addressProblem);
            break;
        }
        joinTable();
        openPresence();
        break;
    case StartPlan::Mode::Unconnected:
        break;
    }
    emit started();
}

bool ClientSession::startHosting(net::Reach reach)
{
    QString error = Text::tr("the game cannot listen there");
    if (!host_ || !host_->listen(reach, port_, &error)) {
        // A taken port is the usual reason and is told in words; anything else in the system's.
        endWith(TableEnd::CannotHost, host_ && host_->portWasTaken() ? QString() : error);
        return false;
    }
    context_.state.isHost = true;
    port_ = host_->port();
    openConnection(QStringLiteral("127.0.0.1"), port_);
    emit startOffered(true);
    emit rightsGranted();
    return true;
}

void ClientSession::joinTable()
{
    openConnection(context_.state.hostAddress, port_);
    emit startOffered(false);
}

QString ClientSession::tableAddress() const
{
    if (plan_.mode == StartPlan::Mode::Host || plan_.mode == StartPlan::Mode::Solo)
        return Text::tr("port %1").arg(port_);
    return net::hostPortText(context_.state.hostAddress, port_);
}

void ClientSession::openConnection(const QString& host, quint16 port)
{
    if (connection_)
        return;
    endPending_ = false;
    endReported_ = false;
    connection_ =
        net::Connection::connectTo(host, port, this, context_.options.scaled(kConnectTimeout));
    connect(connection_, &net::Connection::messageReceived, this,
            [this](const QByteArray& message) {
                queue_.push(message);
                if (queue_.size() > kPauseAbove)
                    connection_->setPaused(true);
            });
    connect(connection_, &net::Connection::closed, this, [this] { endWith(TableEnd::Closed); });
    connect(connection_, &net::Connection::connectFailed, this, &ClientSession::connectFailed);
}

void ClientSession::connectFailed(QAbstractSocket::SocketError reason)
{
    if (!rejoining_) {
        endWith(endOfFailedConnect(reason));
        return;
    }
    endPending_ = true;
    endReported_ = true;
    // Nothing listens there any more: the table has closed, and the seat with it.
    if (reason == QAbstractSocket::ConnectionRefusedError)
        giveUpRejoin(TableEnd::Closed);
    else
        scheduleRejoin();
}

void ClientSession::endWith(TableEnd end, const QString& detail)
{
    if (endPending_) {
        // The close that follows a table's last word ("full") says less than that word, which
        // may still be waiting in the queue when the close arrives.
        if (!endReported_ && (end_ == TableEnd::Closed || end_ == TableEnd::Lost)) {
            end_ = end;
            endDetail_ = detail;
        }
        return;
    }
    endPending_ = true;
    end_ = end;
    endDetail_ = detail;
    if (queue_.isEmpty())
        reportEnd();
}

void ClientSession::reportEnd()
{
    if (endReported_)
        return;
    endReported_ = true;
    context_.state.loggedIn = false;
    context_.state.currentPlayer = 0;
    if (mayRejoin()) {
        if (!rejoining_) {
            rejoining_ = true;
            rejoinSchedule_.reset();
            scheduleRejoin();
            emit rejoinStarted(std::chrono::milliseconds(rejoinTimer_.interval()));
        } else {
            scheduleRejoin();
        }
        return;
    }
    rejoining_ = false;
    rejoinTimer_.stop();
    // The connection stays until the window leaves the table, so a second end is never
    // reported; the next start lets it go.
    emit ended(end_, endDetail_);
}

bool ClientSession::mayRejoin() const
{
    // Only a table that gave this window a secret keeps seats; a refusal or a full table is an
    // answer, not a lost connection.
    // Spectators' seats are kept as players' are.
    return !seatSecret_.isEmpty() && plan_.mode == StartPlan::Mode::Join &&
           net::isSeat(context_.state.ownSeat) &&
           (end_ == TableEnd::Closed || end_ == TableEnd::Lost);
}

void ClientSession::scheduleRejoin()
{
    const auto pause = rejoinSchedule_.nextPause();
    if (!pause) {
        giveUpRejoin(TableEnd::Lost);
        return;
    }
    rejoinTimer_.start(context_.options.scaled(*pause));
}

void ClientSession::attemptRejoin()
{
    rejoinTimer_.stop();
    dropConnection();
    reclaimOnLogin_ = true;
    awaitingSeat_ = false;
    openConnection(context_.state.hostAddress, port_);
}

bool ClientSession::rejoinNow()
{
    if (!rejoining_)
        return false;
    // An attempt under way is not cut short.
    if (!rejoinTimer_.isActive() && connection_ && !endPending_)
        return true;
    attemptRejoin();
    return true;
}

void ClientSession::finishRejoin(bool sameSeat)
{
    rejoining_ = false;
    awaitingSeat_ = false;
    rejoinTimer_.stop();
    rejoinSchedule_.reset();
    emit rejoined(sameSeat);
}

void ClientSession::giveUpRejoin(TableEnd end)
{
    rejoining_ = false;
    rejoinTimer_.stop();
    // The table no longer keeps the seat, so the secret proves nothing any more.
    seatSecret_.clear();
    end_ = end;
    endDetail_.clear();
    emit ended(end, {});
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

bool ClientSession::atTable() const
{
    return connection_ && !endPending_;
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
    // Back after a dropped connection: the secret goes right before the login, once; a table
    // that keeps the seat asks for the login again with the kept seat.
    if (reclaimOnLogin_ && !seatSecret_.isEmpty()) {
        reclaimOnLogin_ = false;
        awaitingSeat_ = true;
        send(net::writeReclaimSeat({*seat, seatSecret_}));
    }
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
    context_.statusLine(Text::tr("%1 has a different version of the game than you.")
                            .arg(net::isolated(net::readPeerWrongVersion(data))));
}

void ClientSession::onWrongVersion()
{
    context_.statusLine(Text::tr("You have a different version of the game than the host."));
}

void ClientSession::onFull()
{
    endWith(TableEnd::Full);
}

void ClientSession::onRemoved()
{
    seatSecret_.clear();
    endWith(TableEnd::Removed);
}

void ClientSession::onSeatSecret(const QByteArray& data)
{
    const auto secret = net::readSeatSecret(data);
    if (!secret)
        return;
    seatSecret_ = *secret;
    // A table sends a secret after every seating: one that came without the seat being handed
    // back seated this window afresh.
    if (awaitingSeat_)
        finishRejoin(false);
}

void ClientSession::onPlayerBack(int seat)
{
    if (awaitingSeat_ && seat == context_.state.ownSeat)
        finishRejoin(true);
}

void ClientSession::onRightsHolder(int seat)
{
    ClientState& state = context_.state;
    const bool before = state.hostingRights();
    state.rightsSeat = seat;
    const bool now = state.hostingRights();
    if (before == now)
        return;
    emit startOffered(now);
    if (now)
        emit rightsGranted();
    else
        emit rightsWithdrawn();
}

void ClientSession::dropConnection()
{
    queue_.clear();
    if (connection_) {
        disconnect(connection_, nullptr, this, nullptr);
        connection_->close();
        connection_->deleteLater();
        connection_ = nullptr;
    }
}

void ClientSession::detach()
{
    dropConnection();
    endPending_ = false;
    endReported_ = false;
    seatSecret_.clear();
    rejoining_ = false;
    reclaimOnLogin_ = false;
    awaitingSeat_ = false;
    rejoinTimer_.stop();
    ClientState& state = context_.state;
    state.loggedIn = false;
    state.isHost = false;
    state.solo = false;
    state.ownSeat = 0;
    state.currentPlayer = 0;
    state.timeLeft = 0;
    state.rightsSeat = 0;
}

} // namespace quintara::client
