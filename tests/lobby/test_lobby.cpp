// The lobby without its window: typed addresses, the list of tables as it is found, refreshed and
// forgotten, and the game started with the right command line, or a clear reason why not.
// Every query goes to loopback.

#include "host/discoveryresponder.h"
#include "host/gameserver.h"
#include "lobby/lobby.h"
#include "lobby/namestore.h"
#include "net/version.h"
#include "standingame.h"
#include "testclient.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

using namespace quintara;
using namespace quintara::lobby;
using namespace quintara::test;

Q_DECLARE_METATYPE(std::optional<quint16>)
Q_DECLARE_METATYPE(quintara::net::TableStatus)

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

net::TableStatus status(int players, int spectators, int round = 0, int rounds = 0)
{
    net::TableStatus s;
    s.tableId = 1;
    s.port = 7772;
    s.players = players;
    s.spectators = spectators;
    s.round = round;
    s.rounds = rounds;
    s.version = QStringLiteral(QUINTARA_VERSION_TEXT);
    s.hostName = QStringLiteral("Ann");
    return s;
}

// A table in this process on a free loopback port, with fast clocks.
std::unique_ptr<host::GameServer> startTable()
{
    host::HostOptions options;
    options.port = 0;
    options.timeScale = 0.05;
    auto server = std::make_unique<host::GameServer>(options);
    if (!server->listen() || !server->discovery().isAnswering())
        return nullptr;
    return server;
}

LobbyOptions fastOptions(const QList<ProbeTarget>& targets, const QString& game = {})
{
    LobbyOptions options;
    options.targets = targets;
    options.intervalMs = 100;
    options.addressTimeoutMs = 1000;
    options.gameProgram = game;
    return options;
}

int rowOfPort(const TableModel& model, quint16 port)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.entry(row).status.port == port)
            return row;
    return -1;
}

class MemoryNames : public NameStore
{
public:
    explicit MemoryNames(QString* kept) : kept_(kept) {}
    QString load() const override { return *kept_; }
    bool save(const QString& name) override
    {
        *kept_ = name;
        return true;
    }

private:
    QString* kept_;
};

} // namespace

class TestLobby : public QObject
{
    Q_OBJECT

private slots:
    void probeLists_data();
    void probeLists();
    void rowTexts_data();
    void rowTexts();
    void silentTableGreyedThenForgotten();
    void oneTableOnTwoAddressesIsOneRow();
    void findsTablesFollowsSeatsForgetsTheGone();
    void dropsAnswersToOtherQueries();
    void startsTheGame_data();
    void startsTheGame();
    void hostingSkipsATakenPort();
    void refusals_data();
    void refusals();
    void typedAddressThatAnswers_data();
    void typedAddressThatAnswers();
    void typedAddressThatDoesNot();
    void nameKeptBetweenRuns();
    void nameStoredInItsOwnSection_data();
    void nameStoredInItsOwnSection();
    void nameThatCannotBeStored();
};

void TestLobby::probeLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("targets"); // empty: refused
    QTest::newRow("two with ports")
        << "127.0.0.1:4000,[::1]:4001" << QStringList{"127.0.0.1:4000", "[::1]:4001"};
    QStringList all;
    for (int p = 5000; p < 5010; ++p)
        all.append(QStringLiteral("127.0.0.1:%1").arg(p));
    QTest::newRow("no port: every table port") << "127.0.0.1" << all;
    QTest::newRow("names are not looked up") << "localhost:4000" << QStringList{};
    QTest::newRow("nothing") << "," << QStringList{};
    QTest::newRow("bad port") << "127.0.0.1:0" << QStringList{};
}

void TestLobby::probeLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, targets);
    QString error;
    const auto parsed = parseProbeList(text, 5000, &error);
    if (targets.isEmpty()) {
        QVERIFY(!parsed);
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(parsed, qPrintable(error));
    QStringList texts;
    for (const ProbeTarget& t : *parsed)
        texts.append(addressText(t.address, t.port));
    QCOMPARE(texts, targets);
}

