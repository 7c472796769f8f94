#include "net/hostmessages.h"

#include <QTest>

using namespace quintara::net;

// Every number the client takes from the host and uses as an index is checked: a message with
// one out of range is dropped whole.
class TestHostMessages : public QObject
{
    Q_OBJECT

private slots:
    void dropsOutOfRange_data();
    void dropsOutOfRange();
    void readsWholeMessages();
    void bestRoundSkipsOtherKinds();
    void emptyGridTripleIsSkipped();
    void startGameFallsBackToTenRounds();
    void wireTextNeverCarriesTheTerminator();
};

void TestHostMessages::dropsOutOfRange_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("remainder");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("loadboard ok") << QByteArray("loadboard") << QByteArray("1+5+20+1+1+7+5+5+52")
                                  << true;
    QTest::newRow("loadboard row 6")
        << QByteArray("loadboard") << QByteArray("1+5+20+6+1+7") << false;
    QTest::newRow("loadboard column 0")
        << QByteArray("loadboard") << QByteArray("1+5+20+1+0+7") << false;
    QTest::newRow("loadboard card 53")
        << QByteArray("loadboard") << QByteArray("1+5+20+1+1+53") << false;
    QTest::newRow("loadboard next card 99")
        << QByteArray("loadboard") << QByteArray("1+99+20+0+0+0") << false;
    QTest::newRow("loadboard half triple")
        << QByteArray("loadboard") << QByteArray("1+5+20+1+1") << false;
    QTest::newRow("bestround ok") << QByteArray("bestround") << QByteArray("2+30+c+11+5+s+10+2")
                                  << true;
    QTest::newRow("bestround square 56")
        << QByteArray("bestround") << QByteArray("2+30+c+56+5") << false;
    QTest::newRow("bestround square 10")
        << QByteArray("bestround") << QByteArray("2+30+c+10+5") << false;
    QTest::newRow("bestround line 11")
        << QByteArray("bestround") << QByteArray("2+30+s+11+2") << false;
    QTest::newRow("bestround line 0")
        << QByteArray("bestround") << QByteArray("2+30+s+0+2") << false;
    QTest::newRow("bestround seat 7")
        << QByteArray("bestround") << QByteArray("7+30+s+1+2") << false;
    QTest::newRow("myscore ok") << QByteArray("myscore") << QByteArray("1+40+12+1+2+10+0") << true;
    QTest::newRow("myscore line 11")
        << QByteArray("myscore") << QByteArray("1+40+12+11+2") << false;
    QTest::newRow("myscore line -1")
        << QByteArray("myscore") << QByteArray("1+40+12+-1+2") << false;
    QTest::newRow("myscore seat 8") << QByteArray("myscore") << QByteArray("8+40+12+1+2") << false;
    QTest::newRow("endround ok") << QByteArray("endround") << QByteArray("1+5+10+6+0+0") << true;
    QTest::newRow("endround seat 7")
        << QByteArray("endround") << QByteArray("1+5+10+7+0+0") << false;
    QTest::newRow("endround seat 0") << QByteArray("endround") << QByteArray("0+5+10") << false;
    QTest::newRow("loadstats ok") << QByteArray("loadstats") << QByteArray("3+5+2+120+66+1+10+6+4")
                                  << true;
    QTest::newRow("loadstats seat 9 pair")
        << QByteArray("loadstats") << QByteArray("3+5+2+120+66+9+10") << false;
    QTest::newRow("newplayerinfo ok") << QByteArray("newplayerinfo") << QByteArray("9+Eve") << true;
    QTest::newRow("newplayerinfo seat 10")
        << QByteArray("newplayerinfo") << QByteArray("10+Eve") << false;
    QTest::newRow("newplayerinfo seat 0")
        << QByteArray("newplayerinfo") << QByteArray("0+Eve") << false;
    QTest::newRow("placecard ok") << QByteArray("placecard") << QByteArray("1+23+25+14+33+t+1")
                                  << true;
    QTest::newRow("placecard cell 60")
        << QByteArray("placecard") << QByteArray("1+60+25+14+33+t+1") << false;
    QTest::newRow("placecard card 77")
        << QByteArray("placecard") << QByteArray("1+23+25+77+33+t+1") << false;
    QTest::newRow("nextplayer seat 7") << QByteArray("nextplayer") << QByteArray("7+1+") << false;
    QTest::newRow("login seat 12") << QByteArray("login") << QByteArray("12") << false;
    QTest::newRow("not a number") << QByteArray("endround") << QByteArray("1+x+10") << false;
}

