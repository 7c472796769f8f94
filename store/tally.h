#pragma once

// The tally: how the player has fared, in a table of text cells with nine columns. Row 0 holds
// the player's own figures; every further row one followed opponent, named in column 0.
//
//   column   own row                  opponent row
//   1        games finished           games played with him, total
//   2        games won                games he won, total
//   3        highest round score      games you won, total
//   4        never changed            games neither of you won, total
//   5..8     unused                   the same four for this session
//
// Counters are decimal text; counting reads a cell as an integer, adds one and writes it back.
// The text form stores the cells column by column (see toText()).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>

namespace quintara::store {

class Tally
{
public:
    static constexpr int kColumns = 9;
    static constexpr int kGamesColumn = 1;
    static constexpr int kWinsColumn = 2;
    static constexpr int kHighestRoundColumn = 3;
    // Opponent columns: the total is at column n, the session figure at n + kSessionOffset.
    static constexpr int kHisWinsColumn = 2;
    static constexpr int kYourWinsColumn = 3;
    static constexpr int kNeitherColumn = 4;
    static constexpr int kSessionOffset = 4;

    // Bounds on a tally text read from disk, far beyond any tally a player collects: a file
    // past them is damaged, and is refused before anything is allocated for it. The tally never
    // grows past them either, so it never writes a file it would refuse.
    static constexpr qsizetype kMaxTextSize = qsizetype{16} * 1024 * 1024;
    // A cell holds at most a name as long as a whole message of the game.
    static constexpr qsizetype kMaxCellSize = qsizetype{64} * 1024;
    // Each one followed by a tick of the player's own; ten thousand is beyond anyone's patience.
    static constexpr int kMaxOpponents = 10000;

    using Row = std::array<QString, kColumns>;

    // Row 0 with "0" in every column, and nobody followed.
    Tally();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // The followed opponents, in row order (row = index + 1).
    QStringList names() const;
    // The row of a followed name, matched whole and without regard to case, as the tally
    // holds it (see heldName): "Łukasz" is found on the row "?ukasz".
    std::optional<int> find(const QString& name) const;

    // A name as the tally holds it. The tally file is Latin-1 text, one byte per character, as
    // it has always been; a character it has no byte for is held as "?" (accents typed apart
    // are composed first, so "é" is held whole). Names are held, found and counted in this
    // form only, so a game with "Łukasz 李" counts on the row "?ukasz ?", and two names that
    // differ only in such characters share one row.
    static QString heldName(const QString& name);

    // An error text when a counted cell holds no integer; counting stops there.
    using Error = QString;
    using Counted = std::variant<int, Error>;

    Counted addOne(int column, int row);
    Counted addOneToOwn(int column);
    void setOwn(int column, const QString& value);

    // One finished game. `seatedOthers` are the names of the other players seated when it ended,
    // from the top seat down; `localWon` says this player won, whatever the names are.
    std::optional<Error> countGame(const QStringList& seatedOthers, bool localWon,
                                   const QString& winner);

    // Starts following a name; false when it is followed already or there is no room for it.
    bool follow(const QString& name);
    // Whether one more opponent of this name fits: no more than kMaxOpponents, and a text that
    // stays within kMaxTextSize however far the counters grow.
    bool hasRoomFor(const QString& name) const;
    // Removes a row; the rows below move up.
    void removeRow(int row);
    // Own totals back to "0", nobody followed.
    void reset();
    // The session columns of every opponent back to "0", as at every start.
    void startSession();

    // The tally text: the column count "9", the row count, then every cell, column by column,
    // each line ended by CR LF, in Latin-1. Line breaks inside a cell become blanks.
    QByteArray toText() const;
    // Reads a tally text. A line that is valid UTF-8 is read as UTF-8 (earlier versions of the
    // game wrote names so, and toText writes so the rare name whose Latin-1 bytes would read as
    // UTF-8), any other as Latin-1; names come out as the tally holds them.
    // Lines missing at the end read as empty cells; counts that are not
    // integers, or that no tally could have (a column count other than 9, no row, more than
    // kMaxOpponents opponents, more rows than the text has lines for names), and cells longer
    // than kMaxCellSize are errors. Memory follows the lines that are there, never a count.
    static std::variant<Tally, Error> fromText(const QByteArray& text);

    friend bool operator==(const Tally&, const Tally&) = default;

private:
    // Every change of a cell goes through here, so the bound below stays true.
    void put(int column, int row, const QString& text);
    // What a cell or a row may take in the text once every counter has grown to its widest.
    static qsizetype cellBound(const QString& text);
    static qsizetype rowBound(const Row& row);

    QList<Row> rows_;
    // The longest the text can grow to without another row: what decides whether one fits.
    qsizetype textBound_ = 0;
};

// Whether a cell reads as an integer, and which: decimal with an optional sign, or "$" and
// hexadecimal digits, as the counters have always been read.
std::optional<int> readCounter(const QString& text);
// The error text for a cell that holds no integer.
QString notAnInteger(const QString& text);

} // namespace quintara::store
