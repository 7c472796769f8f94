/*
 * Checks the help window, the about window and the helpers that turn a site address into shown
 * text and a link. Browser is registered once, in initTestCase, as the desktop's handler for http
 * and https, so every link the tests click is recorded in browser_ instead of opening a real
 * browser. Most tests build their own HelpWindow or AboutWindow, show it, and read its widgets
 * through the windowprobe helpers. Pages are reached either by clicking a caption's button
 * (pageButton) or directly by box number (shownPage), which also checks that the box number names
 * the right page.
 */
#include "app/aboutwindow.h"
#include "app/commandline.h"
#include "app/helppages.h"
#include "app/helpwindow.h"
#include "app/mainmenu.h"
#include "app/mainwindow.h"
#include "app/weblink.h"
#include "rules/cards.h"
#include "windowprobe.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

using namespace quintara;
using namespace quintara::test;

// Stands in for the browser: every address the game hands the desktop lands here.
class Browser : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in the order it arrived; tests clear it or note its size before
    // acting, because it lives across the whole test case.
    QList<QUrl> opened;
    // Must be Q_INVOKABLE: setUrlHandler is given only the method's name, so the desktop services
    // reach it through the meta-object system.
    Q_INVOKABLE void open(const QUrl& url) { opened.append(url); }
};

// The help window's pages and buttons, the about window, and the ways to both from the main
// window.
class TestHelpAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstShowingIsTheOverview();
    void pages_data();
    void pages();
    void scoringPageShowsEveryHand();
    void optionsPageHasEveryHeading();
    void licensePageHoldsTheWholeLicence();
    void historyNamesTheNewestRelease();
    void creditsYearIsTodays_data();
    void creditsYearIsTodays();
    void aboutWindow();
    void fromTheMainWindow();
    void siteAddresses_data();
    void siteAddresses();
    void everyLinkOpensTheSiteOverHttps();
    void aLinkThatCannotOpenOffersItsAddress();

private:
    // section(…, 0, 0) returns the text before the first newline, or the whole text if the page
    // has no newline.
    static QString firstLine(const QTextBrowser* page)
    {
        return page->toPlainText().section(QLatin1Char('\n'), 0, 0);
    }
    // Finds a button by its exact caption; aborts the whole run with qFatal if there is none,
    // since a function that returns a pointer cannot use QVERIFY.
    static QPushButton* pageButton(QWidget& help, const QString& caption);
    // Page box `box` as its button shows it.
    static QTextBrowser* shownPage(app::HelpWindow& help, int box)
    {
        // The caption passed is a placeholder, so tests that use this helper check the page's
        // content, not label_caption.
        help.showPage(box, QStringLiteral("Page"));
        QTextBrowser* page = help.currentPage();
        // qFatal instead of QVERIFY because QVERIFY can only return from a void function; a wrong
        // box would otherwise hand the caller another page.
        if (page->objectName() != QStringLiteral("memo%1").arg(box))
            qFatal("page box %d is %s", box, qPrintable(page->objectName()));
        return page;
    }
    // Must outlive both handler registrations, which is why it is a member that lasts the whole
    // test case and not a local.
    Browser browser_;
};

void TestHelpAbout::initTestCase()
{
    // Registered once for all tests: any openUrl with these schemes, in any test, calls
    // browser_.open and never starts a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser_, "open");
}

