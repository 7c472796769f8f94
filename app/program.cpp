/*
 * Builds every window of the game and wires them together, and supplies the in-process host
 * starter, sounds loaded on first use, and start options read from the environment. Program's
 * constructor creates the main window first, then side windows parented to it, the round recorder
 * and the controls built on it, and a HostStarter whose host options call back into the main
 * window and the daily deal. HostStarter owns one GameServer at a time: renew replaces it, listen
 * renews a server that has listened before or is on another port, and a public listing runs only
 * while a listing is wanted and the server is reachable by everyone.
 */
#include "app/program.h"

#include "app/aboutwindow.h"
#include "app/dailydealcontrol.h"
#include "app/downloadwindow.h"
#include "app/helpwindow.h"
#include "app/hintcontrol.h"
#include "app/mainwindow.h"
#include "app/recordwindows.h"
#include "app/tableswitcher.h"
#include "assets/felt.h"
#include "assets/palette.h"
#include "client/bestroundwindow.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/gameresults.h"
#include "client/picturewidgets.h"
#include "client/roundrecorder.h"
#include "client/tablelookview.h"
#include "client/tallywindow.h"
#include "host/discoveryresponder.h"
#include "host/gameserver.h"
#include "host/hostoptions.h"
#include "host/publiclisting.h"
#include "net/directoryconfig.h"
#include "net/directorymessages.h"
#include "net/hostaddress.h"
#include "records/recordfile.h"
#include "sound/soundloader.h"
#include "store/datafolder.h"
#include "store/inifile.h"
#include "talk/phraseeditor.h"
#include "talk/spylistwindow.h"

#include <QPalette>
#include <memory>