void TestHostMessages::dropsOutOfRange()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, remainder);
    QFETCH(bool, accepted);
    bool read = false;
    if (kind == "loadboard")
        read = readSavedBoard(remainder).has_value();
    else if (kind == "bestround")
        read = readBestRound(remainder).has_value();
    else if (kind == "myscore")
        read = readOwnScore(remainder).has_value();
    else if (kind == "endround")
        read = readRoundResults(remainder).has_value();
    else if (kind == "loadstats")
        read = readGameStats(remainder).has_value();
    else if (kind == "newplayerinfo")
        read = readSeatName(remainder).has_value();
    else if (kind == "placecard")
        read = readPlacement(remainder).has_value();
    else if (kind == "nextplayer")
        read = readNextPlayer(remainder).has_value();
    else if (kind == "login")
        read = readLoginSeat(remainder).has_value();
    else
        QFAIL("unknown kind");
    QCOMPARE(read, accepted);
}

void TestHostMessages::readsWholeMessages()
{
    const auto p = readPlacement("2+34+12+51+7+f+0+");
    QVERIFY(p);
    QCOMPARE(p->seat, 2);
    QCOMPARE(p->cell, 34);
    QCOMPARE(p->cardsLeft, 12);
    QCOMPARE(p->placed, 51);
    QCOMPARE(p->next, 7);
    QCOMPARE(p->more, false);
    QCOMPARE(p->replaceFlag, 0);

    const auto name = readSeatName("4+Ann+Bob <b>x</b>");
    QVERIFY(name);
    QCOMPARE(name->seat, 4);
    QCOMPARE(name->name, QStringLiteral("Ann+Bob <b>x</b>"));

    const auto stats = readGameStats("1+5+3+120+-2+1+40+2+31");
    QVERIFY(stats);
    QCOMPARE(stats->secondsLeft, -2);
    QCOMPARE(stats->totals.size(), size_t(2));
    QCOMPARE(stats->totals[1].total, 31);
}

void TestHostMessages::bestRoundSkipsOtherKinds()
{
    const auto best = readBestRound("1+25+x+zz+yy+c+55+0+s+6+20");
    QVERIFY(best);
    QCOMPARE(best->squares.size(), size_t(1));
    QCOMPARE(best->squares[0].cell, 55);
    QCOMPARE(best->squares[0].card, 0);
    QCOMPARE(best->lines.size(), size_t(1));
    QCOMPARE(best->lines[0].points, 20);
}

void TestHostMessages::emptyGridTripleIsSkipped()
{
    const auto board = readSavedBoard("1+14+26+0+0+0");
    QVERIFY(board);
    QVERIFY(board->squares.empty());
    QCOMPARE(board->next, 14);
}

void TestHostMessages::startGameFallsBackToTenRounds()
{
    const auto start = readGameStart("Ann+many+120++");
    QVERIFY(start);
    QCOMPARE(start->rounds, 10);
    QCOMPARE(start->timeLimit, 120);
    QCOMPARE(start->starter, QStringLiteral("Ann"));
    QVERIFY(!readGameStart("Ann+5+soon++"));
}

void TestHostMessages::wireTextNeverCarriesTheTerminator()
{
    QCOMPARE(wireText(QStringLiteral("J\u00fcrgen")), QByteArray("J\xc3\xbcrgen"));
    const QByteArray wide = wireText(QStringLiteral("y\u00ff\u20ac"));
    QCOMPARE(wide, QByteArray("y\xc3\xbf\xe2\x82\xac"));
    QVERIFY(!wide.contains('\xFF'));
    QCOMPARE(peerText(QByteArray("J\xc3\xbcrgen")), QStringLiteral("J\u00fcrgen"));
}

QTEST_GUILESS_MAIN(TestHostMessages)
#include "test_hostmessages.moc"
