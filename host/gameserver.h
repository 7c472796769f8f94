#pragma once

#include "host/hostingrights.h"
#include "host/hostoptions.h"
#include "host/outbox.h"
#include "host/random.h"
#include "host/seattable.h"
#include "net/clientmessages.h"
#include "net/listener.h"

#include <QObject>
#include <QString>
#include <memory>

namespace quintara::net {
class Connection;
class Listener;
} // namespace quintara::net

namespace quintara::host {

class DiscoveryResponder;
class HostLog;
class KeptSeats;
class RelayGate;
class RoundFlow;
class SeatConnections;

// The game host: seats, login, relays and membership, with the round flow and the computer
// player behind them. No window: it runs the same inside the player's program and in the
// dedicated host. It does nothing until listen() is called.
class GameServer : public QObject
{
    Q_OBJECT

public:
    explicit GameServer(HostOptions options = {}, QObject* parent = nullptr);
    ~GameServer() override;

    // Listens on all local addresses on the configured port. On failure returns false and, if
    // asked, the error text ("Listen - Error Binding Socket" when the port is taken). Once
    // listening, the table also answers lobbies' queries on the same UDP port when it can.
    bool listen(QString* error = nullptr) { return listen(net::Reach::Everyone, error); }
    // A table for this machine alone (a solo game) listens on the loopback address, on any free
    // port when the configured one is taken, and is never shown to lobbies.
    bool listen(net::Reach reach, QString* error = nullptr);
    bool isListening() const;
    // The last listen failed because another program holds the port.
    bool portWasTaken() const;
    // The port actually bound (useful with port 0), 0 while not listening.
    quint16 serverPort() const;
    QHostAddress serverAddress() const;
    const DiscoveryResponder& discovery() const { return *discovery_; }

    // Where the computer player's tick (500, 1000 or 2000 ms) comes from; read at each restart.
    void setBotSpeedSource(std::function<int()> botSpeed);
    // How the computer players play; read at each of their moves.
    void setBotSkillSource(std::function<BotSkill()> botSkill);
    // The skill the computer players would play with now.
    BotSkill botSkill() const;

    const SeatTable& seats() const { return seats_; }
    const RoundFlow& flow() const { return *flow_; }
    const KeptSeats& keptSeats() const { return *kept_; }
    // The seat that may start games and remove players; 0 while nobody may.
    int rightsHolder() const { return rights_.holder(); }
    // Messages waiting in the receive queue, all seats together.
    qsizetype queuedMessages() const;

signals:
    // One line of the table's story: arrivals, departures, removals, games, rounds, winners.
    void logged(const QString& line);

private:
    void onConnectionAccepted(net::Connection* connection);
    void onSeatClosed(int seat);
    void onMessage(int seat, const QByteArray& message);

    void onLogin(const net::LoginInfo& login);
    void onKick(const net::KickHim& kick);
    void onChat(const net::ChatLine& line);
    void onAction(const net::ActionLine& line);
    void onStartGame(const net::StartGame& start);
    void onJustWatch(const net::JustWatch& watch);
    void onPlaceCard(const net::PlaceCard& placement);
    void onPassCard(const net::PassCard&) {}
    void onPlaySound(const net::PlayASound& sound);
    void onReclaim(const net::ReclaimSeat& reclaim);
    void disconnectSeat(int seat);

    // A player's connection dropped during a game: the seat waits for them.
    void keepSeat(int seat);
    void onKeepExpired(int seat);
    void freeKeptSeat(int seat);
    // The connection of a fresh seat goes to the kept seat of the person it proved to be, and
    // is asked to log in there.
    void moveToKeptSeat(int from, int kept);
    // The window on seat `held` noticed its connection was gone before the host did, and came
    // back on the connection of seat `from` with its secret: the new connection replaces the old
    // one, and the others hear of nothing but the player being back.
    void takeOverSeat(int from, int held);
    // The login that seats a returning player again.
    void seatReturning(const net::LoginInfo& login);
    void sendVersionCheck(int seat, const QString& version);
    // After a seat came, left, went away or came back: tells everybody when the hosting rights
    // changed hands. True when they did.
    bool reviewHostingRights();
    // Tells a player who (re)joined which other seats are kept for players who are away.
    void tellAwaySeats(int seat);
    // Tells a player who (re)joined who holds the hosting rights, when nobody was told anew.
    void tellRightsHolder(int seat);

    HostOptions options_;
    SeatTable seats_;
    HostingRights rights_;
    RandomSource random_;
    SeatConnections* connections_;
    Outbox outbox_;
    RoundFlow* flow_;
    KeptSeats* kept_;
    HostLog* log_;
    net::Listener* listener_;
    DiscoveryResponder* discovery_;
    std::unique_ptr<RelayGate> relayGate_;
};

} // namespace quintara::host
