#include "app/windowplacer.h"

#include <QTest>
#include <QWidget>

using namespace quintara;

// The window's outer place, frame included, against a window manager that gives its frame late.
class TestWindowPlacer : public QObject
{
    Q_OBJECT

private slots:
    void frameArithmetic_data();
    void frameArithmetic();
    void frameThatComesLate_data();
    void frameThatComesLate();
    void playersOwnMoveIsKept();
};

void TestWindowPlacer::frameArithmetic_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");

    QTest::newRow("no frame") << QRect(3, 3, 785, 587) << QMargins() << QRect(3, 3, 785, 587);
    // left, top (title bar), right, bottom as one window manager draws them
    QTest::newRow("title bar and thin sides")
        << QRect(3, 3, 785, 587) << QMargins(1, 20, 1, 5) << QRect(4, 23, 783, 562);
    QTest::newRow("at the screen's corner")
        << QRect(0, 0, 640, 460) << QMargins(4, 30, 4, 4) << QRect(4, 30, 632, 426);
    QTest::newRow("off the screen's left edge")
        << QRect(-10, 5, 700, 500) << QMargins(2, 2, 2, 2) << QRect(-8, 7, 696, 496);
}

void TestWindowPlacer::frameArithmetic()
{
    QFETCH(QRect, outer);
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    QCOMPARE(app::clientBoundsFor(outer, frame), client);
    QCOMPARE(app::outerBoundsOf(client, frame), outer);
}

// The frame is not known when the window is placed and shown, and then becomes known without any
// event reaching the window: the window still ends with its frame exactly where it was asked to be.
void TestWindowPlacer::frameThatComesLate_data()
{
    QTest::addColumn<QMargins>("early"); // the frame while the window is placed and shown
    QTest::addColumn<QMargins>("late");  // the frame the window manager settles on

    QTest::newRow("no frame, then one") << QMargins() << QMargins(1, 20, 1, 5);
    QTest::newRow("a guessed frame, then the true one")
        << QMargins(2, 2, 2, 2) << QMargins(4, 30, 4, 4);
    QTest::newRow("the frame known once on screen")
        << QMargins(1, 20, 1, 5) << QMargins(1, 20, 1, 5);
}

void TestWindowPlacer::frameThatComesLate()
{
    QFETCH(QMargins, early);
    QFETCH(QMargins, late);

    // Frameless to the platform, so the frame is only the one this test plays.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    QMargins frame = early;
    app::WindowPlacer placer(&window, QRect(3, 3, 785, 587), [&frame](const QWidget* w) {
        // As on a desktop, there is no frame before the window exists.
        return w->windowHandle() ? frame : QMargins();
    });
    const QRect wanted(40, 30, 700, 500);
    placer.setBounds(wanted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry(), app::clientBoundsFor(wanted, early));

    frame = late;
    QTRY_COMPARE(window.geometry(), app::clientBoundsFor(wanted, late));
    QCOMPARE(placer.bounds(), wanted);

    // Closed and shown again, it stays.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(placer.bounds(), wanted);

    placer.reset();
    QTRY_COMPARE(placer.bounds(), QRect(3, 3, 785, 587));
}

// Once the frame is known, where the player drags the window is the player's.
void TestWindowPlacer::playersOwnMoveIsKept()
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    const QMargins frame(1, 20, 1, 5);
    app::WindowPlacer placer(&window, QRect(3, 3, 785, 587), [&frame](const QWidget* w) {
        return w->windowHandle() ? frame : QMargins();
    });
    placer.reset();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(placer.bounds(), QRect(3, 3, 785, 587));

    window.setGeometry(QRect(200, 150, 600, 450));
    QTRY_COMPARE(window.geometry(), QRect(200, 150, 600, 450));
    QCOMPARE(placer.bounds(), app::outerBoundsOf(QRect(200, 150, 600, 450), frame));
}

QTEST_MAIN(TestWindowPlacer)
#include "test_windowplacer.moc"