void TestHelpAbout::cleanupTestCase()
{
    // Unregistering both schemes keeps the desktop services from calling browser_ once the test
    // case is over.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QPushButton* TestHelpAbout::pageButton(QWidget& help, const QString& caption)
{
    for (QPushButton* b : help.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    // qFatal does not return, so no return statement is needed after it.
    qFatal("no button %s", qPrintable(caption));
}

void TestHelpAbout::firstShowingIsTheOverview()
{
    app::HelpWindow help(nullptr);
    // The pages are made when the window first shows, not with the game's start.
    QVERIFY(help.findChildren<QTextBrowser*>().isEmpty());
    help.show();
    QCOMPARE(help.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(textOf(help, "label_caption"), QStringLiteral("Overview"));
    // memo1 is box 1, the Overview page, as pages_data lists it.
    QCOMPARE(help.currentPage()->objectName(), QStringLiteral("memo1"));
    QCOMPARE(firstLine(help.currentPage()), QStringLiteral("Overview"));
}

void TestHelpAbout::pages_data()
{
    // Each row gives a button's caption, the box number held in its "tag" property, and the page's
    // expected first line.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("first");
    QTest::newRow("Overview") << "Overview" << 1 << "Overview";
    QTest::newRow("Connecting") << "Connecting" << 2 << "Connecting";
    QTest::newRow("Game Play") << "Game Play" << 3 << "Game Play";
    // The box numbers do not follow the button order: this fourth button shows box 8.
    QTest::newRow("Keys and Screen Readers")
        << "Keys and Screen Readers" << 8 << "Keys and Screen Readers";
    QTest::newRow("Scoring") << "Scoring" << 4 << "Scoring";
    QTest::newRow("Options") << "Options" << 7 << "Options";
    QTest::newRow("Files") << "Files" << 9 << "Files";
    QTest::newRow("History") << "History" << 5 << "History";
    // The License page's first line ends with a trailing space, and the comparison is exact.
    QTest::newRow("License") << "License" << 6 << "License Agreement ";
}

// A button brings its own box forward under its own caption; the page stays for the next
// showing.
void TestHelpAbout::pages()
{
    QFETCH(QString, button);
    QFETCH(int, box);
    QFETCH(QString, first);
    app::HelpWindow help(nullptr);
    help.show();
    QPushButton* b = pageButton(help, button);
    // The button finds its page through the "tag" property, so a wrong tag would bring the wrong
    // box forward.
    QCOMPARE(b->property("tag").toInt(), box);
    // The whole caption shows.
    QVERIFY2(b->width() >= b->sizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(b->width()).arg(b->sizeHint().width())));
    QTest::mouseClick(b, Qt::LeftButton);
    QTextBrowser* page = help.currentPage();
    QCOMPARE(page->objectName(), QStringLiteral("memo%1").arg(box));
    QCOMPARE(textOf(help, "label_caption"), button);
    QCOMPARE(firstLine(page), first);
    QVERIFY(page->isReadOnly());
    // The page takes the focus by Tab, so the keys scroll it and a screen reader reads it.
    QVERIFY(page->focusPolicy() & Qt::TabFocus);
    QCOMPARE(page->accessibleName(), button);

    // Done hides the window without destroying it, so the same page object and caption come back
    // on the next show().
    click(help, "button_done");
    QVERIFY(!help.isVisible());
    help.show();
    QCOMPARE(help.currentPage(), page);
    QCOMPARE(textOf(help, "label_caption"), button);
}

// One row per hand, best first, with its points and five drawn cards that make that very hand.
void TestHelpAbout::scoringPageShowsEveryHand()
{
    app::HelpWindow help(nullptr);
    // Box 4 is the Scoring page.
    auto* page = shownPage(help, 4);
    const QString text = page->toPlainText();
    const QList<app::ScoringExample> examples = app::scoringExamples();
    // Nine hand categories in all, and each has one example.
    QCOMPARE(examples.size(), 9);
    qsizetype from = 0;
    // Starting above every category lets the first example pass; after that each category must be
    // strictly below the last, so examples run best first and none repeats.
    int last = 10;
    for (const app::ScoringExample& example : examples) {
        QVERIFY(example.category < last);
        last = example.category;
        // The five shown cards must really make the named hand, according to the game's own
        // classifier.
        QCOMPARE(classifyHand(example.cards[0], example.cards[1], example.cards[2],
                              example.cards[3], example.cards[4]),
                 example.category);
        // The search starts just past the previous match, so the names must appear in the page in
        // the same order as the examples, each followed on the next line by its points.
        const qsizetype at = text.indexOf(
            example.name + QLatin1Char('\n') + QString::number(handPoints(example.category)), from);
        QVERIFY2(at >= 0, qPrintable(example.name));
        from = at + 1;
        // Each category's picture is a document resource named "hand:" plus the category number; a
        // null image means it was never added.
        const QVariant picture = page->document()->resource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("hand:%1").arg(example.category)));
        QVERIFY2(!picture.value<QImage>().isNull(), qPrintable(example.name));
    }
    QVERIFY(text.contains(QLatin1String("American Scoring System")));
}

void TestHelpAbout::optionsPageHasEveryHeading()
{
    app::HelpWindow help(nullptr);
    // Box 7 is the Options page; each heading must be a whole line of its own, leading hyphen
    // included.
    const QStringList lines = shownPage(help, 7)->toPlainText().split(QLatin1Char('\n'));
    for (const char* heading :
         {"-Game Start", "-Just Watch", "-Bot Speed", "-Bot Skill", "-Cards and Table", "-Sounds",
          "-Chat/Action Text", "-Screen Location", "-Phrase Buttons", "-Tally List", "-Spy List",
          "-Phrase List"})
        QVERIFY2(lines.contains(QString::fromLatin1(heading)), heading);
}

