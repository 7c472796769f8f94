/*
 * Checks the tally window against a tally file in a fresh temporary folder: its labels on a first
 * run, the follow checklist built from the seated players, the list of followed tallies and the
 * questions it asks. Each test gets a new folder and window from init; open builds the window,
 * points it at the file, supplies a notice recorder and a seated-players callback, then loads the
 * file and shows the window. Finished games are reported through countGame, and the tests read the
 * result back from the labels, the in-memory tally and the file on disk. Message boxes the window
 * opens are found among top-level widgets by their text.
 */
#include "client/tallywindow.h"
#include "recorders.h"
#include "store/tallyfile.h"
#include "tests/store/writefaults.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace quintara;
using namespace quintara::test;

// Lets WriteFault values travel in QTest data columns.
Q_DECLARE_METATYPE(quintara::test::WriteFault)

// The tally window as the player sees it: its labels, its two lists, its questions, and the file
// it leaves for the next start.
class TestTallyList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRun_data();
    void firstRun();
    void finishedGamesShowAtOnce();
    void highestRoundScore();
    void followingFromTheCurrentGame();
    void unfollowingAsks_data();
    void unfollowingAsks();
    void resetAsks_data();
    void resetAsks();
    void restartKeepsTotalsAndStartsASession();
    void damagedFileIsKeptAside();
    void unwritableTallyIsReported_data();
    void unwritableTallyIsReported();
    void followingStopsWhenTheTallyIsFull();

private:
    // An empty path means the default tally file in the test folder.
    void open(const QString& path = {});
    QString path() const { return dir_->filePath(QStringLiteral("Quintaratally.tld")); }
    QString text(const QString& name) const
    {
        auto* label = window_->findChild<QLabel*>(name);
        return label ? label->text() : QStringLiteral("(missing %1)").arg(name);
    }
    // Returns null when no list has that name, and the callers use the result without checking.
    QListWidget* list(const char* name) const
    {
        return window_->findChild<QListWidget*>(QString::fromLatin1(name));
    }
    // Each entry's text, with "+" added when its box is checked, so a list's items and states
    // compare as one string list.
    QStringList entries(const char* name) const;
    // Ticks or clears a box as the player does.
    void setBox(const char* listName, const QString& entry, bool checked);
    // The question open with this text, if any.
    QMessageBox* question(const QString& text) const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<client::TallyWindow> window_;
    // Records the error notices the window sends, so tests can compare their exact text and count
    // them.
    RecordedNotices notices_;
    // The seated-players callback set in open returns this list, so a test changes the seats by
    // assigning it before fillFollowList or countGame.
    QStringList seated_;
};

void TestTallyList::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    notices_ = {};
    seated_ = {};
    open();
}

void TestTallyList::cleanup()
{
    // The window is destroyed first; then every top-level message box is deleted so that
    // question() cannot find a box left over from an earlier test.
    window_.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w))
            delete w;
}

void TestTallyList::open(const QString& path)
{
    window_ = std::make_unique<client::TallyWindow>();
    // The window may be pointed at a different path, which the write-fault test uses to put the
    // file under a blocking file.
    window_->setPath(path.isEmpty() ? this->path() : path);
    window_->setNotifier(&notices_);
    window_->setSeatedOthers([this] { return seated_; });
    window_->loadTally();
    window_->show();
}

QStringList TestTallyList::entries(const char* name) const
{
    QStringList texts;
    QListWidget* l = list(name);
    for (int i = 0; i < l->count(); ++i)
        texts.append(l->item(i)->text() +
                     (l->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QString()));
    return texts;
}

