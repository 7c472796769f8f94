// bench_directory [tables] [seconds]: fills a directory with tables (10,000 unless told), says
// what each costs in memory and time, then has lobbies refresh the first page over loopback TCP
// as fast as one thread serves them, the lobbies' side included, and counts the refreshes. Last,
// where the lobby is built, the time from starting `quintara-lobby --list --directory` to its
// first printed table, with a table that answers its query.

#include "directory/directoryserver.h"
#include "directory/tableregistry.h"
#include "host/discoveryresponder.h"
#include "net/directorymessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace quintara;

namespace {

// Reads the VmRSS line of /proc/self/status, e.g. "VmRSS:   20480 kB", which gives 20480 after the
// label is cut, trimmed and split on blanks; returns -1 when the file cannot be opened or has no
// such line.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Fields cycle with i, so the tables spread over ports 7772 to 7781, 0 to 6 players, 0 to 3
// spectators and rounds 0 to 5; table 13, for instance, gets port 7775, 6 players, 1 spectator and
// round 1. Each gets a fresh key from newListingKey.
net::TableRegistration table(int i)
{
    net::TableRegistration r;
    r.key = net::newListingKey();
    r.port = static_cast<quint16>(7772 + i % 10);
    r.players = i % 7;
    r.spectators = i % 4;
    r.round = i % 6;
    r.rounds = 5;
    r.version = QStringLiteral("2.0.1");
    r.name = QStringLiteral("Player %1's table").arg(i);
    return r;
}

QHostAddress addressOf(int i)
{
    // A different /64 for every table, so the per-address cap never bites.
    Q_IPV6ADDR a{};
    a[0] = 0x20;
    a[1] = 0x01;
    a[2] = 0x0d;
    a[3] = 0xb8;
    // Only the low 24 bits of i reach bytes 4 to 6; i = 70000 (0x011170) gives 0x01, 0x11, 0x70.
    a[4] = static_cast<quint8>(i >> 16);
    a[5] = static_cast<quint8>(i >> 8);
    a[6] = static_cast<quint8>(i);
    a[15] = 1;
    return QHostAddress(a);
}

// One lobby asking again as soon as each answer is complete.
class Refresher : public QObject
{
public:
    // Starts its first request at once. done points at one counter that main owns and all lobbies
    // share.
    Refresher(quint16 port, int* done) : port_(port), done_(done) { next(); }

private:
    void next()
    {
        socket_ = std::make_unique<QTcpSocket>();
        connect(socket_.get(), &QTcpSocket::connected, this,
                [this] { socket_->write(net::writeListRequest({})); });
        connect(socket_.get(), &QTcpSocket::readyRead, this,
                [this] { bytes_ += socket_->readAll().size(); });
        connect(socket_.get(), &QTcpSocket::disconnected, this, [this] {
            // A connection that closed before any byte of an answer arrived is not counted as a
            // refresh.
            if (bytes_ > 0)
                ++*done_;
            bytes_ = 0;
            // The socket is still emitting disconnected here, so it is handed to deleteLater
            // rather than destroyed inside its own signal.
            socket_.release()->deleteLater();
            // The next connection is made on a later turn of the event loop, not from within this
            // handler.
            QTimer::singleShot(0, this, [this] { next(); });
        });
        socket_->connectToHost(QHostAddress::LocalHost, port_);
    }

    quint16 port_;
    int* done_;
    qint64 bytes_ = 0;
    std::unique_ptr<QTcpSocket> socket_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which the max raises to 1.
    const int tables = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    directory::DirectoryLimits limits;
    limits.registry.maxTables = tables;
    // The lobbies all come from 127.0.0.1 here; the caps per address would stop them.
    limits.requestBurst = 1 << 30;
    limits.requestsPerSecond = 1e9;
    limits.connectionsPerAddress = 1 << 20;
    limits.maxConnections = 1 << 20;
    directory::DirectoryServer server(limits);
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench_directory: cannot listen\n");
        return 1;
    }

