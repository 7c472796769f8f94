/*
 * Checks how the main window and its program use the settings file inside a temporary data folder
 * made fresh for each test. Nothing is applied until seat() dispatches the login and player
 * messages straight to the session's dispatcher. After that, each menu change writes the file at
 * once and Exit writes the window bounds. Window placement is tested both as pure functions,
 * boundsFromSettings followed by ontoScreens over a list of screen rectangles, and through
 * programs closed and rebuilt on the same folder. Write faults made with the writefaults helpers
 * must reach the recorded notices, while the choice still takes effect and the program still
 * finishes.
 */
#include "app/preferences.h"
#include "app/windowplace.h"
#include "client/bestroundwindow.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "store/inifile.h"
#include "talk/chatcontroller.h"
#include "talk/chatview.h"
#include "talk/phrasecontroller.h"
#include "tests/store/writefaults.h"
#include "windowprobe.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <limits>
#include <memory>

using namespace quintara;
using namespace quintara::test;

// WriteFault must be a registered metatype to serve as a QTest data column.
Q_DECLARE_METATYPE(quintara::test::WriteFault)

// The settings file as the main window uses it: what a load applies when the host seats the
// player, what each menu change and the closing write, and where windows are put back.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onScreens_data();
    void onScreens();
    void firstRun();
    void loadApplies();
    void menuChangesSaveAtOnce_data();
    void menuChangesSaveAtOnce();
    void closingSavesTheBounds();
    void phrasesComeBackFromTheEditor();
    void talkSettingsSurviveARestart();
    void settingsFaultsAreReported_data();
    void settingsFaultsAreReported();
    void placeOffEveryScreenComesBack();
    void placeRoundTrip_data();
    void placeRoundTrip();
    void numbersBeyondUseAreBounded();

private:
    app::MainWindow& window() { return program_->mainWindow(); }
    // Tests write this file before seat(), so it is what the load reads.
    QString iniPath() const { return dir_->filePath(QStringLiteral("vorbellobby.ini")); }
    void writeIni(const QByteArray& content);
    QString stored(const char* key) const;
    // The host seats this player, which loads the settings.
    void seat();

    // Each test gets a fresh folder and program; cleanup releases program_ before dir_, so the
    // folder outlives the program using it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<app::Program> program_;
    // Collects the error texts given to the notifier; init empties it for each test.
    RecordedNotices notices_;
};

void TestSettings::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // Must be set before the Program is constructed, so that the program finds this test's folder.
    qputenv("QUINTARA_DATA", dir_->path().toLocal8Bit());
    notices_ = {};
    client::ClientOptions options;
    options.port = 0;
    program_ = std::make_unique<app::Program>(options, QStringList{"Ann"}); // stays unconnected
    // The notifier is attached before start, so every notice from then on is recorded, load faults
    // included.
    window().context().setNotifier(&notices_);
    program_->start();
}

void TestSettings::cleanup()
{
    program_.reset();
    dir_.reset();
}

