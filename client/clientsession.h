#pragma once

#include "client/clientcontext.h"
#include "client/dispatcher.h"
#include "net/listener.h"
#include "net/receivequeue.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace quintara::net {
class Connection;
}

namespace quintara::client {

// The in-process game host as the client starts it.
class GameHost
{
public:
    virtual ~GameHost() = default;
    // Starts listening for players; false with the reason in `error` when it cannot.
    virtual bool listen(net::Reach reach, QString* error) = 0;
    // The port players reach it on, once listening.
    virtual quint16 port() const = 0;
    // The last listen failed because another program holds the port.
    virtual bool portWasTaken() const = 0;
};

// How the command line starts the window.
struct StartPlan
{
    enum class Mode { Solo, Unconnected, Host, Join };
    Mode mode = Mode::Unconnected;
    QString chatLine; // the first status line the window shows
    QString playerName;
    QString hostAddress;
    bool setsNames = false;
};
StartPlan decideStart(const QStringList& arguments);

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
    // False when the host cannot listen; the error is reported and nothing connects. A solo
    // game is for this machine alone.
    bool startHosting(net::Reach reach = net::Reach::Everyone);
    void joinTable();

    // Sends one framed message if the connection stands.
    void send(const QByteArray& message);
    bool connected() const;
    // A connection to a host was opened (it may have failed or ended since).
    bool hasConnection() const { return !connection_.isNull(); }

    // CMD_sendlogininfo, CMD_havewrongversion, CMD_wrongversion, CMD_full.
    void onLoginRequest(const QByteArray& data);
    void onPeerWrongVersion(const QByteArray& data);
    void onWrongVersion();
    void onFull();

    // Lets go of the connection without reporting its end (the window is going anyway).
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
    // This window holds the hosting player's rights: it runs the host, or its seat is 1 at a
    // table hosted elsewhere.
    void rightsGranted();
    void connectionEnded();
    void gameFull();

private:
    void openConnection(const QString& host, quint16 port);
    void connectFailed(const QString& host, quint16 port, QAbstractSocket::SocketError reason);
    void openPresence();

    ClientContext& context_;
    GameHost* host_ = nullptr;
    Dispatcher dispatcher_;
    net::ReceiveQueue<QByteArray> queue_;
    QPointer<net::Connection> connection_;
    QPointer<net::Connection> presence_;
};

} // namespace quintara::client
