/*
 * Checks that a message goes to the handler added under the text before its first "+", and that
 * handler gets the rest; a message with no "+", an unknown name or different letter case finds no
 * handler, and dispatch() returns false.
 */
#include "client/dispatcher.h"

#include <QTest>

using namespace quintara::client;

class TestDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void dispatcherTakesNamesInOrderAndDropsTheRest();
};

void TestDispatcher::dispatcherTakesNamesInOrderAndDropsTheRest()
{
    Dispatcher d;
    QList<QByteArray> seen;
    d.add("CMD_a", [&](const QByteArray& r) { seen.append("a:" + r); });
    d.add("CMD_b", [&](const QByteArray& r) { seen.append("b:" + r); });
    // The split is at the first "+", so handler b gets "1+2+".
    QVERIFY(d.dispatch("CMD_b+1+2+"));
    QVERIFY(d.dispatch("CMD_a+"));
    QVERIFY(!d.dispatch("CMD_a"));   // no "+": no name
    QVERIFY(!d.dispatch("CMD_c+1")); // not in the table
    QVERIFY(!d.dispatch("cmd_a+1")); // names are exact
    QVERIFY(!d.dispatch(""));
    QCOMPARE(seen, (QList<QByteArray>{"b:1+2+", "a:"}));
    QCOMPARE(d.names(), (QList<QByteArray>{"CMD_a", "CMD_b"}));
}

QTEST_GUILESS_MAIN(TestDispatcher)
#include "test_dispatcher.moc"
