/*
 * Recognises the command lines answered without a window and produces their output. infoRequest
 * and exportRequest classify the arguments by their exact count and words, infoText builds the
 * help or version text, and exportRecords runs the CSV export and turns its count into the exit
 * code. The help text takes its port from the protocol's default and the version line from
 * kVersion.
 */
#include "app/commandline.h"

#include "net/protocol.h"
#include "net/version.h"
#include "records/csvexport.h"
#include "records/recordfile.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace quintara::app {

InfoRequest infoRequest(const QStringList& arguments)
{
    // With none, two or three arguments the result is None, even when one of them is --help.
    if (arguments.size() != 1)
        return InfoRequest::None;
    const QString& word = arguments.first();
    if (word == QLatin1String("--help") || word == QLatin1String("-h"))
        return InfoRequest::Help;
    if (word == QLatin1String("--version") || word == QLatin1String("-v"))
        return InfoRequest::Version;
    return InfoRequest::None;
}

QString infoText(InfoRequest request)
{
    // Version is checked first; any request that is neither Version nor Help, None included, gives
    // an empty string.
    if (request == InfoRequest::Version)
        return QStringLiteral("quintara %1\n").arg(QLatin1String(kVersion));
    if (request != InfoRequest::Help)
        return {};
    // Every %1 in the text is the same placeholder, so the single arg() fills each of them with
    // net::kDefaultPort.
    return QStringLiteral(
               "Usage: quintara [NAME HOST true | NAME HOST WORD | --solo]\n"
               "\n"
               "Quintara, a card game for one to six players: everyone fills a 5 by 5 grid with\n"
               "the same 26 cards against a 120-second clock; rows and columns score as poker\n"
               "hands.\n"
               "\n"
               "  quintara                  play alone against the computer player Klot\n"
               "  quintara NAME HOST true   host a table as NAME; others join on TCP port %1\n"
               "  quintara NAME HOST WORD   join the table at HOST as NAME (any WORD but true;\n"
               "                            watch joins only to watch)\n"
               "  quintara --solo           play alone, without the lobby's advert\n"
               "\n"
               "HOST is a name or an address, with :PORT when the table is not on port %1:\n"
               "tables.example, 192.0.2.7:7773, ::1, [::1]:7773.\n"
               "\n"
               "Options, each only as the sole argument (or with its file):\n"
               "  -h, --help     show this text\n"
               "  -v, --version  show the version\n"
               "\n"
               "  quintara --export-records FILE.csv\n"
               "                 write every recorded round to FILE.csv and exit; a text\n"
               "                 starting with = + - or @ gets a leading ' so spreadsheets\n"
               "                 keep it as text\n"
               "\n"
               "Environment:\n"
               "  QUINTARA_PORT        TCP port of the table instead of %1\n"
               "  QUINTARA_GUARD       name of the single-instance guard, so a second window\n"
               "                       can run on the same machine\n"
               "  QUINTARA_TIME_SCALE  multiplies every game clock, from 0.001 to 100 (0.2 plays\n"
               "                       five times faster)\n"
               "  QUINTARA_SEED        fixed random seed of the table this window hosts\n"
               "  QUINTARA_DATA        folder for the settings, the tally and the record of\n"
               "                       rounds\n"
               "  QUINTARA_LOBBY       set by quintara-lobby for a game it starts: a solo\n"
               "                       game then does not offer the lobby window\n"
               "\n"
               "See quintara(6) for more.\n")
        .arg(net::kDefaultPort);
}

std::optional<QString> exportRequest(const QStringList& arguments)
{
    // The option must come first and the file second, with exactly two arguments; the file name is
    // returned as given and is not checked or resolved here.
    if (arguments.size() != 2 || arguments.first() != QLatin1String("--export-records"))
        return std::nullopt;
    return arguments.last();
}

int exportRecords(const QString& file)
{
    QString problem;
    // A negative count means failure, with the reason left in problem; zero rounds still counts as
    // success.
    const int rounds = records::exportRecords(records::recordFilePath(), file, &problem);
    if (rounds < 0) {
        // The reason goes to standard error in the local 8-bit encoding, and the exit code is 1.
        std::fprintf(stderr, "quintara: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    const QString where = QDir::toNativeSeparators(file);
    // Only exactly one round takes the singular text; 0, 2 or more take the plural one, so 3 gives
    // "3 rounds written to" followed by the native path.
    const QString told =
        rounds == 1
            ? QCoreApplication::translate("RecordExport", "1 round written to %1.").arg(where)
            : QCoreApplication::translate("RecordExport", "%1 rounds written to %2.")
                  .arg(rounds)
                  .arg(where);
    std::printf("%s\n", told.toLocal8Bit().constData());
    return 0;
}

} // namespace quintara::app
