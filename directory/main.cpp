// quintara-directory: the public list of tables that players beyond the local network find and
// join. Tables register and renew, lobbies read; see quintara-directory(6).

#include "directory/directoryserver.h"
#include "host/stopsignals.h"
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
    QCoreApplication::setApplicationName("quintara-directory");
    QCoreApplication::setApplicationVersion(kVersion);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Keeps the public list of Quintara tables: tables register and renew every 30 s, and\n"
        "are listed once a table answers at the address they registered from; lobbies read\n"
        "the list. Runs until stopped with SIGINT or SIGTERM. See quintara-directory(6).");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listenOption(
        "listen",
        "Address and TCP port to listen on, as 192.0.2.7:7770 or [2001:db8::7]:7770 (default: "
        "every IPv4 and IPv6 address, port 7770; port 0 picks a free one).",
        "HOST:PORT");
    const QCommandLineOption quietOption(
        "quiet", "Prints nothing but the listening line; without it every table listed, refused, "
                 "gone or expired is printed with the time.");
    parser.addOptions({listenOption, quietOption});
    // process() prints help, the version or a parse error and exits the program.
    parser.process(app);

    QHostAddress address = QHostAddress::Any;
    quint16 port = net::kDefaultDirectoryPort;
    if (parser.isSet(listenOption)) {
        const QString text = parser.value(listenOption);
        QString error;
        // Port 0 is not a port a player types, but it is one a test asks for.
        const bool anyPort = text.endsWith(QLatin1String(":0"));
        const auto parsed = net::parseHostAndPort(anyPort ? text.chopped(2) : text, &error);
        if (!parsed) {
            std::fprintf(stderr, "quintara-directory: --listen: %s\n", qPrintable(error));
            return 1;
        }
        // A host that is not numeric, such as a machine name, makes a null address and is refused.
        address = QHostAddress(parsed->host);
        if (address.isNull()) {
            std::fprintf(stderr,
                         "quintara-directory: --listen: \"%s\" is not an address of this machine; "
                         "give its numbers, as 192.0.2.7 or [::]\n",
                         qPrintable(parsed->host));
            return 1;
        }
        // A --listen value that gives only a host falls back to the default port.
        port = anyPort ? 0 : parsed->port.value_or(net::kDefaultDirectoryPort);
    }

    directory::DirectoryServer server;
    // With --quiet, logged is left unconnected, so only the listening line is printed.
    if (!parser.isSet(quietOption)) {
        QObject::connect(&server, &directory::DirectoryServer::logged, [](const QString& line) {
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Printing the line as UTF-8 keeps non-ASCII table names intact. The stamp is local
            // time.
            std::printf("%s %s\n", qPrintable(stamp), line.toUtf8().constData());
            // Each line is flushed at once so that it shows up promptly when the output is piped.
            std::fflush(stdout);
        });
    }
    QString error;
    if (!server.listen(address, port, &error)) {
        std::fprintf(stderr, "quintara-directory: %s: %s\n",
                     qPrintable(net::hostPortText(address.toString(), port)), qPrintable(error));
        return 1;
    }
    // server.port() gives the port actually bound, which for port 0 is the one the system picked.
    std::printf("quintara-directory listening on port %u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    // A stop signal quits the event loop, so exec returns and main ends.
    stopSignals.watch(&app, [] { QCoreApplication::quit(); });
    return app.exec();
}
