#include "host/gameserver.h"

#include "host/discoveryresponder.h"
#include "host/hostlog.h"
#include "host/keptseats.h"
#include "host/relaygate.h"
#include "host/roundflow.h"
#include "host/seatconnections.h"
#include "net/connection.h"
#include "net/hostmessages.h"
#include "net/listener.h"
#include "net/protocol.h"

namespace quintara::host {

GameServer::GameServer(HostOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)),
      rights_(options_.dedicated ? HostingRights::Table::Dedicated
                                 : HostingRights::Table::HostedByWindow),
      random_(options_.seed), connections_(new SeatConnections(this)),
      outbox_(seats_, [this](int seat, const QByteArray& m) { connections_->send(seat, m); }),
      flow_(new RoundFlow(seats_, outbox_, random_, options_.timeScale, options_.botSpeed,
                          options_.tickers, this)),
      kept_(new KeptSeats(seats_, options_.tickers, this)), log_(new HostLog(seats_, this)),
      listener_(new net::Listener(this)),
      discovery_(new DiscoveryResponder(
          [this] { return describeTable(seats_, *flow_, rights_.holder()); }, this)),
      relayGate_(std::make_unique<RelayGate>(
          seats_, outbox_,
          [this](int s) {
              log_->cutOff(s, seats_[s].name);
              disconnectSeat(s);
          },
          options_.dedicated ? 0 : net::kHostingSeat, options_.relayLimits, options_.relayClock))
{
    flow_->setBotSkillSource(options_.botSkill);
    flow_->setDeckSource(options_.fixedDeck);
    connect(listener_, &net::Listener::accepted, this, &GameServer::onConnectionAccepted);
    connect(connections_, &SeatConnections::seatClosed, this, &GameServer::onSeatClosed);
    connect(connections_, &SeatConnections::seatClosed, this,
            [this](int s) { relayGate_->forget(s); });
    connect(connections_, &SeatConnections::messageReady, this, &GameServer::onMessage);
    connect(kept_, &KeptSeats::expired, this, &GameServer::onKeepExpired);
    connect(log_, &HostLog::line, this, &GameServer::logged);
    connect(flow_, &RoundFlow::gameStarted, log_, &HostLog::gameStarted);
    connect(flow_, &RoundFlow::roundEnded, log_, &HostLog::roundEnded);
    connect(flow_, &RoundFlow::tied, log_, &HostLog::tie);
    connect(flow_, &RoundFlow::gameWon, log_, &HostLog::won);
    connect(flow_, &RoundFlow::endedWithoutWinner, log_, &HostLog::noWinner);
}

// The round's timers must stop before the seat table they read goes away.
GameServer::~GameServer()
{
    delete discovery_;
    delete listener_;
    delete flow_;
    delete kept_;
    delete connections_;
}

bool GameServer::listen(net::Reach reach, QString* error)
{
    if (!listener_->listen(reach, options_.port, error))
        return false;
    // Same address and number as the table, so a lobby finds it where players reach it.
    if (reach == net::Reach::Everyone)
        discovery_->start(listener_->address(), listener_->port());
    return true;
}

bool GameServer::portWasTaken() const
{
    return listener_->portWasTaken();
}

bool GameServer::isListening() const
{
    return listener_->isListening();
}

quint16 GameServer::serverPort() const
{
    return listener_->port();
}

QHostAddress GameServer::serverAddress() const
{
    return listener_->address();
}

qsizetype GameServer::queuedMessages() const
{
    return connections_->queued();
}

void GameServer::setBotSpeedSource(std::function<int()> botSpeed)
{
    options_.botSpeed = botSpeed;
    flow_->setBotSpeedSource(std::move(botSpeed));
}

void GameServer::setBotSkillSource(std::function<BotSkill()> botSkill)
{
    options_.botSkill = botSkill;
    flow_->setBotSkillSource(std::move(botSkill));
}

BotSkill GameServer::botSkill() const
{
    return options_.botSkill ? options_.botSkill() : BotSkill::Classic;
}

