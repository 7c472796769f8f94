#pragma once

#include "client/clientcontext.h"
#include "client/clientsession.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace quintara::talk {
class SoundPlayer;
class Tphrases;
class Tspylist;
} // namespace quintara::talk

namespace quintara::host {
class GameServer;
}

namespace quintara::client {
class Tbestround;
class Tgamestart;
class Ttallylist;
} // namespace quintara::client

namespace quintara::app {

class Tabout;
class Tchat;
class Tdownload;
class Thelp;

// The client's way to start the in-process host.
class HostStarter : public client::GameHost
{
public:
    explicit HostStarter(host::GameServer& server) : server_(server) {}
    bool listen(net::Reach reach, QString* error) override;
    quint16 port() const override;
    bool portWasTaken() const override;

private:
    host::GameServer& server_;
};

// Every window of the game, created once in their fixed order and living until the program ends.
class Program : public QObject
{
    Q_OBJECT

public:
    explicit Program(const client::ClientOptions& options, const QStringList& arguments);
    ~Program() override;

    // Shows the main window, which starts the client.
    void start();

    Tchat& chat() const { return *chat_; }
    client::Tgamestart& gamestart() const { return *gamestart_; }
    client::Tbestround& bestround() const { return *bestround_; }
    client::Ttallylist& tallylist() const { return *tallylist_; }
    talk::Tspylist& spylist() const { return *spylist_; }
    Tabout& about() const { return *about_; }
    Thelp& help() const { return *help_; }
    Tdownload& download() const { return *download_; }
    host::GameServer& server() const { return *server_; }

    // Every window in creation order.
    QList<QObject*> windows() const;

signals:
    void finished();

private:
    // Outlives the windows that play through it.
    std::unique_ptr<client::GameSounds> sounds_;
    std::unique_ptr<Tchat> chat_;
    Tabout* about_;
    talk::Tspylist* spylist_;
    Thelp* help_;
    client::Tgamestart* gamestart_;
    talk::Tphrases* phrases_;
    Tdownload* download_;
    client::Ttallylist* tallylist_;
    host::GameServer* server_;
    std::unique_ptr<HostStarter> starter_;
    client::Tbestround* bestround_;
};

// Options a start of the program takes from its environment: QUINTARA_PORT,
// QUINTARA_TIME_SCALE and QUINTARA_SEED, so two games can run side by side and tests can run
// fast and the same every time.
client::ClientOptions optionsFromEnvironment();

} // namespace quintara::app
