// Measures a quintara-host process over loopback:
//   roundtrip  placement round trip with nine clients, eight of them chatting 20 lines/s each
//   memory     resident memory after 1,000 connect/disconnect cycles and a 100 MB chat flood
//   idle       CPU of a listening host with one client and no game, over 30 s
//   discovery  placement round trip with and without 20,000 lobby queries a second on the
//              table's UDP port, the host's CPU under that flood, and the answers let out
// Usage: bench_host [roundtrip|memory|idle|discovery]... (all when none is named)

#include "net/connection.h"
#include "net/discovery.h"
#include "net/message.h"
#include "net/protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

using namespace quintara;
namespace cmd = quintara::net::cmd;

namespace {

bool runUntil(const std::function<bool()>& done, int timeoutMs = 60000)
{
    // Sleeps in the event loop like a real client; the ticker only bounds the wait.
    QTimer ticker;
    ticker.start(50);
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void pause(int ms)
{
    QDeadlineTimer deadline(ms);
    runUntil([&] { return deadline.hasExpired(); }, ms + 1000);
}

QByteArray nameOf(const QByteArray& m)
{
    return m.left(m.indexOf('+'));
}

// A bare client: remembers its seat and hands every message to a callback.
class Client
{
public:
    explicit Client(quint16 port) : connection_(net::Connection::connectTo("127.0.0.1", port))
    {
        QObject::connect(connection_.get(), &net::Connection::messageReceived,
                         [this](const QByteArray& m) { received(m); });
        QObject::connect(connection_.get(), &net::Connection::closed, [this] { closed_ = true; });
    }
    bool join(const QByteArray& name)
    {
        if (!runUntil([&] { return seat_ != 0 || closed_; }) || seat_ == 0)
            return false;
        send(net::MessageWriter(cmd::logininfo)
                 .add(seat_)
                 .add(net::kVersionText)
                 .add(name)
                 .finish(false));
        return runUntil([&] { return loggedIn_; });
    }
    void send(const QByteArray& m) { connection_->send(m); }
    void close() { connection_->close(); }
    int seat() const { return seat_; }
    std::function<void(const QByteArray&)> onMessage;
    qint64 bytesReceived = 0;
    // A game has at most ten rounds; sent again whenever one is won, so the rounds go on.
    QByteArray startOnWinner;

private:
    void received(const QByteArray& m)
    {
        bytesReceived += m.size() + 1;
        if (!startOnWinner.isEmpty() && nameOf(m) == cmd::winner)
            send(startOnWinner);
        if (seat_ == 0 && nameOf(m) == cmd::sendlogininfo)
            seat_ = m.mid(m.indexOf('+') + 1).toInt();
        else if (nameOf(m) == cmd::newplayerinfo &&
                 m.startsWith("CMD_newplayerinfo+" + QByteArray::number(seat_) + '+'))
            loggedIn_ = true;
        if (onMessage)
            onMessage(m);
    }

    std::unique_ptr<net::Connection> connection_;
    int seat_ = 0;
    bool loggedIn_ = false;
    bool closed_ = false;
};

class Host
{
public:
    bool start(const QStringList& extra = {})
    {
        process_.start(QStringLiteral(QUINTARA_HOST_EXE), QStringList{"--port", "0"} + extra);
        if (!process_.waitForStarted(10000) || !process_.waitForReadyRead(10000))
            return false;
        const auto match = QRegularExpression("port (\\d+)").match(process_.readLine());
        port_ = static_cast<quint16>(match.captured(1).toUInt());
        return port_ != 0;
    }
    ~Host()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    quint16 port() const { return port_; }
    qint64 pid() const { return process_.processId(); }

    qint64 residentKiB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    // utime + stime in clock ticks.
    qint64 cpuTicks() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        // Fields after the command name, which is in parentheses and may hold blanks.
        const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return f.value(11).toLongLong() + f.value(12).toLongLong();
    }

private:
    QProcess process_;
    quint16 port_ = 0;
};

int roundtrip()
{
    Host host;
    // Slow clocks for everything but the round's pace: a round ends on its (short) clock, as
    // only the measuring seat places.
    if (!host.start({"--time-scale", "0.005", "--seed", "1"}))
        return 1;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 1; i <= 9; ++i) {
        clients.push_back(std::make_unique<Client>(host.port()));
        if (!clients.back()->join("P" + QByteArray::number(i)))
            return 1;
    }
    Client& me = *clients[0];

    // Eight chatters at 20 lines a second each.
    std::vector<std::unique_ptr<QTimer>> chatters;
    for (int i = 1; i <= 8; ++i) {
        auto timer = std::make_unique<QTimer>();
        Client* c = clients[static_cast<unsigned>(i)].get();
        QObject::connect(timer.get(), &QTimer::timeout, [c] {
            c->send(net::buildMessage(cmd::chat, {c->seat(), "just a line of chat|clBlack"},
                                      net::Closing::None));
        });
        timer->start(50);
        chatters.push_back(std::move(timer));
    }

