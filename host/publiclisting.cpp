/*
 * Keeps a table listed in a directory. Each renewal writes a registration line with the table's
 * current status to one non-IPv4 and one IPv4 address of the directory, and the answers are
 * reported as listed or refused. A directory given by name is looked up again at every renewal.
 * Each request gets its own short-lived socket with a deadline, tracked in requests_ so stop and
 * the destructor can abort it. stop ends the renewal timer that the lookup callback checks, sends
 * goodbyes and calls back once they are out or after kGoodbyeMs.
 */
#include "host/publiclisting.h"

#include "net/hostaddress.h"

#include <QHostInfo>
#include <QTcpSocket>
#include <memory>

namespace quintara::host {

namespace {

bool isIPv4(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

QString placeText(const QHostAddress& address, quint16 port)
{
    return net::hostPortText(address.toString(), port);
}

} // namespace

PublicListing::PublicListing(StatusSource status, double timeScale, QObject* parent)
    : QObject(parent), status_(std::move(status)), key_(net::newListingKey())
{
    // A scale of zero or below means real time. The max(1, ...) keeps the truncated interval at 1
    // ms at least, so a tiny scale never gives a zero interval.
    const double scale = timeScale > 0 ? timeScale : 1.0;
    renewal_.setInterval(std::max(1, static_cast<int>(net::kRenewSeconds * 1000 * scale)));
    connect(&renewal_, &QTimer::timeout, this, [this] {
        // Given as an address, the directory keeps its known addresses; given by name, it is
        // looked up again each time, so a changed address is followed.
        if (directoryHost_.isEmpty())
            registerNow();
        else
            lookUp();
    });
}

PublicListing::~PublicListing()
{
    // QPointer entries are null for sockets already deleted, so only live requests are aborted.
    for (const auto& request : std::as_const(requests_)) {
        if (request)
            request->abort();
    }
}

void PublicListing::start(const QString& name, quint16 port, const QString& directoryHost,
                          quint16 directoryPort)
{
    const QHostAddress literal(directoryHost);
    // A host that parses as an address skips the name lookup entirely.
    if (!literal.isNull()) {
        start(name, port, QList<QHostAddress>{literal}, directoryPort);
        return;
    }
    name_ = name;
    port_ = port;
    directoryHost_ = directoryHost;
    directoryPort_ = directoryPort;
    renewal_.start();
    lookUp();
}

void PublicListing::start(const QString& name, quint16 port, const QList<QHostAddress>& directory,
                          quint16 directoryPort)
{
    name_ = name;
    port_ = port;
    directoryHost_.clear();
    directory_ = directory;
    directoryPort_ = directoryPort;
    renewal_.start();
    registerNow();
}

void PublicListing::lookUp()
{
    QHostInfo::lookupHost(directoryHost_, this, [this](const QHostInfo& info) {
        // An answer that arrives after stop is dropped, because stop leaves the renewal timer
        // inactive.
        if (!renewal_.isActive())
            return;
        directory_.clear();
        // One address of each version: the table is listed over both when it can be reached
        // over both.
        for (const bool v4 : {false, true}) {
            for (const QHostAddress& address : info.addresses()) {
                if (isIPv4(address) == v4) {
                    directory_.append(address);
                    break;
                }
            }
        }
        if (directory_.isEmpty()) {
            tell(QStringLiteral("cannot find the directory %1 (%2); trying again in %3 s")
                     .arg(directoryText(), info.errorString())
                     .arg(renewal_.interval() / 1000));
            return;
        }
        registerNow();
    });
}

void PublicListing::registerNow()
{
    // Without a status source the registration carries a default-constructed status.
    const net::TableStatus status = status_ ? status_() : net::TableStatus{};
    net::TableRegistration registration;
    registration.key = key_;
    registration.port = port_;
    registration.players = status.players;
    registration.spectators = status.spectators;
    registration.round = status.round;
    registration.rounds = status.rounds;
    registration.version = status.version;
    registration.name = name_;
    const QByteArray line = net::writeRegistration(registration);
    for (const QHostAddress& address : std::as_const(directory_))
        send(address, line, true);
}

void PublicListing::stop(std::function<void()> done)
{
    // This must be read before the timer stops, because it decides whether any goodbye is owed.
    const bool wasStarted = renewal_.isActive();
    renewal_.stop();
    for (const auto& request : std::as_const(requests_)) {
        if (request)
            request->abort();
    }
    // Cleared before the goodbyes are sent, so requests_ afterwards holds only goodbye sockets,
    // which the wait below relies on.
    requests_.clear();
    listedV4_ = listedV6_ = false;
    // If the table never started or has no known address, there is nothing to say goodbye to. done
    // still runs, but from the event loop, just as it does after goodbyes.
    if (!wasStarted || directory_.isEmpty()) {
        if (done)
            QTimer::singleShot(0, this, std::move(done));
        return;
    }
    const QByteArray line = net::writeGoodbye({key_, port_});
    for (const QHostAddress& address : std::as_const(directory_))
        send(address, line, false);
    if (!done)
        return;
    // Done when the last goodbye is out, or when waiting has lasted long enough.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const auto once = [finish] {
        if (*finish) {
            auto call = std::move(*finish);
            *finish = nullptr;
            call();
        }
    };
    QTimer::singleShot(kGoodbyeMs, this, once);
    for (const auto& request : std::as_const(requests_)) {
        // Each goodbye socket's deleteLater fires destroyed, and when no entry of requests_ is
        // still alive the wait ends early.
        connect(request, &QObject::destroyed, this, [this, once] {
            for (const auto& r : std::as_const(requests_)) {
                if (r)
                    return;
            }
            once();
        });
    }
}

void PublicListing::send(const QHostAddress& directory, const QByteArray& line, bool expectAnswer)
{
    auto* socket = new QTcpSocket(this);
    // The read buffer is capped at one directory line, matching the limit used when reading below.
    socket->setReadBufferSize(net::kMaxDirectoryLine);
    // Pointers to sockets already deleted are dropped, so the list does not grow with every
    // renewal.
    requests_.removeAll(nullptr);
    requests_.append(socket);
    // The deadline is parented to the socket, so it is deleted along with it.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
    deadline->start(expectAnswer ? kAnswerMs : kGoodbyeMs);
    auto buffer = std::make_shared<QByteArray>();
    // A goodbye expects no answer, so it starts settled and its ending is never reported as a
    // failure.
    auto settled = std::make_shared<bool>(!expectAnswer);
    const bool v4 = isIPv4(directory);
    connect(socket, &QTcpSocket::connected, socket, [socket, line, expectAnswer] {
        socket->write(line);
        // A goodbye closes right after writing, while a registration stays open for the answer.
        if (!expectAnswer)
            socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, settled, v4] {
        // Reads only what still fits under kMaxDirectoryLine, so the buffer never grows past one
        // line's limit.
        buffer->append(socket->read(net::kMaxDirectoryLine - buffer->size()));
        bool tooLong = false;
        const auto reply = net::takeLine(*buffer, &tooLong);
        // Without a full line and under the limit, more bytes are awaited.
        if (!reply && !tooLong)
            return;
        *settled = true;
        // One line settles the request, so the socket is closed whatever the answer says.
        socket->abort();
        const auto answer = reply ? net::readRegistrationAnswer(*reply) : std::nullopt;
        if (!answer) {
            tell(QStringLiteral("the directory %1 gave an answer this table does not understand")
                     .arg(directoryText()));
            return;
        }
        (v4 ? listedV4_ : listedV6_) = answer->refusal == net::Refusal::None;
        tell(answer->refusal == net::Refusal::None
                 ? listedText(directoryText(), answer->seenAddress, answer->port)
                 : refusedText(answer->refusal, answer->seenAddress, answer->port));
        emit answered(*answer);
    });
    // Closed, refused or timed out: whatever ends the request.
    const auto ended = [this, socket, settled, v4] {
        // Not settled means the connection ended before any answer, so this version counts as
        // unlisted.
        if (!*settled) {
            *settled = true;
            (v4 ? listedV4_ : listedV6_) = false;
            // A directory reached over one IP version is enough; the other may well be missing
            // from this network.
            if (!listedV4_ && !listedV6_)
                tell(QStringLiteral("cannot reach the directory %1 (%2); trying again in %3 s")
                         .arg(directoryText(), socket->errorString())
                         .arg(renewal_.interval() / 1000));
        }
        // deleteLater rather than delete, because this runs inside the socket's own signal.
        socket->deleteLater();
    };
    connect(socket, &QTcpSocket::disconnected, this, ended);
    connect(socket, &QTcpSocket::errorOccurred, this, ended);
    socket->connectToHost(directory, directoryPort_);
}

void PublicListing::tell(const QString& line)
{
    // Each renewal usually produces the same text, so only changes are reported.
    if (line == lastReport_)
        return;
    lastReport_ = line;
    emit report(line);
}

QString PublicListing::directoryText() const
{
    // With no address known, value(0) yields a null address rather than failing.
    return directoryHost_.isEmpty() ? placeText(directory_.value(0), directoryPort_)
                                    : net::hostPortText(directoryHost_, directoryPort_);
}

QString PublicListing::listedText(const QString& directory, const QHostAddress& seen, quint16 port)
{
    return QStringLiteral("listed in the directory %1 at %2: players beyond this network can "
                          "find and join the table")
        .arg(directory, placeText(seen, port));
}

QString PublicListing::refusedText(net::Refusal refusal, const QHostAddress& seen, quint16 port)
{
    switch (refusal) {
    case net::Refusal::Unreachable:
        return QStringLiteral(
                   "not listed: the directory cannot reach this table at %1. Forward TCP and UDP "
                   "port %2 on the router to this machine and let both through its firewall; "
                   "the table is listed at the next renewal that reaches it")
            .arg(placeText(seen, port))
            .arg(port);
    case net::Refusal::TooMany:
        return QStringLiteral("not listed: the directory lists as many tables from %1 as it "
                              "allows")
            .arg(seen.toString());
    case net::Refusal::Busy:
        return QStringLiteral("not listed: the directory is busy; trying again at the next "
                              "renewal");
    case net::Refusal::None:
        break;
    }
    // Refusal::None has no refusal text, so it gives an empty string.
    return {};
}

} // namespace quintara::host
