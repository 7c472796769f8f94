#include "net/plaintext.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace quintara::net {

namespace {

bool isMark(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
           category == QChar::Mark_SpacingCombining;
}

// Letters that show nothing at all, though not counted as formatting.
bool isInvisibleLetter(char32_t c)
{
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x034F;
}

bool isStretchControl(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// Keeps at most kMaxMarksPerLetter marks after each letter, and none before the first.
class MarkLimit
{
public:
    bool keeps(char32_t c)
    {
        if (!isMark(c)) {
            marks_ = 0;
            started_ = true;
            return true;
        }
        return started_ && ++marks_ <= kMaxMarksPerLetter;
    }

private:
    int marks_ = 0;
    bool started_ = false;
};

} // namespace

QString cleanName(const QString& text, qsizetype maxBytes)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    MarkLimit marks;
    bool blankPending = false;
    for (const char32_t c : composed.toUcs4()) {
        // Tabs, line breaks and every width of blank: one plain blank between words.
        if (QChar::isSpace(c)) {
            blankPending = !out.isEmpty();
            continue;
        }
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || isInvisibleLetter(c))
            continue;
        if (!marks.keeps(c))
            continue;
        if (blankPending && !isMark(c))
            out += QLatin1Char(' ');
        blankPending = false;
        out += QString::fromUcs4(&c, 1);
    }
    // Dropping what stood between a letter and its accent may let them compose now.
    return cutToBytes(out.normalized(QString::NormalizationForm_C), maxBytes);
}

QString cleanLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    MarkLimit marks;
    for (const char32_t c : text.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            out += QLatin1Char(' ');
            marks = MarkLimit();
            continue;
        }
        if (category == QChar::Other_Surrogate || isStretchControl(c) || !marks.keeps(c))
            continue;
        out += QString::fromUcs4(&c, 1);
    }
    // Composed, as it travels: a line read back from our own message is the same line.
    return out.normalized(QString::NormalizationForm_C);
}

bool needsIsolation(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
            return true;
        default:
            if (isStretchControl(c))
                return true;
        }
    }
    return false;
}

QString isolated(const QString& text)
{
    if (!needsIsolation(text))
        return text;
    return QChar(kFirstStrongIsolate) + text + QChar(kPopDirectionalIsolate);
}

QString cutToBytes(const QString& text, qsizetype maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype bytes = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        bytes += QStringView(text).sliced(kept, at - kept).toUtf8().size();
        if (bytes > maxBytes)
            break;
        kept = at;
    }
    return text.left(kept).trimmed();
}

} // namespace quintara::net
