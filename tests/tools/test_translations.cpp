// The windows as a player of each language sees them. Under a pseudo-translation, which marks
// every text that went through the translations, no text a player reads comes out unmarked: that
// finds a text that escapes tr(). In every shipped language, no label or button of the main
// window, the game options and the help is narrower than its text, at the smallest and at the
// first size of the main window.

#include "app/aboutwindow.h"
#include "app/downloadwindow.h"
#include "app/helppages.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/tallywindow.h"
#include "host/gameserver.h"
#include "host/hostoptions.h"
#include "lobby/lobby.h"
#include "lobby/lobbywindow.h"
#include "talk/spylistwindow.h"
#include "tools/showcase.h"
#include "translations/languages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <memory>

using namespace quintara;

namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

// Wraps every text in marks, so a text that never went through a translator shows bare.
class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (source == nullptr || *source == '\0')
            return {};
        return kOpen + QString::fromUtf8(source) + kClose;
    }
    bool isEmpty() const override { return false; }
};

// Texts no translation touches: names of people and of the game, numbers, web addresses, the
// phrase buttons' captions (P1 to P9) and the seat a table keeps open, all as peers see them.
bool needsNoTranslation(const QString& text)
{
    static const QRegularExpression bare(
        QStringLiteral("^([\\d\\s\\p{P}\\p{S}]*|Quintara|Klot|You|Ann|P\\d|<Waiting>|[\\d.]+ "
                       "\\([^)]*\\)|[\\w.-]+\\.[a-z]{2,}/?)$"));
    return bare.match(text.trimmed()).hasMatch();
}

// The phrase buttons show the phrases as they are sent to the table.
bool isPhraseButton(const QWidget* w)
{
    static const QRegularExpression phrase(QStringLiteral("^b_phrase[1-9]$"));
    return phrase.match(w->objectName()).hasMatch();
}

void removeTranslators()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Every text of the widget that a player reads or hears, with what it is.
QList<QPair<QString, QString>> textsOf(QWidget* w)
{
    QList<QPair<QString, QString>> texts;
    const QString name =
        QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    const auto add = [&texts, &name](const char* what, const QString& text) {
        if (!text.isEmpty())
            texts.append({name + QLatin1Char(' ') + QLatin1String(what), text});
    };
    if (w->isWindow())
        add("title", w->windowTitle());
    if (!isPhraseButton(w)) {
        add("tooltip", w->toolTip());
        add("accessible name", w->accessibleName());
    }
    add("accessible description", w->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(w))
        add("text", plain(label->text()));
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        add("text", button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w))
        add("title", box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        add("placeholder", edit->placeholderText());
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        add("title", menu->title());
        // Each language is offered in its own name, whatever the window speaks.
        const bool languages = menu->objectName() == QLatin1String("Language1");
        for (QAction* action : menu->actions()) {
            if (!languages || action->data().toString().isEmpty())
                add("item", action->text());
        }
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
        for (int c = 0; c < view->model()->columnCount(); ++c)
            add("heading", view->model()->headerData(c, Qt::Horizontal).toString());
    }
    return texts;
}

QStringList bareTexts()
{
    QStringList bare;
    for (QWidget* w : QApplication::allWidgets()) {
        for (const auto& [what, text] : textsOf(w)) {
            if (!text.contains(kOpen) && !needsNoTranslation(text))
                bare.append(what + QStringLiteral(": ") + text);
        }
    }
    bare.removeDuplicates();
    return bare;
}

std::unique_ptr<host::GameServer> startTable()
{
    host::HostOptions options;
    options.port = 0;
    auto server = std::make_unique<host::GameServer>(options);
    return server->listen() ? std::move(server) : nullptr;
}

// The widest line of a label's text in its font.
int textWidth(const QLabel* label)
{
    int widest = 0;
    for (const QString& line : plain(label->text()).split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Labels and buttons shown under `root` whose text does not fit.
QStringList clipped(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || w->width() <= 1)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            if (label->wordWrap()) {
                // Wrapped text needs its lines' height.
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    found.append(QStringLiteral("%1 \"%2\": %3 high > %4")
                                     .arg(label->objectName(), label->text().left(40))
                                     .arg(needed)
                                     .arg(label->height()));
                continue;
            }
            const int room = label->contentsRect().width() - 2 * std::max(label->margin(), 0);
            if (textWidth(label) > room)
                found.append(QStringLiteral("%1 \"%2\": %3 > %4")
                                 .arg(label->objectName(), label->text())
                                 .arg(textWidth(label))
                                 .arg(room));
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // The text against the room inside the button's frame.
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            const int needed = button->fontMetrics().horizontalAdvance(text) + 8;
            if (!text.isEmpty() && needed > button->width())
                found.append(QStringLiteral("%1 \"%2\": %3 > %4")
                                 .arg(button->objectName(), text)
                                 .arg(needed)
                                 .arg(button->width()));
        }
    }
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextGoesThroughTranslation();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
};

