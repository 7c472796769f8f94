// Measures a quintara-host process over loopback:
//   roundtrip  placement round trip with nine clients, eight of them chatting 20 lines/s each
//   memory     resident memory after 1,000 connect/disconnect cycles and a 100 MB chat flood
//   idle       CPU of a listening host with one client and no game, over 30 s
//   discovery  placement round trip with and without 20,000 lobby queries a second on the
//              table's UDP port, the host's CPU under that flood, and the answers let out
//   soak       two honest players play a two-round game against Klot while another process
//              attacks the table: two chat flooders that read, one that never reads, endless
//              bytes without a terminator on ever new connections, a byte a second, and a
//              connect/disconnect loop every 20 ms (time scale 0.5 unless given after "soak")
//   calm       the same game without the attackers, for comparison
// Usage: bench_host [roundtrip|memory|idle|discovery|soak [scale]|calm [scale]]... (all but
//        calm when none is named)

#include "net/clientmessages.h"
#include "net/connection.h"
#include "net/discovery.h"
#include "net/message.h"
#include "net/protocol.h"
#include "rules/grid.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpSocket>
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
        send(net::writeLoginInfo({seat_, net::peerText(net::kVersionText), net::peerText(name)}));
        return runUntil([&] { return loggedIn_; });
    }
    void send(const QByteArray& m) { connection_->send(m); }
    net::Connection* connection() const { return connection_.get(); }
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
    // What the host has printed since it said where it listens.
    QByteArray readOutput() { return process_.readAllStandardOutput(); }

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

    // Eight chatters at 5 lines a second each, as much as the host relays for a seat.
    std::vector<std::unique_ptr<QTimer>> chatters;
    for (int i = 1; i <= 8; ++i) {
        auto timer = std::make_unique<QTimer>();
        Client* c = clients[static_cast<unsigned>(i)].get();
        QObject::connect(timer.get(), &QTimer::timeout, [c] {
            c->send(net::writeChat(
                {c->seat(), QStringLiteral("just a line of chat"), QStringLiteral("clBlack")}));
        });
        timer->start(200);
        chatters.push_back(std::move(timer));
    }

    std::vector<double> samples;
    QElapsedTimer clock;
    int placed = 0;
    auto place = [&] {
        // 25 empty squares, then the replacement on square 11.
        const int cell = placed < 25 ? (placed / 5 + 1) * 10 + placed % 5 + 1 : 11;
        clock.start();
        me.send(net::writePlaceCard({1, cell}));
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
    me.startOnWinner = net::writeStartGame({QStringLiteral("P1"), 10, {}});
    me.send(me.startOnWinner);
    const int wanted = 2000;
    if (!runUntil([&] { return samples.size() >= std::size_t(wanted); }, 300000))
        return 1;
    chatters.clear();
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * (samples.size() - 1))];
    };
    std::printf("roundtrip: %zu placements over %d rounds, 9 clients, 40 chat lines/s\n",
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

    // 100 MB of chat from one connection that reads what comes back. Nearly all of it is over
    // the seat's budget and dropped; the host must not grow while it reads and drops it.
    QTcpSocket flooder;
    flooder.connectToHost(QHostAddress::LocalHost, host.port());
    if (!flooder.waitForConnected(10000))
        return 1;
    QObject::connect(&flooder, &QTcpSocket::readyRead, [&] { flooder.readAll(); });
    flooder.write(
        net::writeLoginInfo({2, net::peerText(net::kVersionText), QStringLiteral("Flood")}));
    const QByteArray line =
        net::writeChat({2, QString(1000, QLatin1Char('x')), QStringLiteral("clBlack")});
    const qint64 total = 100'000'000;
    const int perBatch = 100;
    QByteArray batch;
    for (int i = 0; i < perBatch; ++i)
        batch += line;
    qint64 sent = 0;
    qint64 peak = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (sent < total && flooder.state() == QAbstractSocket::ConnectedState) {
        flooder.write(batch);
        sent += batch.size();
        // Up to 1 MB unsent on our side: the host must push back by reading no faster than
        // it handles messages.
        if (!runUntil([&] { return flooder.bytesToWrite() < 1'000'000; }, 120000))
            return 1;
        if ((sent / batch.size()) % 50 == 0)
            peak = std::max(peak, host.residentKiB());
    }
    const bool cutOff = flooder.state() != QAbstractSocket::ConnectedState;
    peak = std::max(peak, host.residentKiB());
    const double seconds = elapsed.elapsed() / 1000.0;
    pause(500);
    const qint64 afterFlood = host.residentKiB();
    std::printf("memory: VmRSS at start %lld KiB, one client %lld KiB, after 1000 connect/"
                "disconnect cycles %lld KiB\n",
                static_cast<long long>(start), static_cast<long long>(oneClient),
                static_cast<long long>(afterCycles));
    std::printf("memory: %lld MB chat flood taken in %.1f s%s; VmRSS peak during it %lld KiB, "
                "after it %lld KiB\n",
                static_cast<long long>(sent / 1'000'000), seconds,
                cutOff ? " (then cut off for flooding)" : "", static_cast<long long>(peak),
                static_cast<long long>(afterFlood));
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
        me.send(net::writePlaceCard({1, cell}));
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
    me.startOnWinner = net::writeStartGame({QStringLiteral("P1"), 10, {}});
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

// One honest player of the soak: places a card every `paceMs`, measures each placement's
// round trip, keeps its own grid and checks every score the host announces against it.
class HonestPlayer
{
public:
    HonestPlayer(Client& client, int paceMs) : client_(client)
    {
        pace_.setInterval(paceMs);
        QObject::connect(&pace_, &QTimer::timeout, [this] { place(); });
        client_.onMessage = [this](const QByteArray& m) { received(m); };
    }

    std::vector<double> roundTrips;
    int chatLines = 0;
    qint64 chatBytes = 0;
    int scoresChecked = 0;
    int scoresWrong = 0;
    int timeUps = 0;
    std::vector<int> klotScores; // seat 2's round score at each round's end
    bool finished = false;       // "CMD_winner" arrived

private:
    void received(const QByteArray& m)
    {
        const QByteArray name = nameOf(m);
        const QList<QByteArray> f = m.split('+').mid(1);
        if (name == cmd::chat) {
            ++chatLines;
            chatBytes += m.size() + 1;
        } else if (name == cmd::acard) {
            grid_.clear();
            placed_ = 0;
            waiting_ = false;
            pace_.start();
        } else if (name == cmd::placecard && f.size() >= 7) {
            roundTrips.push_back(clock_.nsecsElapsed() / 1e6);
            waiting_ = false;
            const int cell = f[1].toInt();
            grid_.set(cell / 10, cell % 10, f[3].toInt());
            ++placed_;
            if (f[5] == "f")
                pace_.stop();
        } else if (name == cmd::myscore && f.size() >= 23) {
            const LineScores expected = scoreGrid(grid_);
            bool right = f[2].toInt() == expected.roundScore;
            for (int line = 1; line <= kLineCount; ++line)
                right = right && f[1 + 2 * line].toInt() == line &&
                        f[2 + 2 * line].toInt() == expected.lineAt(line);
            ++scoresChecked;
            scoresWrong += right ? 0 : 1;
        } else if (name == cmd::timeup) {
            ++timeUps;
            pace_.stop();
        } else if (name == cmd::endround && f.size() >= 6) {
            klotScores.push_back(f[4].toInt()); // seat, round score, total for each seat
        } else if (name == cmd::winner) {
            finished = true;
        }
    }

    void place()
    {
        if (waiting_ || placed_ >= 26)
            return;
        // 25 empty squares in order, then the replacement on square 11.
        const int cell = placed_ < 25 ? (placed_ / 5 + 1) * 10 + placed_ % 5 + 1 : 11;
        waiting_ = true;
        clock_.start();
        client_.send(net::writePlaceCard({client_.seat(), cell}));
    }

    Client& client_;
    QTimer pace_;
    QElapsedTimer clock_;
    Grid grid_;
    int placed_ = 0;
    bool waiting_ = false;
};

int soak(double timeScale, bool attack)
{
    Host host;
    if (!host.start({"--time-scale", QString::number(timeScale), "--seed", "1"}))
        return 1;
    Client ann(host.port());
    Client holder(host.port()); // keeps seat 2 while the others take their seats
    Client bob(host.port());
    if (!ann.join("Ann") || !holder.join("Holder") || !bob.join("Bob") || bob.seat() != 3)
        return 1;
    bool annGone = false;
    bool bobGone = false;
    QObject::connect(ann.connection(), &net::Connection::closed, [&] { annGone = true; });
    QObject::connect(bob.connection(), &net::Connection::closed, [&] { bobGone = true; });
    pause(500);
    const qint64 before = host.residentKiB();

    // The attackers run in a process of their own, so this one only plays and measures.
    QProcess attackers;
    if (attack) {
        attackers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        attackers.start(QCoreApplication::applicationFilePath(),
                        {"soak-attack", QString::number(host.port())});
        if (!attackers.waitForStarted(10000) || !attackers.waitForReadyRead(30000) ||
            !attackers.readLine().startsWith("seated"))
            return 1;
    }
    holder.close(); // seat 2 is Klot's again, and the loops start on it
    pause(200);
    if (attack)
        attackers.write("go\n");
    pause(1000);

    const int paceMs = 400;
    HonestPlayer a(ann, paceMs);
    HonestPlayer b(bob, paceMs);
    qint64 peak = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { peak = std::max(peak, host.residentKiB()); });
    sampler.start(1000);
    QElapsedTimer elapsed;
    elapsed.start();
    ann.send(net::writeStartGame({QStringLiteral("Ann"), 2, {}}));
    const bool ended =
        runUntil([&] { return (a.finished && b.finished) || annGone || bobGone; }, 600000);
    const double seconds = elapsed.elapsed() / 1000.0;
    sampler.stop();
    pause(1000);
    const qint64 after = host.residentKiB();
    peak = std::max(peak, after);
    attackers.closeWriteChannel();
    attackers.waitForFinished(30000);
    const QByteArray attacks = attackers.readAllStandardOutput().trimmed();
    const QByteArray story = host.readOutput();

    std::vector<double> trips = a.roundTrips;
    trips.insert(trips.end(), b.roundTrips.begin(), b.roundTrips.end());
    std::sort(trips.begin(), trips.end());
    std::printf("soak: %s, time scale %.2f, game %s in %.1f s; Ann %s, Bob %s at the end\n",
                attack ? "under attack" : "no attack (baseline)", timeScale,
                ended && a.finished ? "played out" : "NOT finished", seconds,
                annGone ? "GONE" : "seated", bobGone ? "GONE" : "seated");
    std::printf("soak: honest scores checked %d, wrong %d; time-ups seen %d; Klot's round "
                "scores",
                a.scoresChecked + b.scoresChecked, a.scoresWrong + b.scoresWrong, a.timeUps);
    for (int score : a.klotScores)
        std::printf(" %d", score);
    std::printf(" (no time-up: every grid, Klot's too, finished before the clock)\n");
    if (!trips.empty())
        std::printf("soak: placement round trip over %zu placements: median %.3f ms, p99 %.3f "
                    "ms, max %.3f ms\n",
                    trips.size(), quantile(trips, 0.5), quantile(trips, 0.99), trips.back());
    std::printf("soak: chat lines taken: Ann %d (%lld bytes), Bob %d (%lld bytes)\n", a.chatLines,
                static_cast<long long>(a.chatBytes), b.chatLines,
                static_cast<long long>(b.chatBytes));
    std::printf("soak: host VmRSS before the attack %lld KiB, peak %lld KiB, after the game "
                "%lld KiB (growth %lld KiB)\n",
                static_cast<long long>(before), static_cast<long long>(peak),
                static_cast<long long>(after), static_cast<long long>(after - before));
    if (attack)
        std::printf("soak: attackers: %s\n", attacks.constData());
    std::printf("soak: host story: %lld cut off for flooding, %lld connections ended\n",
                static_cast<long long>(story.count("cut off for flooding")),
                static_cast<long long>(story.count(" left\n")));
    return ended && !annGone && !bobGone && a.scoresWrong + b.scoresWrong == 0 ? 0 : 1;
}

