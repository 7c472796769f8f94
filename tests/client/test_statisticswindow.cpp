/*
 * Builds a record file of seven rounds, opens the statistics window on it with a fixed clock, and
 * checks its charts, tables and gallery. It then narrows the shown rounds with the opponent,
 * period and form filters and exports what remains as CSV. The filters stack: each check sees the
 * filters set before it, and the export runs with the opponent and period filters still set. A
 * second export into a folder that does not exist must fail and fill in its problem text.
 */
#include "client/chartloader.h"
#include "client/gridgallery.h"
#include "client/statisticswindow.h"
#include "records/recordfile.h"
#include "tests/records/roundsamples.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quintara;

// The statistics window over a small record: its charts come from the chart part built beside
// the tests, its filters change what it shows, and what it shows is saved as CSV.
class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsFiltersAndExports();
};

void TestStatisticsWindow::showsFiltersAndExports()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rounds.sqlite"));
    {
        records::RecordFile file(path);
        QVERIFY(file.open());
        for (int i = 1; i <= 7; ++i) {
            // The loop makes rounds for i = 1 to 7; i % 5 + 1 gives 2, 3, 4, 5, 1, 2, 3, and 5 * i
            // gives 5 to 35.
            records::RoundRecord r = test::sampleRound(i % 5 + 1, QStringLiteral("Ann"), 5 * i);
            // The play dates run from the 11th (i = 1) to the 17th (i = 7), all at 09:00 UTC.
            r.playedAt = QDateTime(QDate(2026, 12, 10 + i), QTime(9, 0), Qt::UTC);
            // Only i = 2, 4 and 6 take the table form and the renamed second seat, so three rounds
            // match both the Bea and the table-form filters.
            if (i % 2 == 0) {
                r.form = records::kTableForm.toString();
                // The name keeps its angle brackets and must come back unchanged in the opponent
                // filter and in the CSV.
                r.seats[1].name = QStringLiteral("<i>Bea</i>");
            }
            QVERIFY(file.addRound(r));
        }
    }
    client::StatisticsWindow window;
    window.setFilePath(path);
    // The fixed clock reads the 18th at noon, so the period filter does not depend on the real
    // date.
    window.setClock(
        [] { return QDateTime(QDate(2026, 12, 18), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(); });
    window.show();

    // These chart widgets exist only if the window managed to load its chart part, so their
    // absence is reported as a loading failure.
    QVERIFY2(window.findChild<QWidget*>(QStringLiteral("chart_points")),
             "the chart part did not load");
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("chart_hands")));
    QCOMPARE(window.shown().rounds, 7);
    auto* hands = window.findChild<QTableWidget*>(QStringLiteral("table_hands"));
    QCOMPARE(hands->rowCount(), 9);
    auto* opponents = window.findChild<QTableWidget*>(QStringLiteral("table_opponents"));
    // Two opponents appear: Klot in the four odd rounds and the renamed seat in the three even
    // ones.
    QCOMPARE(opponents->rowCount(), 2);
    QCOMPARE(opponents->item(0, 0)->text(), QStringLiteral("Klot"));
    QCOMPARE(opponents->item(0, 1)->text(), QStringLiteral("4"));
    auto* gallery = window.findChild<client::GridGallery*>(QStringLiteral("gallery_best"));
    QCOMPARE(gallery->entries().size(), 6);

    auto* opponent = window.findChild<QComboBox*>(QStringLiteral("combo_opponent"));
    QCOMPARE(opponent->count(), 3);
    // The opponent is chosen by the item data, which holds the name exactly as stored.
    opponent->setCurrentIndex(opponent->findData(QStringLiteral("<i>Bea</i>")));
    QCOMPARE(window.shown().rounds, 3);
    QCOMPARE(opponents->rowCount(), 1);
    auto* period = window.findChild<QComboBox*>(QStringLiteral("combo_period"));
    // All three Bea rounds fall on the 12th, 14th and 16th, inside the window, so the count stays
    // at 3.
    period->setCurrentIndex(1); // the last 7 days: the 12th to the 18th
    QCOMPARE(window.shown().rounds, 3);
    auto* form = window.findChild<QComboBox*>(QStringLiteral("combo_form"));
    form->setCurrentIndex(form->findData(records::kSoloForm.toString()));
    // The remaining rounds all have the table form, so the solo form leaves none.
    QCOMPARE(window.shown().rounds, 0);
    // With no rounds shown, the summary label still has to show some text.
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_summary"))->text().isEmpty());
    // The form filter goes back to its first entry, so the export holds the three Bea rounds in
    // the last seven days.
    form->setCurrentIndex(0);

    const QString csv = dir.filePath(QStringLiteral("shown.csv"));
    QString problem;
    QVERIFY2(window.exportTo(csv, &problem), qPrintable(problem));
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // Exactly two blank CRLF lines appear in the whole file.
    QCOMPARE(text.count("\r\n\r\n"), 2);
    QVERIFY(text.contains("<i>Bea</i>,3,"));
    QVERIFY(!window.exportTo(dir.filePath(QStringLiteral("no/such/folder/x.csv")), &problem));
    QVERIFY(!problem.isEmpty());
}

QTEST_MAIN(TestStatisticsWindow)
#include "test_statisticswindow.moc"
