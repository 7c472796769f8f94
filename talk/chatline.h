#pragma once

// How one chat line becomes pieces of the chat view, apart from any widget: the seat's style,
// the lead-in, words, smilies and links.

#include "net/hostmessages.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <optional>

namespace quintara::talk {

inline constexpr int kStyleCount = 15;
inline constexpr int kStatusStyle = 0;
inline constexpr int kLinkStyle = 4;
// ":)#10" .. ":)#27" stand for smilies 0 .. 17.
inline constexpr int kFirstSmileyCode = 10;
inline constexpr int kLastSmileyCode = 27;

struct ChatPiece
{
    enum class Kind { Words, Smiley, Link };
    Kind kind = Kind::Words;
    QString text; // words or the link's word, each with its trailing blank
    int smiley = 0;

    bool operator==(const ChatPiece&) const = default;
};

struct ChatLine
{
    int seat = 0;
    int style = 0;
    QString leadIn; // with the blank that follows it
    QList<ChatPiece> pieces;
    // The pieces are a player's words that run right to left or steer direction: they are
    // shown set apart (between an isolate and its end), so they cannot move the lead-in or
    // anything after them.
    bool isolatedBody = false;
};

// Status lines use style 0, seat n style n + 5; nullopt for a seat that has no style.
std::optional<int> styleForSeat(int seat);

// A line of the seat (0 for a status line): the lead-in as it stands, never searched for
// smilies or links, and the body cut into words, smilies and links. Nullopt when the seat has no
// style.
std::optional<ChatLine> formatChatLine(int seat, const QString& leadIn, const QString& text);

// A line whose speaker is not known apart from its text: everything up to and including its
// first ":" is the lead-in.
struct LeadIn
{
    QString leadIn;
    QString body;
};
LeadIn splitLeadIn(const QString& line);

// A line said at the table: "Ann chats:" leads in a chat line whose speaker is known; any
// other line is led in up to its first ":".
std::optional<ChatLine> formatSpokenLine(int seat, net::TalkKind kind, const QString& speaker,
                                         const QString& text);

// The line as a screen reader says it: the lead-in and the words, "smiley" for each smiley.
QString spokenChatLine(const ChatLine& line);

// The word reads as a web address: it holds "http://", "https://" or "www.", in any case.
bool looksLikeAddress(QStringView word);

// The address a link word opens: only http and https addresses, a "www." word as http. Anything
// else (another scheme, a file, a program, a word that merely contains an address) opens nothing.
std::optional<QUrl> webAddress(QString word);

} // namespace quintara::talk
