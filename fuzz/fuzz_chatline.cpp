// A chat or action line as the host relays it from any peer, from the bytes after the message's
// name to the pieces the chat view shows: the seat and the speaker cut off by the names the
// window knows, the colour after the "|", the lead-in, words, smilies and links, and the address
// a link word would open. Checked: a line read and written again reads back the same; every
// piece comes from the line (nothing made up or lost but the blanks the cutting adds and the
// smiley codes), every smiley index names a smiley, and a link opens nothing but an http or
// https address with a host.

#include "fuzzcheck.h"
#include "net/hostmessages.h"
#include "net/message.h"
#include "net/plaintext.h"
#include "net/protocol.h"
#include "talk/chatcolour.h"
#include "talk/chatline.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace quintara;
using namespace quintara::talk;

namespace {

QString removeBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

// What the body shows once its smiley codes (":)#" and up to two characters) became pictures.
QString withoutSmileyCodes(QString body)
{
    for (qsizetype mark = body.indexOf(QStringLiteral(":)#")); mark >= 0;
         mark = body.indexOf(QStringLiteral(":)#"), mark))
        body.remove(mark, std::min<qsizetype>(5, body.size() - mark));
    return body;
}

// Names as the window may know them: some hold blanks, a colon or the chat joint itself.
QString knownName(int seat)
{
    switch (seat) {
    case 1:
        return QStringLiteral("Ann");
    case 2:
        return QStringLiteral("Klot");
    case 3:
        return QStringLiteral("Bob chats: Cat");
    case 4:
        return QStringLiteral("D: E");
    case 5:
        return QStringLiteral("www.x.test");
    default:
        return {};
    }
}

// Text as it comes back from our own writer: a NUL travels as "?".
QString asWritten(QString text)
{
    text.replace(QChar(0), QLatin1Char('?'));
    return text;
}

void checkRoundTrip(const net::RelayedLine& line)
{
    const QByteArray framed = net::writeRelayedLine(line);
    require(framed.endsWith(net::kTerminator));
    const auto split = net::splitMessage(QByteArrayView(framed).chopped(1));
    require(split.has_value());
    const auto again = net::readRelayedLine(line.kind, split->remainder, knownName);
    require(again.has_value());
    // A speaker the window does not know is cut at the first joint; a name that holds one (a
    // blank, for an action) once its breaks and tabs became blanks cannot be cut the same way.
    const QString joint =
        line.kind == net::TalkKind::Chat ? QStringLiteral(" chats: ") : QStringLiteral(" ");
    if (line.speaker.contains(joint) && line.speaker != knownName(line.seat))
        return;
    net::RelayedLine expected = line;
    expected.speaker = asWritten(line.speaker);
    expected.text = asWritten(line.text);
    if (line.colourText)
        expected.colourText = asWritten(*line.colourText);
    require(*again == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const net::TalkKind kind = data[0] & 1 ? net::TalkKind::Action : net::TalkKind::Chat;
    // The framing cuts messages at the terminator, so a remainder never holds one.
    QByteArray remainder(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    remainder.replace(net::kTerminator, QByteArray());

    const auto line = net::readRelayedLine(kind, remainder, knownName);
    if (!line)
        return 0;
    require(line->seat >= 0 && line->seat <= net::kSeatCount);
    require(!line->text.contains(QLatin1Char('|')) && !line->speaker.contains(QLatin1Char('|')));
    checkRoundTrip(*line);

    if (line->colourText) {
        const QColor colour = colourFromText(*line->colourText);
        require(colour.isValid());
        // The colour's own text names the same colour again.
        require(colourFromText(colourText(colour)) == colour);
    }

    const auto shown = formatSpokenLine(line->seat, line->kind, line->speaker, line->text);
    require(shown.has_value());
    require(shown->seat == line->seat);
    require(shown->style >= 0 && shown->style < kStyleCount);
    require(styleForSeat(line->seat) == shown->style);
    require(shown->leadIn.endsWith(QLatin1Char(' ')));

    // The lead-in comes first as it stands; the body after it is searched for smilies and links.
    const QString joint =
        kind == net::TalkKind::Chat ? QStringLiteral(" chats: ") : QStringLiteral(" ");
    // A name that runs right to left is set apart where it stands.
    const QString speaker = net::isolated(line->speaker);
    const QString whole = line->speaker.isEmpty() ? line->text : speaker + joint + line->text;
    const QString leadIn = shown->leadIn.chopped(1);
    // Compared, not startsWith(): to Qt a null text does not start with an empty one.
    require(whole.left(leadIn.size()) == leadIn);
    if (kind == net::TalkKind::Chat && !line->speaker.isEmpty())
        require(leadIn == speaker + QStringLiteral(" chats:"));
    // Nothing a player sent can open or close a stretch of direction of its own.
    for (const QChar ch : line->speaker + line->text) {
        require(ch.category() != QChar::Other_Control);
        for (const QChar::Direction stretch :
             {QChar::DirLRE, QChar::DirRLE, QChar::DirLRO, QChar::DirRLO, QChar::DirPDF,
              QChar::DirLRI, QChar::DirRLI, QChar::DirFSI, QChar::DirPDI})
            require(ch.direction() != stretch);
    }
    const QString body = whole.mid(leadIn.size());

    QString pieces;
    for (const ChatPiece& piece : shown->pieces) {
        switch (piece.kind) {
        case ChatPiece::Kind::Words:
            require(!piece.text.isEmpty() && piece.smiley == 0);
            pieces += piece.text;
            break;
        case ChatPiece::Kind::Link:
            require(looksLikeAddress(piece.text) && piece.smiley == 0);
            pieces += piece.text;
            if (const auto url = webAddress(piece.text)) {
                const QString scheme = url->scheme().toLower();
                require(url->isValid() && !url->host().isEmpty());
                require(scheme == QLatin1String("http") || scheme == QLatin1String("https"));
            }
            break;
        case ChatPiece::Kind::Smiley:
            require(piece.text.isEmpty());
            require(piece.smiley >= 0 && piece.smiley <= kLastSmileyCode - kFirstSmileyCode);
            break;
        }
    }
    require(removeBlanks(pieces) == removeBlanks(withoutSmileyCodes(body)));
    return 0;
}
