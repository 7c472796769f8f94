// quintara-host: a table without a window. The first connection gets seat 1 and with it the
// hosting player's rights (start, remove, just-watch for others).

#include "host/discoveryresponder.h"
#include "host/gameserver.h"
#include "host/publiclisting.h"
#include "host/stopsignals.h"
#include "net/directoryconfig.h"
#include "net/directorymessages.h"
#include "net/hostaddress.h"
#include "net/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

using namespace quintara;

int main(int argc, char** argv)
{
    host::StopSignals stopSignals;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("quintara-host");
    QCoreApplication::setApplicationVersion(kVersion);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs a Quintara table without a window: players connect with the game over TCP, and\n"
        "the first to connect is the hosting player who sets up and starts each game. Runs\n"
        "until stopped with SIGINT or SIGTERM. See quintara-host(6).");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        "port",
        "TCP port to listen on, on every address, and UDP port that answers lobbies (default "
        "7772; 0 picks a free one).",
        "N", QString::number(net::kDefaultPort));
    const QCommandLineOption speedOption(
        "bot-speed",
        "How fast a computer player places its cards: slow (one card every 2 s), normal (1 s) or "
        "fast (0.5 s); default normal.",
        "speed", "normal");
    const QCommandLineOption skillOption(
        "bot-skill",
        "How a computer player places its cards: classic (Klot's fixed rules) or expert (a "
        "search over the cards still unseen); default classic.",
        "skill", "classic");
    const QCommandLineOption scaleOption(
        "time-scale",
        "Multiplies every clock of the table, from 0.001 to 100; below 1 plays faster (for "
        "testing).",
        "factor", "1");
    const QCommandLineOption seedOption(
        "seed", "Fixed random seed, so the same cards are dealt every time (for testing).", "n");
    const QCommandLineOption quietOption(
        "quiet", "Prints nothing but the listening line; without it every arrival, departure, "
                 "removal, game start, round result and winner is printed with the time.");
    const QCommandLineOption publicOption(
        "public",
        "Lists the table publicly under this name in the table directory, so players beyond "
        "the local network find it; renewed every 30 s, removed when the table stops. Without "
        "it the table is never listed.",
        "name");
    const QCommandLineOption directoryOption(
        "directory",
        QStringLiteral("The table directory for --public, as HOST:PORT (default %1).")
            .arg(QLatin1String(net::kDefaultDirectory)),
        "host:port", QLatin1String(net::kDefaultDirectory));
    parser.addOptions({portOption, speedOption, skillOption, scaleOption, seedOption, quietOption,
                       publicOption, directoryOption});
    // QCommandLineParser::process prints help or version and exits for --help, --version or an
    // unknown option.
    parser.process(app);

    host::HostOptions options;
    // Dedicated, so the hosting rights pass from player to player rather than staying with one
    // seat.
    options.dedicated = true;
    bool ok = false;
    // toUInt refuses negative or non-numeric text, and anything above 65535 would wrap in the
    // quint16 cast, so it is refused here; 0 asks the system for a free port.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "quintara-host: bad port '%s'\n",
                     qPrintable(parser.value(portOption)));
        return 1;
    }
    options.port = static_cast<quint16>(port);
    const auto speed = host::botSpeedFromText(parser.value(speedOption));
    if (!speed) {
        std::fprintf(stderr, "quintara-host: bot speed must be slow, normal or fast\n");
        return 1;
    }
    // The interval is captured once, so every restart of the computer player's timer reads the
    // same value, for example 500 for "fast".
    options.botSpeed = [ms = static_cast<int>(*speed)] { return ms; };
    const auto skill = host::botSkillFromText(parser.value(skillOption));
    if (!skill) {
        std::fprintf(stderr, "quintara-host: bot skill must be classic or expert\n");
        return 1;
    }
    options.botSkill = [skill = *skill] { return skill; };
    const auto scale = host::timeScaleFromText(parser.value(scaleOption));
    if (!scale) {
        std::fprintf(stderr, "quintara-host: %s\n",
                     qPrintable(host::timeScaleRefused(QStringLiteral("--time-scale"),
                                                       parser.value(scaleOption))));
        return 1;
    }
    options.timeScale = *scale;
    // Without --seed options.seed stays empty, and the deal is random.
    if (parser.isSet(seedOption)) {
        options.seed = parser.value(seedOption).toUInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "quintara-host: bad seed\n");
            return 1;
        }
    }

    QString error;
    // The directory text is checked even without --public, so a malformed --directory stops the
    // host either way.
    const auto directory = net::parseHostAndPort(parser.value(directoryOption), &error);
    if (!directory) {
        std::fprintf(stderr, "quintara-host: --directory: %s\n", qPrintable(error));
        return 1;
    }
    // The name is cleaned like a player's name, and a name that cleans to nothing is refused only
    // when --public was given.
    const QString publicName = net::cleanPeerName(parser.value(publicOption));
    if (parser.isSet(publicOption) && publicName.isEmpty()) {
        std::fprintf(stderr, "quintara-host: --public needs the name the table is listed under\n");
        return 1;
    }

    host::GameServer server(options);
    // The status is read at each registration, so every renewal carries the seats and round as
    // they are at that moment.
    host::PublicListing listing(
        [&server] {
            return host::describeTable(server.seats(), server.flow(), server.rightsHolder());
        },
        options.timeScale);
    if (!parser.isSet(quietOption)) {
        // One line per event, flushed at once, so a service's journal tells the story as it
        // happens.
        const auto print = [](const QString& line) {
            // Local time to the second, in front of each event line.
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // The line goes out as UTF-8, so player names in any script print as they are.
            std::printf("%s %s\n", qPrintable(stamp), line.toUtf8().constData());
            // Flushing after each line sends it through a pipe or to a journal at once rather than
            // when the buffer fills.
            std::fflush(stdout);
        };
        QObject::connect(&server, &host::GameServer::logged, print);
        QObject::connect(&listing, &host::PublicListing::report, print);
    }
    if (!server.listen(&error)) {
        // This reports the requested port, which may be 0.
        std::fprintf(stderr, "quintara-host: port %u: %s\n", port, qPrintable(error));
        return 1;
    }
    // serverPort is the port actually bound, so with --port 0 this line tells which one was
    // picked.
    std::printf("quintara-host listening on port %u\n", static_cast<unsigned>(server.serverPort()));
    std::fflush(stdout);
    // A busy UDP port is not fatal: players can still connect over TCP, only lobby discovery
    // misses the table.
    if (!server.discovery().isAnswering())
        std::fprintf(stderr,
                     "quintara-host: UDP port %u is not free: lobbies will not list this table\n",
                     static_cast<unsigned>(server.serverPort()));
    // Nothing is sent to the directory unless --public was given; a directory given without a port
    // uses the default directory port.
    if (parser.isSet(publicOption))
        listing.start(publicName, server.serverPort(), directory->host,
                      directory->port.value_or(net::kDefaultDirectoryPort));

    // On SIGINT or SIGTERM the application quits only after the listing's goodbye is out or has
    // timed out; without --public stop runs the quit on the next event loop turn.
    stopSignals.watch(&app, [&listing] {
        // A public table leaves the directory's list at once rather than in 90 s.
        listing.stop([] { QCoreApplication::quit(); });
    });
    return app.exec();
}