void TestSettings::writeIni(const QByteArray& content)
{
    // WriteOnly truncates, so the content replaces the whole file; a failed QVERIFY returns only
    // from this helper.
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QString TestSettings::stored(const char* key) const
{
    // A missing key gives "(none)" and an unreadable file gives "(unreadable)", so a comparison
    // fails visibly instead of matching an empty value.
    const auto file = store::IniFile::read(iniPath());
    return file ? file->value(u"Quintara", QString::fromLatin1(key), QStringLiteral("(none)"))
                : QStringLiteral("(unreadable)");
}

void TestSettings::seat()
{
    auto& dispatcher = program_->mainWindow().game().session().dispatcher();
    dispatcher.dispatch("CMD_sendlogininfo+1");
    dispatcher.dispatch("CMD_newplayerinfo+1+Ann");
}

void TestSettings::onScreens_data()
{
    // Plain ints rather than a QRect, so extreme values reach boundsFromSettings exactly as the
    // file holds them.
    QTest::addColumn<QList<int>>("stored"); // left, top, width, height as the file holds them
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("placed");

    const QList<QRect> one{QRect(0, 0, 1920, 1040)};
    const QList<QRect> two{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    auto row = [](const char* name, QList<int> stored, const QList<QRect>& screens, QRect placed) {
        QTest::newRow(name) << stored << screens << placed;
    };
    row("on the screen", {3, 3, 785, 587}, one, QRect(3, 3, 785, 587));
    // The right edge 1500+785 passes 1920, so left becomes 1920-785=1135; the bottom 600+587
    // passes 1040, so top becomes 1040-587=453.
    row("half off", {1500, 600, 785, 587}, one, QRect(1135, 453, 785, 587));
    row("off to the right", {5000, 100, 785, 587}, one, QRect(1135, 100, 785, 587));
    // Negative coordinates are pulled up to the screen's top-left corner.
    row("off to the top left", {-3000, -2000, 785, 587}, one, QRect(0, 0, 785, 587));
    row("title bar above the screen", {100, -580, 785, 587}, one, QRect(100, 0, 785, 587));
    row("on the second screen", {2000, 50, 785, 587}, two, QRect(2000, 50, 785, 587));
    // The second screen spans x 1920 to 3200 and y 0 to 1024, so the window is pushed back to
    // 3200-785=2415 and 1024-587=437.
    row("beyond the second screen", {4000, 2000, 785, 587}, two, QRect(2415, 437, 785, 587));
    row("larger than the screen", {-50, 3000, 3000, 2000}, one, QRect(0, 0, 1920, 1040));
    row("larger than the screen it stands on", {2000, 10, 1500, 1100}, two,
        QRect(1920, 0, 1280, 1024));
    // The rectangle from 1800 to 2585 has 120 pixels on the first screen and 665 on the second, so
    // it moves fully onto the second, left at 1920.
    row("across two screens, mostly on the second", {1800, 100, 785, 587}, two,
        QRect(1920, 100, 785, 587));
    // With an empty screen list, the rectangle is returned unchanged.
    row("no screens known", {9000, 9000, 10, 10}, {}, QRect(9000, 9000, 10, 10));
    row("Left=2147483647", {most, 3, 785, 587}, one, QRect(1135, 3, 785, 587));
    row("Top=-2147483648", {3, least, 785, 587}, one, QRect(3, 0, 785, 587));
    row("Width and Height 99999999", {3, 3, 99999999, 99999999}, one, QRect(0, 0, 1920, 1040));
    row("every number at its largest", {most, most, most, most}, two, QRect(1920, 0, 1280, 1024));
    // With extreme negative numbers the size ends at 1 by 1, never zero or negative.
    row("every number at its least", {least, least, least, least}, one, QRect(0, 0, 1, 1));
    // Zero width and negative height both become 1, while the position stays.
    row("no size", {10, 10, 0, -5}, one, QRect(10, 10, 1, 1));
}

void TestSettings::onScreens()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, placed);
    // Clamping of the stored numbers and fitting onto screens are checked together, as a load does
    // them.
    QCOMPARE(app::ontoScreens(app::boundsFromSettings(stored[0], stored[1], stored[2], stored[3]),
                              screens),
             placed);
}

