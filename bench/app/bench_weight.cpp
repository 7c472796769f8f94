// The game's window against the smallest Qt main window, both measured in the same run and
// turn about, so the machine's mood weighs on both alike:
//   - start: process start to the first frame shown and the event loop idle after it; both
//     programs print "shown" at that moment (the game when QUINTARA_SAY_SHOWN is set);
//   - memory: resident and proportional set (VmRSS, Pss) two seconds after it is shown, idle.
// The game starts as a player starts it for a solo game (--solo), on a loopback port of its own.
//   bench_weight [runs] [game]   (default 8 of each, after one warm-up run of each; `game`: another
//                                build of the game to weigh, to compare two builds in one sitting)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <vector>

namespace {

struct Sample
{
    double startMs = 0;
    double rssKb = 0;
    double pssKb = 0;
};

double field(const QByteArray& text, const QByteArray& name)
{
    for (const QByteArray& line : text.split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

void measureMemory(qint64 pid, Sample& sample)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly))
        sample.rssKb = field(status.readAll(), "VmRSS");
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (rollup.open(QIODevice::ReadOnly))
        sample.pssKb = field(rollup.readAll(), "Pss");
}

QProcessEnvironment environmentFor(const QString& data, int run)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUINTARA_GUARD"), QStringLiteral("quintara-weight-%1").arg(run));
    env.insert(QStringLiteral("QUINTARA_DATA"), data);
    return env;
}

// Starts `program` and waits for its "shown"; then measures its memory and ends it.
bool runUntilShown(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& env, Sample& sample)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    for (;;) {
        if (process.canReadLine() && process.readLine().trimmed() == "shown")
            break;
        if (!process.canReadLine() && !process.waitForReadyRead(30000))
            return false;
    }
    sample.startMs = clock.nsecsElapsed() / 1e6;
    QThread::msleep(2000);
    measureMemory(process.processId(), sample);
    process.kill();
    process.waitForFinished();
    return true;
}

bool runGame(const QString& program, const QString& data, int run, Sample& sample)
{
    QProcessEnvironment env = environmentFor(data, run);
    env.insert(QStringLiteral("QUINTARA_SAY_SHOWN"), QStringLiteral("1"));
    // A port of its own, so a game left running elsewhere does not stand in the way.
    env.insert(QStringLiteral("QUINTARA_PORT"), QString::number(27700 + run));
    return runUntilShown(program, {QStringLiteral("--solo")}, env, sample);
}

bool runYardstick(const QString& data, int run, Sample& sample)
{
    return runUntilShown(QStringLiteral(SMALLEST_EXE), {}, environmentFor(data, run), sample);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 8;
    const QString program =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QUINTARA_EXE);
    QTemporaryDir data;
    std::vector<Sample> game, yardstick;
    for (int run = 0; run <= runs; ++run) {
        Sample g, y;
        if (!runYardstick(data.path(), run, y) || !runGame(program, data.path(), run, g)) {
            out << "a window did not appear\n";
            return 1;
        }
        if (run == 0) // the first of each warms the file cache
            continue;
        game.push_back(g);
        yardstick.push_back(y);
    }
    const auto column = [](const std::vector<Sample>& samples, double Sample::*member) {
        std::vector<double> values;
        for (const Sample& s : samples)
            values.push_back(s.*member);
        return median(values);
    };
    const double gameStart = column(game, &Sample::startMs);
    const double baseStart = column(yardstick, &Sample::startMs);
    const double gameRss = column(game, &Sample::rssKb) / 1024;
    const double baseRss = column(yardstick, &Sample::rssKb) / 1024;
    const double gamePss = column(game, &Sample::pssKb) / 1024;
    const double basePss = column(yardstick, &Sample::pssKb) / 1024;
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    out << "medians of " << runs << " runs each, turn about (" << qgetenv("QT_QPA_PLATFORM")
        << (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? "" : "offscreen") << ")\n";
    out << "                      game   smallest   difference\n";
    out << "start, ms          " << qSetFieldWidth(7) << gameStart << qSetFieldWidth(0) << "    "
        << qSetFieldWidth(7) << baseStart << qSetFieldWidth(0) << "   x"
        << QString::number(gameStart / baseStart, 'f', 3) << "\n";
    out << "resident, MB       " << qSetFieldWidth(7) << gameRss << qSetFieldWidth(0) << "    "
        << qSetFieldWidth(7) << baseRss << qSetFieldWidth(0) << "   +" << gameRss - baseRss << "\n";
    out << "proportional, MB   " << qSetFieldWidth(7) << gamePss << qSetFieldWidth(0) << "    "
        << qSetFieldWidth(7) << basePss << qSetFieldWidth(0) << "   +" << gamePss - basePss << "\n";
    return 0;
}