void TestTranslations::cleanup()
{
    removeTranslators();
}

void TestTranslations::everyTextGoesThroughTranslation()
{
    auto* pseudo = new PseudoTranslator(qApp);
    QCoreApplication::installTranslator(pseudo);

    client::ClientOptions options;
    options.port = 0;
    app::Program program(options, {QStringLiteral("Ann")}); // one argument: stays unconnected
    program.start();
    app::MainWindow& window = program.mainWindow();
    window.show();
    // A whole game played from a script: the board, the seats, the results, the best round and
    // the summary all get their texts.
    window.game().session().detach();
    tools::Showcase game(window.game().session().dispatcher());
    game.seatAndStart();
    for (int round = 1; round <= 5; ++round) {
        game.playRound(round, 26);
        game.finishRound();
    }
    game.announceWinner(QStringLiteral("You"));
    program.optionsDialog().show();
    program.about().show();
    program.download().show();
    program.tallyWindow().show();
    program.spyListWindow().show();
    app::HelpWindow& help = program.help();
    help.show();
    QStringList bare;
    for (const app::HelpPage& page : app::helpPages()) {
        help.showPage(page.tag, page.button);
        auto* browser = help.findChild<QTextBrowser*>();
        QVERIFY(browser);
        // The License page ends with the licence itself, which is not translated.
        QString text = browser->toPlainText();
        if (page.tag == 6)
            text = text.section(QStringLiteral("GNU GENERAL PUBLIC LICENSE"), 0, 0);
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.contains(kOpen) && !needsNoTranslation(line) &&
                !line.contains(QLatin1String("vorbellobby.ini")) &&
                !line.contains(QLatin1String("Quintaratally.tld")))
                bare.append(QStringLiteral("help page %1: %2").arg(page.tag).arg(line));
        }
    }

    auto table = startTable();
    QVERIFY(table);
    lobby::LobbyOptions lobbyOptions;
    lobbyOptions.targets = {{QHostAddress(QHostAddress::LocalHost), table->serverPort()}};
    lobbyOptions.intervalMs = 100;
    lobby::Lobby lobby(lobbyOptions, nullptr);
    lobby::LobbyWindow lobbyWindow(lobby);
    lobbyWindow.show();
    auto* tables = lobbyWindow.findChild<QTableView*>(QStringLiteral("list_tables"));
    QTRY_COMPARE_WITH_TIMEOUT(tables->model()->rowCount(), 1, 20000);
    for (int c = 0; c < tables->model()->columnCount(); ++c) {
        const QString cell = tables->model()->index(0, c).data().toString();
        if (!cell.contains(kOpen) && !needsNoTranslation(cell) &&
            !cell.contains(QLatin1String("127.0.0.1")))
            bare.append(QStringLiteral("lobby table cell: ") + cell);
    }

    bare += bareTexts();
    for (const QString& text : bare)
        qWarning("untranslated: %s", qPrintable(text));
    QCOMPARE(bare.size(), 0);
}

void TestTranslations::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const translations::Language& language : translations::shippedLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestTranslations::textsFitInEveryLanguage()
{
    QFETCH(QString, code);
    translations::installTranslations(qApp, code);
    client::ClientOptions options;
    options.port = 0;
    app::Program program(options, {QStringLiteral("Ann")});
    program.start();
    app::MainWindow& window = program.mainWindow();
    window.show();
    window.game().session().detach();
    tools::Showcase game(window.game().session().dispatcher());
    game.seatAndStart();
    game.playRound(1, 10);
    program.optionsDialog().show();
    program.help().show();
    program.download().show();

    QStringList found;
    for (const QSize size : {window.minimumSize(), app::MainWindow::kFirstBounds.size()}) {
        window.resize(size);
        QApplication::processEvents();
        for (QWidget* root :
             {static_cast<QWidget*>(&window), static_cast<QWidget*>(&program.optionsDialog()),
              static_cast<QWidget*>(&program.help()), static_cast<QWidget*>(&program.download())})
            for (const QString& fault : clipped(root))
                found.append(
                    QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(fault));
    }
    found.removeDuplicates();
    for (const QString& fault : found)
        qWarning("too narrow: %s", qPrintable(fault));
    QCOMPARE(found.size(), 0);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