// The page carries the root LICENSE file word for word, under the notice that it applies in
// version 3 or any later one.
void TestHelpAbout::licensePageHoldsTheWholeLicence()
{
    // The test data folder sits two levels below the source root.
    QFile file(QDir::cleanPath(qEnvironmentVariable("QUINTARA_TEST_DATA") +
                               QStringLiteral("/../../LICENSE")));
    // On failure the message shows the resolved path, which depends on QUINTARA_TEST_DATA.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // simplified() collapses every run of whitespace, so line breaks that differ between the file
    // and the page do not matter.
    const QString licence = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY(
        licence.startsWith(QLatin1String("GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007")));
    QVERIFY(licence.endsWith(QLatin1String("<https://www.gnu.org/licenses/why-not-lgpl.html>.")));

    app::HelpWindow help(nullptr);
    // Box 6 is the License page, simplified the same way as the file.
    const QString page = shownPage(help, 6)->toPlainText().simplified();
    QVERIFY(page.contains(licence));
    QVERIFY(page.contains(QLatin1String("either version 3 of the License, or (at your option) "
                                        "any later version")));
}

// The software centre reads the release from the metainfo; the History page must tell the same
// version and day.
void TestHelpAbout::historyNamesTheNewestRelease()
{
    // QUINTARA_METAINFO is a path supplied at build time.
    QFile metainfo(QStringLiteral(QUINTARA_METAINFO));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // match() takes the first release element in the file, so the release listed first counts as
    // the newest.
    const QRegularExpression release(
        QStringLiteral("<release version=\"([^\"]*)\" date=\"(\\d{4}-\\d{2}-\\d{2})\""));
    const QRegularExpressionMatch newest = release.match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(newest.hasMatch());
    const QDate date = QDate::fromString(newest.captured(2), Qt::ISODate);
    QVERIFY(date.isValid());
    // Fixed English month names: the heading is built without any locale, and date.month() - 1
    // picks the entry, so month 3 gives "March".
    const QString months[] = {"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};
    // arg(int) writes the day without a leading zero, so day 9 appears as "9".
    const QString heading = QStringLiteral("Version %1 - %2 %3, %4")
                                .arg(newest.captured(1), months[date.month() - 1])
                                .arg(date.day())
                                .arg(date.year());

    app::HelpWindow help(nullptr);
    const QStringList lines = shownPage(help, 5)->toPlainText().split(QLatin1Char('\n'));
    // value() returns an empty string past the end, so a page shorter than two lines fails the
    // comparison instead of crashing.
    QCOMPARE(lines.value(0), QStringLiteral("History"));
    QCOMPARE(lines.value(1), heading);
}

void TestHelpAbout::creditsYearIsTodays_data()
{
    // One row uses the real date and one a fixed date years ahead, so the year label must follow
    // the date passed in, not the system clock.
    QTest::addColumn<QDate>("today");
    QTest::newRow("now") << QDate::currentDate();
    QTest::newRow("years later") << QDate(2041, 3, 9);
}

void TestHelpAbout::creditsYearIsTodays()
{
    QFETCH(QDate, today);
    // Both windows take the date they treat as today through their constructors.
    app::HelpWindow help(nullptr, today);
    app::AboutWindow about(nullptr, today);
    QCOMPARE(textOf(help, "label_year"), QString::number(today.year()));
    QCOMPARE(textOf(about, "label_year"), QString::number(today.year()));
}

void TestHelpAbout::aboutWindow()
{
    app::AboutWindow about(nullptr);
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quintara"));
    // The about window keeps a fixed size.
    QCOMPARE(about.size(), QSize(304, 174));
    // The very version --version prints.
    QCOMPARE(QStringLiteral("quintara %1\n").arg(textOf(about, "version")),
             app::infoText(app::InfoRequest::Version));
    QVERIFY(!about.findChild<QLabel*>(QStringLiteral("label_build")));
    QCOMPARE(textOf(about, "label_url"), app::homepageText());
    // The homepage is shown without its scheme.
    QVERIFY(!app::homepageText().contains(QLatin1String("://")));
    // Button1 closes the about window.
    click(about, "Button1");
    QVERIFY(!about.isVisible());
}

// Help, Contents and F1 show the help window; its About button shows the about window.
void TestHelpAbout::fromTheMainWindow()
{
    client::ClientOptions options;
    options.port = 0;
    app::Program program(options, {"Ann"}); // stays unconnected: nothing else opens
    program.start();
    // F1 and menu triggers below need the main window active first.
    QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
    app::HelpWindow& help = program.help();

    // Help2 is the Help, Contents menu item; About1 below is Help, About.
    menuItem(program.mainWindow(), "Help2")->trigger();
    QVERIFY(help.isVisible());
    // Choosing Scoring before closing lets the F1 step below prove the window reopens on the last
    // page shown.
    QTest::mouseClick(pageButton(help, "Scoring"), Qt::LeftButton);
    click(help, "button_done");
    QVERIFY(!help.isVisible());

    // Closing the help window may leave focus elsewhere, so the main window is activated again
    // before F1 is pressed.
    program.mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
    QTest::keyClick(&program.mainWindow(), Qt::Key_F1);
    QVERIFY(help.isVisible());
    QCOMPARE(textOf(help, "label_caption"), QStringLiteral("Scoring"));

    click(help, "button_about");
    QVERIFY(program.about().isVisible());
    click(program.about(), "Button1");
    menuItem(program.mainWindow(), "About1")->trigger();
    QVERIFY(program.about().isVisible());
}

void TestHelpAbout::siteAddresses_data()
{
    // text is what the label shows and url is where the link goes.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    // The scheme and the trailing slash are dropped from the text, and the slash from the url as
    // well.
    QTest::newRow("https") << "https://quintara.example.org/"
                           << "quintara.example.org"
                           << "https://quintara.example.org";
    // A plain http address still gets an https link.
    QTest::newRow("http") << "http://quintara.example.org/play"
                          << "quintara.example.org/play"
                          << "https://quintara.example.org/play";
    QTest::newRow("bare") << "quintara.example.org"
                          << "quintara.example.org"
                          << "https://quintara.example.org";
    // A capitalised scheme is recognised too; the url's host is lowercased while the shown text
    // keeps its capitals.
    QTest::newRow("capital scheme") << "HTTP://Example.org"
                                    << "Example.org"
                                    << "https://example.org";
}

void TestHelpAbout::siteAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QFETCH(QString, url);
    QCOMPARE(app::siteText(address), text);
    QCOMPARE(app::siteUrl(address), QUrl(url));
}

