/*
 * Keeps the player's tally as rows of nine text cells and converts it to and from the file's text
 * form. Names pass through heldName before they are stored, compared or written, so lookups and
 * the file see only characters up to 0xFF. textBound_ is an upper bound on the text size: put()
 * adjusts it on each change from setCell, countGame and startSession, while reset and fromText,
 * which assign cells directly, recompute it. hasRoomFor uses that bound to refuse a row. fromText
 * checks the counts against the lines actually present before sizing rows_.
 */
#include "store/tally.h"

#include "store/inifile.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace quintara::store {

namespace {

const QString kZero = QStringLiteral("0");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
constexpr qsizetype kLineEndSize = 2;
// "-2147483648": no counter is ever written wider.
constexpr qsizetype kWidestCounter = 11;
// The two counts at the head of the text.
constexpr qsizetype kCountsBound = 2 * (kWidestCounter + kLineEndSize);
// Column 0 is "0" too; follow() overwrites it with the held name.
Tally::Row zeroRow()
{
    Tally::Row row;
    row.fill(kZero);
    return row;
}

// The stateless decoder treats each line on its own. Any invalid UTF-8 makes the whole line fall
// back to Latin-1, which maps each byte to one character and cannot fail.
QString decodeLine(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// A held cell as the file stores it: its Latin-1 bytes, unless those would read back as UTF-8
// (which decodeLine tries first), as they do for a name such as "Ã©"; such a name is stored in
// UTF-8, so that every name reads back as itself.
QByteArray fileText(const QString& held)
{
    // held comes from heldName, so toLatin1 loses nothing. A plain "é" is a single byte that is
    // invalid UTF-8, so it stays Latin-1.
    const QByteArray latin1 = held.toLatin1();
    return decodeLine(latin1) == held ? latin1 : held.toUtf8();
}

// Reads lines ended by CR LF, LF or CR alone, one after the other; past the end every line is
// empty.
class LineReader
{
public:
    explicit LineReader(QByteArrayView text) : text_(text) {}

    // CR LF is one break, but "a\r\rb" yields "a", "", "b". At the end, start equals pos_ equals
    // size, so the slice is empty.
    QByteArrayView next()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        const QByteArrayView line = text_.sliced(start, pos_ - start);
        if (pos_ < text_.size()) {
            if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
                ++pos_;
            ++pos_;
        }
        return line;
    }

    // Counts on a copy, so the caller's position is unchanged. A final line break does not add an
    // empty line to the count.
    qsizetype remaining() const
    {
        qsizetype count = 0;
        LineReader rest = *this;
        while (rest.pos_ < rest.text_.size()) {
            rest.next();
            ++count;
        }
        return count;
    }

private:
    QByteArrayView text_;
    qsizetype pos_ = 0;
};

QString damaged(const QString& why)
{
    return QStringLiteral("The tally file is damaged: %1.").arg(why);
}

} // namespace

std::optional<int> readCounter(const QString& text)
{
    // Only leading blanks are skipped here; everything after them goes to readProfileInteger as it
    // is.
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    return readProfileInteger(QStringView(text).sliced(start));
}

QString notAnInteger(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

qsizetype Tally::cellBound(const QString& text)
{
    // Sizes every cell as if it held the widest counter, and uses UTF-8, which is never shorter
    // than what fileText writes. "Bob" or "0" gives max(3 or 1, 11) + 2 = 13.
    return std::max(text.toUtf8().size(), kWidestCounter) + kLineEndSize;
}

qsizetype Tally::rowBound(const Row& row)
{
    qsizetype size = 0;
    for (const QString& cell : row)
        size += cellBound(cell);
    return size;
}

// The starting bound is 26 for the counts plus 9 × 13 for the zero row, which is 143.
Tally::Tally() : rows_{zeroRow()}, textBound_(kCountsBound + rowBound(rows_[0])) {}

void Tally::put(int column, int row, const QString& text)
{
    // There is no range check, so callers must pass valid indices. The bound is adjusted before
    // assigning, while cell still holds the old text.
    QString& cell = rows_[row][column];
    textBound_ += cellBound(text) - cellBound(cell);
    cell = text;
}

QString Tally::cell(int column, int row) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
        return {};
    return rows_[row][column];
}

