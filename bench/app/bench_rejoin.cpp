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

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <vector>

using namespace quintara;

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
                auto* far = new QTcpSocket(this);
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
    if (!QTest::qWaitFor([bobName] { return bobName->text() == QLatin1String("Bob"); }, 10000)) {
        out << "Bob was not seated\n";
        return 1;
    }
    ann.mainWindow().game().onStartClicked();
    ann.optionsDialog().onStartClicked();
    const client::ClientState& me = bob.mainWindow().context().state;
    client::ClientSession& session = bob.mainWindow().game().session();

    std::vector<double> figures;
    int keptSeats = 0;
    for (int drop = 0; drop < drops && drop < 20; ++drop) {
        const int cell = 11 + (drop / 5) * 10 + drop % 5;
        if (!QTest::qWaitFor([&] { return me.currentPlayer == me.ownSeat; }, 20000)) {
            out << "no card to place\n";
            break;
        }
        bob.mainWindow().game().board().onSquareClicked(cell / 10, cell % 10);
        if (!QTest::qWaitFor([&] { return cardAt(bob, cell) != 0; }, 10000)) {
            out << "placement not answered\n";
            break;
        }
        const int placed = cardAt(bob, cell);
        bool sameSeat = false;
        bool back = false;
        const auto connection =
            QObject::connect(&session, &client::ClientSession::rejoined, [&](bool same) {
                back = true;
                sameSeat = same;
            });
        QElapsedTimer clock;
        clock.start();
        relay.dropAll();
        const bool ok = QTest::qWaitFor(
            [&] { return back && me.currentPlayer == me.ownSeat && cardAt(bob, cell) == placed; },
            30000);
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(connection);
        if (!ok) {
            out << "not back within 30 s\n";
            break;
        }
        figures.push_back(ms);
        keptSeats += sameSeat ? 1 : 0;
    }
    if (figures.empty())
        return 1;
    std::sort(figures.begin(), figures.end());
    out << QStringLiteral("drop to seated again with the grid: %1 drops, median %2 ms, "
                          "best %3 ms, worst %4 ms; the same seat %5 times\n")
               .arg(figures.size())
               .arg(figures[figures.size() / 2], 0, 'f', 1)
               .arg(figures.front(), 0, 'f', 1)
               .arg(figures.back(), 0, 'f', 1)
               .arg(keptSeats);
    return 0;
}