void TestSettings::firstRun()
{
    // Set before the load, so the check shows that seat() replaces it with the first-run place
    // when there is no file.
    window().setBounds(QRect(200, 150, 900, 700));
    seat();
    QCOMPARE(window().bounds(), QRect(3, 3, 785, 587));
    QCOMPARE(window().rememberedBounds(), QRect(3, 3, 785, 587));
    QCOMPARE(window().chat().pointSize(), 8);
    QVERIFY(menuItem(window(), "N8")->isChecked());
    QCOMPARE(program_->optionsDialog().rounds(), 5);
    QVERIFY(menuItem(window(), "Normal1")->isChecked());
    QCOMPARE(window().botSpeed(), 1000);
    QVERIFY(menuItem(window(), "Classic2")->isChecked());
    QCOMPARE(window().botSkill(), 0);
    QVERIFY(menuItem(window(), "Classic1")->isChecked());
    QVERIFY(menuItem(window(), "PlaySounds1")->isChecked());
    QVERIFY(menuItem(window(), "PlayerPhraseSounds1")->isChecked());
    QVERIFY(menuItem(window(), "LanguageSystem1")->isChecked());
    // The default place of the best-round window when the file has none.
    QCOMPARE(program_->bestRoundWindow().bestTop(), 63);
    QCOMPARE(program_->bestRoundWindow().bestLeft(), 45);
    // Loading writes nothing.
    QVERIFY(!QFile::exists(iniPath()));
    QVERIFY(notices_.errors.isEmpty());
}

void TestSettings::loadApplies()
{
    // Top=0x10 is read as 16, and Textcolor $000000FF gives red, since its lowest byte is red.
    // Textsize 9 matches no menu size. Playtoscore 12 comes back as 10 rounds. Lowercase false
    // turns Play Sounds off, while the capitalised False leaves the chatter sounds ticked.
    writeIni("[Quintara]\r\n"
             "Textsize=9\r\n"
             "Top=0x10\r\n"
             "Left=40\r\n"
             "Width=700\r\n"
             "Height=600\r\n"
             "Besttop=200\r\n"
             "Bestleft=300\r\n"
             "Textcolor=$000000FF\r\n"
             "Playtoscore=12\r\n"
             "Botspeed=2000\r\n"
             "Turnsound=1\r\n"
             "Botskill=1\r\n"
             "Playsounds=false\r\n"
             "Playerphrasesounds=False\r\n"
             "Language=pl\r\n");
    seat();
    QCOMPARE(window().bounds(), QRect(40, 16, 700, 600));
    QCOMPARE(window().chat().pointSize(), 9);
    for (const char* size : {"N8", "N10", "N12", "N14"})
        QVERIFY2(!menuItem(window(), size)->isChecked(), size);
    QCOMPARE(element<QLineEdit>(window(), "mychat")->palette().color(QPalette::Text),
             QColor(255, 0, 0));
    QCOMPARE(program_->optionsDialog().rounds(), 10);
    QVERIFY(menuItem(window(), "Slow1")->isChecked());
    QCOMPARE(window().botSpeed(), 2000);
    QVERIFY(menuItem(window(), "Expert1")->isChecked());
    QCOMPARE(window().botSkill(), 1);
    QVERIFY(menuItem(window(), "New1")->isChecked());
    QCOMPARE(window().context().turnSound, client::TurnSound::New);
    QVERIFY(!menuItem(window(), "PlaySounds1")->isChecked());
    QVERIFY(!window().context().playSounds);
    QVERIFY(menuItem(window(), "PlayerPhraseSounds1")->isChecked());
    QVERIFY(menuItem(window(), "Language_pl")->isChecked());
    QVERIFY(!menuItem(window(), "LanguageSystem1")->isChecked());
    QCOMPARE(program_->bestRoundWindow().bestTop(), 200);
    QCOMPARE(program_->bestRoundWindow().bestLeft(), 300);
    // Applying the file saved nothing: the ticks were set, not clicked.
    QCOMPARE(stored("Playerphrasesounds"), QStringLiteral("False"));
}