void GameServer::onConnectionAccepted(net::Connection* connection)
{
    const auto seat = seats_.assignSeat();
    if (!seat) {
        connections_->refuse(connection, net::writeTableFull());
        return;
    }
    // Before the login request, so the window's name already travels in UTF-8.
    connection->offerUtf8();
    connections_->attach(*seat, connection);
    outbox_.sendTo(*seat, net::writeLoginRequest(*seat));
}

void GameServer::onSeatClosed(int s)
{
    if (!seats_.inUse(s))
        return;
    // Somebody who drops out of a game, rather than being removed, gets the seat kept: a player
    // for their grid and total, a spectator for their place at the table.
    if (flow_->gameRunning() && seats_[s].loggedIn && !seats_[s].removed) {
        keepSeat(s);
        reviewHostingRights();
        return;
    }
    if (!seats_[s].name.isEmpty())
        log_->left(s, seats_[s].name);
    // Nobody heard of a connection that never logged in, so its end is not news: a loop that
    // connects and disconnects must not send every player a message each time.
    const bool personLeft = seats_[s].loggedIn;
    if (personLeft)
        outbox_.sendToOthers(s, net::writePlayerLeft({s, seats_[s].name}));
    seats_.release(s);
    flow_->seatLeft(s, personLeft);
    reviewHostingRights();
}

namespace {
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// GCC deduces this itself; clang 14 (which clang-tidy runs on) still needs the guide.
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;
} // namespace

void GameServer::onMessage(int seat, const QByteArray& message)
{
    const auto read = net::readClientMessage(message, seat);
    // Table talk over a seat's budget is dropped before it reaches the handlers.
    if (!read || !relayGate_->admit(seat, *read, message.size()))
        return;
    std::visit(Overloaded{
                   [this](const net::LoginInfo& m) { onLogin(m); },
                   [this](const net::KickHim& m) { onKick(m); },
                   [this](const net::ChatLine& m) { onChat(m); },
                   [this](const net::ActionLine& m) { onAction(m); },
                   [this](const net::StartGame& m) { onStartGame(m); },
                   [this](const net::JustWatch& m) { onJustWatch(m); },
                   [this](const net::PlaceCard& m) { onPlaceCard(m); },
                   [this](const net::PassCard& m) { onPassCard(m); },
                   [this](const net::PlayASound& m) { onPlaySound(m); },
                   [this](const net::ReclaimSeat& m) { onReclaim(m); },
               },
               *read);
}

void GameServer::onLogin(const net::LoginInfo& login)
{
    const int s = login.seat;
    if (!seats_.inUse(s))
        return;
    SeatRecord& seat = seats_[s];
    if (seat.returning) {
        seatReturning(login);
        return;
    }
    // A peer that knows no secret may come back to its kept seat with the same name from the
    // same address, unless it has tried a secret that was wrong.
    if (!seat.loggedIn && !seat.triedSecret)
        if (const auto kept = kept_->withNameFrom(login.name, connections_->peerAddress(s))) {
            moveToKeptSeat(s, *kept);
            return;
        }
    const QString name = seats_.uniqueName(s, login.name);
    const bool first = seat.name.isEmpty();
    const bool newcomer = !seat.loggedIn;
    seat.name = name;
    seat.askedName = login.name;
    seat.loggedIn = true;
    if (newcomer) {
        seat.secret = KeptSeats::newSecret();
        seat.address = connections_->peerAddress(s);
        seats_.markSeated(s);
    }
    if (first)
        log_->joined(s, seat.address);
    if (name != login.name) {
        outbox_.sendTo(s, net::writeRenamed(name));
        outbox_.sendTo(s, net::writeTableNotice(
                              QStringLiteral("Another player at this table is called %1, so you "
                                             "are %2 here.")
                                  .arg(login.name, name)));
    }
    outbox_.sendToAll(net::writeNewPlayer({s, name}));
    for (int i = 1; i <= seats_.highestSeat(); ++i)
        if (i != s && seats_.inUse(i))
            outbox_.sendTo(s, net::writeExistingPlayer({i, seats_[i].name}));
    tellAwaySeats(s);
    tellRightsHolder(s);
    sendVersionCheck(s, login.version);
    outbox_.sendTo(s, net::writeSeatSecret(seat.secret));
    flow_->bringIntoGame(s, newcomer);
}