    // Taken before the entries are built, so the difference covers both the entries vector and
    // what the registry holds.
    const qint64 before = residentKiB();
    QElapsedTimer clock;
    clock.start();
    std::vector<net::TableRegistration> entries;
    entries.reserve(static_cast<size_t>(tables));
    for (int i = 0; i < tables; ++i)
        entries.push_back(table(i));
    directory::TableRegistry& registry = server.registry();
    for (int i = 0; i < tables; ++i) {
        if (registry.add(addressOf(i), entries[static_cast<size_t>(i)], 0) != net::Refusal::None) {
            std::fprintf(stderr, "bench_directory: table %d refused\n", i);
            return 1;
        }
    }
    // restart returns the milliseconds since the last start and starts again, so addMs covers only
    // the add loop and renewMs only the renew loop.
    const qint64 addMs = clock.restart();
    for (int i = 0; i < tables; ++i)
        registry.renew(addressOf(i), entries[static_cast<size_t>(i)], 1);
    const qint64 renewMs = clock.restart();
    const QByteArray page = registry.list({});
    // nsecsElapsed counts from the restart above, so firstListUs covers only this single list
    // call.
    const qint64 firstListUs = clock.nsecsElapsed() / 1000;
    const qint64 after = residentKiB();
    clock.restart();
    int filtered = 0;
    for (int i = 0; i < 100; ++i)
        filtered += registry.list({0, QStringLiteral("table %1").arg(i)}).size() > 0;
    // Mean of the 100 filtered lists: a total of 2,500,000 ns gives 25 us.
    const double filterUs = static_cast<double>(clock.nsecsElapsed()) / 1000.0 / 100;

    std::printf("tables held: %d\n", registry.size());
    std::printf("memory: %lld KiB for the tables, %.0f bytes a table\n", after - before,
                static_cast<double>(after - before) * 1024.0 / tables);
    std::printf("registering: %.2f us a table; renewing: %.2f us a table\n",
                addMs * 1000.0 / tables, renewMs * 1000.0 / tables);
    std::printf("first page: %lld bytes, sorted and written in %lld us; a filtered page "
                "%.0f us\n",
                static_cast<long long>(page.size()), firstListUs, filterUs);

    int done = 0;
    std::vector<std::unique_ptr<Refresher>> lobbies;
    // All 16 lobbies and the server run on this one event loop, so the count includes the clients'
    // own work.
    for (int i = 0; i < 16; ++i)
        lobbies.push_back(std::make_unique<Refresher>(server.port(), &done));
    // Refreshes are only counted while app.exec runs. It stops after the given number of seconds.
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    clock.restart();
    app.exec();
    const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    std::printf("lobby refreshes: %.0f a second over loopback, 16 lobbies and the directory on "
                "one thread (%d in %.1f s)\n",
                done / elapsed, done, elapsed);
#ifdef QUINTARA_LOBBY_EXE
    host::DiscoveryResponder table([] {
        net::TableStatus status;
        status.version = QStringLiteral("2.0.1");
        return status;
    });
    // Port 0 lets the system choose a free port, which becomes the registered table's port below.
    table.start(QHostAddress::Any, 0);
    // The :: is needed because the responder named table hides the function of that name.
    net::TableRegistration answering = ::table(0);
    answering.port = table.port();
    answering.players = 6; // first in the list
    // A directory of its own holding only this table: the lobby asks every listed table, and
    // the made-up tables above have addresses off this machine.
    directory::DirectoryServer small;
    if (!small.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench_directory: cannot listen\n");
        return 1;
    }
    small.registry().add(QHostAddress::LocalHost, answering, 0);
    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        QProcess lobby;
        QEventLoop wait;
        QElapsedTimer started;
        // Stays -1 if the lobby exits without printing a whole line, and that -1 then sorts to the
        // front.
        double ms = -1;
        QObject::connect(&lobby, &QProcess::readyReadStandardOutput, &wait, [&] {
            // Only the first complete line sets the time; later output leaves ms as it is.
            if (ms < 0 && lobby.canReadLine())
                ms = static_cast<double>(started.nsecsElapsed()) / 1e6;
        });
        // Each run waits for the lobby process to finish, not only for its first line.
        QObject::connect(&lobby, &QProcess::finished, &wait, &QEventLoop::quit);
        started.start();
        lobby.start(QStringLiteral(QUINTARA_LOBBY_EXE),
                    {"--list", "--directory", QStringLiteral("127.0.0.1:%1").arg(small.port())});
        wait.exec();
        times.append(ms);
    }
    // With five sorted runs, index 2 is the median, front the fastest and back the slowest.
    std::sort(times.begin(), times.end());
    std::printf("lobby start to its first listed internet table: median %.0f ms (of 5, %.0f to "
                "%.0f; the list waits for every listed table's answer, at most 2 s)\n",
                times.at(2), times.front(), times.back());
#endif
    return 0;
}
