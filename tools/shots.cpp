// Renders the game's windows offscreen into PNG files, so anyone can look at the game without a
// display:
//   quintara-shots [folder] [--scale N] [--size WIDTHxHEIGHT]
// writes start.png, lobby.png, help.png, about.png, gamestart.png, round.png, gameover.png and
// bestround.png (default folder: shots). --scale is the screen's pixel ratio; --size the main
// window's client area in logical pixels (at least 779x541, the default), so the table is shown
// enlarged.

#include "app/aboutwindow.h"
#include "app/downloadwindow.h"
#include "app/helpwindow.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "client/bestroundwindow.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "tools/showcase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

bool save(QWidget& widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    QTextStream(stdout) << path << "\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* folderName = "shots";
    const char* scale = nullptr;
    QSize clientSize;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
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
    window.setBounds(app::MainWindow::kFirstBounds);
    QApplication::processEvents();
    if (clientSize.isValid()) {
        QWidget* client = window.centralWidget();
        window.resize(clientSize + (window.size() - client->size()));
        QApplication::processEvents();
    }
    bool ok = save(window, folder, QStringLiteral("start.png"));
    ok = save(program.download(), folder, QStringLiteral("lobby.png")) && ok;
    program.download().hide();
    program.help().show();
    ok = save(program.help(), folder, QStringLiteral("help.png")) && ok;
    program.help().hide();
    program.about().show();
    ok = save(program.about(), folder, QStringLiteral("about.png")) && ok;
    program.about().hide();
    program.optionsDialog().show();
    ok = save(program.optionsDialog(), folder, QStringLiteral("gamestart.png")) && ok;
    program.optionsDialog().hide();

    // From here on the game is played from a script, the same every time.
    window.game().session().detach();
    tools::Showcase game(window.game().session().dispatcher());
    game.seatAndStart();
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

    game.finishRound();
    for (int round = 3; round <= 5; ++round) {
        game.playRound(round, 26);
        game.finishRound();
    }
    ok = save(program.bestRoundWindow(), folder, QStringLiteral("bestround.png")) && ok;
    game.announceWinner("You");
    ok = save(window, folder, QStringLiteral("gameover.png")) && ok;
    return ok ? 0 : 1;
}