void GameServer::sendVersionCheck(int s, const QString& version)
{
    if (version == net::peerText(net::kVersionText))
        return;
    // Only a warning: the newcomer still plays.
    if (rights_.holder() != s)
        outbox_.sendTo(rights_.holder(), net::writePeerWrongVersion(seats_[s].name));
    outbox_.sendTo(s, net::writeWrongVersion());
}

bool GameServer::reviewHostingRights()
{
    if (!rights_.review(seats_))
        return false;
    const int h = rights_.holder();
    if (h == 0)
        return true; // nobody is left to tell
    const QString& name = seats_[h].name;
    log_->rightsPassed(h, name);
    outbox_.sendToAll(net::writeTableHost({h, name}));
    // At a window's table its own seat holds the rights from the start, as everybody expects.
    if (!options_.dedicated)
        return true;
    outbox_.sendTo(h, net::writeTableNotice(QStringLiteral(
                          "You now host this table: you can start games and remove players.")));
    outbox_.sendToOthers(
        h, net::writeTableNotice(
               QStringLiteral("%1 now hosts this table: %1 can start games and remove players.")
                   .arg(name)));
    return true;
}

void GameServer::tellAwaySeats(int s)
{
    for (int i = 1; i <= seats_.highestSeat(); ++i)
        if (i != s && kept_->isKept(i))
            outbox_.sendTo(s, net::writePlayerAway({i, kept_->secondsLeft(i)}));
}

void GameServer::tellRightsHolder(int s)
{
    if (reviewHostingRights())
        return;
    const int h = rights_.holder();
    if (h == 0)
        return;
    outbox_.sendTo(s, net::writeTableHost({h, seats_[h].name}));
    if (options_.dedicated && h != s)
        outbox_.sendTo(s, net::writeTableNotice(
                              QStringLiteral("%1 hosts this table: %1 can start games and remove "
                                             "players.")
                                  .arg(seats_[h].name)));
}

void GameServer::keepSeat(int s)
{
    SeatRecord& seat = seats_[s];
    log_->away(s, seat.name, KeptSeats::kKeepSeconds);
    seat.returning = false;
    kept_->keep(s);
    outbox_.sendToOthers(s, net::writePlayerAway({s, KeptSeats::kKeepSeconds}));
    flow_->seatAway(s);
}

void GameServer::onKeepExpired(int s)
{
    if (kept_->isKept(s))
        freeKeptSeat(s);
}

void GameServer::freeKeptSeat(int s)
{
    kept_->release(s);
    log_->left(s, seats_[s].name);
    outbox_.sendToOthers(s, net::writePlayerLeft({s, seats_[s].name}));
    seats_.release(s);
    flow_->seatLeft(s, true);
    reviewHostingRights();
}

void GameServer::onReclaim(const net::ReclaimSeat& reclaim)
{
    const int s = reclaim.seat;
    SeatRecord& seat = seats_[s];
    // Only a fresh connection reclaims, once.
    if (!seats_.inUse(s) || seat.loggedIn || seat.triedSecret || seat.returning)
        return;
    if (const auto kept = kept_->withSecret(reclaim.secret)) {
        moveToKeptSeat(s, *kept);
        return;
    }
    const auto open = [this, s](int k) { return k != s && connections_->isOpen(k); };
    if (const auto held = kept_->heldWithSecret(reclaim.secret, open)) {
        takeOverSeat(s, *held);
        return;
    }
    seat.triedSecret = true;
    outbox_.sendTo(s, net::writeTableNotice(QStringLiteral(
                          "Your seat was not kept for you, so you join as a newcomer.")));
}