void TestTallyList::setBox(const char* listName, const QString& entry, bool checked)
{
    QListWidget* l = list(listName);
    const auto found = l->findItems(entry, Qt::MatchExactly);
    // The entry must match exactly one item; otherwise the check fails and the function returns.
    QVERIFY2(found.size() == 1, qPrintable(entry));
    // The item is made current before its state changes, as a player's click would do.
    l->setCurrentItem(found.front());
    found.front()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QMessageBox* TestTallyList::question(const QString& text) const
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Only a visible box whose text matches exactly counts, so a hidden box or one with other
        // text is skipped.
        if (box && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

void TestTallyList::firstRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");

    QTest::newRow("mylabel_1") << "mylabel_1"
                               << "0" << true;
    QTest::newRow("mylabel_2") << "mylabel_2"
                               << "0" << true;
    QTest::newRow("mylabel_3") << "mylabel_3"
                               << "0" << true;
    // Every label checked here reads "0" or a fixed text on a first run, and only mylabel_4 stays
    // hidden.
    QTest::newRow("mylabel_4") << "mylabel_4"
                               << "0" << false;
    QTest::newRow("label_1") << "label_1"
                             << "0" << true;
    QTest::newRow("label_8") << "label_8"
                             << "0" << true;
    QTest::newRow("label_hisname") << "label_hisname"
                                   << "Their Wins:" << true;
    QTest::newRow("label_hisnametop") << "label_hisnametop"
                                      << "" << true;
}

void TestTallyList::firstRun()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tally List"));
    QCOMPARE(this->text(name), text);
    QCOMPARE(window_->findChild<QLabel*>(name)->isVisible(), shown);
    // A first run starts with an empty tally list and records no error notices.
    QVERIFY(entries("listbox_tally").isEmpty());
    QCOMPARE(window_->findChild<QPushButton*>("button_reset")->text(),
             QStringLiteral("Reset Tally"));
    QVERIFY(notices_.errors.isEmpty());
    window_->findChild<QPushButton*>("button_done")->click();
    QVERIFY(window_->isHidden());
}

void TestTallyList::finishedGamesShowAtOnce()
{
    seated_ = {"Klot", "Bob"};
    // Puts the seated players into the checklist in their seated order.
    window_->fillFollowList();
    QCOMPARE(entries("checklist"), (QStringList{"Klot", "Bob"}));
    setBox("checklist", "Bob", true);
    // Ticking a seated player in the checklist adds that player to the tally list at once, already
    // ticked.
    QCOMPARE(entries("listbox_tally"), QStringList{"Bob+"});

    // After a game counted with false, mylabel_1 reads 1 and mylabel_2 stays at 0. After the later
    // game counted with true, they read 2 and 1.
    window_->countGame(false, "Bob");
    QCOMPARE(text("mylabel_1"), QStringLiteral("1"));
    QCOMPARE(text("mylabel_2"), QStringLiteral("0"));
    list("listbox_tally")->setCurrentRow(0);
    QCOMPARE(text("label_hisnametop"), QStringLiteral("Bob's Tally"));
    QCOMPARE(text("label_hisname"), QStringLiteral("Bob Wins:"));
    // Four labels are joined so that Bob's figures after one game are checked together as "1111".
    QCOMPARE(text("label_1") + text("label_2") + text("label_5") + text("label_6"),
             QStringLiteral("1111"));

    // A new player sits down before the next game ends: the list follows the seats.
    seated_ = {"Klot", "Bob", "Cyd"};
    // Counting a game also rebuilds the checklist from the current seats: Cyd is added and Bob
    // keeps his tick.
    window_->countGame(true, "Me");
    QCOMPARE(entries("checklist"), (QStringList{"Klot", "Bob+", "Cyd"}));
    QCOMPARE(text("mylabel_1") + text("mylabel_2"), QStringLiteral("21"));
    // The shown opponent's figures are current without another click.
    QCOMPARE(text("label_1") + text("label_3") + text("label_7"), QStringLiteral("211"));
}

void TestTallyList::highestRoundScore()
{
    // setOwn writes the player's own cell, and both the label and mine() read it back.
    window_->setOwn(store::Tally::kHighestRoundColumn, QStringLiteral("88"));
    QCOMPARE(text("mylabel_3"), QStringLiteral("88"));
    QCOMPARE(window_->mine(store::Tally::kHighestRoundColumn), QStringLiteral("88"));
}