void Tally::setCell(int column, int row, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
        return;
    put(column, row, text);
}

QStringList Tally::names() const
{
    QStringList list;
    for (int r = 1; r < rowCount(); ++r)
        list.append(rows_[r][0]);
    return list;
}

std::optional<int> Tally::find(const QString& name) const
{
    const QString held = heldName(name);
    for (int r = 1; r < rowCount(); ++r) {
        if (rows_[r][0].compare(held, Qt::CaseInsensitive) == 0)
            return r;
    }
    return std::nullopt;
}

QString Tally::heldName(const QString& name)
{
    QString held;
    // NFC composes accents typed apart first. Then any code point above 0xFF becomes "?", so
    // U+0141 in "Łukasz" gives "?ukasz".
    for (const char32_t c : name.normalized(QString::NormalizationForm_C).toUcs4())
        held += c <= 0xFF ? QChar(static_cast<char16_t>(c)) : QChar(u'?');
    return held;
}

Tally::Counted Tally::addOne(int column, int row)
{
    const QString text = cell(column, row);
    const auto value = readCounter(text);
    if (!value)
        return notAnInteger(text);
    // A counter at the top of its range stays there rather than turning negative.
    const int next = *value == std::numeric_limits<int>::max() ? *value : *value + 1;
    setCell(column, row, QString::number(next));
    return next;
}

Tally::Counted Tally::addOneToOwn(int column)
{
    return addOne(column, 0);
}

void Tally::setOwn(int column, const QString& value)
{
    setCell(column, 0, value);
}

std::optional<Tally::Error> Tally::countGame(const QStringList& seatedOthers, bool localWon,
                                             const QString& winner)
{
    // An error stops counting midway; cells already incremented keep their new values.
    auto failed = [](const Counted& c) -> std::optional<Error> {
        if (const Error* e = std::get_if<Error>(&c))
            return *e;
        return std::nullopt;
    };
    if (auto e = failed(addOneToOwn(kGamesColumn)))
        return e;
    if (localWon) {
        if (auto e = failed(addOneToOwn(kWinsColumn)))
            return e;
    }
    for (const QString& seated : seatedOthers) {
        const auto found = find(seated);
        // Seated players who are not followed are skipped.
        if (!found)
            continue;
        const int r = *found;
        for (int c = 1; c < kColumns; ++c) {
            // Cells left empty, for example by a file cut short, are set to "0" through put before
            // counting.
            if (rows_[r][c].isEmpty())
                put(c, r, kZero);
        }
        // The winner's name is compared exactly: a followed "Bob" is not the "bob" who won.
        const int outcome = localWon                          ? kYourWinsColumn
                            : rows_[r][0] == heldName(winner) ? kHisWinsColumn
                                                              : kNeitherColumn;
        // Each game adds one to four cells. For a win by the opponent, the outcome is 2, so
        // columns 1, 5, 2 and 6 are incremented.
        for (int column :
             {kGamesColumn, kGamesColumn + kSessionOffset, outcome, outcome + kSessionOffset}) {
            if (auto e = failed(addOne(column, r)))
                return e;
        }
    }
    return std::nullopt;
}

bool Tally::follow(const QString& name)
{
    // find compares held forms, so a name differing only in case or in characters beyond 0xFF
    // counts as already followed.
    if (find(name) || !hasRoomFor(name))
        return false;
    Row row = zeroRow();
    row[0] = heldName(name);
    textBound_ += rowBound(row);
    rows_.append(row);
    return true;
}

