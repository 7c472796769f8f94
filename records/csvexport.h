#pragma once

// Every recorded round as CSV, one row per round, for players who keep their own spreadsheets.
// Fields are quoted where they hold a comma, a quote or a line break (quotes doubled), lines end
// in CR LF, the text is UTF-8. A field that starts with =, +, - or @ (or a tab or carriage
// return) gets a leading apostrophe, so a name like "=HYPERLINK(...)" stays text in a
// spreadsheet instead of becoming a formula.

#include "records/roundrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quintara::records {

// One field as it goes into the file: made safe for spreadsheets, then quoted if it must be.
QString csvField(const QString& text);
QByteArray csvLine(const QStringList& fields);

QStringList csvHeader();
QStringList csvRow(const RoundRecord& round);
QByteArray csvText(const QList<RoundRecord>& rounds);

// "AS", "10H", "2C": the card's rank and suit.
QString shortCardName(int card);
// "pair", "full house", ...
QString handName(int category);

// Writes every round of the record file `recordPath` to `csvPath` whole or not at all. Returns
// the number of rounds written, or -1 with `problem` in plain words.
int exportRecords(const QString& recordPath, const QString& csvPath, QString* problem);

} // namespace quintara::records
