// Adds 10,000 chat lines from nine seats, with smilies and links, to a shown chat view and prints
// the median and 99th percentile time per line, once with every seat keeping its colour and once
// with every line changing its seat's colour, and the resident memory the lines cost.
//
// Each line is timed twice: adding it alone, and adding it followed by drawing the view at once
// (the worst case, a window that gets to paint between every two lines). Times are the thread's
// CPU time, so other work on a shared machine does not count.
//
//   QT_QPA_PLATFORM=offscreen build/bench/talk/bench_chat [lines] [steady|recolour]

#include "talk/chatview.h"

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using quintara::talk::ChatView;

namespace {

int kLines = 10000; // or the first argument

qint64 threadNanos()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Spread
{
    double median, p99, max;
};

Spread spread(std::vector<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    const auto at = [&](double q) {
        return nanos[static_cast<size_t>(q * double(nanos.size() - 1))] / 1e6;
    };
    return {at(0.5), at(0.99), nanos.back() / 1e6};
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

quintara::talk::SpokenLine lineFor(int i, const QColor& colour)
{
    using quintara::net::TalkKind;
    const int seat = i % 9 + 1;
    const QString speaker = QStringLiteral("Player%1").arg(seat);
    switch (i % 4) {
    case 0:
        return {seat, TalkKind::Chat, speaker,
                QStringLiteral("hello there :)#%1 how is it going").arg(10 + i % 18), colour};
    case 1:
        return {seat, TalkKind::Chat, speaker,
                QStringLiteral("see www.example%1.com for the rules").arg(i), colour};
    case 2:
        return {seat, TalkKind::Action, speaker,
                QStringLiteral("says: Good Game Everyone! :)#11 :)#19"), colour};
    default:
        return {seat, TalkKind::Chat, speaker,
                QStringLiteral("a longer line that wraps across the narrow chat view of the main "
                               "window http://www.example.org/page%1 done")
                    .arg(i),
                colour};
    }
}

void run(const char* title, bool changeColours)
{
    ChatView view;
    view.resize(302, 265);
    view.show();
    QCoreApplication::processEvents();
    const long before = residentKiB();

    std::vector<qint64> adding;
    std::vector<qint64> addingAndPainting;
    adding.reserve(kLines);
    addingAndPainting.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const int seat = i % 9 + 1;
        // A seat's colour either stays put or flips on each of its lines.
        const QColor colour =
            changeColours && (i / 9) % 2 ? QColor(0, 0, 128 + seat * 10) : QColor(seat * 20, 0, 0);
        const quintara::talk::SpokenLine line = lineFor(i, colour);
        const qint64 start = threadNanos();
        view.addSpokenLine(line);
        const qint64 added = threadNanos();
        view.viewport()->repaint();
        const qint64 painted = threadNanos();
        adding.push_back(added - start);
        addingAndPainting.push_back(painted - start);
        if (i % 25 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const long after = residentKiB();
    const Spread add = spread(adding);
    const Spread both = spread(addingAndPainting);
    std::printf("%s, %d lines (%d kept):\n"
                "  adding:            median %.3f ms, p99 %.3f ms, max %.3f ms per line\n"
                "  adding and drawing: median %.3f ms, p99 %.3f ms, max %.3f ms per line\n"
                "  resident memory +%.1f MB\n",
                title, kLines, view.lineCount(), add.median, add.p99, add.max, both.median,
                both.p99, both.max, (after - before) / 1024.0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        kLines = qMax(1, QByteArray(argv[1]).toInt());
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (only.isEmpty() || only == "steady")
        run("steady colours", false);
    if (only.isEmpty() || only == "recolour")
        run("every line recolours its seat", true);
    return 0;
}