void TestTallyList::followingFromTheCurrentGame()
{
    seated_ = {"Ann", "bob"};
    window_->fillFollowList();
    setBox("checklist", "Ann", true);
    // Clearing a box here never removes a tally, and ticking it again adds nothing.
    setBox("checklist", "Ann", false);
    setBox("checklist", "Ann", true);
    QCOMPARE(entries("listbox_tally"), QStringList{"Ann+"});

    // A followed name matches a seat whose name differs only in case.
    setBox("checklist", "bob", true);
    window_->fillFollowList();
    // After "bob" is followed, the seat reads "Bob", and the checklist shows it ticked because the
    // names match regardless of case.
    seated_ = {"Bob"};
    window_->fillFollowList();
    QCOMPARE(entries("checklist"), QStringList{"Bob+"});
}

void TestTallyList::unfollowingAsks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("No keeps him") << int(QMessageBox::No) << QStringList{"Ann+", "Bob+", "Cyd+"};
    QTest::newRow("Yes removes him") << int(QMessageBox::Yes) << QStringList{"Ann+", "Cyd+"};
}

void TestTallyList::unfollowingAsks()
{
    QFETCH(int, button);
    QFETCH(QStringList, after);
    seated_ = {"Ann", "Bob", "Cyd"};
    window_->fillFollowList();
    for (const QString& n : seated_)
        setBox("checklist", n, true);
    seated_ = {"Cyd"};
    // Only Cyd is still seated when the game is counted, so Cyd's row gets the game and the rows
    // of Ann and Bob do not.
    window_->countGame(false, "Cyd");

    // Clearing a box in the tally list, not in the checklist, is what asks before deleting.
    setBox("listbox_tally", "Bob", false);
    const QString asked = QStringLiteral("This will delete Bob's Tally. Do you want to delete it?");
    // The question may open only after the event loop runs, so the lookup is retried until it
    // appears.
    QTRY_VERIFY(question(asked));
    question(asked)->button(QMessageBox::StandardButton(button))->click();
    QTRY_COMPARE(entries("listbox_tally"), after);
    // The in-memory tally must agree with the list: three names after No, two after Yes.
    QCOMPARE(window_->tally().names().size(), after.size());
    // The rows below keep their figures under their own names.
    const int cyd = *window_->tally().find("Cyd");
    QCOMPARE(window_->tally().cell(2, cyd), QStringLiteral("1"));
}

void TestTallyList::resetAsks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("games");
    QTest::newRow("No changes nothing") << int(QMessageBox::No) << "1";
    QTest::newRow("Yes starts over") << int(QMessageBox::Yes) << "0";
}

void TestTallyList::resetAsks()
{
    QFETCH(int, button);
    QFETCH(QString, games);
    seated_ = {"Ann"};
    window_->fillFollowList();
    setBox("checklist", "Ann", true);
    window_->countGame(true, "Me");
    window_->setOwn(store::Tally::kHighestRoundColumn, QStringLiteral("50"));
    list("listbox_tally")->setCurrentRow(0);

    // The reset question is answered for both rows; No must leave the game count at 1 and the
    // highest round at 50.
    window_->findChild<QPushButton*>("button_reset")->click();
    const QString asked = QStringLiteral("Are you sure you want to reset the Tally?");
    QTRY_VERIFY(question(asked));
    question(asked)->button(QMessageBox::StandardButton(button))->click();
    QTRY_COMPARE(text("mylabel_1"), games);
    QCOMPARE(text("mylabel_3"), games == "0" ? QStringLiteral("0") : QStringLiteral("50"));
    QCOMPARE(text("label_1"), games);
    // The tally list has one entry when the tally was kept and none after a reset, which matches
    // the game count here.
    QCOMPARE(entries("listbox_tally").size(), games.toInt());
    // The next game counts from where the tally now stands.
    window_->countGame(false, "Ann");
    // After a reset the count goes from 0 to 1; without one it goes from 1 to 2.
    QCOMPARE(text("mylabel_1"), QString::number(games.toInt() + 1));
}

