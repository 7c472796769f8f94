#include "store/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace quintara::store;

namespace {

const QString kUserFolder = QStringLiteral("/home/ann/.local/share/Quintara");

// Where a build configured for the prefix /home/ann/.local would put the programs.
const QStringList kInstalled{QStringLiteral("/home/ann/.local/games"),
                             QStringLiteral("/home/ann/.local/bin"), QStringLiteral("/usr"),
                             QStringLiteral("/opt")};

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void choosing_data();
    void choosing();
    void thisBuildsInstallFolderCountsAsInstalled();
    void theRunningBuildTreeKeepsItsFilesBesideItself();
};

void TestDataFolder::choosing_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");

    const QString none;
    const QString user = kUserFolder;
    // Installed: the user's folder even where the program's folder is writable (root).
    QTest::newRow("root, /usr/games") << none << "/usr/games" << true << user;
    QTest::newRow("root, /usr/local/games") << none << "/usr/local/games" << true << user;
    QTest::newRow("/usr/bin") << none << "/usr/bin" << false << user;
    QTest::newRow("under /opt") << none << "/opt/quintara/bin" << true << user;
    QTest::newRow("the prefix's games folder") << none << "/home/ann/.local/games" << true << user;
    QTest::newRow("the prefix's bin folder") << none << "/home/ann/.local/bin" << true << user;
    QTest::newRow("unclean path into /usr") << none << "/srv/../usr/games/" << true << user;
    // Not installed: beside the program when it may write there.
    QTest::newRow("build tree") << none << "/home/ann/quintara/build/app" << true
                                << "/home/ann/quintara/build/app";
    QTest::newRow("portable copy")
        << none << "/media/ann/stick/quintara" << true << "/media/ann/stick/quintara";
    QTest::newRow("name only starts like /opt")
        << none << "/optional/quintara" << true << "/optional/quintara";
    QTest::newRow("name only starts like the prefix's games")
        << none << "/home/ann/.local/gamesroom" << true << "/home/ann/.local/gamesroom";
    QTest::newRow("read-only copy") << none << "/media/cdrom/quintara" << false << user;
    QTest::newRow("program folder unknown") << none << "" << true << user;
    // QUINTARA_DATA wins over everything.
    QTest::newRow("chosen over installed") << "/tmp/q"
                                           << "/usr/games" << true << "/tmp/q";
    QTest::newRow("chosen over build tree") << "/tmp/q"
                                            << "/home/ann/quintara/build/app" << true << "/tmp/q";
    QTest::newRow("chosen relative")
        << "data"
        << "/usr/games" << true << QDir::current().absoluteFilePath("data");
}

void TestDataFolder::choosing()
{
    QFETCH(QString, chosen);
    QFETCH(QString, program);
    QFETCH(bool, writable);
    QFETCH(QString, expected);

    const DataFolderFacts facts{chosen, program, writable, kInstalled, kUserFolder};
    QCOMPARE(chooseDataFolder(facts), expected);
}

void TestDataFolder::thisBuildsInstallFolderCountsAsInstalled()
{
    const QString games = QStringLiteral(QUINTARA_TEST_GAMES_FOLDER);
    const DataFolderFacts facts{{}, games, true, installedProgramFolders(), kUserFolder};
    QCOMPARE(chooseDataFolder(facts), kUserFolder);
    for (const QString& system : {QStringLiteral("/usr/games"), QStringLiteral("/opt/q")}) {
        const DataFolderFacts installed{{}, system, true, installedProgramFolders(), kUserFolder};
        QCOMPARE(chooseDataFolder(installed), kUserFolder);
    }
}

void TestDataFolder::theRunningBuildTreeKeepsItsFilesBesideItself()
{
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString& installed : installedProgramFolders()) {
        if (here == installed || here.startsWith(installed + QLatin1Char('/')))
            QSKIP("This build tree lies in an install folder.");
    }
    if (!QFileInfo(here).isWritable())
        QSKIP("This build tree is read-only.");

    const QByteArray saved = qgetenv("QUINTARA_DATA");
    qunsetenv("QUINTARA_DATA");
    const QString unset = dataFolder();
    qputenv("QUINTARA_DATA", "/tmp/quintara-chosen");
    const QString chosen = dataFolder();
    const QString settings = settingsFilePath();
    if (saved.isEmpty())
        qunsetenv("QUINTARA_DATA");
    else
        qputenv("QUINTARA_DATA", saved);

    QCOMPARE(unset, here);
    QCOMPARE(chosen, QStringLiteral("/tmp/quintara-chosen"));
    QCOMPARE(settings, QStringLiteral("/tmp/quintara-chosen/vorbellobby.ini"));
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