void TestLobby::rowTexts_data()
{
    QTest::addColumn<net::TableStatus>("status");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("players");
    QTest::addColumn<QString>("game");
    QTest::newRow("waiting") << status(2, 0) << "Ann"
                             << "2 of 6"
                             << "Waiting";
    QTest::newRow("running") << status(3, 1, 2, 5) << "Ann"
                             << "3 of 6"
                             << "Round 2 of 5";
    QTest::newRow("tie-break") << status(3, 1, 6, 5) << "Ann"
                               << "3 of 6"
                               << "Round 6, tie-break";
    QTest::newRow("players full: a newcomer watches") << status(6, 2, 1, 5) << "Ann"
                                                      << "6 of 6, join to watch"
                                                      << "Round 1 of 5";
    QTest::newRow("every seat taken") << status(6, 3) << "Ann"
                                      << "6 of 6, table full"
                                      << "Waiting";
    net::TableStatus nobody = status(0, 0);
    nobody.hostName.clear();
    QTest::newRow("nobody in seat 1") << nobody << "(seat 1 free)"
                                      << "0 of 6"
                                      << "Waiting";
    net::TableStatus other = status(1, 0);
    other.version = QStringLiteral("2.1.0");
    QTest::newRow("other version") << other << "Ann"
                                   << "1 of 6"
                                   << "Waiting (version 2.1.0)";
}

void TestLobby::rowTexts()
{
    QFETCH(net::TableStatus, status);
    QFETCH(QString, host);
    QFETCH(QString, players);
    QFETCH(QString, game);
    TableModel model;
    model.update(QHostAddress(QStringLiteral("192.0.2.9")), status);
    const auto text = [&model](int column) {
        return model.data(model.index(0, column)).toString();
    };
    QCOMPARE(text(TableModel::Host), host);
    QCOMPARE(text(TableModel::Address), QStringLiteral("192.0.2.9:7772"));
    QCOMPARE(text(TableModel::Players), players);
    QCOMPARE(text(TableModel::Spectators), QStringLiteral("%1 of 3").arg(status.spectators));
    QCOMPARE(text(TableModel::Game), game);
}

void TestLobby::silentTableGreyedThenForgotten()
{
    TableModel model;
    net::TableStatus quiet = status(1, 0);
    net::TableStatus lively = status(2, 0);
    lively.tableId = 2;
    model.startRound();
    model.update(kLoopback, quiet); // the quiet table's last answer
    model.update(kLoopback, lively);
    model.startRound();
    model.update(kLoopback, lively);
    QVERIFY(!model.isStale(0)); // it may still answer this round
    for (int missed = 1; missed < TableModel::kForgetAfterMissed; ++missed) {
        model.startRound();
        model.update(kLoopback, lively);
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.isStale(0));
        QVERIFY(model.data(model.index(0, TableModel::Host), Qt::ForegroundRole).isValid());
        QVERIFY(!model.isStale(1));
        QVERIFY(!model.data(model.index(1, TableModel::Host), Qt::ForegroundRole).isValid());
    }
    model.startRound();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.entry(0).status.tableId, 2u);

    // One missed round greys a row; its next answer brings it back.
    model.startRound();
    QVERIFY(model.isStale(0));
    model.update(kLoopback, lively);
    QVERIFY(!model.isStale(0));
}

void TestLobby::oneTableOnTwoAddressesIsOneRow()
{
    TableModel model;
    model.startRound();
    model.update(kLoopback, status(1, 0));
    model.update(QHostAddress(QHostAddress::LocalHostIPv6), status(2, 0));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.entry(0).address, kLoopback); // the address first heard stays
    QCOMPARE(model.entry(0).status.players, 2);  // the news is taken
    net::TableStatus other = status(1, 0);
    other.port = 7773; // another table on the same machine
    model.update(kLoopback, other);
    QCOMPARE(model.rowCount(), 2);
}

