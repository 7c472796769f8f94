// quintara-lobby: finds the tables on the local network and starts the game to host, join or
// play alone. With --list it prints the tables it finds and exits, without a window.

#include "lobby/internettables.h"
#include "lobby/lobby.h"
#include "lobby/lobbywindow.h"
#include "lobby/namestore.h"
#include "lobby/tablelister.h"
#include "net/directoryconfig.h"
#include "net/directorymessages.h"
#include "net/hostaddress.h"
#include "net/message.h"
#include "store/datafolder.h"
#include "store/gamesettings.h"
#include "translations/languages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace quintara;

namespace {

quint16 firstPortFromEnvironment()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("QUINTARA_PORT").toUInt(&ok);
    return ok && port > 0 && port <= 65535 ? static_cast<quint16>(port) : net::kDefaultPort;
}

} // namespace

int main(int argc, char* argv[])
{
    // Listing, help and the version need no display, so they must not open one.
    const bool windowless = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        for (const char* word : {"--list", "--help", "-h", "--help-all", "--version", "-v"}) {
            if (std::strcmp(arg, word) == 0)
                return true;
        }
        return false;
    });
    std::unique_ptr<QCoreApplication> app;
    if (windowless)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quintara-lobby"));
    QCoreApplication::setApplicationVersion(QLatin1String(net::kVersionText));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Finds Quintara tables on the local network; host, join or play solo."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listOption(
        QStringLiteral("list"),
        QStringLiteral("Print the tables that answer within two seconds, one a line (address, "
                       "port, host, seats, spectators, round), and exit."));
    const QCommandLineOption probeOption(
        QStringLiteral("probe"),
        QStringLiteral("Ask these addresses instead of the local network's broadcast addresses; "
                       "an address without a port is asked on the ten table ports."),
        QStringLiteral("ADDRESS[:PORT],..."));
    const QCommandLineOption directoryOption(
        QStringLiteral("directory"),
        QStringLiteral("The public table directory to read the Internet list from, as "
                       "HOST:PORT (default: the key Directory of the settings file's [Lobby] "
                       "section, else %1); with --list, print its tables (name, address, "
                       "players, spectators, round, round trip) instead of the local ones.")
            .arg(QLatin1String(net::kDefaultDirectory)),
        QStringLiteral("HOST:PORT"));
    parser.addOptions({listOption, probeOption, directoryOption});
    parser.process(*app);
    // Under the game's name from here on: an installed lobby keeps its settings in the game's
    // data folder, in the same file.
    QCoreApplication::setApplicationName(QStringLiteral("Quintara"));
    // The game's language, as the player chose it in the game or the system has it.
    const QString language = translations::pickLanguage(
        store::savedLanguage(store::settingsFilePath()), QLocale::system());
    translations::installTranslations(app.get(), language);
    QLocale::setDefault(QLocale(language));

    lobby::LobbyOptions options;
    options.firstPort = firstPortFromEnvironment();
    if (parser.isSet(probeOption)) {
        QString error;
        const auto targets =
            lobby::parseProbeList(parser.values(probeOption).join(u','), options.firstPort, &error);
        if (!targets) {
            std::fprintf(stderr, "quintara-lobby: %s\n", qPrintable(error));
            return 2;
        }
        options.targets = *targets;
    } else {
        options.targets = lobby::broadcastTargets(options.firstPort);
    }

    options.directory = parser.isSet(directoryOption)
                            ? parser.value(directoryOption)
                            : lobby::directorySetting(store::settingsFilePath());
    QString directoryError;
    const auto directory = net::parseHostAndPort(options.directory, &directoryError);
    if (parser.isSet(directoryOption) && !directory) {
        std::fprintf(stderr, "quintara-lobby: --directory: %s\n", qPrintable(directoryError));
        return 2;
    }

    if (parser.isSet(listOption) && parser.isSet(directoryOption)) {
        lobby::InternetTables tables;
        tables.setDirectory(directory->host, directory->port.value_or(net::kDefaultDirectoryPort));
        int status = 0;
        QObject::connect(&tables, &lobby::InternetTables::failed, app.get(),
                         [&status](const QString& reason) {
                             std::fprintf(stderr, "quintara-lobby: %s\n", qPrintable(reason));
                             status = 1;
                             QCoreApplication::quit();
                         });
        QObject::connect(&tables, &lobby::InternetTables::probed, app.get(), [&tables] {
            for (int row = 0; row < tables.rowCount(); ++row)
                std::printf("%s\n",
                            lobby::InternetTables::line(tables.table(row)).toUtf8().constData());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        tables.refresh();
        app->exec();
        return status;
    }

    if (parser.isSet(listOption)) {
        if (options.targets.isEmpty())
            std::fprintf(stderr, "quintara-lobby: no network here can broadcast; name the tables "
                                 "with --probe\n");
        lobby::TableLister lister(options.targets);
        QObject::connect(&lister, &lobby::TableLister::finished, app.get(), [&lister] {
            for (const QString& line : lister.lines())
                std::printf("%s\n", line.toUtf8().constData());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        lister.start();
        return app->exec();
    }

    lobby::Lobby lobby(options, std::make_unique<lobby::IniNameStore>(store::settingsFilePath()));
    lobby::LobbyWindow window(lobby);
    window.show();
    return app->exec();
}