    std::vector<double> samples;
    QElapsedTimer clock;
    int placed = 0;
    auto place = [&] {
        // 25 empty squares, then the replacement on square 11.
        const int cell = placed < 25 ? (placed / 5 + 1) * 10 + placed % 5 + 1 : 11;
        clock.start();
        me.send(net::buildMessage(cmd::placecard, {1, cell}, net::Closing::Plus));
    };
    int rounds = 0;
    me.onMessage = [&](const QByteArray& m) {
        const QByteArray name = nameOf(m);
        if (name == cmd::acard) {
            placed = 0;
            ++rounds;
            place();
        } else if (name == cmd::placecard) {
            samples.push_back(clock.nsecsElapsed() / 1e6);
            if (++placed < 26)
                place();
        }
    };
    me.startOnWinner = net::buildMessage(cmd::startgame, {"P1", 10}, net::Closing::Plus);
    me.send(me.startOnWinner);
    const int wanted = 2000;
    if (!runUntil([&] { return samples.size() >= std::size_t(wanted); }, 300000))
        return 1;
    chatters.clear();
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * (samples.size() - 1))];
    };
    std::printf("roundtrip: %zu placements over %d rounds, 9 clients, 160 chat lines/s\n",
                samples.size(), rounds);
    std::printf("roundtrip: median %.3f ms, p90 %.3f ms, p99 %.3f ms, max %.3f ms\n", at(0.5),
                at(0.9), at(0.99), samples.back());
    return 0;
}

int memory()
{
    Host host;
    if (!host.start())
        return 1;
    pause(500);
    const qint64 start = host.residentKiB();
    Client keeper(host.port()); // seat 1 stays, so the cycles use the seats above it
    if (!keeper.join("Keeper"))
        return 1;
    const qint64 oneClient = host.residentKiB();
    for (int i = 0; i < 1000; ++i) {
        Client c(host.port());
        if (!c.join("Cycle" + QByteArray::number(i)))
            return 1;
        c.close();
    }
    pause(500);
    const qint64 afterCycles = host.residentKiB();

    // 100 MB of chat from one client that reads its own relays.
    Client flooder(host.port());
    if (!flooder.join("Flood"))
        return 1;
    const QByteArray line = net::buildMessage(
        cmd::chat, {flooder.seat(), QByteArray(1000, 'x') + "|clBlack"}, net::Closing::None);
    const qint64 total = 100'000'000;
    const int perBatch = 100;
    QByteArray batch;
    for (int i = 0; i < perBatch; ++i)
        batch += line;
    qint64 sent = 0;
    qint64 peak = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    // Up to 8 MB in flight: far more than the host will queue, so it must push back.
    const qint64 window = 8'000'000;
    while (sent < total) {
        flooder.send(batch);
        sent += batch.size();
        const qint64 want = sent;
        if (!runUntil([&] { return flooder.bytesReceived + window >= want; }, 120000))
            return 1;
        if ((sent / batch.size()) % 50 == 0)
            peak = std::max(peak, host.residentKiB());
    }
    runUntil([&] { return flooder.bytesReceived >= sent; }, 120000);
    peak = std::max(peak, host.residentKiB());
    const double seconds = elapsed.elapsed() / 1000.0;
    pause(500);
    const qint64 afterFlood = host.residentKiB();
    std::printf("memory: VmRSS at start %lld KiB, one client %lld KiB, after 1000 connect/"
                "disconnect cycles %lld KiB\n",
                static_cast<long long>(start), static_cast<long long>(oneClient),
                static_cast<long long>(afterCycles));
    std::printf("memory: 100 MB chat flood relayed in %.1f s; VmRSS peak during it %lld KiB, "
                "after it %lld KiB\n",
                seconds, static_cast<long long>(peak), static_cast<long long>(afterFlood));
    return 0;
}

int idle()
{
    Host host;
    if (!host.start())
        return 1;
    Client you(host.port());
    if (!you.join("You"))
        return 1;
    pause(1000);
    const qint64 before = host.cpuTicks();
    pause(30000);
    const qint64 after = host.cpuTicks();
    const double seconds = double(after - before) / double(sysconf(_SC_CLK_TCK));
    std::printf("idle: %.2f s of CPU over 30 s (%.3f%% of a core), listening, one client, "
                "no game\n",
                seconds, seconds / 30.0 * 100.0);
    return 0;
}

