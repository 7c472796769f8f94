// Renders the game's windows offscreen into PNG files, so anyone can look at the game without a
// display:
//   quintara-shots [folder] [--scale N] [--size WIDTHxHEIGHT] [--lang CODE]
// writes start.png, lobby.png, help.png, help-scoring.png, help-play.png, about.png,
// gamestart.png, round.png, round-fourcolor.png, round-dark.png, round-highcontrast.png,
// bestround.png, gameover.png, summary.png, courts.png and backs.png (default folder: shots).
// --scale is the screen's pixel ratio; --size the main window's client area in logical pixels,
// so the table is shown enlarged; --lang the language the windows speak ("de", "pt_BR"; English
// unless given).

#include "app/aboutwindow.h"
#include "app/downloadwindow.h"
#include "app/helppages.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/tablelookcontrol.h"
#include "assets/cardpainter.h"
#include "assets/felt.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/gamesummarywindow.h"
#include "tools/showcase.h"
#include "translations/languages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool saveImage(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

bool save(QWidget& widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    return saveImage(widget.grab().toImage(), folder, name);
}

// Cards side by side on the felt, in rows, as a sheet to look at.
QImage cardSheet(const QList<QList<int>>& rows, quintara::assets::CardSize size,
                 const QList<quintara::assets::TableLook>& looks, qreal ratio)
{
    using namespace quintara::assets;
    const QSize card = cardLogicalSize(size);
    const int gap = 6;
    int columns = 0;
    for (const QList<int>& row : rows)
        columns = std::max(columns, int(row.size()));
    const QSize sheet(gap + columns * (card.width() + gap),
                      gap + int(rows.size()) * (card.height() + gap));
    QImage image(sheet * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintFelt(painter, QRect(QPoint(0, 0), sheet), ratio);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            painter.drawImage(
                QPoint(gap + c * (card.width() + gap), gap + r * (card.height() + gap)),
                paintCard(rows[r][c], size, ratio, looks.value(r)));
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* folderName = "shots";
    const char* scale = nullptr;
    QSize clientSize;
    QString language = QStringLiteral("en");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
            language = QString::fromLocal8Bit(argv[++i]);
            if (quintara::translations::pickLanguage(language, QLocale::c()) != language) {
                std::fprintf(stderr, "--lang wants one of the game's languages, for example de\n");
                return 2;
            }
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            const QStringList parts = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char('x'));
            clientSize = parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
            if (clientSize.width() < 1 || clientSize.height() < 1 || clientSize.width() > 8000 ||
                clientSize.height() > 8000) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT, for example 1554x1078\n");
                return 2;
            }
        } else {
            folderName = argv[i];
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale)
        qputenv("QT_SCALE_FACTOR", scale);
    // The pictures show the built-in settings, never a player's own, and leave no files behind.
    QTemporaryDir data;
    qputenv("QUINTARA_DATA", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    quintara::translations::installTranslations(&app, language);
    QLocale::setDefault(QLocale(language));

    QDir folder;
    if (!folder.mkpath(QString::fromLocal8Bit(folderName)) ||
        !folder.cd(QString::fromLocal8Bit(folderName))) {
        std::fprintf(stderr, "cannot make folder %s\n", folderName);
        return 1;
    }

    using namespace quintara;
    client::ClientOptions options;
    options.port = 0;          // a free port, so a game already running is no bother
    options.timeScale = 0.001; // the clock ticks at once
    options.hostSeed = 7;
    app::Program program(options, {});
    app::MainWindow& window = program.mainWindow();
    // A real solo start: the host in this process, the player seated as "You".
    program.start();
    auto* you = window.findChild<QLabel*>(QStringLiteral("label_playername1"));
    QElapsedTimer waited;
    waited.start();
    while (you->text() != QLatin1String("You") && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Once seated: the settings loaded then put the window at its remembered bounds, brought
    // onto the offscreen screen, which --scale makes smaller than the window; the pictures show
    // the window at its first size all the same.
    const auto placeWindow = [&window, clientSize] {
        window.setBounds(app::MainWindow::kFirstBounds);
        QApplication::processEvents();
        if (clientSize.isValid()) {
            QWidget* client = window.centralWidget();
            window.resize(clientSize + (window.size() - client->size()));
            QApplication::processEvents();
        }
    };
    placeWindow();
    bool ok = save(window, folder, QStringLiteral("start.png"));
    ok = save(program.download(), folder, QStringLiteral("lobby.png")) && ok;
    program.download().hide();
    program.help().show();
    ok = save(program.help(), folder, QStringLiteral("help.png")) && ok;
    // Each page under its own caption, in the language the windows speak.
    const auto showHelpPage = [&program](int tag) {
        for (const app::HelpPage& page : app::helpPages()) {
            if (page.tag == tag)
                program.help().showPage(tag, page.button);
        }
    };
    showHelpPage(4);
    ok = save(program.help(), folder, QStringLiteral("help-scoring.png")) && ok;
    showHelpPage(3);
    ok = save(program.help(), folder, QStringLiteral("help-play.png")) && ok;
    showHelpPage(1);
    program.help().hide();
    program.about().show();
    ok = save(program.about(), folder, QStringLiteral("about.png")) && ok;
    program.about().hide();
    program.optionsDialog().show();
    ok = save(program.optionsDialog(), folder, QStringLiteral("gamestart.png")) && ok;
    program.optionsDialog().hide();

    // From here on the game is played from a script, the same every time.
    window.game().session().detach();
    // The script answers at once, but only a table's own messages tell the window it is there: at
    // the start's quick pace the window would think the table silent a moment into each round.
    // Nothing below waits on a clock but the one tick to 1:05, a second at the table's own pace.
    window.context().options.timeScale = 1.0;
    tools::Showcase game(window.game().session().dispatcher());
    game.seatAndStart();
    placeWindow(); // taking the seat again applied the settings again
    game.playRound(1, 26);
    game.finishRound();
    game.playRound(2, 14);
    // Let the round clock run down to 1:05, a minute into the round.
    window.context().state.timeLeft = 66;
    window.game().board().restartClock();
    while (window.context().state.timeLeft > 65)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.game().board().stopClock();
    ok = save(window, folder, QStringLiteral("round.png")) && ok;
    {
        assets::TableLook look;
        look.fourColourDeck = true;
        window.looks().setLook(look);
        ok = save(window, folder, QStringLiteral("round-fourcolor.png")) && ok;
        look = {};
        look.style = assets::TableStyle::Dark;
        look.felt = assets::Felt::Blue;
        look.back = assets::CardBack::Red;
        window.looks().setLook(look);
        ok = save(window, folder, QStringLiteral("round-dark.png")) && ok;
        look = {};
        look.style = assets::TableStyle::HighContrast;
        window.looks().setLook(look);
        ok = save(window, folder, QStringLiteral("round-highcontrast.png")) && ok;
        window.looks().setLook({});
    }

    game.finishRound();
    for (int round = 3; round <= 5; ++round) {
        game.playRound(round, 26);
        game.finishRound();
    }
    ok = save(program.bestRoundWindow(), folder, QStringLiteral("bestround.png")) && ok;
    game.announceWinner("You");
    ok = save(window, folder, QStringLiteral("gameover.png")) && ok;
    if (QWidget* summary = window.game().summaryWindow())
        ok = save(*summary, folder, QStringLiteral("summary.png")) && ok;

    // The twelve court cards in both decks, at both sizes, and the three backs.
    const qreal ratio = window.devicePixelRatioF();
    QList<QList<int>> courts;
    for (int suit = 0; suit < 4; ++suit)
        courts.append(
            {suit * 13 + 10, suit * 13 + 11, suit * 13 + 12, suit * 13 + 13, suit * 13 + 9});
    assets::TableLook four;
    four.fourColourDeck = true;
    QList<QList<int>> both = courts + courts;
    const QList<assets::TableLook> decks{{}, {}, {}, {}, four, four, four, four};
    QImage big = cardSheet(both, assets::CardSize::Big, decks, ratio);
    QImage small = cardSheet(both, assets::CardSize::Small, decks, ratio);
    QImage courtsSheet(QSize(big.width() + small.width(), big.height()),
                       QImage::Format_ARGB32_Premultiplied);
    courtsSheet.setDevicePixelRatio(ratio);
    {
        QPainter painter(&courtsSheet);
        painter.fillRect(QRectF(QPointF(0, 0), courtsSheet.deviceIndependentSize()),
                         QColor(0x0f, 0x45, 0x26));
        painter.drawImage(QPoint(0, 0), big);
        painter.drawImage(QPointF(big.deviceIndependentSize().width(), 0), small);
    }
    ok = saveImage(courtsSheet, folder, QStringLiteral("courts.png")) && ok;
    QList<assets::TableLook> backs;
    for (const auto back :
         {assets::CardBack::Blue, assets::CardBack::Red, assets::CardBack::Green}) {
        assets::TableLook look;
        look.back = back;
        backs.append(look);
    }
    ok = saveImage(cardSheet({{0, 0}, {0, 0}, {0, 0}}, assets::CardSize::Big, backs, ratio), folder,
                   QStringLiteral("backs.png")) &&
         ok;
    return ok ? 0 : 1;
}
