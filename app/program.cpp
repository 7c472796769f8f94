#include "app/program.h"

#include "app/tabout.h"
#include "app/tchat.h"
#include "app/tdownload.h"
#include "app/thelp.h"
#include "assets/felt.h"
#include "assets/palette.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/picturewidgets.h"
#include "client/tbestround.h"
#include "client/tgamestart.h"
#include "client/ttallylist.h"
#include "host/gameserver.h"
#include "talk/soundplayer.h"
#include "talk/tphrases.h"
#include "talk/tspylist.h"

#include <QPalette>

namespace quintara::app {

namespace {

// Side windows share the main window's felt.
void useFelt(QWidget* window)
{
    QPalette p = window->palette();
    p.setBrush(QPalette::Window, QBrush(assets::feltTile(window->devicePixelRatioF())));
    p.setColor(QPalette::WindowText, assets::palette::color(assets::palette::kFeltText));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

// The game's sounds as the client asks for them.
class PlayedSounds : public client::GameSounds
{
public:
    void play(const QString& name) override { player_.play(name); }

private:
    talk::SoundPlayer player_;
};

} // namespace

bool HostStarter::listen(net::Reach reach, QString* error)
{
    return server_.listen(reach, error);
}

bool HostStarter::portWasTaken() const
{
    return server_.portWasTaken();
}

quint16 HostStarter::port() const
{
    return server_.serverPort();
}

Program::Program(const client::ClientOptions& options, const QStringList& arguments)
{
    chat_ = std::make_unique<Tchat>(options);
    chat_->setArguments(arguments);
    QWidget* main = chat_.get();
    about_ = new Tabout(main);
    spylist_ = new talk::Tspylist(main);
    help_ = new Thelp(main);
    gamestart_ = new client::Tgamestart(main);
    phrases_ = new talk::Tphrases(main);
    download_ = new Tdownload(main);
    tallylist_ = new client::Ttallylist(main);
    tallylist_->setNotifier(&chat_->context().notifier());
    tallylist_->setSeatedOthers([chat = chat_.get()] { return chat->seatedOthers(); });
    tallylist_->FormCreate();
    chat_->context().setTally(tallylist_);
    host::HostOptions hostOptions;
    hostOptions.port = options.port;
    hostOptions.timeScale = options.timeScale;
    hostOptions.seed = options.hostSeed;
    hostOptions.botSpeed = [chat = chat_.get()] { return chat->botSpeed(); };
    hostOptions.botSkill = [chat = chat_.get()] {
        return chat->botSkill() == 1 ? host::BotSkill::Expert : host::BotSkill::Classic;
    };
    server_ = new host::GameServer(hostOptions, this);
    server_->setObjectName(QStringLiteral("Server"));
    starter_ = std::make_unique<HostStarter>(*server_);
    bestround_ = new client::Tbestround(main);
    for (QWidget* w : std::initializer_list<QWidget*>{about_, spylist_, help_, gamestart_, phrases_,
                                                      tallylist_, bestround_})
        useFelt(w);

    sounds_ = std::make_unique<PlayedSounds>();
    chat_->context().setSounds(sounds_.get());
    chat_->attach(
        {gamestart_, bestround_, spylist_, about_, help_, phrases_, download_, tallylist_});
    chat_->setGameHost(starter_.get());
    connect(help_, &Thelp::aboutRequested, about_, [about = about_] {
        about->show();
        about->raise();
        about->activateWindow();
    });
    connect(download_, &Tdownload::exitRequested, chat_.get(), &Tchat::Exit1Click);
    connect(chat_.get(), &Tchat::closed, download_, &Tdownload::cancelDownload);
    connect(chat_.get(), &Tchat::closed, this, &Program::finished);
}

// The host goes before the windows, so that the main window never hears its own connection
// close while the program ends.
Program::~Program()
{
    chat_->game().session().detach();
    delete server_;
}

void Program::start()
{
    chat_->show();
}

QList<QObject*> Program::windows() const
{
    return {chat_.get(), about_,    spylist_,   help_,   gamestart_,
            phrases_,    download_, tallylist_, server_, bestround_};
}

client::ClientOptions optionsFromEnvironment()
{
    client::ClientOptions options;
    bool ok = false;
    const uint port = qEnvironmentVariable("QUINTARA_PORT").toUInt(&ok);
    if (ok && port > 0 && port <= 65535)
        options.port = static_cast<quint16>(port);
    const double scale = qEnvironmentVariable("QUINTARA_TIME_SCALE").toDouble(&ok);
    if (ok && scale > 0)
        options.timeScale = scale;
    const uint seed = qEnvironmentVariable("QUINTARA_SEED").toUInt(&ok);
    if (ok)
        options.hostSeed = seed;
    return options;
}

} // namespace quintara::app
