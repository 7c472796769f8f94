#include "client/quietcursor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>

using quintara::client::QuietCursor;

namespace {

// Counts the blinks of every text cursor in the program.
class BlinkCounter : public QObject
{
public:
    int blinks = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer &&
            qstrcmp(watched->metaObject()->className(), "QWidgetLineControl") == 0)
            ++blinks;
        return false;
    }
};

// Whether the line edit's cursor blink timer runs: Qt keeps it in the edit's line control, which
// runs no other timer while nobody types. With no timer running, no blink can come.
bool blinkTimerRuns(const QLineEdit* edit)
{
    for (QObject* child : edit->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return !QAbstractEventDispatcher::instance()->registeredTimers(child).isEmpty();
    qFatal("a QLineEdit without its line control");
}

} // namespace

// The chat entry's cursor rests while the player does not type and blinks while the keys come,
// so an idle window does not repaint twice a second; every other text field keeps blinking.
class TestQuietCursor : public QObject
{
    Q_OBJECT

private slots:
    void restsAfterTheKeysStopAndWakesOnAKey();
};

void TestQuietCursor::restsAfterTheKeysStopAndWakesOnAKey()
{
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setCursorFlashTime(200);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* entry = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(entry);
    layout->addWidget(other);
    auto* quiet = new QuietCursor(entry, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    entry->setFocus();
    BlinkCounter counter;
    qApp->installEventFilter(&counter);

    // At rest from the moment it has the focus.
    QVERIFY(quiet->isQuiet());
    QCOMPARE(hints->cursorFlashTime(), 0);
    QVERIFY(!blinkTimerRuns(entry));
    QCOMPARE(counter.blinks, 0);

    // A key brings the blinking back, and it rests again a while after the last one.
    QTest::keyClick(entry, Qt::Key_A);
    QVERIFY(!quiet->isQuiet());
    QCOMPARE(hints->cursorFlashTime(), 200);
    QTRY_VERIFY(counter.blinks > 0);
    QVERIFY(blinkTimerRuns(entry));
    QTRY_VERIFY_WITH_TIMEOUT(quiet->isQuiet(), 10000);
    QVERIFY(!blinkTimerRuns(entry));
    QCOMPARE(entry->text(), QStringLiteral("a"));

    // Another field blinks at the program's own pace, and keeps blinking: nothing is set to
    // quieten the cursor while the entry is without the focus.
    other->setFocus();
    QVERIFY(!quiet->isQuiet());
    QVERIFY(!quiet->restPending());
    QCOMPARE(hints->cursorFlashTime(), 200);
    QVERIFY(blinkTimerRuns(other));
    counter.blinks = 0;
    QTRY_VERIFY(counter.blinks > 0);

    // Gone with the flash time held at zero: the program's own comes back.
    entry->setFocus();
    QVERIFY(quiet->isQuiet());
    delete quiet;
    QCOMPARE(hints->cursorFlashTime(), 200);
    qApp->removeEventFilter(&counter);
}

QTEST_MAIN(TestQuietCursor)
#include "test_quietcursor.moc"
