#pragma once

// A profile file of the INI kind, read and changed the way the system's profile functions do it:
// "[section]" lines, "key=value" lines, section and key names matched without regard to case,
// blanks around names and values ignored, only the first of two equal sections or keys seen.
// Every line that is not changed is kept byte for byte, with its own line ending, so other
// programs' sections survive our saves.
//
// Files are plain 8-bit text. Values are decoded as UTF-8 when they are valid UTF-8 and as
// Latin-1 otherwise; new values are written as UTF-8.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace quintara::store {

class IniFile
{
public:
    // Only this many characters of a value are read.
    static constexpr int kMaxValueLength = 2047;
    // A larger file is not read at all: no settings file grows anywhere near this.
    static constexpr qint64 kMaxFileSize = qint64{16} * 1024 * 1024;

    IniFile() = default;
    explicit IniFile(const QByteArray& content);

    // The file as it stands; a missing file reads as an empty one. nullopt when the file exists
    // but cannot be read (or is absurdly large), so that a save never replaces what it could not
    // see.
    static std::optional<IniFile> read(const QString& path);

    // nullopt when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString& fallback) const;

    // An integer in decimal, "$" hexadecimal or (longer than two characters) "0x" hexadecimal;
    // hexadecimal takes 32 bits and wraps into the negative. Anything else gives the fallback.
    int integer(QStringView section, QStringView key, int fallback) const;

    // Replaces the key's line in place, or adds it at the end of its section, or adds the section
    // at the end of the file. Line breaks inside the value become blanks: a value is one line.
    void setValue(QStringView section, QStringView key, const QString& value);

    QByteArray content() const;

    // Writes the whole file through a temporary file in the same folder that replaces the old one
    // only once complete; the folder is created when missing. On failure the old file stays,
    // false is returned and `why` says what stood in the way.
    bool save(const QString& path, QString* why = nullptr) const;

private:
    struct Line
    {
        QByteArray text;
        QByteArray ending; // "\r\n", "\n", "\r", or empty for a last line without one
    };
    // Where a section lies: its header line and one past its last line.
    struct Span
    {
        qsizetype header;
        qsizetype end;
    };

    std::optional<Span> findSection(QStringView section) const;
    std::optional<qsizetype> findKey(const Span& span, QStringView key) const;
    QByteArray newLineEnding() const;

    QList<Line> lines_;
};

// Integers as the settings file holds them (see IniFile::integer); nullopt for anything else.
std::optional<int> readProfileInteger(QStringView text);

// Reads the file, lets `edit` change it and saves it atomically. Returns false, leaving the file
// as it was, when the file could not be read or written; `why` then says which and why.
bool updateIniFile(const QString& path, const std::function<void(IniFile&)>& edit,
                   QString* why = nullptr);

// Why a settings file that exists could not be read, in plain words.
QString whyNotRead(const QString& path);

} // namespace quintara::store
