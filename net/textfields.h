#pragma once

// Fields shared by the line messages our programs send outside a table (the table discovery and
// the table directory): numbers in plain decimal and the program's version in printable ASCII.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quintara::net {

inline constexpr qsizetype kMaxVersionText = 16;

// Plain decimal digits as QByteArray::number writes them: no sign, no blanks, no leading zero;
// nothing when the value is above `max`.
std::optional<quint32> parseUnsigned(QByteArrayView text, quint32 max);
std::optional<int> parseCount(QByteArrayView text, int max);

// The version as it is sent: printable ASCII without the field separator, cut to
// kMaxVersionText bytes, "?" when nothing is left.
QByteArray versionField(const QString& text);
// A version field as received, or nothing when it is empty, too long or holds any other byte.
std::optional<QString> readVersionField(QByteArrayView text);

} // namespace quintara::net