void GameServer::moveToKeptSeat(int from, int kept)
{
    connections_->move(from, kept);
    relayGate_->forget(from);
    seats_.release(from);
    flow_->seatLeft(from, false);
    kept_->release(kept);
    seats_[kept].returning = true;
    outbox_.sendTo(kept, net::writeLoginRequest(kept));
}

void GameServer::takeOverSeat(int from, int held)
{
    // Nothing is freed nor announced: to everybody else the seat never stopped being the
    // player's. The old connection's unread messages go with it.
    connections_->letGo(held);
    relayGate_->forget(held);
    moveToKeptSeat(from, held);
}

void GameServer::seatReturning(const net::LoginInfo& login)
{
    const int s = login.seat;
    SeatRecord& seat = seats_[s];
    seat.returning = false;
    seat.address = connections_->peerAddress(s);
    seat.secret = KeptSeats::newSecret();
    log_->back(s, seat.name, seat.address);
    // The seat keeps the name the table knows it by.
    if (login.name != seat.name)
        outbox_.sendTo(s, net::writeRenamed(seat.name));
    outbox_.sendTo(s, net::writeNewPlayer({s, seat.name}));
    for (int i = 1; i <= seats_.highestSeat(); ++i)
        if (i != s && seats_.inUse(i))
            outbox_.sendTo(s, net::writeExistingPlayer({i, seats_[i].name}));
    tellAwaySeats(s);
    outbox_.sendToAll(net::writePlayerBack({s, seat.name}));
    tellRightsHolder(s);
    sendVersionCheck(s, login.version);
    outbox_.sendTo(s, net::writeSeatSecret(seat.secret));
    flow_->bringIntoGame(s, false);
}

void GameServer::onKick(const net::KickHim& kick)
{
    if (!rights_.mayDirect(kick.asking) || !seats_.inUse(kick.seat))
        return;
    log_->removed(kick.seat, seats_[kick.seat].name, kick.asking);
    // A kept seat has no connection to close: removing it frees it at once.
    if (kept_->isKept(kick.seat)) {
        freeKeptSeat(kick.seat);
        return;
    }
    seats_[kick.seat].removed = true; // a removed player's seat is not kept
    // Told first, so the window knows not to come back; the leaving steps follow at once.
    connections_->dismiss(kick.seat, net::writeRemoved());
}

void GameServer::disconnectSeat(int seat)
{
    if (seats_.inUse(seat))
        seats_[seat].removed = true; // a removed player's seat is not kept
    connections_->close(seat);       // the leaving steps follow from the close
}

void GameServer::onChat(const net::ChatLine& line)
{
    outbox_.sendToAll(net::writeRelayedLine(
        {line.seat, net::TalkKind::Chat, seats_[line.seat].name, line.text, line.colourText}));
}

void GameServer::onAction(const net::ActionLine& line)
{
    outbox_.sendToAll(net::writeRelayedLine(
        {line.seat, net::TalkKind::Action, seats_[line.seat].name, line.text, line.colourText}));
}

void GameServer::onPlaySound(const net::PlayASound& sound)
{
    outbox_.sendToAll(net::writeChatterSound({sound.seat, sound.sound}));
}

void GameServer::onJustWatch(const net::JustWatch& watch)
{
    const int s = watch.seat;
    // Anyone may switch their own seat; only the holder of the hosting rights another's.
    if (s != watch.asking && !rights_.mayDirect(watch.asking))
        return;
    if (watch.watching && !flow_->gameRunning())
        return;
    seats_[s].autoPlay = watch.watching;
    outbox_.sendToAll(net::writeJustWatching({s, watch.watching}));
}

void GameServer::onStartGame(const net::StartGame& start)
{
    if (!rights_.mayDirect(start.asking))
        return;
    flow_->startGame(start);
}

void GameServer::onPlaceCard(const net::PlaceCard& placement)
{
    flow_->placeCard(placement.seat, placement.cell);
}

} // namespace quintara::host