void TestLobby::findsTablesFollowsSeatsForgetsTheGone()
{
    auto tableA = startTable();
    auto tableB = startTable();
    QVERIFY(tableA && tableB);
    const quint16 portA = tableA->serverPort();
    const quint16 portB = tableB->serverPort();
    Lobby lobby(fastOptions({{kLoopback, portA}, {kLoopback, portB}}), nullptr);
    TableModel& model = lobby.tables();
    lobby.setVisible(true);
    QVERIFY(waitUntil([&] { return model.rowCount() == 2; }));
    QCOMPARE(model.entry(rowOfPort(model, portA)).status.players, 0);

    TestClient ann;
    QVERIFY(ann.join(portA, "Ann"));
    QVERIFY(waitUntil([&] {
        const int row = rowOfPort(model, portA);
        return row >= 0 && model.entry(row).status.players == 1 &&
               model.entry(row).status.hostName == QLatin1String("Ann");
    }));

    tableB.reset();
    QVERIFY(waitUntil([&] { return model.rowCount() == 1; }));
    QVERIFY(rowOfPort(model, portA) >= 0);
}

void TestLobby::dropsAnswersToOtherQueries()
{
    // A fake table that answers each query with an answer to another query, junk, and then a
    // true answer: datagrams on loopback keep their order, so once the true one is in, the others
    // have been dealt with.
    QUdpSocket fake;
    QVERIFY(fake.bind(kLoopback, 0));
    connect(&fake, &QUdpSocket::readyRead, this, [&fake] {
        while (fake.hasPendingDatagrams()) {
            QHostAddress from;
            quint16 port = 0;
            QByteArray query(net::kQuerySize, '\0');
            query.resize(fake.readDatagram(query.data(), query.size(), &from, &port));
            const auto q = net::readTableQuery(query);
            if (!q)
                continue;
            net::TableStatus s = status(1, 0);
            s.nonce = q->nonce + 1;
            fake.writeDatagram(net::writeTableStatus(s), from, port);
            fake.writeDatagram(QByteArray("QUINTARA-TABLE+1+junk"), from, port);
            s.nonce = q->nonce;
            s.tableId = 9;
            fake.writeDatagram(net::writeTableStatus(s), from, port);
        }
    });
    TableFinder finder;
    finder.setTargets({{kLoopback, fake.localPort()}});
    QSignalSpy answers(&finder, &TableFinder::answered);
    finder.refresh();
    QVERIFY(answers.wait(30000));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first().at(1).value<net::TableStatus>().tableId, 9u);
}

void TestLobby::startsTheGame_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Host a Table") << "host";
    QTest::newRow("Join") << "join";
    QTest::newRow("Watch") << "watch";
    QTest::newRow("Play Solo") << "solo";
}

void TestLobby::startsTheGame()
{
    QFETCH(QString, action);
    StandInGame game;
    auto table = startTable();
    QVERIFY(table);
    QTcpServer taken; // hosting takes the first free port from here on, so not this one
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    LobbyOptions options = fastOptions({{kLoopback, table->serverPort()}}, game.program());
    options.firstPort = taken.serverPort();
    Lobby lobby(options, nullptr);
    lobby.setPlayerName(QStringLiteral("  Zoë O'Neil; rm -rf ~ "));
    QSignalSpy problems(&lobby, &Lobby::problem);
    const QString name = QStringLiteral("Zoë O'Neil; rm -rf ~");

    if (action == QLatin1String("host")) {
        QVERIFY(lobby.hostTable());
        const auto start = game.waitForStart(1);
        QVERIFY(start);
        const quint16 port = start->port.toUShort();
        QVERIFY(port > taken.serverPort() && port < taken.serverPort() + net::kDiscoveryPorts);
        // The port travels in the address too, for a game that is already running.
        QCOMPARE(start->arguments,
                 (QStringList{name, QStringLiteral("127.0.0.1:%1").arg(port), "true"}));
    } else if (action == QLatin1String("join") || action == QLatin1String("watch")) {
        lobby.setVisible(true);
        QVERIFY(waitUntil([&] { return lobby.tables().rowCount() == 1; }));
        QVERIFY(action == QLatin1String("join") ? lobby.joinTable(0) : lobby.watchTable(0));
        const auto start = game.waitForStart(1);
        QVERIFY(start);
        QCOMPARE(
            start->arguments,
            (QStringList{name, QStringLiteral("127.0.0.1:%1").arg(table->serverPort()), action}));
        QCOMPARE(start->port, QString::number(table->serverPort()));
    } else {
        QVERIFY(lobby.playSolo());
        const auto start = game.waitForStart(1);
        QVERIFY(start);
        // Straight to the table, without the lobby's advert.
        QCOMPARE(start->arguments, QStringList{"--solo"});
        QCOMPARE(start->port, QStringLiteral("unset"));
    }
    QVERIFY(lobby.lastGamePid() > 0);
    QCOMPARE(problems.size(), 0);
}

