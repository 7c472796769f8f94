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
    // past them is damaged, and is refused before anything is allocated for it.
    static constexpr qsizetype kMaxTextSize = 64 * 1024 * 1024;
    // A cell holds at most a name as long as a whole message of the game.
    static constexpr qsizetype kMaxCellSize = 64 * 1024;

    using Row = std::array<QString, kColumns>;

    // Row 0 with "0" in every column, and nobody followed.
    Tally();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // The followed opponents, in row order (row = index + 1).
    QStringList names() const;
    // The row of a followed name, matched whole and without regard to case.
    std::optional<int> find(const QString& name) const;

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

    // Starts following a name; false when it is followed already.
    bool follow(const QString& name);
    // Removes a row; the rows below move up.
    void removeRow(int row);
    // Own totals back to "0", nobody followed.
    void reset();
    // The session columns of every opponent back to "0", as at every start.
    void startSession();

    // The tally text: the column count "9", the row count, then every cell, column by column,
    // each line ended by CR LF. Line breaks inside a cell become blanks.
    QByteArray toText() const;
    // Reads a tally text. Lines missing at the end read as empty cells; counts that are not
    // integers, or that no tally could have (a column count other than 9, no row, more rows
    // than the text has lines for names), and cells longer than kMaxCellSize are errors.
    static std::variant<Tally, Error> fromText(const QByteArray& text);

    friend bool operator==(const Tally&, const Tally&) = default;

private:
    QList<Row> rows_;
};

// Whether a cell reads as an integer, and which: decimal with an optional sign, or "$" and
// hexadecimal digits, as the counters have always been read.
std::optional<int> readCounter(const QString& text);
// The error text for a cell that holds no integer.
QString notAnInteger(const QString& text);

} // namespace quintara::store
