/*
 * Tests the lobby download window with Qt Test, each test working in a fresh temporary data folder
 * that init points QUINTARA_DATA at before it shows a new window; cleanup deletes the window, any
 * message boxes left open and the folder. Downloads are served by a ScriptedWeb on the loopback
 * address: setupFor puts that server's address and the SHA-256 of a small shell installer into an
 * app::LobbySetup. When the installer runs, it writes its arguments to a marker file beside
 * itself, so a test can tell a run from a refusal by whether the marker appears. Most tests pair a
 * slot with a _data table of rows. The later tests build a whole app::Program to check when the
 * window shows itself and how it gives way to the game.
 */
#include "app/downloadwindow.h"
#include "app/lobbyadvert.h"
#include "app/lobbydownload.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "scriptedweb.h"
#include "windowprobe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quintara;
using namespace quintara::test;

// The lobby window: its texts, the lobby installer's download against a scripted web server on
// 127.0.0.1, the checks before anything downloaded runs, and "Play with Others".
class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void offers_data();
    void offers();
    void downloads_data();
    void downloads();
    void progressOfACompleteDownload();
    void stopDuringTheTransfer();
    void stopOnlyWhileDownloading();
    void setupFromTheSettingsFile_data();
    void setupFromTheSettingsFile();
    void nothingToFetch_data();
    void nothingToFetch();
    void playWithOthers_data();
    void playWithOthers();
    void advertRules_data();
    void advertRules();
    void firstSoloStartShowsTheWindow_data();
    void firstSoloStartShowsTheWindow();
    void stepsAsideForTheGame();
    void installerClosesTheGame();
    void closingTheGameStopsTheDownload();

private:
    // An installer that notes its arguments beside itself, one to a line.
    static QByteArray installerScript();
    // Lower-case hex SHA-256 of the bytes, the form LobbySetup::sha256 is given in throughout.
    static QString digestOf(const QByteArray& bytes);
    // A setup that fetches kInstaller from the given server, expects the digest of body and saves
    // into the test's data folder.
    app::LobbySetup setupFor(const ScriptedWeb& web, const QByteArray& body) const;
    QString markerPath() const { return data_->filePath(QStringLiteral("installer-ran")); }
    QString installerPath() const { return data_->filePath(kInstaller); }
    // What the data folder holds besides the installer and its marker: leftovers.
    QStringList leftovers() const;

    // The name the file is both served and saved under; installerPath and leftovers depend on it.
    static inline const QString kInstaller = QStringLiteral("quintara-lobby-setup.run");
    // Recreated by each init, so every test starts with an empty data folder; resetting it removes
    // the folder and all it holds.
    std::unique_ptr<QTemporaryDir> data_;
    // Owned by the test: created in init and deleted in cleanup.
    app::DownloadWindow* window_ = nullptr;
};

void TestDownloadWindow::init()
{
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(data_->isValid());
    // Set before the window is built, and it stays set for the whole test, so Programs built later
    // in the test use the same folder.
    qputenv("QUINTARA_DATA", data_->path().toLocal8Bit());
    // Shown so that isVisible on its child widgets reports the window's own choices, not a hidden
    // parent.
    window_ = new app::DownloadWindow(nullptr);
    window_->show();
}

void TestDownloadWindow::cleanup()
{
    delete window_;
    window_ = nullptr;
    // Message boxes are top-level widgets that can outlive the window, and openBox in a later test
    // would otherwise find them.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
    // Removed only after the window is gone.
    data_.reset();
}

QByteArray TestDownloadWindow::installerScript()
{
    // The arguments go to a temporary file that is then moved into place, so a test polling for
    // installer-ran never reads it half written; dirname "$0" puts both files beside the
    // installer, in the data folder.
    return "#!/bin/sh\n"
           "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/installer-ran.tmp\"\n"
           "mv \"$(dirname \"$0\")/installer-ran.tmp\" \"$(dirname \"$0\")/installer-ran\"\n";
}