// Placement round trips of seat 1, `count` of them, in milliseconds.
bool placements(Client& me, std::size_t count, std::vector<double>& samples)
{
    QElapsedTimer clock;
    int placed = 0;
    auto place = [&] {
        const int cell = placed < 25 ? (placed / 5 + 1) * 10 + placed % 5 + 1 : 11;
        clock.start();
        me.send(net::buildMessage(cmd::placecard, {1, cell}, net::Closing::Plus));
    };
    samples.clear();
    me.onMessage = [&](const QByteArray& m) {
        const QByteArray name = nameOf(m);
        if (name == cmd::acard) {
            placed = 0;
            place();
        } else if (name == cmd::placecard) {
            samples.push_back(clock.nsecsElapsed() / 1e6);
            if (++placed < 26 && samples.size() < count)
                place();
        }
    };
    const bool done = runUntil([&] { return samples.size() >= count; }, 300000);
    me.onMessage = nullptr;
    std::sort(samples.begin(), samples.end());
    return done;
}

double quantile(const std::vector<double>& sorted, double q)
{
    return sorted[static_cast<std::size_t>(q * (sorted.size() - 1))];
}

int discovery()
{
    Host host;
    // A round ends on its short clock, so every round starts with a new "CMD_acard".
    if (!host.start({"--time-scale", "0.005", "--seed", "1"}))
        return 1;
    Client me(host.port());
    if (!me.join("P1"))
        return 1;
    me.startOnWinner = net::buildMessage(cmd::startgame, {"P1", 10}, net::Closing::Plus);
    me.send(me.startOnWinner);
    const std::size_t count = 1000;
    std::vector<double> quiet;
    if (!placements(me, count, quiet))
        return 1;

    // The flood comes from a process of its own, so this one only measures.
    QProcess flooder;
    flooder.start(QCoreApplication::applicationFilePath(),
                  {"flood-queries", QString::number(host.port())});
    if (!flooder.waitForStarted(10000))
        return 1;
    QElapsedTimer elapsed;
    elapsed.start();
    const qint64 before = host.cpuTicks();
    std::vector<double> flooded;
    if (!placements(me, count, flooded))
        return 1;
    const qint64 after = host.cpuTicks();
    const double seconds = elapsed.elapsed() / 1000.0;
    flooder.closeWriteChannel();
    flooder.waitForFinished(10000);
    const QList<QByteArray> counts = flooder.readAllStandardOutput().split(' ');
    const qint64 sent = counts.value(0).toLongLong();
    const qint64 answers = counts.value(1).trimmed().toLongLong();
    const double cpu = double(after - before) / double(sysconf(_SC_CLK_TCK));
    std::printf("discovery: %zu placements each; round trip median/p99/max without queries "
                "%.3f/%.3f/%.3f ms, under the flood %.3f/%.3f/%.3f ms\n",
                count, quantile(quiet, 0.5), quantile(quiet, 0.99), quiet.back(),
                quantile(flooded, 0.5), quantile(flooded, 0.99), flooded.back());
    std::printf("discovery: %lld queries in about %.1f s (%.0f/s); host CPU %.1f%% of a core; "
                "%lld answers let out\n",
                static_cast<long long>(sent), seconds, sent / seconds, cpu / seconds * 100.0,
                static_cast<long long>(answers));
    return 0;
}

// Sends 100 queries every 5 ms to the table's UDP port on loopback until its input closes, then
// prints how many went out and how many answers came back.
int floodQueries(quint16 port)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::LocalHost, 0))
        return 1;
    qint64 sent = 0;
    qint64 answers = 0;
    QObject::connect(&socket, &QUdpSocket::readyRead, [&] {
        char answer[net::kQuerySize];
        while (socket.hasPendingDatagrams())
            answers += socket.readDatagram(answer, sizeof answer) >= 0;
    });
    const QByteArray query = net::writeTableQuery({1});
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        for (int i = 0; i < 100; ++i)
            sent += socket.writeDatagram(query, QHostAddress::LocalHost, port) > 0;
    });
    flood.start(5);
    // Runs until its standard input closes.
    QSocketNotifier stop(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    std::printf("%lld %lld\n", static_cast<long long>(sent), static_cast<long long>(answers));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList which = app.arguments().mid(1);
    if (which.size() == 2 && which.first() == "flood-queries")
        return floodQueries(static_cast<quint16>(which.last().toUInt()));
    if (which.isEmpty())
        which = {"roundtrip", "memory", "idle", "discovery"};
    int status = 0;
    for (const QString& name : which) {
        int rc = 2;
        if (name == "roundtrip")
            rc = roundtrip();
        else if (name == "memory")
            rc = memory();
        else if (name == "idle")
            rc = idle();
        else if (name == "discovery")
            rc = discovery();
        if (rc != 0)
            std::fprintf(stderr, "bench_host: %s failed\n", qPrintable(name));
        status = std::max(status, rc);
    }
    return status;
}
