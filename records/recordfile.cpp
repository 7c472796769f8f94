#include "records/recordfile.h"

#include "rules/cards.h"
#include "store/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <span>

namespace quintara::records {

namespace {

// SQLite's own codes for a file that is not a database or is damaged inside.
const QString kNotADatabase = QStringLiteral("26");
const QString kCorrupt = QStringLiteral("11");

// A placement packs into six bytes: the card, the cell, then the milliseconds as four bytes, most
// significant first.
constexpr qsizetype kPlacementBytes = 6;
// Neither a deal nor a list of placements may outgrow one deck: a deal blob is at most 52 bytes, a
// placements blob at most 52 * 6 = 312.
constexpr qsizetype kMaxDeal = 52;

// The first schema, as the first recording game wrote it; migrate() brings it up to date, so a
// new file and an old one take the same road.
const char* const kSchemaOne[] = {
    "CREATE TABLE rounds ("
    " id INTEGER PRIMARY KEY,"
    " played_at INTEGER NOT NULL,"    // milliseconds since 1970, UTC
    " game_started INTEGER NOT NULL," // the same for the rounds of one game
    " form TEXT NOT NULL,"
    " round_number INTEGER NOT NULL,"
    " rounds_per_game INTEGER NOT NULL,"
    " time_limit INTEGER NOT NULL,"
    " player TEXT NOT NULL,"
    " own_seat INTEGER NOT NULL,"
    " klot_skill TEXT NOT NULL,"
    " klot_speed INTEGER NOT NULL,"
    " deal BLOB NOT NULL,"       // a byte per card shown
    " placements BLOB NOT NULL," // card, cell and four bytes of milliseconds per placement
    " final_grid BLOB NOT NULL," // 25 bytes, row by row, 0 for an empty square
    " hands BLOB NOT NULL,"      // the hand category of lines 1..10
    " finished INTEGER NOT NULL,"
    " score INTEGER NOT NULL)",
    "CREATE TABLE seats ("
    " round_id INTEGER NOT NULL REFERENCES rounds(id) ON DELETE CASCADE,"
    " seat INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " points INTEGER NOT NULL,"
    " total INTEGER NOT NULL,"
    " own INTEGER NOT NULL,"
    " PRIMARY KEY (round_id, seat)) WITHOUT ROWID",
};

// Version 2: the day's deal and the hint, and what the statistics look rounds up by.
const char* const kSchemaTwo[] = {
    "ALTER TABLE rounds ADD COLUMN daily_date TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE rounds ADD COLUMN hint_used INTEGER NOT NULL DEFAULT 0",
    "CREATE INDEX rounds_by_time ON rounds (played_at)",
    "CREATE INDEX seats_by_name ON seats (name)",
};

// The local time of the move is appended, then -2, -3 and so on while that name is taken.
// isSymLink catches a link whose target is missing, which exists() reports as absent because it
// follows the link.
QString asideName(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

// Only these two codes count as damage worth moving aside; any other failure of the probe leaves
// the file where it is and open() gives up.
bool isDamage(const QSqlError& error)
{
    return error.nativeErrorCode() == kNotADatabase || error.nativeErrorCode() == kCorrupt;
}

// Each card is one byte; a value isCard rejects is written as 0.
QByteArray cardBytes(const QList<int>& cards)
{
    QByteArray bytes;
    bytes.reserve(cards.size());
    for (int card : cards)
        bytes.append(static_cast<char>(isCard(card) ? card : 0));
    return bytes;
}

QByteArray placementBytes(const QList<Placement>& placements)
{
    QByteArray bytes;
    bytes.reserve(placements.size() * kPlacementBytes);
    for (const Placement& p : placements) {
        // Times are clamped into the range of quint32 so they fit four bytes; a negative atMs is
        // stored as 0.
        const auto ms = static_cast<quint32>(
            std::clamp<qint64>(p.atMs, 0, std::numeric_limits<quint32>::max()));
        bytes.append(static_cast<char>(p.card));
        bytes.append(static_cast<char>(p.cell));
        // Big-endian: 1250 ms is stored as the bytes 00 00 04 E2, and readPlacements shifts them
        // back in the same order.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((ms >> shift) & 0xFFu));
    }
    return bytes;
}

QByteArray gridBytes(const Grid& grid)
{
    QByteArray bytes;
    // Row by row, so square (r, c) lands at index (r - 1) * kGridSize + (c - 1); readGrid inverts
    // this.
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c)
            bytes.append(static_cast<char>(grid.at(r, c)));
    return bytes;
}

int byteAt(const QByteArray& bytes, qsizetype i)
{
    // Read through unsigned char, so a byte such as 0xE2 reads as 226 rather than as a negative
    // number.
    return static_cast<unsigned char>(bytes[i]);
}

// Each reader checks every byte: the file is the player's, and anything may have changed it.
std::optional<QList<int>> readDeal(const QByteArray& bytes)
{
    // A deal longer than a deck cannot be one of ours, and the caller then skips the whole round.
    if (bytes.size() > kMaxDeal)
        return std::nullopt;
    QList<int> cards;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (!isCard(byteAt(bytes, i)))
            return std::nullopt;
        cards.append(byteAt(bytes, i));
    }
    return cards;
}

std::optional<QList<Placement>> readPlacements(const QByteArray& bytes)
{
    // The blob must split into whole placements and hold at most 52 of them.
    if (bytes.size() % kPlacementBytes != 0 || bytes.size() > kMaxDeal * kPlacementBytes)
        return std::nullopt;
    QList<Placement> placements;
    for (qsizetype i = 0; i < bytes.size(); i += kPlacementBytes) {
        Placement p;
        p.card = byteAt(bytes, i);
        p.cell = byteAt(bytes, i + 1);
        // Both bytes must name a real card and square, or the round is rejected rather than
        // replayed with a bad one.
        if (!isCard(p.card) || !isCellCode(p.cell))
            return std::nullopt;
        quint32 ms = 0;
        for (int k = 2; k < kPlacementBytes; ++k)
            ms = (ms << 8) | static_cast<quint32>(byteAt(bytes, i + k));
        p.atMs = ms;
        placements.append(p);
    }
    // Applied to the decoded list before it is returned, so callers get placements that have
    // already passed through markReplacements.
    markReplacements(placements);
    return placements;
}

std::optional<Grid> readGrid(const QByteArray& bytes)
{
    // Exactly one byte per square; 0 is allowed as the empty square, and any other value must be a
    // card.
    if (bytes.size() != qsizetype{kGridSize} * kGridSize)
        return std::nullopt;
    Grid grid;
    for (int i = 0; i < bytes.size(); ++i) {
        const int card = byteAt(bytes, i);
        if (card != 0 && !isCard(card))
            return std::nullopt;
        // Index 7 with a grid of 5 goes to row 2, column 3.
        grid.set(i / kGridSize + 1, i % kGridSize + 1, card);
    }
    return grid;
}

std::optional<std::array<int, kLineCount>> readHands(const QByteArray& bytes)
{
    if (bytes.size() != kLineCount)
        return std::nullopt;
    std::array<int, kLineCount> hands{};
    for (int i = 0; i < kLineCount; ++i) {
        hands[static_cast<unsigned>(i)] = byteAt(bytes, i);
        if (hands[static_cast<unsigned>(i)] > RoyalFlush)
            return std::nullopt;
    }
    return hands;
}

QByteArray handBytes(const std::array<int, kLineCount>& hands)
{
    QByteArray bytes;
    for (int hand : hands)
        bytes.append(static_cast<char>(hand >= Nothing && hand <= RoyalFlush ? hand : 0));
    return bytes;
}

QDateTime fromMs(qint64 ms)
{
    // Stored times are milliseconds since 1970 in UTC, and they are read back in UTC.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

QString recordFilePath()
{
    // The file sits in the program's data folder, and its name begins with the game's id.
    return QDir(store::dataFolder())
        .filePath(store::kGameId.toString() + QStringLiteral("rounds.sqlite"));
}

// The object's address in hex makes the connection name, so two RecordFile objects alive at once
// never share a Qt connection.
RecordFile::RecordFile(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("records-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
}

RecordFile::~RecordFile()
{
    // The handle returned by database() is a temporary, gone by the end of its statement, so no
    // QSqlDatabase copy is still in use when the connection is removed.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool RecordFile::fail(const QString& what, const QString& details)
{
    // Always marks the file closed; callers that lost only one round set open_ back to true
    // afterwards.
    open_ = false;
    // The details follow after a blank line, when there are any.
    problem_ =
        details.isEmpty()
            ? what
            : QCoreApplication::translate("RecordFile", "%1\n\nDetails: %2").arg(what, details);
    return false;
}

bool RecordFile::open()
{
    // A second open() starts from a clean state, so an old problem or aside name does not carry
    // over.
    problem_.clear();
    keptAside_.clear();
    open_ = false;
    const QString cannot =
        QCoreApplication::translate("RecordFile",
                                    "Your rounds cannot be recorded in %1, so this game is not "
                                    "kept for your statistics and replays. The game plays on.")
            .arg(QDir::toNativeSeparators(path_));
    // A folder at the path is reported in plain words before any SQLite call.
    if (QFileInfo(path_).isDir())
        return fail(cannot, QCoreApplication::translate("RecordFile", "A folder is in its place."));
    // SQLite creates the file but not the folders above it, which may not exist yet on a first
    // run.
    QDir().mkpath(QFileInfo(path_).absolutePath());

    // There are at most two tries: the second runs only after a damaged file has been moved aside,
    // and it opens a new empty one at the same path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QSqlDatabase::contains(connection_)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            if (!db.isValid())
                return fail(cannot, QCoreApplication::translate(
                                        "RecordFile", "Qt's SQLite driver is not installed."));
            db.setDatabaseName(path_);
        }
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (!db.isOpen() && !db.open())
            return fail(cannot, db.lastError().text());
        QSqlQuery probe(db);
        // It is this first query, not open(), that reports a file which is not a database or is
        // damaged.
        if (probe.exec(QStringLiteral("PRAGMA user_version")))
            break;
        if (attempt == 0 && isDamage(probe.lastError())) {
            // Kept for whoever wants to look at it; the player's rounds from now on go into a
            // new file.
            probe.finish();
            // The query and the connection let go of the file before it is renamed.
            db.close();
            const QString aside = asideName(path_);
            if (!QFile::rename(path_, aside))
                return fail(cannot, probe.lastError().text());
            // The damaged file's log and shared-memory files go too, so the new file at the same
            // path starts without them.
            QFile::remove(path_ + QStringLiteral("-wal"));
            QFile::remove(path_ + QStringLiteral("-shm"));
            keptAside_ = aside;
            continue;
        }
        return fail(cannot, probe.lastError().text());
    }
    // A file opened here may still be refused by prepareSchema, which sets its own message.
    if (!prepareSchema())
        return false;
    open_ = true;
    // open() returns true here, yet problem_ holds a notice, so problem() is worth reading after a
    // successful open as well.
    if (!keptAside_.isEmpty())
        problem_ = QCoreApplication::translate(
                       "RecordFile",
                       "Your record of rounds could not be read, so a new one is started. The "
                       "old file is kept as %1.")
                       .arg(QDir::toNativeSeparators(keptAside_));
    return true;
}

int RecordFile::fileVersion()
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // -1 tells a failed query apart from a new file, whose user_version is 0.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool RecordFile::prepareSchema()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // The write-ahead log makes a round's commit cheap and leaves the file whole whenever the
    // program is killed; foreign keys keep seats with their round.
    for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                               "PRAGMA foreign_keys = ON", "PRAGMA busy_timeout = 2000"})
        query.exec(QString::fromLatin1(pragma));
    const int version = fileVersion();
    const QString cannot =
        QCoreApplication::translate(
            "RecordFile", "Your rounds cannot be recorded in %1. The game plays on without it.")
            .arg(QDir::toNativeSeparators(path_));
    if (version < 0)
        return fail(cannot, db.lastError().text());
    // A file of a later schema is left untouched rather than read with columns this code does not
    // know.
    if (version > kSchemaVersion)
        return fail(cannot, QCoreApplication::translate(
                                "RecordFile", "A newer version of Quintara wrote it; this one "
                                              "leaves it as it is."));
    // A new file is version 0 and runs every step; on failure migrate() has put the reason in
    // problem_, which fail() then wraps.
    if (version < kSchemaVersion && !migrate(version))
        return fail(cannot, problem_);
    return true;
}

