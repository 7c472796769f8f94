// Writes rounds into a record file until it is killed, telling after each one that it is in.

#include "records/recordfile.h"
#include "roundsamples.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    quintara::records::RecordFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open())
        return 1;
    for (int round = 1;; ++round) {
        auto r = quintara::test::sampleRound(round % 50 + 1, QStringLiteral("Writer"), round);
        if (!file.addRound(r))
            return 1;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
