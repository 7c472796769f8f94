#pragma once

// The text form of the messages between host and players: a name beginning with "CMD_", each
// field after a "+", sometimes one closing "+", and the terminator byte 0xFF. Fields are never
// escaped, so only the last field of a message may contain a "+" (it then runs to the end).

#include "net/version.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

namespace quintara::net {

inline constexpr char kTerminator = '\xFF';
inline constexpr char kSeparator = '+';

// The version both ends compare at login.
inline constexpr QByteArrayView kVersionText = QUINTARA_VERSION_TEXT;

// Builds one message, terminator included, so that it can be sent in a single call.
class MessageWriter
{
public:
    explicit MessageWriter(QByteArrayView name) : text_(name.toByteArray()) {}

    MessageWriter& add(QByteArrayView field);
    MessageWriter& add(int number);

    // With closingPlus the message ends in "+" before the terminator.
    QByteArray finish(bool closingPlus) const;

private:
    QByteArray text_;
};

// A field for the one-line builder below: text, or a number written in decimal.
class Field
{
public:
    Field(int number) : text_(QByteArray::number(number)) {}
    Field(const char* text) : text_(text) {}
    Field(QByteArrayView text) : text_(text.toByteArray()) {}
    Field(const QByteArray& text) : text_(text) {}
    const QByteArray& text() const { return text_; }

private:
    QByteArray text_;
};

enum class Closing { None, Plus };

QByteArray buildMessage(QByteArrayView name, std::initializer_list<Field> fields, Closing closing);

// A received message (without its terminator) cut into its name and the rest after the first
// "+". A message without "+" has no name and is ignored by both ends, as is an empty one.
struct SplitMessage
{
    QByteArray name;
    QByteArray remainder;
};
std::optional<SplitMessage> splitMessage(QByteArrayView message);

// Takes the fields of a remainder from the front, one at a time.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView remainder) : rest_(remainder) {}

    // Nothing left to read (a closing "+" leaves nothing behind).
    bool atEnd() const { return rest_.isEmpty(); }

    // The next field: up to the next "+", or the whole rest when no "+" is left.
    QByteArray text();

    // The next field as a decimal integer; nullopt when it is not one (the caller drops the
    // message there). The field is consumed either way.
    std::optional<int> number();

    // Everything not yet read, "+" signs included: a last field that may hold "+".
    QByteArray rest();

private:
    QByteArrayView rest_;
};

// Peer text arrives as 8-bit characters; each byte is one character.
QString peerText(QByteArrayView bytes);
// Our own text for the wire: one byte per character. Characters that have no byte, and the
// terminator byte itself, become "?", so a name can never cut its message in two.
QByteArray wireText(const QString& text);

// The secret a seated window proves itself with when it comes back on a new connection: 32
// lowercase hexadecimal characters, no more, no less.
inline constexpr qsizetype kSeatSecretLength = 32;
bool isSeatSecret(QByteArrayView text);

// Strict decimal: an optional "-", then digits, within the 32-bit range. No blanks, no "+".
std::optional<int> parseDecimal(QByteArrayView text);

} // namespace quintara::net
