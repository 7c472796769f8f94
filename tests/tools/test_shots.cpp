#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The screenshot command writes its pictures, at the window's size and, asked for twice the
// pixels, at twice the size.
class TestShots : public QObject
{
    Q_OBJECT

private slots:
    void writesEveryPicture_data();
    void writesEveryPicture();
};

void TestShots::writesEveryPicture_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void TestShots::writesEveryPicture()
{
    QFETCH(int, scale);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess shots;
    shots.start(QStringLiteral(QUINTARA_SHOTS_EXE),
                {dir.path(), QStringLiteral("--scale"), QString::number(scale)});
    QVERIFY(shots.waitForFinished(120000));
    QCOMPARE(shots.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shots.exitCode(), 0);
    for (const char* name : {"start.png", "round.png", "gameover.png"}) {
        const QImage image(dir.filePath(QLatin1String(name)));
        QVERIFY2(!image.isNull(), name);
        QVERIFY(image.width() >= 779 * scale);
        QVERIFY(image.height() >= 541 * scale);
    }
    QVERIFY(!QImage(dir.filePath(QStringLiteral("gamestart.png"))).isNull());
    const QImage best(dir.filePath(QStringLiteral("bestround.png")));
    QCOMPARE(best.size(), QSize(360, 447) * scale);
    // Start and game over differ: the game shows.
    QVERIFY(QImage(dir.filePath(QStringLiteral("start.png"))) !=
            QImage(dir.filePath(QStringLiteral("gameover.png"))));
}

QTEST_GUILESS_MAIN(TestShots)
#include "test_shots.moc"
