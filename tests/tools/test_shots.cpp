#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The screenshot command writes its pictures, at the window's size and, asked for twice the
// pixels, at twice the size; asked for a larger window, at that size.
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
    QTest::addColumn<QSize>("client");
    QTest::newRow("1x") << 1 << QSize();
    QTest::newRow("2x") << 2 << QSize();
    QTest::newRow("1x enlarged") << 1 << QSize(1200, 840);
}

void TestShots::writesEveryPicture()
{
    QFETCH(int, scale);
    QFETCH(QSize, client);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess shots;
    QStringList arguments{dir.path(), QStringLiteral("--scale"), QString::number(scale)};
    if (client.isValid())
        arguments << QStringLiteral("--size")
                  << QStringLiteral("%1x%2").arg(client.width()).arg(client.height());
    shots.start(QStringLiteral(QUINTARA_SHOTS_EXE), arguments);
    QVERIFY(shots.waitForFinished(120000));
    QCOMPARE(shots.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shots.exitCode(), 0);
    for (const char* name : {"start.png", "round.png", "round-fourcolor.png", "round-dark.png",
                             "round-highcontrast.png", "gameover.png"}) {
        const QImage image(dir.filePath(QLatin1String(name)));
        QVERIFY2(!image.isNull(), name);
        QVERIFY(image.width() >= 779 * scale);
        QVERIFY(image.height() >= 541 * scale);
        if (client.isValid()) {
            QCOMPARE(image.width(), client.width() * scale);
            QVERIFY(image.height() >= client.height() * scale);
        }
    }
    for (const char* name : {"gamestart.png", "summary.png", "lobby.png", "help-scoring.png",
                             "help-play.png", "courts.png", "backs.png"})
        QVERIFY2(!QImage(dir.filePath(QLatin1String(name))).isNull(), name);
    // The looks differ from the table as it comes.
    const QImage round(dir.filePath(QStringLiteral("round.png")));
    for (const char* name : {"round-fourcolor.png", "round-dark.png", "round-highcontrast.png"})
        QVERIFY2(QImage(dir.filePath(QLatin1String(name))) != round, name);
    const QImage best(dir.filePath(QStringLiteral("bestround.png")));
    QCOMPARE(best.size(), QSize(360, 447) * scale);
    // Start and game over differ: the game shows.
    QVERIFY(QImage(dir.filePath(QStringLiteral("start.png"))) !=
            QImage(dir.filePath(QStringLiteral("gameover.png"))));
}

QTEST_GUILESS_MAIN(TestShots)
#include "test_shots.moc"
