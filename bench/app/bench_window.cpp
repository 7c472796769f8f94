// CPU and memory of the game window:
//   idle:   a solo table seated and waiting, no game, 30 s;
//   round:  a round at real speed, the player placing a card every 1.5 s, 20 s;
//   memory: resident set after a whole solo game played by clicks at fast clocks.
// Usage: bench_window [idle|round|memory|wakeups]... (the first three by default)

#include "app/mainwindow.h"
#include "app/program.h"
#include "client/boardview.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "client/picturewidgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <sys/resource.h>

using namespace quintara;

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Runs the event loop for a while without polling (QTest::qWait wakes every 10 ms, which
// would be measured as the window's own work).
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Table
{
    explicit Table(double timeScale)
    {
        client::ClientOptions options;
        options.port = 0;
        options.timeScale = timeScale;
        options.presencePort = 1;
        program = std::make_unique<app::Program>(options, QStringList{});
        program->start();
        auto* you = program->mainWindow().findChild<QLabel*>(QStringLiteral("label_playername1"));
        seated = QTest::qWaitFor([you] { return you->text() == QLatin1String("You"); }, 10000);
    }

    void startGame()
    {
        program->mainWindow().game().onStartClicked();
        program->optionsDialog().onStartClicked();
        started = QTest::qWaitFor(
            [this] { return me().currentPlayer == me().ownSeat && waitingCard(); }, 10000);
    }

    const client::ClientState& me() { return program->mainWindow().context().state; }
    int waitingCard() { return program->mainWindow().game().board().state().waitingCard; }

    // One click on the first empty square (or any square once all are full), if it is our turn.
    bool place()
    {
        if (me().currentPlayer != me().ownSeat || !waitingCard())
            return false;
        const auto& grid = program->mainWindow().game().board().state().board;
        int cell = 11;
        for (int i = 0; i < 25; ++i)
            if (grid.at(i / 5 + 1, i % 5 + 1) == 0) {
                cell = (i / 5 + 1) * 10 + i % 5 + 1;
                break;
            }
        QTest::mouseClick(
            program->mainWindow().findChild<QWidget*>(QStringLiteral("image_card%1").arg(cell)),
            Qt::LeftButton);
        return true;
    }

    std::unique_ptr<app::Program> program;
    bool seated = false;
    bool started = false;
};

void idle(QTextStream& out)
{
    Table table(1.0);
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    runFor(30000);
    const double used = cpuSeconds() - before;
    out << (table.seated ? "" : "(not seated!) ") << "idle, seated, no game, "
        << clock.elapsed() / 1000.0 << " s: " << 100.0 * used / (clock.elapsed() / 1000.0)
        << " % of a core\n";
}

// Which objects wake the idle program up, and how often: timer events per receiver over 10 s.
class WakeCounter : public QObject
{
public:
    QMap<QString, int> counts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer || event->type() == QEvent::UpdateRequest ||
            event->type() == QEvent::Paint)
            ++counts[QStringLiteral("%1 %2 (%3)")
                         .arg(QString::number(int(event->type())),
                              QString::fromLatin1(watched->metaObject()->className()),
                              watched->objectName())];
        return false;
    }
};

void wakeups(QTextStream& out)
{
    Table table(1.0);
    WakeCounter counter;
    qApp->installEventFilter(&counter);
    runFor(10000);
    qApp->removeEventFilter(&counter);
    out << "events while idle for 10 s (type, receiver):\n";
    for (auto it = counter.counts.cbegin(); it != counter.counts.cend(); ++it)
        out << "  " << it.value() << "  " << it.key() << "\n";
}

void round(QTextStream& out)
{
    Table table(1.0);
    table.startGame();
    const double before = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        table.place();
        runFor(1500);
    }
    const double used = cpuSeconds() - before;
    out << (table.started ? "" : "(no round!) ")
        << "during a round (clock, Klot at Normal, a card every 1.5 s), "
        << clock.elapsed() / 1000.0 << " s: " << 100.0 * used / (clock.elapsed() / 1000.0)
        << " % of a core\n";
}

void memory(QTextStream& out)
{
    Table table(0.05);
    table.startGame();
    auto* winner = table.program->mainWindow().findChild<QWidget*>(QStringLiteral("panel_winner"));
    QElapsedTimer clock;
    clock.start();
    while (!winner->isVisible() && clock.elapsed() < 120000) {
        table.place();
        QTest::qWait(1);
    }
    QTest::qWait(200);
    out << "resident memory after a whole solo game: " << residentKb() / 1024.0 << " MB ("
        << (winner->isVisible() ? "game over" : "game did not finish") << ")\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every run starts from the built-in settings and an empty tally, and leaves no files behind.
    QTemporaryDir data;
    qputenv("QUINTARA_DATA", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList what = app.arguments().mid(1);
    if (what.isEmpty())
        what = {QStringLiteral("memory"), QStringLiteral("idle"), QStringLiteral("round")};
    for (const QString& w : what) {
        if (w == QLatin1String("idle"))
            idle(out);
        else if (w == QLatin1String("round"))
            round(out);
        else if (w == QLatin1String("memory"))
            memory(out);
        else if (w == QLatin1String("wakeups"))
            wakeups(out);
        out.flush();
    }
    return 0;
}
