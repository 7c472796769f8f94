/*
 * Checks two placement helpers. homeScreen() returns the screen a window rectangle belongs to: the
 * one overlapping most of it, the nearest when it lies on none, and null with no screens.
 * placeClearOf() returns the top-left corner for the best-round window. It keeps a chosen place
 * that is clear of the grid and wholly on the screen. Otherwise it goes beside the table, 6 pixels
 * off, or failing that over the table, away from the grid.
 */
#include "client/screenchoice.h"
#include "client/sideplacement.h"

#include <QTest>

using namespace quintara::client;

using Screens = QList<QRect>;
Q_DECLARE_METATYPE(std::optional<QPoint>)

// Where the best-round window opens: never over the player's grid, on a screen, beside the
// table when there is room.
class TestSidePlacement : public QObject
{
    Q_OBJECT

private slots:
    void homeScreen_data();
    void homeScreen();
    void placesClearOfTheGrid_data();
    void placesClearOfTheGrid();
};

namespace {

// Size of the best-round window being placed.
const QSize kBest(366, 475);
const QRect kWide(0, 0, 1920, 1080);
// The main window at its first place and size, and its grid inside it.
const QRect kTable(3, 3, 785, 587);
const QRect kGrid(14, 60, 371, 496);

} // namespace

// The screen a window belongs to, which both the main window's place and the side windows'
// are brought onto. -1: no screen.
void TestSidePlacement::homeScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<int>("expected");

    const Screens two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QTest::newRow("wholly on the only screen") << kTable << Screens{kWide} << 0;
    QTest::newRow("wholly on the second") << QRect(2000, 100, 785, 587) << two << 1;
    // The window spans x 1800 to 2584: 120 pixels lie on the first screen and 665 on the second,
    // so the second wins.
    QTest::newRow("across two, more on the second") << QRect(1800, 100, 785, 587) << two << 1;
    // Spanning 1500 to 2284, it has 420 pixels on the first screen against 365 on the second.
    QTest::newRow("across two, more on the first") << QRect(1500, 100, 785, 587) << two << 0;
    QTest::newRow("on none, nearest the second") << QRect(3500, 2000, 785, 587) << two << 1;
    QTest::newRow("on none, above the first") << QRect(100, -5000, 785, 587) << two << 0;
    QTest::newRow("on none, numbers far off")
        << QRect(-16777216, 16777216, 65536, 65536) << two << 0;
    // Only the first screen's bottom-right pixel is covered; the second screen ends at y 1023,
    // above the window, so the first screen wins.
    QTest::newRow("on a screen's last pixel") << QRect(1919, 1079, 785, 587) << two << 0;
    QTest::newRow("no screens known") << kTable << Screens{} << -1;
}

void TestSidePlacement::homeScreen()
{
    QFETCH(QRect, window);
    QFETCH(Screens, screens);
    QFETCH(int, expected);

    const QRect* home = quintara::client::homeScreen(window, screens);
    // The result points into the given list, so its offset from the list's data is the screen's
    // index.
    QCOMPARE(home ? int(home - screens.constData()) : -1, expected);
}

void TestSidePlacement::placesClearOfTheGrid_data()
{
    QTest::addColumn<QRect>("grid");
    QTest::addColumn<QRect>("table");
    QTest::addColumn<Screens>("screens");
    QTest::addColumn<std::optional<QPoint>>("preferred");
    QTest::addColumn<QPoint>("expected");

    // The preferred point (45, 63) overlaps the grid. 794 is the first pixel past the table's
    // right edge, 788, plus a 6-pixel gap, at the table's top y of 3.
    QTest::newRow("the old default place covers the grid: right of the table instead")
        << kGrid << kTable << Screens{kWide} << std::optional<QPoint>(QPoint(45, 63))
        << QPoint(794, 3);
    QTest::newRow("a place the player chose clear of the grid is kept")
        << kGrid << kTable << Screens{kWide} << std::optional<QPoint>(QPoint(1200, 500))
        << QPoint(1200, 500);
    // 1800 + 366 = 2166, which runs past the screen's right edge at 1920.
    QTest::newRow("a chosen place partly off the screen is not kept")
        << kGrid << kTable << Screens{kWide} << std::optional<QPoint>(QPoint(1800, 500))
        << QPoint(794, 3);
    // The moved table spans 1103 to 1887, and a window to its right would end at 2260, beyond
    // 1920. So the window goes 6 pixels left of the table's left edge.
    QTest::newRow("no room on the right: left of the table")
        << kGrid.translated(1100, 0) << kTable.translated(1100, 0) << Screens{kWide}
        << std::optional<QPoint>() << QPoint(1103 - 6 - 366, 3);
    // 720 is the first pixel past the grid's right edge, 714, plus 6, at the grid's top y of 60.
    QTest::newRow("a table filling its screen: over its own side, away from the grid")
        << QRect(14, 60, 700, 940) << QRect(0, 0, 1920, 1080) << Screens{kWide}
        << std::optional<QPoint>() << QPoint(720, 60);
    QTest::newRow("beside the table on the second screen")
        << kGrid.translated(1920, 0) << kTable.translated(1920, 0)
        << Screens{kWide, kWide.translated(1920, 0)} << std::optional<QPoint>()
        << QPoint(1920 + 794, 3);
    QTest::newRow("a small screen: over the chat rather than the grid")
        << QRect(14, 60, 371, 496) << QRect(0, 0, 800, 600) << Screens{QRect(0, 0, 800, 600)}
        << std::optional<QPoint>() << QPoint(391, 60);
    // The grid covers the whole height and 600 of the 800 pixels of width, so no place avoids it.
    // 434 = 800 − 366 sets the window against the screen's right edge.
    QTest::newRow("a grid too wide for any place: the least covered one on the screen")
        << QRect(100, 0, 600, 600) << QRect(0, 0, 800, 600) << Screens{QRect(0, 0, 800, 600)}
        << std::optional<QPoint>() << QPoint(434, 0);
    QTest::newRow("no screens known: beside the table as it is")
        << kGrid << kTable << Screens{} << std::optional<QPoint>() << QPoint(794, 3);
}

void TestSidePlacement::placesClearOfTheGrid()
{
    QFETCH(QRect, grid);
    QFETCH(QRect, table);
    QFETCH(Screens, screens);
    QFETCH(std::optional<QPoint>, preferred);
    QFETCH(QPoint, expected);

    const QPoint at = placeClearOf(grid, table, kBest, screens, preferred);
    QCOMPARE(at, expected);
    // In every case the window must lie wholly on each screen the table touches; with no screens,
    // nothing is checked.
    for (const QRect& screen : screens)
        if (screen.intersects(table))
            QVERIFY(screen.contains(QRect(at, kBest)));
}

QTEST_MAIN(TestSidePlacement)
#include "test_sideplacement.moc"
