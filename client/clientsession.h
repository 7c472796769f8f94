#pragma once

#include "client/clientcontext.h"
#include "client/dispatcher.h"
#include "client/rejoinschedule.h"
#include "client/tablestatus.h"
#include "net/listener.h"
#include "net/receivequeue.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace quintara::net {
class Connection;
}

namespace quintara::client {

// The in-process game host as the client starts it.
class GameHost
{
public:
    virtual ~GameHost() = default;
    // Starts listening for players on `port` (0: any free one); false with the reason in
    // `error` when it cannot.
    virtual bool listen(net::Reach reach, quint16 port, QString* error) = 0;
    // The port players reach it on, once listening.
    virtual quint16 port() const = 0;
    // The last listen failed because another program holds the port.
    virtual bool portWasTaken() const = 0;
    // Closes the table: every player's connection ends. The next listen opens a new one.
    virtual void stop() = 0;
};

// How the command line starts the window.
struct StartPlan
{
    enum class Mode { Solo, Unconnected, Host, Join };
    Mode mode = Mode::Unconnected;
    QString chatLine; // the first status line the window shows
    QString playerName;
    QString hostAddress; // the host's name or address, without brackets or port
    // The table's port when the address names one; else the window's own (QUINTARA_PORT).
    std::optional<quint16> port;
    bool setsNames = false;
    // A solo game started without arguments shows the lobby's advert beside it.
    bool offersLobby = false;
    // Join only to watch: a spectator's seat at a full table, just-watch in a player's seat.
    bool watch = false;
    // Why the address cannot be joined; empty when it can.
    QString addressProblem;
};
// None: solo with the advert; "--solo": solo straight away; NAME HOST true: host; NAME HOST
// watch: join to watch; NAME HOST anything else: join. HOST may carry a port ("[::1]:7773").
StartPlan decideStart(const QStringList& arguments);
// The plans of the File menu and the dialogs.
StartPlan hostPlan(const QString& name, std::optional<quint16> port);
StartPlan joinPlan(const QString& name, const QString& host, std::optional<quint16> port,
                   bool watch);
StartPlan soloPlan();

// The window's one connection to the host: the start mode, hosting or joining, the login, and
// the hand-over of each message, one per event-loop pass, to the handler of its name.
class ClientSession : public QObject
{
    Q_OBJECT

public:
    ClientSession(ClientContext& context, QObject* parent = nullptr);
    ~ClientSession() override;

    void setHost(GameHost* host) { host_ = host; }
    Dispatcher& dispatcher() { return dispatcher_; }

    // `arguments` without the program name.
    void startFromArguments(const QStringList& arguments);
    // Starts the plan from an unconnected window (a new one, or one that has left its table).
    void start(const StartPlan& plan);
    // False when the host cannot listen; the end is reported and nothing connects. A solo
    // game is for this machine alone.
    bool startHosting(net::Reach reach = net::Reach::Everyone);
    void joinTable();
    // The plan the window last started, to try it again.
    const StartPlan& lastPlan() const { return plan_; }
    // The table as the player names it: "192.0.2.7:7772", or the hosted port.
    QString tableAddress() const;
    quint16 tablePort() const { return port_; }

    // Sends one framed message if the connection stands.
    void send(const QByteArray& message);
    bool connected() const;
    // A connection to a host was opened (it may have failed or ended since).
    bool hasConnection() const { return !connection_.isNull(); }
    // A connection stands or is being made, and has not ended.
    bool atTable() const;

    // CMD_sendlogininfo, CMD_havewrongversion, CMD_wrongversion, CMD_full.
    void onLoginRequest(const QByteArray& data);
    void onPeerWrongVersion(const QByteArray& data);
    void onWrongVersion();
    void onFull();
    // CMD_removed: the holder of the hosting rights removed this player. The table keeps no
    // seat for a removed player, so the window forgets its secret and does not come back.
    void onRemoved();
    // CMD_seatsecret: what proves on a new connection that the seat kept for this window is
    // its own. Held in memory only: never shown, logged or saved.
    void onSeatSecret(const QByteArray& data);
    // CMD_playerback: a kept seat is taken again; this window's own after a reclaim.
    void onPlayerBack(int seat);
    // CMD_tablehost: the seat that holds the hosting rights now.
    void onRightsHolder(int seat);

    // The connection dropped while seated, and the window is on its way back to its seat.
    bool rejoining() const { return rejoining_; }
    // Tries to get back at once (Reconnect); false when no seat is kept for this window.
    bool rejoinNow();

    // Lets go of the connection without reporting its end (the window is going, or moving to
    // another table), and forgets the seat.
    void detach();

    // Messages received and not yet handled. Past kPauseAbove the connection stops reading until
    // fewer than kResumeBelow wait: a flooding host is slowed down by TCP, not by our memory.
    static constexpr qsizetype kPauseAbove = 256;
    // A host that does not answer a connect attempt by then is given up (scaled with the time).
    static constexpr std::chrono::milliseconds kConnectTimeout{10000};
    static constexpr qsizetype kResumeBelow = 64;
    qsizetype waiting() const { return queue_.size(); }

signals:
    // button_start and the Start Game menu item are offered (host) or withdrawn.
    void startOffered(bool offered);
    void lobbyRequested();
    // A plan has started: the window is on its way to a table (or not, for no plan).
    void started();
    // This window holds the hosting player's rights: it runs the host, or its seat is 1 at a
    // table hosted elsewhere.
    void rightsGranted();
    // Another seat holds the hosting rights now.
    void rightsWithdrawn();
    // The window is not at a table any more, or never got there; reported once per attempt,
    // after every message that arrived before the end has been handled. `detail` is the
    // address reader's reason for TableEnd::BadAddress.
    void ended(quintara::client::TableEnd end, const QString& detail);
    // The connection dropped while seated: the window tries to get back to its seat by itself,
    // first after `pause`. Once per loss.
    void rejoinStarted(std::chrono::milliseconds pause);
    // Seated again: in the seat kept for it (`sameSeat`), or afresh when the table had not kept
    // it.
    void rejoined(bool sameSeat);
    // A message from the table is about to be handled.
    void heard();

private:
    void openConnection(const QString& host, quint16 port);
    void connectFailed(QAbstractSocket::SocketError reason);
    // Reports the end once the messages before it are handled.
    void endWith(TableEnd end, const QString& detail = {});
    void reportEnd();
    void openPresence();
    // Lets go of the connection without a word.
    void dropConnection();
    bool mayRejoin() const;
    void scheduleRejoin();
    void attemptRejoin();
    void finishRejoin(bool sameSeat);
    void giveUpRejoin(TableEnd end);

    ClientContext& context_;
    GameHost* host_ = nullptr;
    Dispatcher dispatcher_;
    net::ReceiveQueue<QByteArray> queue_;
    QPointer<net::Connection> connection_;
    QPointer<net::Connection> presence_;
    StartPlan plan_;
    quint16 port_ = 0;
    bool endPending_ = false;
    bool endReported_ = false;
    TableEnd end_ = TableEnd::Closed;
    QString endDetail_;
    QByteArray seatSecret_;
    RejoinSchedule rejoinSchedule_;
    QTimer rejoinTimer_;
    bool rejoining_ = false;
    bool reclaimOnLogin_ = false; // the next login request is answered with the reclaim first
    bool awaitingSeat_ = false;   // the reclaim went out; which seat it gave is not known yet
};

} // namespace quintara::client