// The about window's link and banner and the main window's logo.
void TestHelpAbout::everyLinkOpensTheSiteOverHttps()
{
    client::ClientOptions options;
    options.port = 0;
    app::Program program(options, {"Ann"});
    program.start();
    // Starting the program may already have sent something to the handler, so the record is
    // emptied first.
    browser_.opened.clear();
    click(program.about(), "label_url");
    click(program.about(), "image_logo");
    click(program.mainWindow(), "image_logo");
    // Each of the three clicks opens the homepage once: QList(3, url) is three copies of it.
    QCOMPARE(browser_.opened, QList<QUrl>(3, app::homepageUrl()));
    QCOMPARE(app::homepageUrl().scheme(), QStringLiteral("https"));
}

// An address the browser cannot take: the player hears so, with the address to copy. (An
// address without a host never reaches the desktop, so no test can start a real browser.)
void TestHelpAbout::aLinkThatCannotOpenOffersItsAddress()
{
    // The message box is made a child of parent so findChild can find it, and it goes away when
    // parent does.
    QWidget parent;
    // This address has a scheme but no host, so it never reaches the desktop and browser_ stays
    // untouched.
    const QUrl nowhere(QStringLiteral("https:no-host/page"));
    const qsizetype opened = browser_.opened.size();
    QVERIFY(!app::openAddress(nowhere, &parent));
    QCOMPARE(browser_.opened.size(), opened);
    auto* box = parent.findChild<QMessageBox*>(QStringLiteral("box_cannotopen"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Cannot open Webpage"));
    QVERIFY(box->informativeText().contains(nowhere.toString()));
    // Emptied first so the comparison below proves the button did the copying.
    QGuiApplication::clipboard()->clear();
    element<QPushButton>(*box, "button_copyaddress")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), nowhere.toString());
}

QTEST_MAIN(TestHelpAbout)
#include "test_helpabout.moc"
