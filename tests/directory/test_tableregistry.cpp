// The directory's list on its own clock: tables come, renew, expire and say goodbye; one table
// over both IP versions is one entry; the caps per address hold; lobbies get sorted, filtered
// pages.

#include "directory/tableregistry.h"

#include <QTest>

using namespace quintara;
using namespace quintara::directory;
using net::Refusal;

namespace {

const QHostAddress kHome(QStringLiteral("192.0.2.7"));
const QHostAddress kHomeV6(QStringLiteral("2001:db8:1:2::7"));

net::TableRegistration table(const QByteArray& key, const QString& name, int players = 1,
                             quint16 port = 7772)
{
    net::TableRegistration r;
    r.key = key.rightJustified(net::kListingKeyLength, '0');
    r.port = port;
    r.players = players;
    r.version = QStringLiteral("2.0.1");
    r.name = name;
    return r;
}

// The tables of one answer, by name, in the order listed.
QStringList names(const QByteArray& answer, int* total = nullptr)
{
    QList<QByteArray> lines = answer.split('\n');
    const auto head = net::readListHead(lines.takeFirst());
    if (!head)
        return {QStringLiteral("bad head")};
    if (total)
        *total = head->total;
    QStringList out;
    for (int i = 0; i < head->count; ++i) {
        const auto t = net::readListedTable(lines.value(i));
        out.append(t ? t->name : QStringLiteral("bad line"));
    }
    return out;
}

} // namespace

class TestTableRegistry : public QObject
{
    Q_OBJECT

private slots:
    void renewsAndExpires();
    void goodbyeNeedsKeyAndAddress();
    void bothVersionsAreOneTable();
    void restartAtSamePlaceReplaces();
    void capsPerAddress();
    void pagesSortedAndFiltered();
};

