/*
 * Checks two pure text functions: the report describeTableEnd gives for each way a connection to a
 * table can end, and the window title windowTitle builds from where the player is. Each case is a
 * data row passed as an int and cast back to its enum. A report's text is checked for the plain
 * words of what happened, its closing advice and the retry button label, and must form a single
 * line; its title must be non-empty and must not contain the game's name. Titles are compared
 * whole.
 */
#include "client/tablestatus.h"

#include <QTest>

using namespace quintara::client;

// What the window says when it is not at a table, and what its title says about the table.
class TestTableStatus : public QObject
{
    Q_OBJECT

private slots:
    void endsSayWhatToDo_data();
    void endsSayWhatToDo();
    void titles_data();
    void titles();
};

void TestTableStatus::endsSayWhatToDo_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("detail");
    // A substring that must appear somewhere in the text.
    QTest::addColumn<QString>("says");   // the plain words for what happened
    // A suffix the text must end with.
    QTest::addColumn<QString>("advice"); // how the text ends
    // An empty label means the report offers no retry button, as for a player who was removed.
    QTest::addColumn<QString>("retry");
    // Shared advice for a table that ended, or for a player who was removed.
    const QString elsewhere = QStringLiteral("join another table, host one or play solo.");
    QTest::newRow("closed") << int(TableEnd::Closed) << ""
                            << "has closed" << elsewhere << "Reconnect";
    QTest::newRow("lost") << int(TableEnd::Lost) << ""
                          << "was lost" << elsewhere << "Reconnect";
    QTest::newRow("removed") << int(TableEnd::Removed) << ""
                             << "You were removed from the table" << elsewhere << "";
    QTest::newRow("full") << int(TableEnd::Full) << ""
                          << "is full: six players and three spectators" << elsewhere
                          << "Try Again";
    QTest::newRow("refused") << int(TableEnd::Refused) << ""
                             << "No table is hosted"
                             << "Ask the host to start the game, or check the address and port."
                             << "Try Again";
    QTest::newRow("no such name") << int(TableEnd::NotFound) << ""
                                  << "No computer has the name"
                                  << "Check the address."
                                  << "Try Again";
    QTest::newRow("no answer") << int(TableEnd::NoAnswer) << ""
                               << "did not answer"
                               << "keeps other players out."
                               << "Try Again";
    QTest::newRow("unreachable") << int(TableEnd::Unreachable) << ""
                                 << "cannot be reached"
                                 << "Check your network and the address."
                                 << "Try Again";
    // With no detail, the CannotHost report says another program is using the port.
    QTest::newRow("port taken") << int(TableEnd::CannotHost) << ""
                                << "is using it"
                                << "or host on another port."
                                << "Try Again";
    // With a detail, the report quotes it in brackets instead of saying the port is taken, and the
    // advice changes.
    QTest::newRow("cannot host otherwise") << int(TableEnd::CannotHost) << "Permission denied"
                                           << "(Permission denied)"
                                           << "Try again, or host on another port."
                                           << "Try Again";
}

void TestTableStatus::endsSayWhatToDo()
{
    QFETCH(int, end);
    QFETCH(QString, detail);
    QFETCH(QString, says);
    QFETCH(QString, advice);
    QFETCH(QString, retry);
    // An IPv6 address in brackets with a port, so the reports and titles must keep the brackets.
    const QString where = QStringLiteral("[::1]:7773");
    const TableEndReport report = describeTableEnd(TableEnd(end), where, detail);
    QVERIFY2(report.text.contains(says), qPrintable(report.text));
    QVERIFY2(report.text.endsWith(advice), qPrintable(report.text));
    QCOMPARE(report.retryLabel, retry);
    QVERIFY(!report.title.isEmpty() && !report.title.contains(QLatin1String("Quintara")));
    // One paragraph naming the table, fit for a status line and a dialog alike.
    if (end != int(TableEnd::CannotHost))
        QVERIFY2(report.text.contains(where), qPrintable(report.text));
    // The text must hold no line break, so the same text fits a status line as well as a dialog.
    QVERIFY(!report.text.contains(u'\n'));
}

void TestTableStatus::titles_data()
{
    using Place = TitleFacts::Place;
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    // With no player name and no table, the title is the game's name alone.
    QTest::newRow("not started") << int(Place::Nowhere) << ""
                                 << ""
                                 << "Quintara";
    // When a name is given, it follows an em dash, U+2014; the same separator appears in every
    // other row.
    QTest::newRow("named, at no table") << int(Place::Nowhere) << "Ann"
                                        << ""
                                        << "Quintara \u2014 Ann";
    QTest::newRow("solo") << int(Place::Solo) << "You"
                          << ""
                          << "Quintara \u2014 solo";
    QTest::newRow("joined") << int(Place::Joined) << "Ann"
                            << "192.0.2.7:7772"
                            << "Quintara \u2014 Ann at 192.0.2.7:7772";
    QTest::newRow("joined over IPv6") << int(Place::Joined) << "Ann"
                                      << "[::1]:7773"
                                      << "Quintara \u2014 Ann at [::1]:7773";
    // When hosting, the table field holds only the port, which the title shows after "hosting on
    // port".
    QTest::newRow("hosting") << int(Place::Hosting) << "Ann"
                             << "7772"
                             << "Quintara \u2014 Ann hosting on port 7772";
    QTest::newRow("reconnecting") << int(Place::Reconnecting) << "Ann"
                                  << "192.0.2.7:7772"
                                  << "Quintara \u2014 Ann, reconnecting to 192.0.2.7:7772";
    QTest::newRow("left") << int(Place::Left) << "Ann"
                          << "192.0.2.7:7772"
                          << "Quintara \u2014 Ann, disconnected from 192.0.2.7:7772";
}

void TestTableStatus::titles()
{
    QFETCH(int, place);
    QFETCH(QString, player);
    QFETCH(QString, table);
    QFETCH(QString, title);
    // The three facts are built in the order place, player, table.
    QCOMPARE(windowTitle({TitleFacts::Place(place), player, table}), title);
}

QTEST_MAIN(TestTableStatus)
#include "test_tablestatus.moc"