bool RecordFile::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    struct Step
    {
        int version;
        std::span<const char* const> statements;
    };
    // The steps must stay in ascending order of version; only those above `from` run, so a
    // version-1 file gets just the second.
    const Step steps[] = {{1, kSchemaOne}, {2, kSchemaTwo}};
    for (const Step& step : steps) {
        if (step.version <= from)
            continue;
        // Each step whole or not at all: a kill in the middle leaves the older version.
        if (!db.transaction()) {
            problem_ = db.lastError().text();
            return false;
        }
        // The step's statements and the user_version that marks it all run in this one
        // transaction, so the version number and the schema change are committed together.
        QSqlQuery query(db);
        for (const char* statement : step.statements)
            if (!query.exec(QString::fromLatin1(statement))) {
                problem_ = query.lastError().text();
                db.rollback();
                return false;
            }
        // PRAGMA takes no bound values; the number is our own.
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.version)) ||
            !db.commit()) {
            problem_ = db.lastError().text();
            db.rollback();
            return false;
        }
    }
    return true;
}

bool RecordFile::addRound(RoundRecord& round)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QString cannot =
        QCoreApplication::translate(
            "RecordFile", "The last round could not be recorded in %1. The game plays on.")
            .arg(QDir::toNativeSeparators(path_));
    // One transaction covers the round and its seats, so a round is kept with all its seats or not
    // at all.
    if (!db.transaction()) {
        fail(cannot, db.lastError().text());
        open_ = true; // the next round may fare better
        return false;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO rounds (played_at, game_started, form, round_number, rounds_per_game, "
        "time_limit, player, own_seat, klot_skill, klot_speed, deal, placements, final_grid, "
        "hands, finished, score, daily_date, hint_used) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(round.playedAt.toMSecsSinceEpoch());
    query.addBindValue(round.gameStarted.toMSecsSinceEpoch());
    query.addBindValue(round.form);
    query.addBindValue(round.roundNumber);
    query.addBindValue(round.roundsPerGame);
    query.addBindValue(round.timeLimit);
    query.addBindValue(round.player);
    query.addBindValue(round.ownSeat);
    // Empty rather than null text is bound, since the NOT NULL columns refuse an SQL NULL.
    query.addBindValue(round.klotSkill.isNull() ? QStringLiteral("") : round.klotSkill);
    query.addBindValue(round.klotSpeedMs);
    query.addBindValue(cardBytes(round.deal));
    query.addBindValue(placementBytes(round.placements));
    query.addBindValue(gridBytes(round.finalGrid));
    query.addBindValue(handBytes(round.hands));
    query.addBindValue(round.finished ? 1 : 0);
    query.addBindValue(round.score);
    query.addBindValue(round.dailyDate.isNull() ? QStringLiteral("") : round.dailyDate);
    query.addBindValue(round.hintUsed ? 1 : 0);
    bool written = query.exec();
    // The error is taken before anything else runs on the query, and the id is used only when the
    // insert succeeded.
    QString why = query.lastError().text();
    const qint64 id = query.lastInsertId().toLongLong();
    if (written) {
        QSqlQuery seat(db);
        seat.prepare(QStringLiteral("INSERT INTO seats (round_id, seat, name, points, total, own) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"));
        for (const SeatScore& s : std::as_const(round.seats)) {
            seat.addBindValue(id);
            seat.addBindValue(s.seat);
            seat.addBindValue(s.name.isNull() ? QStringLiteral("") : s.name);
            seat.addBindValue(s.points);
            seat.addBindValue(s.total);
            seat.addBindValue(s.own ? 1 : 0);
            if (!seat.exec()) {
                why = seat.lastError().text();
                written = false;
                break;
            }
        }
    }
    if (!written || !db.commit()) {
        // When the inserts went through, the failure was the commit, so its error replaces the
        // query's.
        if (written)
            why = db.lastError().text();
        db.rollback();
        fail(cannot, why);
        open_ = true;
        return false;
    }
    // The id is set only on success, and problem_ is cleared so that a notice from an earlier
    // failure or a moved file does not linger.
    round.id = id;
    problem_.clear();
    return true;
}

int RecordFile::roundCount()
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // Gives 0 both for an empty file and for one that is closed or cannot be counted.
    if (!open_ || !query.exec(QStringLiteral("SELECT COUNT(*) FROM rounds")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

QList<RoundRecord> RecordFile::rounds(bool details)
{
    // An empty condition with no value bound: every round, in id order.
    return select(QString(), 0, details);
}

std::optional<RoundRecord> RecordFile::round(qint64 id)
{
    // Details are included, so the round comes with its seats; an id whose row fails the blob
    // checks gives nothing.
    const QList<RoundRecord> found = select(QStringLiteral(" WHERE id = ?"), id, true);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<RoundSummary> RecordFile::summaries()
{
    QList<RoundSummary> found;
    if (!open_)
        return found;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only the columns a list of rounds needs are read; the larger blobs of deal, placements and
    // grid are left alone.
    if (!query.exec(QStringLiteral("SELECT id, played_at, form, daily_date, score, finished, "
                                   "hint_used, hands FROM rounds ORDER BY id")))
        return found;
    // Forms and names repeat over and over: one copy of each is shared by every round.
    QSet<QString> words;
    // QSet::insert returns the element already there for an equal string, so every round shares
    // that one copy.
    const auto shared = [&words](const QString& word) { return *words.insert(word); };
    QHash<qint64, qsizetype> byId;
    while (query.next()) {
        RoundSummary r;
        r.id = query.value(0).toLongLong();
        r.playedAtMs = query.value(1).toLongLong();
        r.form = shared(query.value(2).toString());
        r.dailyDate = query.value(3).toString();
        r.score = query.value(4).toInt();
        r.finished = query.value(5).toInt() != 0;
        r.hintUsed = query.value(6).toInt() != 0;
        const auto hands = readHands(query.value(7).toByteArray());
        // A row with unreadable hands is left out, and because its id never enters byId, its seats
        // are ignored below too.
        if (!hands)
            continue;
        for (int i = 0; i < kLineCount; ++i)
            r.hands[static_cast<unsigned>(i)] =
                static_cast<quint8>((*hands)[static_cast<unsigned>(i)]);
        byId.insert(r.id, found.size());
        found.append(r);
    }
    QSqlQuery seats(db);
    seats.setForwardOnly(true);
    if (!seats.exec(QStringLiteral("SELECT round_id, seat, name, points FROM seats WHERE own = 0 "
                                   "ORDER BY round_id, seat")))
        return found;
    while (seats.next()) {
        const auto at = byId.constFind(seats.value(0).toLongLong());
        const int seat = seats.value(1).toInt();
        // Only seats 1..6, the playing seats, are taken; rows of watching seats and of left-out
        // rounds are skipped.
        if (at == byId.constEnd() || seat < 1 || seat > 6)
            continue;
        found[*at].opponents.append({shared(seats.value(2).toString()), seats.value(3).toInt()});
    }
    return found;
}

QList<RoundRecord> RecordFile::dailyRounds()
{
    // Passing -1 keeps select() from binding a value the condition has no placeholder for; no
    // seats are read.
    return select(QStringLiteral(" WHERE daily_date != ''"), -1, false);
}

QList<RoundRecord> RecordFile::select(const QString& where, qint64 id, bool details)
{
    QList<RoundRecord> found;
    if (!open_)
        return found;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, played_at, game_started, form, round_number, rounds_per_game, "
                       "time_limit, player, own_seat, klot_skill, klot_speed, deal, placements, "
                       "final_grid, hands, finished, score, daily_date, hint_used FROM rounds") +
        where + QStringLiteral(" ORDER BY id"));
    // A value is bound only for a condition with a placeholder: rounds() passes no condition, and
    // dailyRounds() passes -1.
    if (id >= 0 && !where.isEmpty())
        query.addBindValue(id);
    if (!query.exec())
        return found;
    QHash<qint64, qsizetype> byId;
    while (query.next()) {
        RoundRecord r;
        r.id = query.value(0).toLongLong();
        r.playedAt = fromMs(query.value(1).toLongLong());
        r.gameStarted = fromMs(query.value(2).toLongLong());
        r.form = query.value(3).toString();
        r.roundNumber = query.value(4).toInt();
        r.roundsPerGame = query.value(5).toInt();
        r.timeLimit = query.value(6).toInt();
        r.player = query.value(7).toString();
        r.ownSeat = query.value(8).toInt();
        r.klotSkill = query.value(9).toString();
        r.klotSpeedMs = query.value(10).toInt();
        const auto deal = readDeal(query.value(11).toByteArray());
        const auto placements = readPlacements(query.value(12).toByteArray());
        const auto grid = readGrid(query.value(13).toByteArray());
        const auto hands = readHands(query.value(14).toByteArray());
        // A round with any blob that fails its check is skipped whole rather than shown half read.
        if (!deal || !placements || !grid || !hands)
            continue;
        r.deal = *deal;
        r.placements = *placements;
        r.finalGrid = *grid;
        r.hands = *hands;
        r.finished = query.value(15).toInt() != 0;
        r.score = query.value(16).toInt();
        r.dailyDate = query.value(17).toString();
        r.hintUsed = query.value(18).toInt() != 0;
        // byId maps a round's id to its index in found, so the seats read next find their round
        // without a search.
        byId.insert(r.id, found.size());
        found.append(r);
    }
    if (!details || found.isEmpty())
        return found;
    QSqlQuery seats(db);
    seats.setForwardOnly(true);
    // The seats are filtered by round only when a condition was given; that condition is the id
    // one, since dailyRounds() never asks for details.
    seats.prepare(QStringLiteral("SELECT round_id, seat, name, points, total, own FROM seats") +
                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE round_id = ?")) +
                  QStringLiteral(" ORDER BY round_id, seat"));
    if (!where.isEmpty())
        seats.addBindValue(id);
    if (!seats.exec())
        return found;
    while (seats.next()) {
        const auto at = byId.constFind(seats.value(0).toLongLong());
        SeatScore s;
        s.seat = seats.value(1).toInt();
        // Seats of rounds skipped above and seats outside 1..6 are dropped.
        if (at == byId.constEnd() || s.seat < 1 || s.seat > 6)
            continue;
        s.name = seats.value(2).toString();
        s.points = seats.value(3).toInt();
        s.total = seats.value(4).toInt();
        s.own = seats.value(5).toInt() != 0;
        found[*at].seats.append(s);
    }
    return found;
}

} // namespace quintara::records
