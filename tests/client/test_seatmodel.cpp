/*
 * Checks the client's table of seats, read against ClientState's ownSeat. arrive() seats a name,
 * and leave() returns the name to announce, or an empty string when there is no news.
 * gameStarted() puts the computer, Klot, only into an empty seat 2, and winnerIsLocal() ties a
 * winner's name to this window's own seat. seatedOthers() and seatChanged follow the player seats
 * only; seats above SeatModel::kSeats are spectators, which show no name.
 */
#include "client/seatmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace quintara::client;

using Arrivals = QList<QPair<int, QString>>;
// Registered so a list of (seat, name) arrivals can be a data column.
Q_DECLARE_METATYPE(Arrivals)

class TestSeatModel : public QObject
{
    Q_OBJECT

private slots:
    void departures_data();
    void departures();
    void computerTakesOnlyAnEmptySeat2();
    void winnerIsLocal_data();
    void winnerIsLocal();
    void seatedOthersAndTheViewsSignal();

private:
    static void seat(SeatModel& model, const Arrivals& arrivals)
    {
        for (const auto& [n, name] : arrivals)
            model.arrive(n, name);
    }
};

void TestSeatModel::departures_data()
{
    QTest::addColumn<Arrivals>("arrivals");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("seat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("shownAfter");

    QTest::newRow("player") << Arrivals{{3, "Cat"}} << false << 3 << "Cat"
                            << "Cat"
                            << "<Waiting>";
    // The announcement uses the name the seat held, Ann, not the one the departure message
    // carries.
    QTest::newRow("named as the seat held it, not as the message says")
        << Arrivals{{1, "Ann"}} << false << 1 << "Whoever"
        << "Ann"
        << "<Waiting>";
    // Once Bob leaves, the empty seat 2 shows Klot even though the game has not started in this
    // row.
    QTest::newRow("seat 2 falls to the computer") << Arrivals{{2, "Bob"}} << false << 2 << "Bob"
                                                  << "Bob"
                                                  << "Klot";
    QTest::newRow("the computer leaving is no news") << Arrivals{} << true << 2 << "Klot"
                                                     << ""
                                                     << "Klot";
    // Departure news depends on the seat holding a player, not on the name: a player named Klot is
    // announced, and the seat then shows the computer.
    QTest::newRow("a player called Klot is news") << Arrivals{{2, "Klot"}} << true << 2 << "Klot"
                                                  << "Klot"
                                                  << "Klot";
    QTest::newRow("a player called <Waiting> is news")
        << Arrivals{{4, "<Waiting>"}} << false << 4 << "<Waiting>"
        << "<Waiting>"
        << "<Waiting>";
    QTest::newRow("empty seat") << Arrivals{} << false << 5 << "Eve"
                                << ""
                                << "<Waiting>";
    QTest::newRow("spectator") << Arrivals{{8, "Spy"}} << false << 8 << "Spy"
                               << "Spy"
                               << "";
    // Unlike a player seat, a spectator's departure needs the name to match; "Other" is not the
    // seated "Spy", so nothing is announced.
    QTest::newRow("spectator by another name") << Arrivals{{8, "Spy"}} << false << 8 << "Other"
                                               << ""
                                               << "";
    QTest::newRow("unknown spectator") << Arrivals{} << false << 9 << "Nobody"
                                       << ""
                                       << "";
    // Seat 10 is out of range, so its arrival leaves nothing behind: no announcement and no shown
    // name.
    QTest::newRow("seat out of range") << Arrivals{{10, "X"}} << false << 10 << "X"
                                       << ""
                                       << "";
}

void TestSeatModel::departures()
{
    QFETCH(Arrivals, arrivals);
    QFETCH(bool, started);
    QFETCH(int, seat);
    QFETCH(QString, name);
    QFETCH(QString, announced);
    QFETCH(QString, shownAfter);

    ClientState state;
    // Seat 6 belongs to none of the rows, so no departure here is this window's own.
    state.ownSeat = 6;
    SeatModel model(state);
    TestSeatModel::seat(model, arrivals);
    if (started)
        model.gameStarted();
    QCOMPARE(model.leave(seat, name), announced);
    QCOMPARE(model.shownName(seat), shownAfter);
    // Gone is gone: the same departure again is no news.
    QCOMPARE(model.leave(seat, name), QString());
    // A spectator whose departure was news is also gone from the spectator list.
    if (seat > SeatModel::kSeats && !announced.isEmpty())
        QCOMPARE(model.spectator(seat), QString());
}

void TestSeatModel::computerTakesOnlyAnEmptySeat2()
{
    ClientState state;
    SeatModel empty(state);
    QCOMPARE(empty.shownName(2), QStringLiteral("<Waiting>"));
    empty.gameStarted();
    QCOMPARE(empty.occupant(2), SeatModel::Occupant::Computer);
    QCOMPARE(empty.shownName(2), QStringLiteral("Klot"));

    SeatModel taken(state);
    // A player named "<Waiting>" still counts as a player: the seat is judged by its occupant, not
    // by the shown text.
    taken.arrive(2, QStringLiteral("<Waiting>"));
    taken.gameStarted();
    QCOMPARE(taken.occupant(2), SeatModel::Occupant::Player);
    QCOMPARE(taken.shownName(2), QStringLiteral("<Waiting>"));

    // A player who sits down in the computer's seat takes it over.
    empty.arrive(2, QStringLiteral("Bob"));
    QCOMPARE(empty.occupant(2), SeatModel::Occupant::Player);
    QCOMPARE(empty.shownName(2), QStringLiteral("Bob"));
}

void TestSeatModel::winnerIsLocal_data()
{
    QTest::addColumn<int>("ownSeat");
    QTest::addColumn<Arrivals>("arrivals");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<bool>("local");

    QTest::newRow("own seat") << 1 << Arrivals{{1, "You"}, {3, "Ann"}} << "You" << true;
    QTest::newRow("another seat") << 1 << Arrivals{{1, "You"}, {3, "Ann"}} << "Ann" << false;
    QTest::newRow("computer") << 1 << Arrivals{{1, "You"}} << "Klot" << false;
    // A player named Klot in this window's own seat is the local winner; the name matches the
    // computer's, but the seat decides.
    QTest::newRow("player called Klot") << 3 << Arrivals{{3, "Klot"}} << "Klot" << true;
    QTest::newRow("spectator with the winner's name")
        << 7 << Arrivals{{1, "Eve"}, {7, "Eve"}} << "Eve" << false;
    // With no arrival in seat 1, the "<Waiting>" that the empty seat shows does not count as this
    // window's name.
    QTest::newRow("own seat not yet announced") << 1 << Arrivals{} << "<Waiting>" << false;
    QTest::newRow("not logged in") << 0 << Arrivals{{1, "You"}} << "You" << false;
}

void TestSeatModel::winnerIsLocal()
{
    QFETCH(int, ownSeat);
    QFETCH(Arrivals, arrivals);
    QFETCH(QString, winner);
    QFETCH(bool, local);

    ClientState state;
    state.ownSeat = ownSeat;
    SeatModel model(state);
    seat(model, arrivals);
    model.gameStarted();
    QCOMPARE(model.winnerIsLocal(winner), local);
}

void TestSeatModel::seatedOthersAndTheViewsSignal()
{
    ClientState state;
    state.ownSeat = 3;
    SeatModel model(state);
    QSignalSpy changed(&model, &SeatModel::seatChanged);
    seat(model, {{1, "Ann"}, {5, "Eve"}, {8, "Spy"}});
    // Spy, in spectator seat 8, is left out, and seat 2 has not yet been given to the computer.
    QCOMPARE(model.seatedOthers(), (QStringList{"Ann", "Eve"}));
    // This window's own arrival shows the computer in the empty seat 2 at once.
    seat(model, {{3, "Cat"}});
    QCOMPARE(model.seatedOthers(), (QStringList{"Ann", "Klot", "Eve"}));
    model.gameStarted();
    QCOMPARE(model.seatedOthers(), (QStringList{"Ann", "Klot", "Eve"}));
    model.leave(1, QStringLiteral("Ann"));
    QCOMPARE(model.seatedOthers(), (QStringList{"Klot", "Eve"}));
    // Every change of a player seat is signalled once; spectators are not the seats' business.
    QList<int> seats;
    for (const QList<QVariant>& args : changed)
        seats.append(args.at(0).toInt());
    // Traced, the signals are: arrivals at 1 and 5 (8 is a spectator), then the own arrival at 3
    // and with it the computer at 2, then Ann leaving 1. gameStarted adds none, since seat 2
    // already shows Klot.
    QCOMPARE(seats, (QList<int>{1, 5, 3, 2, 1}));
}

QTEST_GUILESS_MAIN(TestSeatModel)
#include "test_seatmodel.moc"
