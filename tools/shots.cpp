// Renders the game's windows offscreen into PNG files, so anyone can look at the game without a
// display:
//   quintara-shots [folder] [--scale N]
// writes start.png, round.png, gameover.png and bestround.png (default folder: shots).

#include "app/program.h"
#include "app/tchat.h"
#include "client/boardview.h"
#include "client/clientsession.h"
#include "client/gameclient.h"
#include "client/tbestround.h"
#include "tools/showcase.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = argv[++i];
        else
            folderName = argv[i];
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale)
        qputenv("QT_SCALE_FACTOR", scale);
    QApplication app(argc, argv);

    QDir folder;
    if (!folder.mkpath(QString::fromLocal8Bit(folderName)) ||
        !folder.cd(QString::fromLocal8Bit(folderName))) {
        std::fprintf(stderr, "cannot make folder %s\n", folderName);
        return 1;
    }

    using namespace quintara;
    app::Program program(client::ClientOptions{}, {});
    app::Tchat& window = program.chat();
    window.setStartOnShow(false);
    program.start();
    window.context().statusLine(QStringLiteral("Loading Solo Game..Please wait."));
    tools::Showcase game(window.game().session().dispatcher());
    bool ok = save(window, folder, QStringLiteral("start.png"));

    game.seatAndStart();
    game.playRound(1, 26);
    game.finishRound();
    game.playRound(2, 14);
    ok = save(window, folder, QStringLiteral("round.png")) && ok;

    game.finishRound();
    for (int round = 3; round <= 5; ++round) {
        game.playRound(round, 26);
        game.finishRound();
    }
    ok = save(program.bestround(), folder, QStringLiteral("bestround.png")) && ok;
    game.announceWinner("You");
    ok = save(window, folder, QStringLiteral("gameover.png")) && ok;
    return ok ? 0 : 1;
}