void TestLobby::hostingSkipsATakenPort()
{
    StandInGame game;
    // A table already on the first port, as a second table on one machine finds it.
    auto first = startTable();
    QVERIFY(first);
    LobbyOptions options = fastOptions({}, game.program());
    options.firstPort = first->serverPort();
    Lobby lobby(options, nullptr);
    lobby.setPlayerName(QStringLiteral("Bob"));
    QVERIFY(lobby.hostTable());
    const auto start = game.waitForStart(1);
    QVERIFY(start);
    QVERIFY(start->port.toUShort() > first->serverPort());
}

void TestLobby::refusals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gameThere");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no name") << "host"
                             << "   " << true << "Type your name first";
    QTest::newRow("name like an option") << "join"
                                         << "-reverse" << true << "cannot begin with";
    QTest::newRow("no table chosen") << "join none"
                                     << "Ann" << true << "Choose a table";
    QTest::newRow("table full") << "join full"
                                << "Ann" << true << "is full";
    QTest::newRow("table full even to watch") << "watch full"
                                              << "Ann" << true << "try again when someone leaves";
    QTest::newRow("game missing") << "solo"
                                  << "Ann" << false << "is missing or cannot be run";
}

void TestLobby::refusals()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(bool, gameThere);
    QFETCH(QString, problem);
    StandInGame game;
    Lobby lobby(fastOptions({}, gameThere ? game.program() : game.program() + "-missing"), nullptr);
    lobby.setPlayerName(name);
    lobby.tables().update(kLoopback, status(2, 0));
    net::TableStatus full = status(6, 3);
    full.tableId = 2;
    lobby.tables().update(kLoopback, full);
    QSignalSpy problems(&lobby, &Lobby::problem);

    bool started = true;
    if (action == QLatin1String("host"))
        started = lobby.hostTable();
    else if (action == QLatin1String("join"))
        started = lobby.joinTable(0);
    else if (action == QLatin1String("join none"))
        started = lobby.joinTable(-1);
    else if (action == QLatin1String("join full"))
        started = lobby.joinTable(1);
    else if (action == QLatin1String("watch full"))
        started = lobby.watchTable(1);
    else
        started = lobby.playSolo();
    QVERIFY(!started);
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().first().toString().contains(problem),
             qPrintable(problems.first().first().toString()));
    QCOMPARE(lobby.lastGamePid(), 0);
}

void TestLobby::typedAddressThatAnswers_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("address") << "127.0.0.1:%1";
    // Looked up first; the name stands for loopback addresses only.
    QTest::newRow("host name") << "localhost:%1";
}

void TestLobby::typedAddressThatAnswers()
{
    QFETCH(QString, form);
    auto table = startTable();
    QVERIFY(table);
    Lobby lobby(fastOptions({}), nullptr);
    QSignalSpy statuses(&lobby, &Lobby::status);
    QSignalSpy problems(&lobby, &Lobby::problem);
    lobby.setVisible(true);
    const QString typed = form.arg(table->serverPort());
    lobby.addAddress(typed);
    QVERIFY(waitUntil([&] { return lobby.tables().rowCount() == 1; }));
    QVERIFY(waitUntil([&] {
        return !statuses.isEmpty() &&
               statuses.last().first().toString() == "A table answers at " + typed + ".";
    }));
    // Kept: still asked with every round, long after the time to answer is over.
    const int round = statuses.size();
    QSignalSpy rounds(&lobby.finder(), &TableFinder::roundStarted);
    QVERIFY(waitUntil([&] { return rounds.size() > TableModel::kForgetAfterMissed + 12; }));
    QCOMPARE(lobby.tables().rowCount(), 1);
    QCOMPARE(statuses.size(), round);
    QCOMPARE(problems.size(), 0);
}