void TestSettings::menuChangesSaveAtOnce_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("Fast") << "Fast1"
                          << "Botspeed"
                          << "500";
    QTest::newRow("Slow") << "Slow1"
                          << "Botspeed"
                          << "2000";
    QTest::newRow("Expert") << "Expert1"
                            << "Botskill"
                            << "1";
    QTest::newRow("New turn sound") << "New1"
                                    << "Turnsound"
                                    << "1";
    QTest::newRow("text size 12") << "N12"
                                  << "Textsize"
                                  << "12";
    QTest::newRow("Play Sounds off") << "PlaySounds1"
                                     << "Playsounds"
                                     << "false";
    QTest::newRow("Play Chatter Sounds off") << "PlayerPhraseSounds1"
                                             << "Playerphrasesounds"
                                             << "false";
    QTest::newRow("four-color deck") << "FourColorDeck1"
                                     << "Fourcolordeck"
                                     << "1";
    QTest::newRow("green card back") << "GreenBack1"
                                     << "Cardback"
                                     << "2";
    QTest::newRow("high contrast") << "HighContrast1"
                                   << "Tablestyle"
                                   << "2";
    QTest::newRow("red felt") << "RedFelt1"
                              << "Felt"
                              << "2";
    QTest::newRow("German") << "Language_de"
                            << "Language"
                            << "de";
    QTest::newRow("Brazilian Portuguese") << "Language_pt_BR"
                                          << "Language"
                                          << "pt_BR";
}

void TestSettings::menuChangesSaveAtOnce()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // A comment line and another program's section come before [Quintara], and Phrase1 is written
    // by someone else; the save must keep all of these.
    writeIni("; the lobby's own\r\n[Lobby]\r\nTop=100\r\n\r\n[Quintara]\r\nPhrase1=hi\r\n");
    seat();
    menuItem(window(), item)->trigger();
    QCOMPARE(stored(key.toLatin1()), value);
    // Every key is written, and what others wrote stays.
    QCOMPARE(stored("Textcolor"), QStringLiteral("clBlack"));
    QCOMPARE(stored("Phrase1"), QStringLiteral("hi"));
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The bytes ahead of this program's section must come through the save unchanged.
    QVERIFY(
        f.readAll().startsWith("; the lobby's own\r\n[Lobby]\r\nTop=100\r\n\r\n[Quintara]\r\n"));
}

void TestSettings::closingSavesTheBounds()
{
    seat();
    const QRect screen = window().screen()->availableGeometry();
    // One pixel larger than the first-run size, so the written values cannot be mistaken for
    // defaults.
    const QRect moved(screen.left() + 7, screen.top() + 5, 786, 588);
    QVERIFY(screen.contains(moved));
    window().setBounds(moved);
    // Exit is what writes the bounds; nothing else in this test saves them.
    menuItem(window(), "Exit1")->trigger();
    QCOMPARE(stored("Left"), QString::number(moved.left()));
    QCOMPARE(stored("Top"), QString::number(moved.top()));
    QCOMPARE(stored("Width"), QStringLiteral("786"));
    QCOMPARE(stored("Height"), QStringLiteral("588"));
}

void TestSettings::phrasesComeBackFromTheEditor()
{
    writeIni("[Quintara]\r\nPhrase1=Hello table\r\nPhrase2=\r\n");
    seat();
    auto* p1 = element<QWidget>(window(), "b_phrase1");
    auto* p2 = element<QWidget>(window(), "b_phrase2");
    QCOMPARE(p1->toolTip(), QStringLiteral("Hello table"));
    // The empty Phrase2 in the file falls back to a built-in phrase, which the editor later saves
    // in its place.
    const QString builtin2 = p2->toolTip();
    QVERIFY(!builtin2.isEmpty());

    menuItem(window(), "PrhaseList1")->trigger();
    auto* editor = window().findChild<QWidget*>(QStringLiteral("phrases"));
    QVERIFY(editor && editor->isVisible());
    element<QLineEdit>(*editor, "phrase3")->setText(QStringLiteral("/me bows"));
    click(*editor, "button_done");
    QCOMPARE(stored("Phrase1"), QStringLiteral("Hello table"));
    QCOMPARE(stored("Phrase2"), builtin2);
    QCOMPARE(stored("Phrase3"), QStringLiteral("/me bows"));
    // The phrase keys are the editor's alone: a settings save leaves them as they are.
    menuItem(window(), "Fast1")->trigger();
    QCOMPARE(stored("Phrase3"), QStringLiteral("/me bows"));
}

