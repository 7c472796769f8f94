#include "store/inifile.h"
#include "store/tallyfile.h"
#include "tests/store/saverfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace quintara;

// A program killed at any moment of a save leaves the old file or the new one, whole, and no
// stray files beside it but the save's own temporary.
class TestKillSave : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments_data();
    void killedAtRandomMoments();
};

void TestKillSave::killedAtRandomMoments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("settings") << "ini"
                              << "vorbellobby.ini";
    QTest::newRow("tally") << "tally"
                           << "Quintaratally.tld";
}

void TestKillSave::killedAtRandomMoments()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const QByteArray first = test::settingsVersion(true);
    const QByteArray second = test::settingsVersion(false);
    const QStringList firstNames = test::tallyVersion(true).names();
    const QStringList secondNames = test::tallyVersion(false).names();

    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(QUINTARA_SAVER_EXE), {kind, path});
        QVERIFY(saver.waitForStarted(30000));
        QVERIFY(saver.waitForReadyRead(60000));
        // Somewhere in the middle of the saves that follow.
        QTest::qSleep(static_cast<int>(random.bounded(40)));
        saver.kill();
        QVERIFY(saver.waitForFinished(30000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        if (kind == QLatin1String("ini")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray content = f.readAll();
            QVERIFY2(content == first || content == second,
                     qPrintable(QStringLiteral("torn after round %1: %2 bytes")
                                    .arg(round)
                                    .arg(content.size())));
        } else {
            const auto loaded = store::loadTallyFile(path);
            if (const QString* error = std::get_if<QString>(&loaded))
                QFAIL(qPrintable(*error));
            const QStringList names = std::get<store::Tally>(loaded).names();
            QVERIFY(names == firstNames || names == secondNames);
        }
        // The new file is written unnamed and only linked in at the end; a kill in the instant
        // between linking it under a temporary name and renaming it over the old file leaves
        // that temporary beside it, which no program can prevent. Anything else is a stray.
        QStringList entries = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(entries.removeOne(file));
        for (const QString& leftover : std::as_const(entries)) {
            QVERIFY2(leftover.startsWith(file + QLatin1Char('.')), qPrintable(leftover));
            QFile::remove(dir.filePath(leftover));
        }
    }
}

QTEST_APPLESS_MAIN(TestKillSave)
#include "test_killsave.moc"