void TestLobby::typedAddressThatDoesNot()
{
    quint16 silent = 0;
    {
        QUdpSocket closed; // a port where nothing listens once this socket is gone
        QVERIFY(closed.bind(kLoopback, 0));
        silent = closed.localPort();
    }
    Lobby lobby(fastOptions({}), nullptr);
    QSignalSpy problems(&lobby, &Lobby::problem);
    lobby.addAddress(QStringLiteral("[::1]:%1").arg(silent));
    QVERIFY(problems.wait(30000));
    QCOMPARE(problems.first().first().toString(),
             QStringLiteral("No table answers at [::1]:%1. Check the address, or ask the host "
                            "to start the game.")
                 .arg(silent));
    QVERIFY(lobby.finder().targets().isEmpty()); // not asked again

    lobby.addAddress(QStringLiteral("no such:host"));
    QCOMPARE(problems.size(), 2);
}

void TestLobby::nameKeptBetweenRuns()
{
    QString kept = QStringLiteral("Ann");
    StandInGame game;
    {
        Lobby lobby(fastOptions({}, game.program()), std::make_unique<MemoryNames>(&kept));
        QCOMPARE(lobby.playerName(), QStringLiteral("Ann"));
        lobby.setPlayerName(QStringLiteral("Bea"));
        QCOMPARE(kept, QStringLiteral("Ann")); // kept once used, or when the window closes
        lobby.tables().update(kLoopback, status(1, 0));
        QVERIFY(lobby.joinTable(0));
        QCOMPARE(kept, QStringLiteral("Bea"));
    }
    QVERIFY(game.waitForStart(1));
}

void TestLobby::nameStoredInItsOwnSection_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // empty: the name is added at the end
    QTest::newRow("no file") << QByteArray() << QByteArray("[Lobby]\r\nName=Zoë\r\n");
    const QByteArray game = "; settings\r\n[Quintara]\r\nTop=0x10\r\nTextcolor=clRed\r\n\r\n"
                            "[Other]\r\nName=not ours\r\n";
    QTest::newRow("beside the game's section") << game << QByteArray();
    QTest::newRow("a section of its own, in any case")
        << QByteArray("[LOBBY]\nname=Ann\n[Quintara]\nName=Ann\n")
        << QByteArray("[LOBBY]\nName=Zoë\n[Quintara]\nName=Ann\n");
}

void TestLobby::nameStoredInItsOwnSection()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorbellobby.ini"));
    if (!before.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    IniNameStore names(path);
    QVERIFY(names.save(QStringLiteral("Zoë")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    if (after.isEmpty()) {
        QVERIFY(written.startsWith(before)); // every line of the file kept as it was
        QCOMPARE(written.mid(before.size()), QByteArray("[Lobby]\r\nName=Zoë\r\n"));
    } else {
        QCOMPARE(written, after);
    }
    QCOMPARE(IniNameStore(path).load(), QStringLiteral("Zoë"));
}

void TestLobby::nameThatCannotBeStored()
{
    QTemporaryDir dir;
    // A stored name is shown as any name is: one clean line, cut to the limit.
    const QString path = dir.filePath(QStringLiteral("vorbellobby.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Lobby]\nName=\x1B[31m" + QByteArray(60, 'x') + "\n");
    file.close();
    QCOMPARE(IniNameStore(path).load(), "[31m" + QString(Lobby::kMaxNameLength - 4, u'x'));

    // A folder where the file should be: nothing is written, and the player hears of it.
    Lobby lobby(fastOptions({}), std::make_unique<IniNameStore>(dir.path()));
    QSignalSpy statuses(&lobby, &Lobby::status);
    lobby.setPlayerName(QStringLiteral("Bea"));
    lobby.saveName();
    QCOMPARE(statuses.size(), 1);
    QVERIFY(statuses.first().first().toString().contains(QLatin1String("could not be saved")));
}

QTEST_MAIN(TestLobby)
#include "test_lobby.moc"