// The attacking side of the soak, on the given port: first seats its chat flooders, its
// non-reader and its dripper and says "seated"; at "go" on its input starts everything, and
// when its input closes prints what it did.
int soakAttack(quint16 port)
{
    struct Stats
    {
        qint64 chatSent = 0;
        qint64 relaysRead = 0;
        int cutOff = 0;
        int unterminatedConnections = 0;
        qint64 unterminatedBytes = 0;
        int drips = 0;
        int churnCycles = 0;
    } stats;
    bool go = false;
    const QString text(4000, QLatin1Char('w'));

    // A connection that logs in and, once told to go, sends 4 KB chat lines as fast as the
    // host takes them. Reads what it is sent unless told not to.
    struct Flooder
    {
        QTcpSocket socket;
        int seat = 0;
        QByteArray head;
        bool reads = true;
        bool gone = false;
    };
    std::vector<std::unique_ptr<Flooder>> flooders;
    auto feed = [&](Flooder& f) {
        if (!go || f.seat == 0 || f.gone)
            return;
        while (f.socket.bytesToWrite() < 256 * 1024) {
            f.socket.write(net::writeChat({f.seat, text, QStringLiteral("clRed")}));
            ++stats.chatSent;
        }
    };
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<Flooder>();
        Flooder* p = f.get();
        p->reads = i < 2;
        if (!p->reads)
            p->socket.setReadBufferSize(1); // never read: the kernel's buffers fill up
        QObject::connect(&p->socket, &QTcpSocket::readyRead, [&, p] {
            if (p->seat == 0) {
                // The seat comes first; the one that never reads stops after it.
                p->head += p->socket.readAll();
                const qsizetype end = p->head.indexOf('\xFF');
                if (end < 0)
                    return;
                p->seat = p->head.first(end).mid(p->head.indexOf('+') + 1).toInt();
                p->socket.write(net::writeLoginInfo(
                    {p->seat, net::peerText(net::kVersionText),
                     p->reads ? QStringLiteral("Chatter") : QStringLiteral("Mute")}));
                feed(*p);
                return;
            }
            if (p->reads)
                stats.relaysRead += p->socket.readAll().count('\xFF');
        });
        QObject::connect(&p->socket, &QTcpSocket::bytesWritten, [&, p] { feed(*p); });
        QObject::connect(&p->socket, &QTcpSocket::disconnected, [&, p] {
            p->gone = true;
            ++stats.cutOff;
        });
        p->socket.connectToHost(QHostAddress::LocalHost, port);
        flooders.push_back(std::move(f));
    }

    QTcpSocket dripper;
    QTimer drip;
    QObject::connect(&dripper, &QTcpSocket::readyRead, [&] { dripper.readAll(); });
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (go && dripper.state() == QAbstractSocket::ConnectedState) {
            dripper.write("x");
            ++stats.drips;
        }
    });
    dripper.connectToHost(QHostAddress::LocalHost, port);
    drip.start(1000);

    // Endless bytes without a terminator, each time on a new connection.
    QTcpSocket endless;
    const QByteArray junk(64 * 1024, 'j');
    auto pour = [&] {
        while (endless.state() == QAbstractSocket::ConnectedState &&
               endless.bytesToWrite() < 256 * 1024) {
            endless.write(junk);
        }
    };
    QObject::connect(&endless, &QTcpSocket::connected, [&] {
        ++stats.unterminatedConnections;
        pour();
    });
    QObject::connect(&endless, &QTcpSocket::bytesWritten, [&](qint64 bytes) {
        stats.unterminatedBytes += bytes; // handed to the system, not only queued
        pour();
    });
    QObject::connect(&endless, &QTcpSocket::readyRead, [&] { endless.readAll(); });
    QObject::connect(&endless, &QTcpSocket::disconnected, [&] {
        QTimer::singleShot(0, [&] { endless.connectToHost(QHostAddress::LocalHost, port); });
    });

    // Connects and disconnects every 20 ms, never logging in.
    QTcpSocket churner;
    QTimer churn;
    QObject::connect(&churn, &QTimer::timeout, [&] {
        if (churner.state() == QAbstractSocket::UnconnectedState)
            churner.connectToHost(QHostAddress::LocalHost, port);
    });
    QObject::connect(&churner, &QTcpSocket::connected, [&] {
        ++stats.churnCycles;
        churner.abort();
    });

    if (!runUntil([&] {
            return std::all_of(flooders.begin(), flooders.end(),
                               [](const auto& f) { return f->seat != 0; }) &&
                   dripper.state() == QAbstractSocket::ConnectedState;
        }))
        return 1;
    std::printf("seated\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        if (go)
            return;
        go = true;
        for (auto& f : flooders)
            feed(*f);
        endless.connectToHost(QHostAddress::LocalHost, port);
        churn.start(20);
    });
    QCoreApplication::exec();
    std::printf("%lld chat lines sent, %lld messages read back by the two that read, %d of "
                "the three cut off; %d connections with %lld MB without a terminator; %d "
                "bytes dripped; %d connect/disconnect cycles\n",
                static_cast<long long>(stats.chatSent), static_cast<long long>(stats.relaysRead),
                stats.cutOff, stats.unterminatedConnections,
                static_cast<long long>(stats.unterminatedBytes / 1'000'000), stats.drips,
                stats.churnCycles);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList which = app.arguments().mid(1);
    if (which.size() == 2 && which.first() == "flood-queries")
        return floodQueries(static_cast<quint16>(which.last().toUInt()));
    if (which.size() == 2 && which.first() == "soak-attack")
        return soakAttack(static_cast<quint16>(which.last().toUInt()));
    if (which.isEmpty())
        which = {"roundtrip", "memory", "idle", "discovery", "soak"};
    int status = 0;
    for (qsizetype i = 0; i < which.size(); ++i) {
        const QString& name = which[i];
        int rc = 2;
        if (name == "soak" || name == "calm") {
            bool isScale = false;
            const double scale = which.value(i + 1).toDouble(&isScale);
            rc = soak(isScale ? scale : 0.5, name == "soak");
            i += isScale ? 1 : 0;
        } else if (name == "roundtrip")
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
