#include "talk/chatline.h"

#include "net/plaintext.h"

namespace quintara::talk {

namespace {

const QString kSmileyMark = QStringLiteral(":)#");

// The words of a text, each cut after its blank; a link word becomes a piece of its own and the
// words between links are kept together.
void addWords(QList<ChatPiece>& pieces, const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype blank = text.indexOf(QLatin1Char(' '), start);
        const qsizetype end = blank < 0 ? text.size() : blank + 1;
        const QString word = text.mid(start, end - start);
        start = end;
        if (looksLikeAddress(word)) {
            pieces.append({ChatPiece::Kind::Link, word, 0});
        } else if (!pieces.isEmpty() && pieces.last().kind == ChatPiece::Kind::Words) {
            pieces.last().text += word;
        } else {
            pieces.append({ChatPiece::Kind::Words, word, 0});
        }
    }
}

int smileyIndex(QStringView code)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (code.size() != 2 || !digit(code[0]) || !digit(code[1]))
        return 0;
    const int number = (code[0].unicode() - '0') * 10 + (code[1].unicode() - '0');
    if (number < kFirstSmileyCode || number > kLastSmileyCode)
        return 0;
    return number - kFirstSmileyCode;
}

} // namespace

std::optional<int> styleForSeat(int seat)
{
    const int style = seat > 0 ? seat + 5 : seat;
    if (style < 0 || style >= kStyleCount)
        return std::nullopt;
    return style;
}

LeadIn splitLeadIn(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {QString(), line};
    return {line.left(colon + 1), line.mid(colon + 1)};
}

std::optional<ChatLine> formatSpokenLine(int seat, net::TalkKind kind, const QString& speaker,
                                         const QString& text)
{
    // A name written right to left stays in its place before "chats:".
    const QString who = net::isolated(speaker);
    std::optional<ChatLine> line;
    if (kind == net::TalkKind::Chat && !speaker.isEmpty()) {
        line = formatChatLine(seat, who + QStringLiteral(" chats:"), QLatin1Char(' ') + text);
    } else {
        const QString joint =
            kind == net::TalkKind::Chat ? QStringLiteral(" chats: ") : QStringLiteral(" ");
        const LeadIn split = splitLeadIn(speaker.isEmpty() ? text : who + joint + text);
        line = formatChatLine(seat, split.leadIn, split.body);
    }
    if (line && seat != 0)
        for (const ChatPiece& piece : line->pieces)
            line->isolatedBody = line->isolatedBody || net::needsIsolation(piece.text);
    return line;
}

std::optional<ChatLine> formatChatLine(int seat, const QString& leadIn, const QString& text)
{
    const auto style = styleForSeat(seat);
    if (!style)
        return std::nullopt;

    ChatLine out;
    out.seat = seat;
    out.style = *style;
    out.leadIn = leadIn + QLatin1Char(' ');
    // The lead-in brings its own blank; the one the sender wrote after the colon would double it.
    QString body = text;
    if (!leadIn.isEmpty() && body.startsWith(QLatin1Char(' ')))
        body.remove(0, 1);

    qsizetype from = 0;
    for (qsizetype mark = body.indexOf(kSmileyMark); mark >= 0;
         mark = body.indexOf(kSmileyMark, from)) {
        addWords(out.pieces, body.mid(from, mark - from) + QLatin1Char(' '));
        const qsizetype code = mark + kSmileyMark.size();
        out.pieces.append(
            {ChatPiece::Kind::Smiley, QString(), smileyIndex(QStringView(body).mid(code, 2))});
        from = qMin(body.size(), code + 2);
    }
    if (from < body.size())
        addWords(out.pieces, body.mid(from) + QLatin1Char(' '));
    return out;
}

QString spokenChatLine(const ChatLine& line)
{
    QString text = line.leadIn;
    for (const ChatPiece& piece : line.pieces)
        text += piece.kind == ChatPiece::Kind::Smiley ? QStringLiteral(" smiley ") : piece.text;
    return text.simplified();
}

bool looksLikeAddress(QStringView word)
{
    return word.contains(u"http://", Qt::CaseInsensitive) ||
           word.contains(u"https://", Qt::CaseInsensitive) ||
           word.contains(u"www.", Qt::CaseInsensitive);
}

std::optional<QUrl> webAddress(QString word)
{
    while (!word.isEmpty() && word.back().isSpace())
        word.chop(1);
    if (word.startsWith(u"www.", Qt::CaseInsensitive))
        word.prepend(QStringLiteral("http://"));
    const QUrl url(word, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace quintara::talk