bool Tally::hasRoomFor(const QString& name) const
{
    Row row = zeroRow();
    row[0] = name;
    // rowCount() includes row 0, so this allows at most kMaxOpponents opponents after adding one.
    // That matches fromText's limit of 1 + kMaxOpponents rows.
    return rowCount() <= kMaxOpponents && name.toUtf8().size() <= kMaxCellSize &&
           textBound_ + rowBound(row) <= kMaxTextSize;
}

void Tally::removeRow(int row)
{
    if (row < 1 || row >= rowCount())
        return;
    textBound_ -= rowBound(rows_[row]);
    rows_.removeAt(row);
}

void Tally::reset()
{
    // These writes bypass put, which is why textBound_ is recomputed below.
    for (int c = 1; c <= 4; ++c)
        rows_[0][c] = kZero;
    rows_.resize(1);
    textBound_ = kCountsBound + rowBound(rows_[0]);
}

void Tally::startSession()
{
    for (int r = 1; r < rowCount(); ++r) {
        // Only columns 5 to 8, the session figures, are reset; the totals in 1 to 4 stay.
        for (int c = 1 + kSessionOffset; c < kColumns; ++c)
            put(c, r, kZero);
    }
}

QByteArray Tally::toText() const
{
    QByteArray text;
    text += QByteArray::number(kColumns) + kLineEnd;
    text += QByteArray::number(rowCount()) + kLineEnd;
    for (int c = 0; c < kColumns; ++c) {
        for (const Row& row : rows_) {
            QString cellText = row[c];
            // Replacing line breaks keeps each cell on exactly one line, which fromText relies on.
            // heldName is applied again because setCell stores text unchanged.
            cellText.replace(u'\r', u' ').replace(u'\n', u' ');
            text += fileText(heldName(cellText)) + kLineEnd;
        }
    }
    return text;
}

std::variant<Tally, Tally::Error> Tally::fromText(const QByteArray& text)
{
    // The size is checked before any line is scanned.
    if (text.size() > kMaxTextSize)
        return damaged(QStringLiteral("it is larger than any tally"));
    // Each row costs a few hundred bytes however the file looks, so the row count is checked
    // against the lines that are there before any row is made.
    LineReader lines(text);
    const QString columnText = decodeLine(lines.next());
    const auto columns = readCounter(columnText);
    if (!columns)
        return notAnInteger(columnText);
    const QString rowText = decodeLine(lines.next());
    const auto rows = readCounter(rowText);
    if (!rows)
        return notAnInteger(rowText);
    if (*columns != kColumns)
        return damaged(
            QStringLiteral("it has %1 columns instead of %2").arg(*columns).arg(kColumns));
    if (*rows < 1)
        return damaged(QStringLiteral("it has no row for your own figures"));
    if (*rows > 1 + kMaxOpponents)
        return damaged(
            QStringLiteral("it claims %1 opponents, more than a tally follows").arg(*rows - 1));
    // Every row needs at least its name line; the other columns may be cut short.
    const qsizetype available = lines.remaining();
    if (*rows > available)
        return damaged(
            QStringLiteral("it claims %1 rows but holds only %2 lines").arg(*rows).arg(available));

    Tally tally;
    // Row 0 keeps its zeros until the loop overwrites it; lines missing at the end read as empty,
    // so those cells stay empty.
    tally.rows_.resize(*rows);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < *rows; ++r) {
            const QByteArrayView bytes = lines.next();
            if (bytes.size() > kMaxCellSize)
                return damaged(QStringLiteral("a line is longer than any name"));
            tally.rows_[r][c] = heldName(decodeLine(bytes));
        }
    }
    // Cells were assigned directly, bypassing put, so the bound is rebuilt from all rows.
    tally.textBound_ = kCountsBound;
    for (const Row& row : std::as_const(tally.rows_))
        tally.textBound_ += rowBound(row);
    return tally;
}

} // namespace quintara::store