QString TestDownloadWindow::digestOf(const QByteArray& bytes)
{
    // SHA-256 gives 32 bytes, so the hex text is 64 characters.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

app::LobbySetup TestDownloadWindow::setupFor(const ScriptedWeb& web, const QByteArray& body) const
{
    app::LobbySetup setup;
    setup.address = web.address(kInstaller);
    setup.sha256 = digestOf(body);
    setup.dataFolder = data_->path();
    return setup;
}

QStringList TestDownloadWindow::leftovers() const
{
    // QDir::Hidden also lists dot-files, so a hidden partial download counts as a leftover too.
    QStringList names = QDir(data_->path()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(kInstaller);
    names.removeAll(QStringLiteral("installer-ran"));
    return names;
}

void TestDownloadWindow::texts_data()
{
    // Each row pairs a widget's objectName with the text it must show.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("invitation") << "label_invitation"
                                << "Play Quintara with others: the Quintara Lobby finds the "
                                   "tables on your network and starts the game for you.";
    QTest::newRow("solo") << "label_solo"
                          << "To go on with this game against Klot, without other players, "
                             "click the button below.";
    QTest::newRow("a solo game's note")
        << "label_firewall"
        << "Note: a solo game runs on this computer alone. It talks only to itself, over the "
           "computer's loopback connection, so it needs no internet connection and no change to "
           "your firewall.";
    // Both status labels start empty: no progress and no activity before a download.
    QTest::newRow("progress") << "infolabel"
                              << "";
    QTest::newRow("activity") << "infolabel3"
                              << "";
}

void TestDownloadWindow::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Only this label differs by row; the checks after it are the same in every row.
    QCOMPARE(textOf(*window_, name), text);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Quintara Lobby"));
    QCOMPARE(element<QPushButton>(*window_, "getbutton")->text(),
             QStringLiteral("Download And Install The Quintara Lobby"));
    QCOMPARE(element<QPushButton>(*window_, "abortbutton")->text(),
             QStringLiteral("Stop Download"));
    QCOMPARE(element<QPushButton>(*window_, "Button1")->text(), QStringLiteral("Play Solo Game"));
    QCOMPARE(element<QPushButton>(*window_, "Button2")->text(), QStringLiteral("Play with Others"));
    // Button1 is the default button, so Enter plays the solo game.
    QVERIFY(element<QPushButton>(*window_, "Button1")->isDefault());
    // Nothing to stop before a download runs.
    QVERIFY(!element<QPushButton>(*window_, "abortbutton")->isVisible());
    // infolabel2 later shows the installer's name (see downloads) but is hidden until a download
    // runs.
    QVERIFY(!element(*window_, "infolabel2")->isVisible());
}

// What the window offers depends on what this build can check and on whether the lobby is
// there already.
void TestDownloadWindow::offers_data()
{
    // digest: whether a valid checksum is set; installed: whether lobbyProgram names an existing
    // executable; download: whether getbutton shows; state: label_lobbystate text when no download
    // is offered; others: label_others text.
    QTest::addColumn<bool>("digest");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("download");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("others");

    const QString installed = QStringLiteral("The Quintara Lobby is installed beside this game.");
    const QString cannot = QStringLiteral(
        "The Quintara Lobby is not installed, and this copy of the game cannot download it: it "
        "was built without the installer's checksum. The lobby comes with the game's package as "
        "quintara-lobby.");
    const QString open = QStringLiteral("To play with others, click the button below: this game "
                                        "closes and the Quintara Lobby opens.");
    const QString once = QStringLiteral("Once the Quintara Lobby is installed, click the button "
                                        "below to close this game and open the lobby.");
    // Only a checksum with no lobby offers the download; state goes unchecked there because
    // label_lobbystate is hidden.
    QTest::newRow("a checksum, no lobby yet") << true << false << true << "" << once;
    QTest::newRow("no checksum, no lobby") << false << false << false << cannot << once;
    QTest::newRow("lobby installed") << true << true << false << installed << open;
    QTest::newRow("lobby installed, no checksum") << false << true << false << installed << open;
}

void TestDownloadWindow::offers()
{
    QFETCH(bool, digest);
    QFETCH(bool, installed);
    QFETCH(bool, download);
    QFETCH(QString, state);
    QFETCH(QString, others);

    // An executable file in its own folder, to act as the installed lobby.
    QTemporaryDir bin;
    const QString lobby = bin.filePath(QStringLiteral("quintara-lobby"));
    {
        QFile file(lobby);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // The owner-execute bit is what makes it count as installed; playWithOthers shows that a
        // plain file does not.
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    app::LobbySetup setup;
    // Nothing is fetched here: only what the window offers is checked.
    setup.address = QStringLiteral("http://127.0.0.1:9/") + kInstaller;
    // digestOf("x") is a well-formed digest; an empty string means no checksum.
    setup.sha256 = digest ? digestOf("x") : QString();
    setup.dataFolder = data_->path();
    // A name in the folder that is never created.
    setup.lobbyProgram = installed ? lobby : bin.filePath(QStringLiteral("absent"));
    window_->setSetup(setup);
    QCOMPARE(element<QPushButton>(*window_, "getbutton")->isVisible(), download);
    QCOMPARE(element(*window_, "label_lobbystate")->isVisible(), !download);
    if (!download)
        QCOMPARE(textOf(*window_, "label_lobbystate"), state);
    QCOMPARE(textOf(*window_, "label_others"), others);
}

namespace {
// Right keeps the body's digest; Wrong expects the digest of altered bytes.
enum Digest { Right, Wrong };
}

void TestDownloadWindow::downloads_data()
{
    // 0 means no server at all: the row drops the server before the click.
    QTest::addColumn<int>("status");
    // Bytes after which the server closes the connection; -1 in the rows that send the whole body.
    QTest::addColumn<int>("closeAfter");
    QTest::addColumn<int>("digest");
    QTest::addColumn<int>("limit");        // the largest installer taken; 0: the game's own
    QTest::addColumn<bool>("lengthGiven"); // the reply says its length before the body
    QTest::addColumn<QString>("progress");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<QString>("told"); // the text of a box of its own, if any
    QTest::addColumn<bool>("runs");

    // The limits below are set against this size: size is accepted and size - 1 is one byte too
    // few.
    const int size = int(installerScript().size());
    const QString received = QStringLiteral("Received %1 bytes").arg(size);
    const QString aborted = QStringLiteral("Download Aborted");
    const QString tooLarge = QStringLiteral("The download was stopped: it is larger than %1 "
                                            "bytes, more than any lobby installer, so nothing "
                                            "of it was kept.")
                                 .arg(size - 1);
    // The full body matches its digest, so the installer runs and the activity ends at Installing.
    QTest::newRow("complete") << 200 << -1 << int(Right) << 0 << true << received << "Installing"
                              << false << "" << true;
    // A 404 ends as Download Aborted without an error box.
    QTest::newRow("not found") << 404 << -1 << int(Right) << 0 << true << aborted << "" << false
                               << "" << false;
    // The whole body arrives but fails the digest check, so an error box shows and nothing runs.
    QTest::newRow("wrong digest") << 200 << -1 << int(Wrong) << 0 << true << received
                                  << "Installing" << true << "" << false;
    // The body stops at 20 bytes; progress stays at "20 bytes" and the error box shows.
    QTest::newRow("closed mid-body") << 200 << 20 << int(Right) << 0 << true << "20 bytes"
                                     << "Installing" << true << "" << false;
    QTest::newRow("nobody listening")
        << 0 << -1 << int(Right) << 0 << true << aborted << "" << false << "" << false;
    // A limit equal to the size is accepted, so the bound is inclusive.
    QTest::newRow("exactly at the limit") << 200 << -1 << int(Right) << size << true << received
                                          << "Installing" << false << "" << true;
    // The limit is one byte below the size and the reply gives Content-Length, so the size is
    // known before the body.
    QTest::newRow("larger than the limit, said up front")
        << 200 << -1 << int(Right) << size - 1 << true << aborted << aborted << false << tooLarge
        << false;
    // Without Content-Length the limit is only crossed as bytes arrive; the player is told the
    // same either way.
    QTest::newRow("larger than the limit, found while it arrives")
        << 200 << -1 << int(Right) << size - 1 << false << aborted << aborted << false << tooLarge
        << false;
}

// Every download ends with the buttons back as they were and no partial file; a file of the
// installer's name that was there before stays as it was unless a checked installer replaced it.
void TestDownloadWindow::downloads()
{
    QFETCH(int, status);
    QFETCH(int, closeAfter);
    QFETCH(int, digest);
    QFETCH(int, limit);
    QFETCH(bool, lengthGiven);
    QFETCH(QString, progress);
    QFETCH(QString, activity);
    QFETCH(bool, errorBox);
    QFETCH(QString, told);
    QFETCH(bool, runs);

    const QByteArray body = installerScript();
    // Every status but 404 serves the body, including 0, where the server is dropped before anyone
    // asks.
    WebReply reply = status == 404 ? WebReply::notFound() : WebReply::ok(body);
    reply.closeAfter = closeAfter;
    if (!lengthGiven)
        reply.headers.removeIf([](const QByteArray& h) { return h.startsWith("Content-Length"); });
    auto web = std::make_unique<ScriptedWeb>(reply);
    app::LobbySetup setup = setupFor(*web, body);
    // Appending bytes changes the digest, so the unchanged body fails the check.
    if (digest == Wrong)
        setup.sha256 = digestOf(body + "tampered");
    // A limit of 0 leaves maxSize as LobbySetup has it.
    if (limit > 0)
        setup.maxSize = limit;
    if (status == 0)
        web.reset(); // the port is closed now: nobody answers there
    // setupFor has already taken the address, so a row with status 0 points at a port that is
    // closed now.
    window_->setSetup(setup);
    {
        // A file of the installer's name written before the click, so the test can check that a
        // failed download leaves it untouched.
        QFile mine(installerPath());
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("the player's own file");
    }
    // The table expects one exit request exactly when the installer runs.
    QSignalSpy exits(window_, &app::DownloadWindow::exitRequested);

    auto* get = element<QPushButton>(*window_, "getbutton");
    auto* abort = element<QPushButton>(*window_, "abortbutton");
    QTest::mouseClick(get, Qt::LeftButton);
    // getbutton is enabled again when a download ends, whatever the outcome, which is how the test
    // knows it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(get->isEnabled(), 30000);
    QVERIFY(!abort->isVisible());
    QCOMPARE(textOf(*window_, "infolabel"), progress);
    QCOMPARE(textOf(*window_, "infolabel3"), activity);
    // infolabel2 still names the installer after the download has ended.
    QCOMPARE(textOf(*window_, "infolabel2"), kInstaller);
    QCOMPARE(bool(openBox(QStringLiteral("An Error has Occurred."))), errorBox);
    // A row with told expects a separate box with that text, apart from the error box.
    if (!told.isEmpty())
        QVERIFY(openBox(told));

    if (runs) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
        QFile marker(markerPath());
        QVERIFY(marker.open(QIODevice::ReadOnly));
        // The window starts the installer with these three arguments, which the script wrote one
        // to a line.
        QCOMPARE(marker.readAll(), QByteArray("/SP-\n/silent\n/noicons\n"));
        QCOMPARE(exits.count(), 1);
    } else {
        QCOMPARE(exits.count(), 0);
        QVERIFY(!QFile::exists(markerPath()));
    }
    QFile installer(installerPath());
    QVERIFY(installer.open(QIODevice::ReadOnly));
    // A checked download replaced the player's file; after any failure it is as it was.
    QCOMPARE(installer.readAll(), runs ? body : QByteArray("the player's own file"));
    QCOMPARE(leftovers(), QStringList());
    // Whenever a server was there, it got exactly one request, with the fixed User-Agent: no
    // retries.
    if (web) {
        QVERIFY(web->lastRequest().contains("User-Agent: Mozilla/3.0 (compatible)\r\n"));
        QCOMPARE(web->requests(), 1);
    }
}

void TestDownloadWindow::progressOfACompleteDownload()
{
    const QByteArray body = installerScript();
    ScriptedWeb web(WebReply::ok(body));
    window_->setSetup(setupFor(web, body));
    // Spies on the LobbyDownload inside the window to see every intermediate text, not just the
    // last.
    QSignalSpy progress(&window_->download(), &app::LobbyDownload::progressChanged);
    QSignalSpy activity(&window_->download(), &app::LobbyDownload::activityChanged);
    QSignalSpy exits(window_, &app::DownloadWindow::exitRequested);

    click(*window_, "getbutton");
    // Checked straight after the click, before the event loop runs: getbutton is disabled and
    // abortbutton shown at once.
    QVERIFY(!element<QPushButton>(*window_, "getbutton")->isEnabled());
    QVERIFY(element<QPushButton>(*window_, "abortbutton")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(exits.count(), 1, 30000);

    QStringList seen;
    // The first argument of each progressChanged emission.
    for (const QList<QVariant>& change : progress)
        seen.append(change.at(0).toString());
    // "Loading", a dot for each of the three header lines, then the bytes as they come.
    QCOMPARE(seen.mid(0, 2), QStringList({"Loading", "Loading..."}));
    // The last two texts are "N bytes" and then "Received N bytes" for the full size N.
    QCOMPARE(seen.last(), QStringLiteral("Received %1 bytes").arg(body.size()));
    QCOMPARE(seen.at(seen.size() - 2), QStringLiteral("%1 bytes").arg(body.size()));
    qint64 last = 0;
    // Every text in between must be "<count> bytes" with counts rising strictly; for example 40
    // then 80 passes, 80 then 80 fails.
    for (const QString& text : seen.mid(2, seen.size() - 3)) {
        QVERIFY2(text.endsWith(QLatin1String(" bytes")), qPrintable(text));
        // Section 0 is the number before the first space.
        const qint64 count = text.section(QLatin1Char(' '), 0, 0).toLongLong();
        QVERIFY(count > last);
        last = count;
    }
    QVERIFY(seen.size() > 4); // the body came in more than one piece
    // Exactly two activity texts: the download with its file name, then Installing.
    QCOMPARE(activity.count(), 2);
    QCOMPARE(activity.at(0).at(0).toString(), QStringLiteral("Downloading: ") + kInstaller);
    QCOMPARE(activity.at(1).at(0).toString(), QStringLiteral("Installing"));
    // The exit request can come before the installer has written its marker, so this waits.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
}

void TestDownloadWindow::stopDuringTheTransfer()
{
    const QByteArray body = installerScript();
    WebReply reply = WebReply::ok(body);
    // With holdBack the reply is not finished until release(), so the transfer is still open when
    // Stop is clicked.
    reply.holdBack = true;
    ScriptedWeb web(reply);
    window_->setSetup(setupFor(web, body));
    QSignalSpy exits(window_, &app::DownloadWindow::exitRequested);

    click(*window_, "getbutton");
    // A byte count in infolabel means the headers are past and the body has begun.
    QTRY_VERIFY_WITH_TIMEOUT(textOf(*window_, "infolabel").endsWith(QLatin1String(" bytes")),
                             30000);
    click(*window_, "abortbutton");
    QTRY_VERIFY_WITH_TIMEOUT(element<QPushButton>(*window_, "getbutton")->isEnabled(), 30000);
    QCOMPARE(textOf(*window_, "infolabel"), QStringLiteral("Download Aborted"));
    QCOMPARE(textOf(*window_, "infolabel3"), QStringLiteral("Download Aborted"));
    QVERIFY(!element<QPushButton>(*window_, "abortbutton")->isVisible());
    // The held reply is let go only now; the server must then find the client gone, so the window
    // did close its connection.
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!web.clientConnected(), 30000);
    QCOMPARE(exits.count(), 0);
    // No file was there before, so a stopped download must leave none.
    QVERIFY(!QFile::exists(installerPath()));
    QCOMPARE(leftovers(), QStringList());
    // A stop by the player is not an error.
    QVERIFY(!openBox(QStringLiteral("An Error has Occurred.")));
}

// "Stop Download" is there only while a download runs; the next download starts afresh.
void TestDownloadWindow::stopOnlyWhileDownloading()
{
    auto* abort = element<QPushButton>(*window_, "abortbutton");
    QVERIFY(!abort->isVisible());
    const QByteArray body = installerScript();
    WebReply reply = WebReply::ok(body);
    reply.holdBack = true;
    auto web = std::make_unique<ScriptedWeb>(reply);
    window_->setSetup(setupFor(*web, body));
    click(*window_, "getbutton");
    // Visible right after the click, before any reply.
    QVERIFY(abort->isVisible());
    click(*window_, "abortbutton");
    QTRY_VERIFY_WITH_TIMEOUT(!abort->isVisible(), 30000);
    QCOMPARE(textOf(*window_, "infolabel3"), QStringLiteral("Download Aborted"));
    // Lets the held reply go before the server is destroyed.
    web->release();
    web.reset();

    // A second server and setup; the full run shows the stopped download left nothing that blocks
    // the next one.
    ScriptedWeb again(WebReply::ok(body));
    window_->setSetup(setupFor(again, body));
    QSignalSpy exits(window_, &app::DownloadWindow::exitRequested);
    click(*window_, "getbutton");
    QTRY_COMPARE_WITH_TIMEOUT(exits.count(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
    QVERIFY(!abort->isVisible());
}

void TestDownloadWindow::setupFromTheSettingsFile_data()
{
    // section: settings text, where @ becomes the server's address and # the body's digest;
    // fromFile: whether those values are taken.
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("fromFile");
    // The section and key names mix case and the lines end in CRLF, and the values are still read.
    QTest::newRow("keys set") << QByteArray("[quintara]\r\nLOBBYURL=@\r\nLobbysha256=#\r\n"
                                            "lobbyprogram=/opt/lobby/bin/lobby\r\n")
                              << true;
    // An empty or blank value counts as not given, so the build's values are used.
    QTest::newRow("keys empty") << QByteArray("[Quintara]\nLobbyurl=\nLobbysha256= \n") << false;
    // The same keys in another section are ignored.
    QTest::newRow("other section") << QByteArray("[Lobby]\nLobbyurl=@\nLobbysha256=#\n") << false;
}

// The address, the digest and the lobby's path come from the game's section of the settings
// file where it has them, else from the build.
void TestDownloadWindow::setupFromTheSettingsFile()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, fromFile);
    const QByteArray body = installerScript();
    ScriptedWeb web(WebReply::ok(body));
    section.replace('@', web.address(kInstaller).toLatin1());
    section.replace('#', digestOf(body).toLatin1());
    {
        QFile ini(data_->filePath(QStringLiteral("vorbellobby.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(section);
    }
    // A window of its own, built after the file is written, whose setup is already filled when
    // construction returns.
    app::DownloadWindow window(nullptr);
    const app::LobbySetup setup = window.download().setup();
    const app::LobbySetup built = app::LobbySetup::fromBuild();
    QCOMPARE(setup.dataFolder, data_->path());
    if (!fromFile) {
        QCOMPARE(setup.address, built.address);
        QCOMPARE(setup.sha256, built.sha256);
        // With nothing in the file, lobbyProgram is empty rather than taken from the build.
        QCOMPARE(setup.lobbyProgram, QString());
        return;
    }
    QCOMPARE(setup.address, web.address(kInstaller));
    QCOMPARE(setup.sha256, digestOf(body));
    QCOMPARE(setup.lobbyProgram, QStringLiteral("/opt/lobby/bin/lobby"));
    // The setup read from the file works end to end: the installer is fetched and run.
    QSignalSpy exits(&window, &app::DownloadWindow::exitRequested);
    click(window, "getbutton");
    QTRY_COMPARE_WITH_TIMEOUT(exits.count(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
}

void TestDownloadWindow::nothingToFetch_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("activity");
    // @ is replaced in nothingToFetch with the scripted server's base address.
    const QString good = QStringLiteral("@/download/") + kInstaller;
    const QString digest = digestOf("x");
    const QString noAddress = QStringLiteral("No download address is configured.");
    const QString badAddress = QStringLiteral("The download address is not valid.");
    const QString noDigest = QStringLiteral("No checksum is configured for the download.");
    QTest::newRow("no address") << "" << digest << noAddress;
    // Blank spaces count as no address at all.
    QTest::newRow("blank address") << "  " << digest << noAddress;
    // Only web addresses are accepted.
    QTest::newRow("not the web") << "ftp://127.0.0.1/x.run" << digest << badAddress;
    // An address ending in a slash names no file to save.
    QTest::newRow("no file name") << "@/download/" << digest << badAddress;
    // A final ".." is refused as the file name.
    QTest::newRow("dot dot") << "@/download/.." << digest << badAddress;
    QTest::newRow("no digest") << good << "" << noDigest;
    // 63 hex digits, one short of a SHA-256 digest.
    QTest::newRow("short digest") << good << digest.left(63) << noDigest;
    // "g" is not a hex digit, so the digest is malformed although it has the right length.
    QTest::newRow("not hexadecimal") << good << QString(digest).replace(0, 1, "g") << noDigest;
}

// Without an address and a digest to check against, nothing is fetched and nothing changes.
void TestDownloadWindow::nothingToFetch()
{
    QFETCH(QString, address);
    QFETCH(QString, digest);
    QFETCH(QString, activity);
    ScriptedWeb web(WebReply::ok("x"));
    app::LobbySetup setup;
    // Gives the well-formed addresses the live server's port, so any request sent would be
    // counted.
    setup.address = QString(address).replace(QLatin1String("@"),
                                             QStringLiteral("http://127.0.0.1:%1").arg(web.port()));
    setup.sha256 = digest;
    setup.dataFolder = data_->path();
    window_->setSetup(setup);

    // Without a digest the window does not even offer the download; the download refuses all
    // the same.
    auto* get = element<QPushButton>(*window_, "getbutton");
    // sha256FromHex gives empty bytes for each malformed digest in the table, and only then is the
    // button hidden.
    QCOMPARE(get->isVisible(), !app::sha256FromHex(digest).isEmpty());
    // Calls the slot directly, since a hidden button cannot be clicked.
    window_->onGetClicked();
    QCOMPARE(textOf(*window_, "infolabel3"), activity);
    QCOMPARE(textOf(*window_, "infolabel"), QString());
    QVERIFY(element<QPushButton>(*window_, "getbutton")->isEnabled());
    QVERIFY(!window_->download().running());
    // Lets any request that had gone out reach the server before counting.
    QCoreApplication::processEvents();
    QCOMPARE(web.requests(), 0);
    // The data folder stays empty: no download, temporary file or marker.
    QCOMPARE(QDir(data_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDownloadWindow::playWithOthers_data()
{
    // configured: file name in bin given as lobbyProgram, empty for none; onPath: whether an
    // executable quintara-lobby is put in the folder PATH names; starts: whether the lobby should
    // start.
    QTest::addColumn<QString>("configured");
    QTest::addColumn<bool>("onPath");
    QTest::addColumn<bool>("starts");
    QTest::newRow("none anywhere") << "" << false << false;
    // A relative path under bin that does not exist.
    QTest::newRow("configured path missing") << "missing/quintara-lobby" << false << false;
    QTest::newRow("configured, not executable") << "plain" << false << false;
    QTest::newRow("configured") << "lobby" << false << true;
    QTest::newRow("on PATH") << "" << true << true;
}

void TestDownloadWindow::playWithOthers()
{
    QFETCH(QString, configured);
    QFETCH(bool, onPath);
    QFETCH(bool, starts);
    QTemporaryDir bin;
    // Shell built-ins only: PATH is the test's own while it starts.
    const QByteArray stand = "#!/bin/sh\necho started > \"" + markerPath().toLocal8Bit() + "\"\n";
    const auto place = [&](const QString& path, bool executable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stand);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    place(bin.filePath("plain"), false);
    place(bin.filePath("lobby"), true);
    QTemporaryDir pathDir;
    if (onPath)
        place(pathDir.filePath("quintara-lobby"), true);
    const QByteArray savedPath = qgetenv("PATH");
    // PATH names only pathDir, so a lobby found by name can only be the one placed there, never
    // one installed elsewhere on the machine.
    qputenv("PATH", pathDir.path().toLocal8Bit());
    app::LobbySetup setup;
    setup.dataFolder = data_->path();
    setup.lobbyProgram = configured.isEmpty() ? QString() : bin.filePath(configured);
    window_->setSetup(setup);
    QSignalSpy exits(window_, &app::DownloadWindow::exitRequested);

    click(*window_, "Button2");
    // Put back right after the click, which is when the lobby is looked for and started.
    qputenv("PATH", savedPath);
    const QString absent =
        QStringLiteral("The Quintara Lobby is not installed. Once it is, open it from your "
                       "desktop's menu of games, or click Play with Others here.");
    // When the lobby starts, the window asks to exit; when it is not found, a box tells the player
    // and no exit is asked for.
    if (starts) {
        QCOMPARE(exits.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
        QVERIFY(!openBox(absent));
    } else {
        QCOMPARE(exits.count(), 0);
        QVERIFY(openBox(absent));
    }
}

namespace {
// No arguments make it a solo start, as in firstSoloStartShowsTheWindow's table; the caller owns
// the returned Program.
app::Program* soloProgram()
{
    client::ClientOptions options;
    options.port = 0;
    auto* program = new app::Program(options, {});
    program->start();
    return program;
}
} // namespace

void TestDownloadWindow::advertRules_data()
{
    // The three inputs of advertShows: a solo start, a start by the lobby, and whether the window
    // was shown before.
    QTest::addColumn<bool>("solo");
    QTest::addColumn<bool>("byLobby");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shows");
    // Only a first solo start that the lobby did not make shows the window.
    QTest::newRow("first solo start") << true << false << false << true;
    QTest::newRow("a later solo start") << true << false << true << false;
    QTest::newRow("a solo start by our lobby") << true << true << false << false;
    QTest::newRow("our lobby, later") << true << true << true << false;
    QTest::newRow("hosting or joining") << false << false << false << false;
}

void TestDownloadWindow::advertRules()
{
    QFETCH(bool, solo);
    QFETCH(bool, byLobby);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shows);
    // The braces give advertShows its argument in the column order: solo, byLobby, shownBefore.
    QCOMPARE(app::advertShows({solo, byLobby, shownBefore}), shows);
}

void TestDownloadWindow::firstSoloStartShowsTheWindow_data()
{
    // arguments: the command line, where any argument makes the start not solo; lobbyVariable:
    // value for kStartedByLobbyVariable, empty to leave it unset; settings: the settings file,
    // empty to write none.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("lobbyVariable");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("shows");
    QTest::newRow("first solo start") << QStringList() << QByteArray() << QByteArray() << true;
    QTest::newRow("offered before")
        << QStringList() << QByteArray() << QByteArray("[Quintara]\nShowlobby=false\n") << false;
    QTest::newRow("asked for again by hand")
        << QStringList() << QByteArray() << QByteArray("[Quintara]\nShowlobby=true\n") << true;
    QTest::newRow("started by our lobby")
        << QStringList() << QByteArray("1") << QByteArray() << false;
    QTest::newRow("a start that is not solo")
        << QStringList{"Ann"} << QByteArray() << QByteArray() << false;
}

// The window comes up by itself only at a player's first solo start, beside the table and
// without taking the keyboard from it; Escape and its close box hide it, and the next start
// leaves it be.
void TestDownloadWindow::firstSoloStartShowsTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, lobbyVariable);
    QFETCH(QByteArray, settings);
    QFETCH(bool, shows);

    const QString ini = data_->filePath(QStringLiteral("vorbellobby.ini"));
    if (!settings.isEmpty()) {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    if (!lobbyVariable.isEmpty())
        qputenv(app::kStartedByLobbyVariable, lobbyVariable);
    client::ClientOptions options;
    options.port = 0;
    auto program = std::make_unique<app::Program>(options, arguments);
    program->start();
    qunsetenv(app::kStartedByLobbyVariable);
    // Stays valid for as long as program lives.
    app::DownloadWindow& lobby = program->download();
    // The solo game has its seat once "You" is shown; by then the window has been offered.
    if (arguments.isEmpty())
        QTRY_COMPARE(textOf(program->mainWindow(), "label_playername1"), QStringLiteral("You"));
    // Lets a window that was queued to show appear before its visibility is checked.
    QCoreApplication::processEvents();
    QCOMPARE(lobby.isVisible(), shows);
    if (!shows)
        return;
    // Shown without being activated, so the table keeps the keyboard.
    QVERIFY(QApplication::activeWindow() != &lobby);
    QTest::keyClick(&lobby, Qt::Key_Escape);
    QVERIFY(!lobby.isVisible());
    QVERIFY(program->mainWindow().isVisible());

    // Offered once: the next solo start goes straight to the table.
    program.reset();
    // Same data folder as the first start, so this start reads what the first one left there.
    program = std::make_unique<app::Program>(options, arguments);
    program->start();
    QTRY_COMPARE(textOf(program->mainWindow(), "label_playername1"), QStringLiteral("You"));
    QCoreApplication::processEvents();
    QVERIFY(!program->download().isVisible());
    // File, Play with Others brings it up whenever the player wants it.
    menuItem(program->mainWindow(), "PlayWithOthers1")->trigger();
    QVERIFY(program->download().isVisible());
    program->download().close();
    QVERIFY(!program->download().isVisible());
}

// Starting a game sends the window out of the way; "Play with Others" then asks before it closes
// the game under way.
void TestDownloadWindow::stepsAsideForTheGame()
{
    std::unique_ptr<app::Program> program(soloProgram());
    app::DownloadWindow& lobby = program->download();
    QTRY_VERIFY(lobby.isVisible());
    // Seated first: the question is for a player whose game it is.
    QTRY_COMPARE(textOf(program->mainWindow(), "label_playername1"), QStringLiteral("You"));
    // This start-game message is dispatched as if it came over the session, starting a game with
    // no one else at the table.
    auto& dispatcher = program->mainWindow().game().session().dispatcher();
    dispatcher.dispatch("CMD_startgame+You+5+120++");
    // The window hides as soon as the game starts.
    QVERIFY(!lobby.isVisible());

    QTemporaryDir bin;
    const QString stand = bin.filePath(QStringLiteral("lobby"));
    {
        QFile file(stand);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho started > \"" + markerPath().toLocal8Bit() + "\"\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    app::LobbySetup setup;
    setup.dataFolder = data_->path();
    setup.lobbyProgram = stand;
    lobby.setSetup(setup);
    QSignalSpy finished(program.get(), &app::Program::finished);
    // No first: the game must keep running; then Yes closes it and opens the lobby.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        // The menu item brings back the window that the game's start hid.
        menuItem(program->mainWindow(), "PlayWithOthers1")->trigger();
        click(lobby, "Button2");
        auto* question = lobby.findChild<QMessageBox*>(QStringLiteral("question_closegame"));
        QVERIFY(question);
        QCOMPARE(question->text(),
                 QStringLiteral("A game is under way. Close it and open the Quintara Lobby?"));
        QCOMPARE(finished.count(), 0);
        question->button(answer)->click();
        // Deletes the answered box now, so findChild in the next pass finds only the new question.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only the Yes answer ended the program, and the lobby did start.
    QCOMPARE(finished.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
}

void TestDownloadWindow::installerClosesTheGame()
{
    std::unique_ptr<app::Program> program(soloProgram());
    QSignalSpy finished(program.get(), &app::Program::finished);
    const QByteArray body = installerScript();
    ScriptedWeb web(WebReply::ok(body));
    program->download().setSetup(setupFor(web, body));
    click(program->download(), "getbutton");
    // Running the installer ends the whole Program, not just the window, and hides the table as
    // well.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QVERIFY(!program->mainWindow().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(markerPath()), 30000);
}

void TestDownloadWindow::closingTheGameStopsTheDownload()
{
    std::unique_ptr<app::Program> program(soloProgram());
    QSignalSpy finished(program.get(), &app::Program::finished);
    const QByteArray body = installerScript();
    WebReply reply = WebReply::ok(body);
    reply.holdBack = true;
    ScriptedWeb web(reply);
    program->download().setSetup(setupFor(web, body));
    click(program->download(), "getbutton");
    QTRY_VERIFY_WITH_TIMEOUT(
        textOf(program->download(), "infolabel").endsWith(QLatin1String(" bytes")), 30000);

    // Quitting ends the program at once and stops the download before quit returns.
    program->mainWindow().quit();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!program->download().download().running());
    // Lets the held reply go; the server must find the client gone.
    web.release();
    QTRY_VERIFY_WITH_TIMEOUT(!web.clientConnected(), 30000);
    // Lets anything still queued run, so a late installer start would show up in the check below.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(markerPath()));
    // The settings the closing game saved may be there; nothing of the download is.
    QCOMPARE(
        QDir(data_->path()).entryList({kInstaller + QLatin1Char('*')}, QDir::Files | QDir::Hidden),
        QStringList());
}

// Builds the main function, with the QApplication the widgets need, and runs every private slot in
// turn.
QTEST_MAIN(TestDownloadWindow)
#include "test_downloadwindow.moc"
