#pragma once

#include "client/clientcontext.h"
#include "client/clientsession.h"
#include "host/hostoptions.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace quintara::talk {
class PhraseEditor;
class SpyListWindow;
} // namespace quintara::talk

namespace quintara::host {
class GameServer;
class PublicListing;
} // namespace quintara::host

namespace quintara::client {
class BestRoundWindow;
class GameOptionsDialog;
class RoundRecorder;
class TallyWindow;
} // namespace quintara::client

namespace quintara::app {

class AboutWindow;
class DailyDealControl;
class HintControl;
class RecordWindows;
class MainWindow;
class DownloadWindow;
class HelpWindow;
class TableSwitcher;

// The client's way to start the in-process host. Each table is hosted by a server of its own:
// stopping one closes every connection at once, and the next listen starts a fresh one.
class HostStarter : public client::GameHost
{
public:
    HostStarter(host::HostOptions options, QObject* owner);
    ~HostStarter() override;

    bool listen(net::Reach reach, quint16 port, QString* error) override;
    quint16 port() const override;
    bool portWasTaken() const override;
    void stop() override;

    host::GameServer& server() const { return *server_; }

    // Lists the table in the public directory (HOST:PORT) under `name` while it is reachable
    // from other machines, or takes it off the list. A table is listed only when asked.
    void setPublic(bool listed, const QString& name, const QString& directory);
    // Told after each listen whether other machines can reach the table.
    std::function<void(bool reachable)> onListening;
    // What the directory said of the table, in plain words.
    std::function<void(const QString& line)> onReport;

private:
    void renew(quint16 port);
    void startListing();
    void stopListing();

    host::HostOptions options_;
    QObject* owner_;
    host::GameServer* server_ = nullptr;
    bool used_ = false;
    bool reachable_ = false;
    bool wantPublic_ = false;
    QString publicName_;
    QString directory_;
    host::PublicListing* listing_ = nullptr;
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

    MainWindow& mainWindow() const { return *mainWindow_; }
    client::GameOptionsDialog& optionsDialog() const { return *optionsDialog_; }
    client::BestRoundWindow& bestRoundWindow() const { return *bestRoundWindow_; }
    client::TallyWindow& tallyWindow() const { return *tallyWindow_; }
    talk::SpyListWindow& spyListWindow() const { return *spyListWindow_; }
    AboutWindow& about() const { return *about_; }
    HelpWindow& help() const { return *help_; }
    DownloadWindow& download() const { return *download_; }
    TableSwitcher& tables() const { return *tables_; }
    // Keeps every round the player plays in the record file of the data folder.
    client::RoundRecorder& recorder() const { return *recorder_; }
    // The day's deal, from the File menu.
    DailyDealControl& dailyDeal() const { return *daily_; }
    // Past Rounds (and the other looks back at the record), from the View menu.
    RecordWindows& recordWindows() const { return *recordWindows_; }
    // View > Hint, in practice alone at the player's own table.
    HintControl& hint() const { return *hint_; }
    // The in-process host of the current table (a fresh one after each table closes).
    host::GameServer& server() const { return starter_->server(); }

    // Every window in creation order.
    QList<QObject*> windows() const;

signals:
    void finished();

private:
    // Outlives the windows that play through it.
    std::unique_ptr<client::GameSounds> sounds_;
    std::unique_ptr<MainWindow> mainWindow_;
    AboutWindow* about_;
    talk::SpyListWindow* spyListWindow_;
    HelpWindow* help_;
    client::GameOptionsDialog* optionsDialog_;
    talk::PhraseEditor* phrases_;
    DownloadWindow* download_;
    client::TallyWindow* tallyWindow_;
    std::unique_ptr<HostStarter> starter_;
    client::BestRoundWindow* bestRoundWindow_;
    TableSwitcher* tables_;
    client::RoundRecorder* recorder_;
    DailyDealControl* daily_;
    RecordWindows* recordWindows_;
    HintControl* hint_;
};

// Options a start of the program takes from its environment: QUINTARA_PORT,
// QUINTARA_TIME_SCALE and QUINTARA_SEED, so two games can run side by side and tests can run
// fast and the same every time. A value that is refused is named in `warnings`, and the game
// goes on without it.
client::ClientOptions optionsFromEnvironment(QStringList* warnings = nullptr);

// The public table directory, HOST:PORT: the key Directory of the settings file's [Lobby]
// section (shared with the lobby), else the build's default.
QString directorySetting();

} // namespace quintara::app