void TestTallyList::restartKeepsTotalsAndStartsASession()
{
    seated_ = {"Ann"};
    window_->fillFollowList();
    setBox("checklist", "Ann", true);
    window_->countGame(false, "Ann");
    // Destroying the window leaves the tally on disk, and the file must exist before the window is
    // opened again.
    window_.reset();
    QVERIFY(QFile::exists(dir_->filePath(QStringLiteral("Quintaratally.tld"))));

    open();
    QCOMPARE(entries("listbox_tally"), QStringList{"Ann+"});
    QCOMPARE(text("mylabel_1"), QStringLiteral("1"));
    list("listbox_tally")->setCurrentRow(0);
    // Labels 1 and 2 keep Ann's total from the earlier game, while labels 5 and 6 go back to 0
    // when the window is opened again.
    QCOMPARE(text("label_1") + text("label_2") + text("label_5") + text("label_6"),
             QStringLiteral("1100"));
}

void TestTallyList::damagedFileIsKeptAside()
{
    window_.reset();
    const QString path = this->path();
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file must not read as a tally, so loading it has to fail.
        f.write("garbage, not a tally");
    }
    open();
    // Loading the damaged file sends exactly one notice.
    QCOMPARE(notices_.errors.size(), 1);
    const QString told = notices_.errors.front();
    // Plain words first, where the old file went, then the reader's own text.
    QVERIFY2(told.startsWith(QStringLiteral("Your tally file could not be read, so your tally "
                                            "starts afresh. The old file is kept as ") +
                             path + QStringLiteral(".damaged-")),
             qPrintable(told));
    // The notice ends with the file path followed by the loader's own message.
    QVERIFY(told.endsWith(path + " : Lzrw1 decompression : this file has no valid header !"));
    QCOMPARE(text("mylabel_1"), QStringLiteral("0"));
    QVERIFY(entries("listbox_tally").isEmpty());
    const QStringList aside =
        QDir(dir_->path()).entryList({QStringLiteral("Quintaratally.tld.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(told.contains(aside.front()));

    window_->countGame(true, "Me");
    window_.reset();
    // After one more game, the tally file at the original path loads again and holds the new
    // count.
    const auto back = store::loadTallyFile(path);
    QVERIFY(std::holds_alternative<store::Tally>(back));
    QCOMPARE(std::get<store::Tally>(back).cell(1, 0), QStringLiteral("1"));
    QFile kept(dir_->filePath(aside.front()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept-aside file still holds the damaged bytes unchanged.
    QCOMPARE(kept.readAll(), QByteArray("garbage, not a tally"));
}

void TestTallyList::unwritableTallyIsReported_data()
{
    QTest::addColumn<WriteFault>("fault");
    // Placeholders are filled in only after the test has chosen the real path.
    QTest::addColumn<QString>("why"); // {path} is the tally's path, {folder} its folder
    const QString told = "Your tally could not be saved to {path}. %1\n\nThe game keeps it "
                         "while it runs and saves it again after each change.";
    QTest::newRow("its folder is a file")
        << WriteFault::FolderIsAFile << told.arg("Its folder {folder} could not be made.");
    QTest::newRow("read-only file")
        << WriteFault::ReadOnlyFile << told.arg("The file is read-only.");
    QTest::newRow("disk full") << WriteFault::DiskFull
                               << told.arg("The system said: File too large.");
    // This fault is reported when the file is loaded, with its own text, because the path is a
    // folder and cannot be read as a file.
    QTest::newRow("a folder in its place")
        << WriteFault::FolderInPlace
        << "Your tally could not be read: there is a folder named {path} where the tally file "
           "belongs. The tally starts empty and cannot be saved until that folder is moved.";
}

// Reported when it happens, once while it goes on, and nothing is lost once it can be saved.
void TestTallyList::unwritableTallyIsReported()
{
    QFETCH(WriteFault, fault);
    QFETCH(QString, why);
    // Some faults cannot be set up for every user, and then the row is skipped.
    if (!canMake(fault))
        QSKIP("permissions do not bind the superuser");
    window_.reset();
    QString path = this->path();
    const QString blocker = dir_->filePath(QStringLiteral("blocker"));
    if (fault == WriteFault::FolderIsAFile) {
        QVERIFY(QFile(blocker).open(QIODevice::WriteOnly));
        // The tally path lies under an ordinary file, so its folder cannot be created.
        path = blocker + QStringLiteral("/Quintaratally.tld");
    } else if (fault == WriteFault::FolderInPlace) {
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
    } else if (fault == WriteFault::ReadOnlyFile) {
        // Writes an empty tally first so that there is a file to make read-only.
        QVERIFY(store::saveTallyFile(store::Tally(), path));
        QVERIFY(makeReadOnly(path, false));
    }
    open(path);
    why.replace("{path}", path).replace("{folder}", QFileInfo(path).path());
    QStringList expected;
    if (fault == WriteFault::FolderInPlace)
        expected.append(why);
    // Only the folder-in-place fault has a notice at load; the others wait for the first save.
    QCOMPARE(notices_.errors, expected);

    for (int game = 0; game < 2; ++game) {
        // The full-disk condition lasts for one loop pass, because the optional destroys it at the
        // end of each pass.
        std::optional<FullDisk> full;
        if (fault == WriteFault::DiskFull)
            full.emplace(8);
        seated_ = {"Ann"};
        window_->fillFollowList();
        setBox("checklist", "Ann", true);
        window_->countGame(true, "Me");
    }
    if (fault != WriteFault::FolderInPlace)
        expected.append(why);
    QCOMPARE(notices_.errors, expected);
    // Both games still count in the window while saving fails.
    QCOMPARE(text("mylabel_1"), QStringLiteral("2"));
    if (fault == WriteFault::FolderInPlace) {
        window_.reset();
        QVERIFY(QFileInfo(path).isDir());
        // The folder blocking the path stays in place and nothing is written over it, so the test
        // stops here.
        return;
    }

    // Once the way is clear the next change saves everything kept meanwhile.
    if (fault == WriteFault::FolderIsAFile)
        QVERIFY(QFile::remove(blocker));
    else if (fault == WriteFault::ReadOnlyFile)
        QVERIFY(makeWritable(path, false));
    // With the block removed, this game's save writes every change, and no new notice appears.
    window_->countGame(false, "Ann");
    QCOMPARE(notices_.errors, expected);
    const auto back = store::loadTallyFile(path);
    QVERIFY(std::holds_alternative<store::Tally>(back));
    // The file shows all three games and Ann as the only followed name.
    QCOMPARE(std::get<store::Tally>(back).cell(1, 0), QStringLiteral("3"));
    QCOMPARE(std::get<store::Tally>(back).names(), QStringList{"Ann"});
}

void TestTallyList::followingStopsWhenTheTallyIsFull()
{
    window_.reset();
    store::Tally full;
    for (int n = 1; n <= store::Tally::kMaxOpponents; ++n)
        QVERIFY(full.follow(QString::number(n)));
    QVERIFY(store::saveTallyFile(full, path()));
    open();
    seated_ = {"Zed", "7"};
    window_->fillFollowList();
    // "7" is already followed, so its box is ticked; Zed is not.
    QCOMPARE(entries("checklist"), (QStringList{"Zed", "7+"}));
    setBox("checklist", "Zed", true);
    // Ticking a name beyond the limit sends a notice naming that player.
    QCOMPARE(notices_.errors,
             QStringList{"Your tally follows as many players as it can hold. Stop following "
                         "someone in Players Being Tallied to make room for Zed."});
    // The refused tick is undone, so Zed's box stays clear.
    QCOMPARE(entries("checklist"), (QStringList{"Zed", "7+"}));
    // The row count stays at the limit plus one, so the refused follow added no row.
    QCOMPARE(window_->tally().rowCount(), store::Tally::kMaxOpponents + 1);
}

QTEST_MAIN(TestTallyList)
#include "test_tallylist.moc"