// The chat's colour and size, the chatter switch and an edited phrase, each saved the way a player
// changes it, are what the next program finds once the host seats the player again.
void TestSettings::talkSettingsSurviveARestart()
{
    seat();
    menuItem(window(), "TextColor1")->trigger();
    // The colour dialog is found by its object name; it must already be showing.
    auto* dialog = window().findChild<QColorDialog*>(QStringLiteral("ColorDialog1"));
    QVERIFY(dialog && dialog->isVisible());
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    dialog->accept();
    // The colour is stored as $00 followed by blue, green and red in hex: RGB 12 34 56 becomes
    // $00563412.
    QCOMPARE(stored("Textcolor"), QStringLiteral("$00563412"));
    menuItem(window(), "N14")->trigger();
    menuItem(window(), "PlayerPhraseSounds1")->trigger();
    menuItem(window(), "PrhaseList1")->trigger();
    auto* editor = window().findChild<QWidget*>(QStringLiteral("phrases"));
    QVERIFY(editor);
    element<QLineEdit>(*editor, "phrase9")->setText(QStringLiteral("/me waves goodbye"));
    click(*editor, "button_done");

    program_.reset(); // the same data folder, a new program
    client::ClientOptions options;
    options.port = 0;
    program_ = std::make_unique<app::Program>(options, QStringList{"Ann"});
    // The new program needs the notifier attached again, since the old one went with the program
    // that was reset.
    window().context().setNotifier(&notices_);
    program_->start();
    seat();
    QCOMPARE(element<QLineEdit>(window(), "mychat")->palette().color(QPalette::Text),
             QColor(0x12, 0x34, 0x56));
    QCOMPARE(window().talk().chatColour(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(window().chat().pointSize(), 14);
    QVERIFY(menuItem(window(), "N14")->isChecked());
    QVERIFY(!menuItem(window(), "PlayerPhraseSounds1")->isChecked());
    QVERIFY(!window().phrases().chatterSounds());
    QCOMPARE(element<QWidget>(window(), "b_phrase9")->toolTip(),
             QStringLiteral("/me waves goodbye"));
}

void TestSettings::settingsFaultsAreReported_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<QString>("onLoad"); // {file} is the settings file, {folder} its folder
    QTest::addColumn<QString>("onSave");
    // Every save failure starts with this line and a blank line, followed by its reason.
    const QString unable = QStringLiteral("Unable to write to {file}\n\n");
    const QString folderInPlace =
        QStringLiteral("There is a folder of that name where the file belongs.");
    QTest::newRow("a folder where the file belongs")
        << WriteFault::FolderInPlace
        << "Your settings could not be read from {file}. " + folderInPlace +
               " The game uses its built-in settings and leaves that file as it is."
        << unable + "The file could not be read, so it is left as it is. " + folderInPlace;
    // Only a folder in the file's place fails the load; in the other rows the load reports
    // nothing.
    QTest::newRow("its folder is a file")
        << WriteFault::FolderIsAFile << "" << unable + "Its folder {folder} could not be made.";
    QTest::newRow("read-only file")
        << WriteFault::ReadOnlyFile << "" << unable + "The file is read-only.";
    QTest::newRow("read-only folder") << WriteFault::ReadOnlyFolder << ""
                                      << unable + "Its folder {folder} does not allow changes.";
    QTest::newRow("disk full") << WriteFault::DiskFull << ""
                               << unable + "The system said: File too large.";
}

// The player is told what happened, the game goes on with the choice made, and it still closes.
void TestSettings::settingsFaultsAreReported()
{
    QFETCH(WriteFault, fault);
    QFETCH(QString, onLoad);
    QFETCH(QString, onSave);
    if (!canMake(fault))
        QSKIP("permissions do not bind the superuser");
    QString file = iniPath();
    if (fault == WriteFault::FolderInPlace) {
        // A directory is created under the file's exact name.
        QVERIFY(QDir().mkdir(file));
    } else if (fault == WriteFault::FolderIsAFile) {
        // blocked is an ordinary file, so no folder can be made for a path beneath it.
        const QString blocked = dir_->filePath(QStringLiteral("blocked"));
        QVERIFY(QFile(blocked).open(QIODevice::WriteOnly));
        file = blocked + QStringLiteral("/vorbellobby.ini");
    } else {
        // The [Other] section lets the end of the test check that a failed save left the file's
        // content alone.
        writeIni("[Other]\r\nName=kept\r\n");
        if (fault == WriteFault::ReadOnlyFile)
            QVERIFY(makeReadOnly(file, false));
        else if (fault == WriteFault::ReadOnlyFolder)
            QVERIFY(makeReadOnly(dir_->path(), true));
    }
    // For FolderIsAFile the file path differs from iniPath, so the placeholders are filled with
    // the path actually used.
    auto fill = [&](QString text) {
        return text.replace("{file}", file).replace("{folder}", QFileInfo(file).path());
    };
    // Preferences are pointed at the faulty location before seat(), so the load already meets the
    // fault.
    window().preferences().setPath(file);
    seat();
    QCOMPARE(notices_.errors, onLoad.isEmpty() ? QStringList() : QStringList{fill(onLoad)});
    notices_.errors.clear();
    {
        // The full-disk condition lasts only for this block, so only the Fast1 save runs into it.
        std::optional<FullDisk> full;
        if (fault == WriteFault::DiskFull)
            full.emplace(8);
        menuItem(window(), "Fast1")->trigger();
    }
    // Permissions are restored before any check can fail, so cleanup can still remove the folder.
    makeWritable(dir_->path(), true);
    QCOMPARE(notices_.errors, QStringList{fill(onSave)});
    // The choice holds for this run all the same, and closing still ends the program.
    QCOMPARE(window().botSpeed(), 500);
    QSignalSpy finished(program_.get(), &app::Program::finished);
    menuItem(window(), "Exit1")->trigger();
    // The finished signal is emitted exactly once, even after a failed save.
    QCOMPARE(finished.size(), 1);
    if (fault != WriteFault::FolderInPlace && fault != WriteFault::FolderIsAFile) {
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("[Other]\r\nName=kept\r\n"));
    }
}