void TestTableRegistry::renewsAndExpires()
{
    TableRegistry registry;
    const auto ann = table("a", QStringLiteral("Ann"));
    QCOMPARE(registry.renew(kHome, ann, 0), TableRegistry::Renewal::NeedsCheck);
    QCOMPARE(registry.add(kHome, ann, 0), Refusal::None);
    QVERIFY(registry.isListed(kHome, 7772));

    auto busier = ann;
    busier.players = 4;
    QCOMPARE(registry.renew(kHome, busier, 60'000), TableRegistry::Renewal::Renewed);
    QCOMPARE(registry.expire(149'999), QStringList());
    QCOMPARE(names(registry.list({})), QStringList{QStringLiteral("Ann")});
    QVERIFY(registry.list({}).contains("+4+0+0+0+")); // the renewal's state is listed

    QCOMPARE(registry.expire(150'000), QStringList{QStringLiteral("Ann")});
    QCOMPARE(registry.size(), 0);
    QVERIFY(!registry.isListed(kHome, 7772));
    QCOMPARE(registry.tablesOf(kHome), 0);
    // After expiring, the table must be checked again.
    QCOMPARE(registry.renew(kHome, ann, 150'001), TableRegistry::Renewal::NeedsCheck);
}

void TestTableRegistry::goodbyeNeedsKeyAndAddress()
{
    TableRegistry registry;
    const auto ann = table("a", QStringLiteral("Ann"));
    registry.add(kHome, ann, 0);
    QVERIFY(!registry.goodbye(kHome, {table("b", {}).key, 7772}));
    QVERIFY(!registry.goodbye(QHostAddress(QStringLiteral("192.0.2.8")), {ann.key, 7772}));
    QVERIFY(!registry.goodbye(kHome, {ann.key, 7773}));
    // Nor may another address renew it: it would need a check of its own.
    QCOMPARE(registry.renew(QHostAddress(QStringLiteral("192.0.2.8")), ann, 1),
             TableRegistry::Renewal::NeedsCheck);
    QCOMPARE(registry.size(), 1);
    QVERIFY(registry.goodbye(QHostAddress(QStringLiteral("::ffff:192.0.2.7")), {ann.key, 7772}));
    QCOMPARE(registry.size(), 0);
    QCOMPARE(registry.tablesOf(kHome), 0);
}

void TestTableRegistry::bothVersionsAreOneTable()
{
    TableRegistry registry;
    const auto ann = table("a", QStringLiteral("Ann"));
    registry.add(kHome, ann, 0);
    registry.add(kHomeV6, ann, 10);
    QCOMPARE(registry.size(), 1);
    const QList<QByteArray> lines = registry.list({}).split('\n');
    const auto listed = net::readListedTable(lines.value(1));
    QVERIFY(listed);
    QCOMPARE(listed->address, kHomeV6);
    QCOMPARE(listed->otherAddress, kHome);
    QCOMPARE(registry.renew(kHomeV6, ann, 20), TableRegistry::Renewal::Renewed);
    QCOMPARE(registry.renew(kHome, ann, 20), TableRegistry::Renewal::Renewed);

    // Saying goodbye over one version leaves the other.
    QVERIFY(registry.goodbye(kHomeV6, {ann.key, 7772}));
    QCOMPARE(registry.size(), 1);
    QCOMPARE(net::readListedTable(registry.list({}).split('\n').value(1))->address, kHome);
    QCOMPARE(registry.tablesOf(kHomeV6), 0);
    // A table of another key at another address is another table.
    registry.add(kHomeV6, table("b", QStringLiteral("Bob")), 30);
    QCOMPARE(registry.size(), 2);
}

void TestTableRegistry::restartAtSamePlaceReplaces()
{
    TableRegistry registry;
    registry.add(kHome, table("a", QStringLiteral("Ann")), 0);
    registry.add(kHome, table("b", QStringLiteral("Ann again")), 5);
    QCOMPARE(registry.size(), 1);
    QCOMPARE(names(registry.list({})), QStringList{QStringLiteral("Ann again")});
    QCOMPARE(registry.tablesOf(kHome), 1);
    // The old key is worth nothing now.
    QVERIFY(!registry.goodbye(kHome, {table("a", {}).key, 7772}));
}

void TestTableRegistry::capsPerAddress()
{
    TableRegistry registry({/*tablesPerAddress=*/2, /*maxTables=*/4});
    QCOMPARE(registry.add(kHome, table("a", "A", 1, 7772), 0), Refusal::None);
    QCOMPARE(registry.add(kHome, table("b", "B", 1, 7773), 0), Refusal::None);
    const auto third = table("c", "C", 1, 7774);
    QCOMPARE(registry.renew(kHome, third, 0), TableRegistry::Renewal::TooMany);
    QCOMPARE(registry.add(kHome, third, 0), Refusal::TooMany);
    // Renewing what is there is never refused.
    QCOMPARE(registry.renew(kHome, table("a", "A", 2, 7772), 1), TableRegistry::Renewal::Renewed);

    // An IPv6 network counts as one address: another machine of the same /64 shares the cap,
    // another /64 does not.
    QCOMPARE(registry.add(kHomeV6, table("d", "D", 1, 7772), 0), Refusal::None);
    QCOMPARE(registry.add(QHostAddress("2001:db8:1:2::8"), table("e", "E", 1, 7772), 0),
             Refusal::None);
    QCOMPARE(registry.add(QHostAddress("2001:db8:1:2:ffff::9"), table("f", "F", 1, 7772), 0),
             Refusal::TooMany);
    // The whole directory is full at four tables.
    QCOMPARE(registry.add(QHostAddress("2001:db8:1:3::1"), table("g", "G", 1, 7772), 0),
             Refusal::Busy);
    QCOMPARE(registry.size(), 4);
    // Room comes back when a table goes.
    QVERIFY(registry.goodbye(kHome, {table("b", {}).key, 7773}));
    QCOMPARE(registry.add(kHome, third, 0), Refusal::None);
}

void TestTableRegistry::pagesSortedAndFiltered()
{
    TableRegistry registry({1, 1000});
    for (int i = 0; i < 250; ++i) {
        const QHostAddress address(quint32(0xC0000200) + quint32(i)); // 192.0.2.0 on
        registry.add(address,
                     table(QByteArray::number(i, 16),
                           QStringLiteral("table %1").arg(i, 3, 10, QChar(u'0')), i % 7),
                     0);
    }
    int total = 0;
    const QStringList first = names(registry.list({}), &total);
    QCOMPARE(total, 250);
    QCOMPARE(first.size(), net::kListPage);
    // Most players first (i % 7 == 6), then by name.
    QCOMPARE(first.front(), QStringLiteral("table 006"));
    QCOMPARE(first.at(1), QStringLiteral("table 013"));
    const QStringList last = names(registry.list({200, {}}), &total);
    QCOMPARE(total, 250);
    QCOMPARE(last.size(), 50);
    QCOMPARE(last.back(), QStringLiteral("table 245")); // players 0, last by name
    QCOMPARE(names(registry.list({300, {}}), &total), QStringList());

    // The filter matches any part of the name in any case.
    QCOMPARE(names(registry.list({0, QStringLiteral("TABLE 12")}), &total).size(), 10);
    QCOMPARE(total, 10);
    QCOMPARE(names(registry.list({5, QStringLiteral("ble 12")}), &total).size(), 5);
    QCOMPARE(names(registry.list({0, QStringLiteral("nothing")}), &total), QStringList());
    QCOMPARE(total, 0);

    // The first page follows every change at once.
    registry.add(QHostAddress("198.51.100.1"), table("ff", QStringLiteral("Busy"), 6), 1);
    QCOMPARE(names(registry.list({})).front(), QStringLiteral("Busy"));
    registry.goodbye(QHostAddress("198.51.100.1"), {table("ff", {}).key, 7772});
    QCOMPARE(names(registry.list({})).front(), QStringLiteral("table 006"));
}

QTEST_APPLESS_MAIN(TestTableRegistry)
#include "test_tableregistry.moc"