namespace quintara::app {

namespace {

// The game's sounds as the client asks for them. The sound part, the audio libraries it brings
// and the sounds themselves load with the first sound asked for, so a game that is never heard
// (sounds off, a player who only chats) never pays for them, and none of it slows the start.
class PlayedSounds : public client::GameSounds
{
public:
    void play(const QString& name) override
    {
        // The load is tried once only: if loadSoundOutput gives nothing, tried_ stays set and
        // every later sound is dropped without another attempt.
        if (!tried_) {
            tried_ = true;
            output_ = sound::loadSoundOutput();
        }
        if (output_)
            output_->play(name);
    }

private:
    bool tried_ = false;
    std::unique_ptr<sound::SoundOutput> output_;
};

} // namespace

HostStarter::HostStarter(host::HostOptions options, QObject* owner)
    : options_(std::move(options)), owner_(owner)
{
    // The first server is built at once, so server() and port() have one to answer from before any
    // listen.
    renew(options_.port);
}

HostStarter::~HostStarter()
{
    // Both are also children of owner_; deleting them here removes them from owner_, so they end
    // with the starter.
    delete listing_;
    delete server_;
}

void HostStarter::renew(quint16 port)
{
    // The listing goes first because it describes the table through the old server's pointer; then
    // the old server is deleted and a fresh, unused one is built on the given port.
    stopListing();
    reachable_ = false;
    delete server_;
    options_.port = port;
    server_ = new host::GameServer(options_, owner_);
    server_->setObjectName(QStringLiteral("Server"));
    used_ = false;
}

bool HostStarter::listen(net::Reach reach, quint16 port, QString* error)
{
    // A server listens once: a second listen, or one on another port, starts from a fresh server.
    // Listening on 4000 twice uses the built server the first time and renews it the second.
    if (used_ || port != options_.port)
        renew(port);
    used_ = true;
    const bool listening = server_->listen(reach, error);
    // Reachable only when the listen succeeded and was opened to everyone; a table open only
    // locally is never listed.
    reachable_ = listening && reach == net::Reach::Everyone;
    if (onListening)
        onListening(reachable_);
    // A listing asked for earlier starts now; startListing returns at once while the table is
    // unreachable.
    if (wantPublic_)
        startListing();
    return listening;
}

void HostStarter::setPublic(bool listed, const QString& name, const QString& directory)
{
    // The wish is kept even while the table is unreachable, so a later reachable listen lists it.
    wantPublic_ = listed;
    publicName_ = name;
    directory_ = directory;
    if (listed)
        startListing();
    else
        stopListing();
}

void HostStarter::startListing()
{
    if (listing_ || !reachable_)
        return;
    // directory_ must parse as a host with an optional port; with no port, kDefaultDirectoryPort
    // is used.
    const auto directory = net::parseHostAndPort(directory_);
    if (!directory) {
        if (onReport)
            onReport(QObject::tr("The table directory \"%1\" is not an address.").arg(directory_));
        return;
    }
    listing_ = new host::PublicListing(
        [server = server_] {
            return host::describeTable(server->seats(), server->flow(), server->rightsHolder());
        },
        options_.timeScale, owner_);
    // Connected with owner_ as context, so stopListing's disconnect(owner_) cuts these reports.
    QObject::connect(listing_, &host::PublicListing::report, owner_, [this](const QString& line) {
        if (onReport)
            onReport(line);
    });
    listing_->start(publicName_, server_->serverPort(), directory->host,
                    directory->port.value_or(net::kDefaultDirectoryPort));
}

// The goodbye goes out on its own; the listing goes once it has.
void HostStarter::stopListing()
{
    if (!listing_)
        return;
    host::PublicListing* leaving = listing_;
    // listing_ is cleared first, so a new listing may start while this one is still saying
    // goodbye; it deletes itself only from stop's callback.
    listing_ = nullptr;
    leaving->disconnect(owner_);
    leaving->stop([leaving] { leaving->deleteLater(); });
}

bool HostStarter::portWasTaken() const
{
    return server_->portWasTaken();
}

quint16 HostStarter::port() const
{
    return server_->serverPort();
}

// A server that never listened is kept; one that did is replaced by a fresh one on the same port.
void HostStarter::stop()
{
    // Closed here and now, so the port is free for whatever the player starts next.
    if (used_)
        renew(options_.port);
}

Program::Program(const client::ClientOptions& options, const QStringList& arguments)
{
    // Order matters: side windows are parented to the main window, the recorder comes before the
    // controls that take it, and daily_ before the host options whose fixedDeck captures it.
    mainWindow_ = std::make_unique<MainWindow>(options);
    mainWindow_->setArguments(arguments);
    QWidget* main = mainWindow_.get();
    about_ = new AboutWindow(main);
    spyListWindow_ = new talk::SpyListWindow(main);
    help_ = new HelpWindow(main);
    optionsDialog_ = new client::GameOptionsDialog(main);
    phrases_ = new talk::PhraseEditor(main);
    download_ = new DownloadWindow(main);
    tallyWindow_ = new client::TallyWindow(main);
    tallyWindow_->setNotifier(&mainWindow_->context().notifier());
    // The tally asks the main window who else is seated each time it needs to know.
    tallyWindow_->setSeatedOthers([window = mainWindow_.get()] { return window->seatedOthers(); });
    tallyWindow_->loadTally();
    mainWindow_->context().setTally(tallyWindow_);
    client::GameClient& played = mainWindow_->game();
    recorder_ = new client::RoundRecorder(mainWindow_->context(), played.board(), played.results(),
                                          played.seats(), &played);
    recorder_->setFilePath(records::recordFilePath());
    // Klot's settings are read from the main window when each round is recorded: skill 1 is
    // "expert", any other value "classic".
    recorder_->setKlot([window = mainWindow_.get()] {
        return client::RoundRecorder::Klot{window->botSkill() == 1 ? QStringLiteral("expert")
                                                                   : QStringLiteral("classic"),
                                           window->botSpeed()};
    });
    daily_ = new DailyDealControl(*mainWindow_, *recorder_, this);
    recordWindows_ = new RecordWindows(*mainWindow_, *recorder_, this);
    hint_ = new HintControl(*mainWindow_, *recorder_, this);
    host::HostOptions hostOptions;
    hostOptions.fixedDeck = [daily = daily_] { return daily->takeDeck(); };
    hostOptions.port = options.port;
    hostOptions.timeScale = options.timeScale;
    hostOptions.seed = options.hostSeed;
    // Bot speed and skill are read at call time, so a change in the window reaches the host's
    // later games.
    hostOptions.botSpeed = [window = mainWindow_.get()] { return window->botSpeed(); };
    hostOptions.botSkill = [window = mainWindow_.get()] {
        return window->botSkill() == 1 ? host::BotSkill::Expert : host::BotSkill::Classic;
    };
    starter_ = std::make_unique<HostStarter>(hostOptions, this);
    // After each listen the options dialog offers public listing only if other machines can reach
    // the table.
    starter_->onListening = [dialog = optionsDialog_](bool reachable) {
        dialog->offerPublic(reachable);
    };
    starter_->onReport = [window = mainWindow_.get()](const QString& line) {
        window->context().statusLine(line);
    };
    connect(optionsDialog_, &client::GameOptionsDialog::publicChanged, this, [this](bool listed) {
        const QString name = mainWindow_->context().state.playerName;
        // The directory is read from the settings file at each change, and the table is named
        // after the current player name.
        starter_->setPublic(listed, tr("%1's table").arg(name), directorySetting());
    });
    bestRoundWindow_ = new client::BestRoundWindow(main);
    for (QWidget* w : std::initializer_list<QWidget*>{about_, spyListWindow_, help_, optionsDialog_,
                                                      phrases_, tallyWindow_, bestRoundWindow_})
        client::useFelt(w); // side windows share the main window's felt

    sounds_ = std::make_unique<PlayedSounds>();
    mainWindow_->context().setSounds(sounds_.get());
    mainWindow_->attach({optionsDialog_, bestRoundWindow_, spyListWindow_, about_, help_, phrases_,
                         download_, tallyWindow_});
    mainWindow_->setGameHost(starter_.get());
    tables_ = new TableSwitcher(*mainWindow_, *starter_);
    connect(help_, &HelpWindow::aboutRequested, about_, [about = about_] {
        about->show();
        about->raise();
        about->activateWindow();
    });
    connect(download_, &DownloadWindow::exitRequested, mainWindow_.get(),
            &MainWindow::leaveForLobby);
    client::GameClient& game = mainWindow_->game();
    // The lambda holds a reference to the main window's game, which lives as long as the main
    // window that owns download_.
    download_->setGameRunning([&game] { return game.gameRunning(); });
    // A solo start offers the lobby window, the first time only and never to a game our lobby
    // started; a game that starts sends it out of the way.
    connect(&game.session(), &client::ClientSession::lobbyRequested, download_, [this] {
        download_->offer({true, qEnvironmentVariableIsSet(kStartedByLobbyVariable), false});
    });
    connect(&game, &client::GameClient::gameStarted, download_, &DownloadWindow::stepAside);
    daily_->setTables(tables_);
    // On close, any download is cancelled first, then finished is emitted, in connection order.
    connect(mainWindow_.get(), &MainWindow::closed, download_, &DownloadWindow::cancelDownload);
    connect(mainWindow_.get(), &MainWindow::closed, this, &Program::finished);
}

// The host goes before the windows, so that the main window never hears its own connection
// close while the program ends.
Program::~Program()
{
    mainWindow_->game().session().detach();
    starter_.reset();
}

void Program::start()
{
    mainWindow_->show();
}

QList<QObject*> Program::windows() const
{
    // The server is taken from the starter at call time, so after a table closes the list names
    // the fresh one.
    return {mainWindow_.get(),   about_,          spyListWindow_, help_,
            optionsDialog_,      phrases_,        download_,      tallyWindow_,
            &starter_->server(), bestRoundWindow_};
}

QString directorySetting()
{
    const QString fallback = QLatin1String(net::kDefaultDirectory);
    const auto file = store::IniFile::read(store::settingsFilePath());
    // A missing or unreadable file, a missing key or a value blank after trimming all give the
    // built-in directory.
    const QString value = file ? file->value(u"Lobby", u"Directory", {}).trimmed() : QString();
    return value.isEmpty() ? fallback : value;
}

client::ClientOptions optionsFromEnvironment(QStringList* warnings)
{
    client::ClientOptions options;
    bool ok = false;
    const uint port = qEnvironmentVariable("QUINTARA_PORT").toUInt(&ok);
    // QUINTARA_PORT must be a whole number from 1 to 65535; "70000", 0, text or an unset variable
    // leave the default port.
    if (ok && port > 0 && port <= 65535)
        options.port = static_cast<quint16>(port);
    if (qEnvironmentVariableIsSet("QUINTARA_TIME_SCALE")) {
        const QString text = qEnvironmentVariable("QUINTARA_TIME_SCALE");
        // Only a time scale that is set but refused adds a warning; an unset variable leaves the
        // default.
        if (const auto scale = host::timeScaleFromText(text))
            options.timeScale = *scale;
        else if (warnings)
            warnings->append(host::timeScaleRefused(QStringLiteral("QUINTARA_TIME_SCALE"), text) +
                             QStringLiteral("; the clocks keep their own pace"));
    }
    // ok is set again by this toUInt; any unsigned number, 0 included, becomes the host seed.
    const uint seed = qEnvironmentVariable("QUINTARA_SEED").toUInt(&ok);
    if (ok)
        options.hostSeed = seed;
    return options;
}

} // namespace quintara::app
