// Time from a dropped connection to the player seated again with their grid, on loopback.
// A hosting window and a joined one play a round; the joined window's connection runs through a
// relay that drops it (both sides at once, as a broken network does) after each placement. The
// figure is taken from the drop to the moment the window is back in its seat with the card it
// placed shown again; the first pause before reconnecting (0.5 s) is part of it.
// Usage: bench_rejoin [drops] (10 by default)

#include "app/mainwindow.h"
#include "app/program.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/picturewidgets.h"
#include "client/rejoinschedule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <vector>

using namespace quintara;
using namespace std::chrono_literals;

namespace {

// Passes bytes both ways between the window and the table until told to drop everything.
class Relay : public QObject
{
public:
    explicit Relay(quint16 tablePort) : tablePort_(tablePort)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* near = server_.nextPendingConnection()) {
                // As the game's own connections do: without it, small messages wait for
                // acknowledgements and the relay adds tenths of seconds of its own.
                near->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                auto* far = new QTcpSocket(this);
                connect(far, &QTcpSocket::connected, far,
                        [far] { far->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
                far->connectToHost(QHostAddress::LocalHost, tablePort_);
                pipe(near, far);
                pipe(far, near);
                pairs_.push_back({near, far});
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    void dropAll()
    {
        for (auto& [near, far] : pairs_) {
            if (near)
                near->abort();
            if (far)
                far->abort();
        }
        pairs_.clear();
    }

private:
    void pipe(QTcpSocket* from, QTcpSocket* to)
    {
        connect(from, &QTcpSocket::readyRead, to, [from, to] {
            if (to->state() == QAbstractSocket::ConnectedState)
                to->write(from->readAll());
        });
        connect(to, &QTcpSocket::connected, from, [from, to] { to->write(from->readAll()); });
        connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
    }

    quint16 tablePort_;
    QTcpServer server_;
    std::vector<std::pair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> pairs_;
};

client::ClientOptions optionsFor(quint16 port)
{
    client::ClientOptions options;
    options.port = port;
    options.presencePort = 1;
    return options;
}

int cardAt(app::Program& program, int cell)
{
    auto* square = program.mainWindow().findChild<client::CardImage*>(
        QStringLiteral("image_card%1").arg(cell));
    return square ? square->card() : 0;
}

// Runs the event loop until `done` holds, looking every millisecond. Unlike QTest::qWaitFor,
// which sleeps 10 ms between passes, the loop wakes for every message at once, so the figure is
// the game's and not the waiting's.
template <typename Predicate> bool waitUntil(Predicate done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    look.start();
    loop.exec();
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int drops = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    QTextStream out(stdout);

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 tablePort = probe.serverPort();
    probe.close();
    app::Program ann(optionsFor(tablePort), {"Ann", "127.0.0.1", "true"});
    ann.start();
    Relay relay(tablePort);
    app::Program bob(optionsFor(relay.port()), {"Bob", "127.0.0.1", "join"});
    bob.start();
    auto* bobName = bob.mainWindow().findChild<QLabel*>(QStringLiteral("label_playername2"));
    if (!waitUntil([bobName] { return bobName->text() == QLatin1String("Bob"); }, 10000)) {
        out << "Bob was not seated\n";
        return 1;
    }
    ann.mainWindow().game().onStartClicked();
    ann.optionsDialog().onStartClicked();
    const client::ClientState& me = bob.mainWindow().context().state;
    client::ClientSession& session = bob.mainWindow().game().session();

    std::vector<double> figures;
    std::vector<double> noticed; // the drop to the window's first pause
    std::vector<double> seated;  // the drop to the seat handed back
    int keptSeats = 0;
    for (int drop = 0; drop < drops && drop < 20; ++drop) {
        const int cell = 11 + (drop / 5) * 10 + drop % 5;
        if (!waitUntil([&] { return me.currentPlayer == me.ownSeat; }, 20000)) {
            out << "no card to place\n";
            break;
        }
        bob.mainWindow().game().board().onSquareClicked(cell / 10, cell % 10);
        if (!waitUntil([&] { return cardAt(bob, cell) != 0; }, 10000)) {
            out << "placement not answered\n";
            break;
        }
        const int placed = cardAt(bob, cell);
        bool sameSeat = false;
        bool back = false;
        QElapsedTimer clock;
        double noticedAt = 0;
        double seatedAt = 0;
        const auto connection =
            QObject::connect(&session, &client::ClientSession::rejoined, [&](bool same) {
                back = true;
                sameSeat = same;
                seatedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            });
        const auto started = QObject::connect(&session, &client::ClientSession::rejoinStarted, [&] {
            noticedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        });
        clock.start();
        relay.dropAll();
        const bool ok = waitUntil(
            [&] { return back && me.currentPlayer == me.ownSeat && cardAt(bob, cell) == placed; },
            30000);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        QObject::disconnect(started);
        if (!ok) {
            out << "not back within 30 s\n";
            break;
        }
        figures.push_back(ms);
        noticed.push_back(noticedAt);
        seated.push_back(seatedAt);
        keptSeats += sameSeat ? 1 : 0;
    }
    if (figures.empty())
        return 1;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::sort(figures.begin(), figures.end());
    out << QStringLiteral("drop to seated again with the grid: %1 drops, median %2 ms, "
                          "best %3 ms, worst %4 ms; the same seat %5 times\n")
               .arg(figures.size())
               .arg(figures[figures.size() / 2], 0, 'f', 1)
               .arg(figures.front(), 0, 'f', 1)
               .arg(figures.back(), 0, 'f', 1)
               .arg(keptSeats);
    client::RejoinSchedule schedule;
    const std::chrono::milliseconds firstPause = schedule.nextPause().value_or(0ms);
    // Where the time goes: noticing the drop, the first pause, the new connection and logins up
    // to the seat handed back, then the grid and card drawn again.
    out << QStringLiteral("medians: drop noticed after %1 ms, seat handed back after %2 ms "
                          "(the first pause before reconnecting is %3 ms)\n")
               .arg(median(noticed), 0, 'f', 1)
               .arg(median(seated), 0, 'f', 1)
               .arg(static_cast<double>(firstPause.count()), 0, 'f', 0);
    return 0;
}
