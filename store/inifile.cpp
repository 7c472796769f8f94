#include "store/inifile.h"

#include "store/hexdigits.h"
#include "store/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <limits>

namespace quintara::store {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

// A section line gives its name; other lines give nothing.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    line = trimmed(line);
    if (!line.startsWith('['))
        return std::nullopt;
    line = line.sliced(1);
    const qsizetype close = line.indexOf(']');
    if (close >= 0)
        line = line.first(close);
    return trimmed(line);
}

struct KeyLine
{
    QByteArrayView key;
    QByteArrayView value;
};

std::optional<KeyLine> keyLine(QByteArrayView line)
{
    line = trimmed(line);
    if (line.startsWith(';') || line.startsWith('['))
        return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return KeyLine{trimmed(line.first(equals)), trimmed(line.sliced(equals + 1))};
}

// Names are compared where they stand, without making a string of every line passed.
bool sameName(QByteArrayView stored, QStringView wanted)
{
    return QAnyStringView::compare(QUtf8StringView(stored), wanted, Qt::CaseInsensitive) == 0;
}

// One to eight hexadecimal digits; all 32 bits count, so $FFFFFFFF is -1.
std::optional<qint64> readHex(QStringView digits)
{
    const auto value = readHexDigits(digits);
    if (!value)
        return std::nullopt;
    return static_cast<qint32>(*value);
}

std::optional<qint64> readDigits(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<int> readProfileInteger(QStringView text)
{
    if (text.size() > 2 && (text.startsWith(u"0x") || text.startsWith(u"0X"))) {
        const auto value = readHex(text.sliced(2));
        if (!value)
            return std::nullopt;
        return static_cast<int>(*value);
    }
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    const bool hex = text.startsWith(u'$');
    auto value = hex ? readHex(text.sliced(1)) : readDigits(text);
    if (!value)
        return std::nullopt;
    if (negative)
        *value = -*value;
    if (*value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

IniFile::IniFile(const QByteArray& content)
{
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        if (newline < 0) {
            lines_.append({content.sliced(start), {}});
            break;
        }
        const bool crlf = newline > start && content.at(newline - 1) == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines_.append({content.sliced(start, textEnd - start),
                       crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n")});
        start = newline + 1;
    }
}

std::optional<IniFile> IniFile::read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return IniFile();
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return std::nullopt;
    const QByteArray content = file.read(kMaxFileSize + 1);
    if (content.size() > kMaxFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return IniFile(content);
}

std::optional<IniFile::Span> IniFile::findSection(QStringView section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].text);
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines_.size() && !sectionName(lines_[end].text))
            ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> IniFile::findKey(const Span& span, QStringView key) const
{
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto line = keyLine(lines_[i].text);
        if (line && sameName(line->key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const auto span = findSection(section);
    if (!span)
        return std::nullopt;
    const auto index = findKey(*span, key);
    if (!index)
        return std::nullopt;
    QString text = decode(keyLine(lines_[*index].text)->value);
    if (text.size() > kMaxValueLength) {
        qsizetype keep = kMaxValueLength;
        // Never keep half of a character that takes two UTF-16 units.
        if (text.at(keep - 1).isHighSurrogate())
            --keep;
        text.truncate(keep);
    }
    return text;
}

QString IniFile::value(QStringView section, QStringView key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

int IniFile::integer(QStringView section, QStringView key, int fallback) const
{
    const auto text = value(section, key);
    if (!text)
        return fallback;
    return readProfileInteger(*text).value_or(fallback);
}

QByteArray IniFile::newLineEnding() const
{
    for (const Line& line : lines_) {
        if (!line.ending.isEmpty())
            return line.ending;
    }
    return QByteArrayLiteral("\r\n");
}

void IniFile::setValue(QStringView section, QStringView key, const QString& value)
{
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray text = key.toUtf8() + '=' + oneLine.toUtf8();
    const QByteArray ending = newLineEnding();

    const auto span = findSection(section);
    if (!span) {
        if (!lines_.isEmpty() && lines_.back().ending.isEmpty())
            lines_.back().ending = ending;
        lines_.append({'[' + section.toUtf8() + ']', ending});
        lines_.append({text, ending});
        return;
    }
    if (const auto index = findKey(*span, key)) {
        lines_[*index].text = text;
        return;
    }
    // After the section's last line that is not blank, so the blank lines that part it from the
    // next section stay where they are.
    qsizetype after = span->header;
    for (qsizetype i = span->header + 1; i < span->end; ++i) {
        if (!trimmed(lines_[i].text).isEmpty())
            after = i;
    }
    if (lines_[after].ending.isEmpty())
        lines_[after].ending = ending;
    lines_.insert(after + 1, {text, ending});
}

QByteArray IniFile::content() const
{
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.text + line.ending;
    return bytes;
}

bool IniFile::save(const QString& path, QString* why) const
{
    return writeWholeFile(path, content(), why);
}

QString whyNotRead(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("There is a folder of that name where the file belongs.");
    if (info.size() > IniFile::kMaxFileSize)
        return QStringLiteral("It is larger than any settings file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The system said: %1.").arg(file.errorString());
    return QStringLiteral("It could not be read to its end.");
}

bool updateIniFile(const QString& path, const std::function<void(IniFile&)>& edit, QString* why)
{
    auto file = IniFile::read(path);
    if (!file) {
        if (why)
            *why = QStringLiteral("The file could not be read, so it is left as it is. ") +
                   whyNotRead(path);
        return false;
    }
    edit(*file);
    return file->save(path, why);
}

} // namespace quintara::store
