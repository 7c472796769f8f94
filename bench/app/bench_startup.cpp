// Time from starting the program to its shown main window. A hosting start opens the lobby's
// presence connection to 127.0.0.1:9001 right when the main window is shown, so listening there
// tells the moment from outside, without any hook in the program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <algorithm>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTcpServer lobby;
    if (!lobby.listen(QHostAddress::LocalHost, 9001)) {
        out << "port 9001 is taken; cannot watch the window appear\n";
        return 1;
    }
    std::vector<double> runs;
    for (int run = 0; run < 6; ++run) {
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUINTARA_GUARD"), QStringLiteral("quintara-bench-%1").arg(run));
        env.insert(QStringLiteral("QUINTARA_PORT"), QStringLiteral("0"));
        game.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        game.start(QStringLiteral(QUINTARA_EXE),
                   {QStringLiteral("Bench"), QStringLiteral("127.0.0.1"), QStringLiteral("true")});
        if (!lobby.waitForNewConnection(20000)) {
            out << "the window did not appear\n";
            return 1;
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        delete lobby.nextPendingConnection();
        game.kill();
        game.waitForFinished();
        if (run > 0) // the first run warms the file cache
            runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    out << "start to shown main window: median " << runs[runs.size() / 2] << " ms, min "
        << runs.front() << " ms, max " << runs.back() << " ms (" << runs.size() << " runs)\n";
    return 0;
}