void TestSettings::placeOffEveryScreenComesBack()
{
    // Both windows are stored far from any screen.
    writeIni("[Quintara]\r\nLeft=-20000\r\nTop=15000\r\nBestleft=90000\r\nBesttop=-7000\r\n");
    seat();
    const QRect screen = window().screen()->availableGeometry();
    // Intersecting is enough: the window must be reachable, not fully on screen.
    QVERIFY(screen.intersects(window().bounds()));
    const QRect best(program_->bestRoundWindow().bestLeft(), program_->bestRoundWindow().bestTop(),
                     program_->bestRoundWindow().width(), program_->bestRoundWindow().height());
    QVERIFY(screen.intersects(best));
    // The file keeps what it says until the window is closed somewhere else.
    QCOMPARE(window().rememberedBounds().left(), -20000);
}

// A place read from the file is where the window's frame opens, to the pixel, and closing writes
// it back unchanged, run after run: the frame is counted once, never added again.
void TestSettings::placeRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("opened");

    const QRect first = app::MainWindow::kFirstBounds;
    QTest::newRow("first run, no file") << QByteArray() << first;
    QTest::newRow("the first place")
        << QByteArray("Left=3\r\nTop=3\r\nWidth=785\r\nHeight=587") << first;
    QTest::newRow("moved and grown")
        << QByteArray("Left=40\r\nTop=30\r\nWidth=700\r\nHeight=720") << QRect(40, 30, 700, 720);
    QTest::newRow("as small as it goes")
        << QByteArray("Left=3\r\nTop=3\r\nWidth=640\r\nHeight=460") << QRect(3, 3, 640, 460);
    QTest::newRow("title bar above the screen")
        << QByteArray("Left=3\r\nTop=-17\r\nWidth=785\r\nHeight=587") << first.translated(0, -3);
    QTest::newRow("half off to the right")
        << QByteArray("Left=500\r\nTop=3\r\nWidth=785\r\nHeight=587") << QRect(15, 3, 785, 587);
    QTest::newRow("larger than the screen")
        << QByteArray("Left=0\r\nTop=0\r\nWidth=3000\r\nHeight=2000") << QRect(0, 0, 800, 800);
    QTest::newRow("numbers no screen has")
        << QByteArray("Left=2147483647\r\nTop=-2147483648\r\nWidth=99999999\r\nHeight=99999999")
        << QRect(0, 0, 800, 800);
}

void TestSettings::placeRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(QRect, opened);
    // The rows are written for the offscreen platform's one screen of 800 by 800.
    QCOMPARE(window().screen()->availableGeometry(), QRect(0, 0, 800, 800));
    if (!file.isEmpty())
        writeIni("[Quintara]\r\n" + file + "\r\n");

    // Three runs share one folder, and each run opens with what the previous Exit wrote, so any
    // frame added once per run would show as drift.
    for (int run = 1; run <= 3; ++run) {
        if (run > 1) {
            client::ClientOptions options;
            options.port = 0;
            program_ = std::make_unique<app::Program>(options, QStringList{"Ann"});
            window().context().setNotifier(&notices_);
            program_->start();
        }
        seat();
        // The window may reach its place only after pending events, hence the retrying compare.
        QTRY_COMPARE(window().bounds(), opened);
        // The frame is around the window, not inside what was asked for.
        const QMargins frame = window().windowHandle()->frameMargins();
        QVERIFY(!frame.isNull());
        // The client geometry is the opened rectangle minus the frame margins.
        QCOMPARE(window().geometry(), opened.marginsRemoved(frame));
        menuItem(window(), "Exit1")->trigger();
        // What Exit wrote must equal the rectangle that was opened.
        QCOMPARE(QRect(stored("Left").toInt(), stored("Top").toInt(), stored("Width").toInt(),
                       stored("Height").toInt()),
                 opened);
        // The program is destroyed before the next run builds a new one on the same folder.
        program_.reset();
    }
    QVERIFY(notices_.errors.isEmpty());
}

// A hand-edited or damaged file cannot make the window larger than the screen, put it where
// nobody reaches it, make the chat unreadable or a phrase longer than the editor allows.
void TestSettings::numbersBeyondUseAreBounded()
{
    // Position and size values beyond any screen, a language value that is no code, and a
    // 3000-character phrase.
    writeIni("[Quintara]\r\nLeft=2147483647\r\nTop=2147483647\r\nWidth=99999999\r\n"
             "Height=99999999\r\nBestleft=-2147483648\r\nBesttop=2147483647\r\n"
             "Textsize=99999\r\nLanguage=../../etc/passwd\r\nPhrase1=" +
             QByteArray(3000, 'p') + "\r\n");
    seat();
    const QRect screen = window().screen()->availableGeometry();
    QVERIFY2(screen.contains(window().bounds()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                .arg(window().bounds().left())
                                                                .arg(window().bounds().top())
                                                                .arg(window().bounds().width())
                                                                .arg(window().bounds().height())));
    const QRect best(program_->bestRoundWindow().bestLeft(), program_->bestRoundWindow().bestTop(),
                     program_->bestRoundWindow().width(), program_->bestRoundWindow().height());
    QVERIFY(screen.intersects(best));
    // The oversized text size comes back as 36.
    QCOMPARE(window().chat().pointSize(), 36);
    // The phrase is cut to 50 characters.
    QCOMPARE(element<QWidget>(window(), "b_phrase1")->toolTip(), QString(50, u'p'));
    // A language that is no code follows the system's.
    QVERIFY(menuItem(window(), "LanguageSystem1")->isChecked());
}

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
