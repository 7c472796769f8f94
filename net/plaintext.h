#pragma once

// Peer text made fit to show among our own: nothing in it may reorder, hide, stack up over or
// spoof what is shown around it. Names lose every invisible character outright; a line of
// talk keeps what its writer may need (marks of direction, joiners in emoji) but is set apart
// from the line it stands in.

#include <QString>

namespace quintara::net {

// Bytes of UTF-8 a player's name may take: 32 characters of any script fit.
inline constexpr qsizetype kMaxNameBytes = 128;
// Combining marks kept on one letter; a pile higher than this only serves to overdraw the
// lines above and below.
inline constexpr int kMaxMarksPerLetter = 4;

// A name as every table shows it: accents composed; control and format characters (direction
// controls, zero-width and other invisible characters) dropped; every run of blanks, tabs and
// line breaks made one plain blank; marks piled beyond kMaxMarksPerLetter dropped; trimmed;
// cut to at most maxBytes of UTF-8, never inside a character.
QString cleanName(const QString& text, qsizetype maxBytes = kMaxNameBytes);

// A line of peer talk: controls and line breaks become blanks (a line stays one line), the
// direction controls that open or close a stretch (embeddings, overrides, isolates) are
// dropped, so nothing inside can pair with anything outside; marks are held to
// kMaxMarksPerLetter. Marks of direction (LRM, RLM, ALM) and joiners are kept.
QString cleanLine(const QString& text);

// True when the text holds right-to-left letters, Arabic digits or any direction control, so
// that shown inside a line of ours it must be set apart (see isolated).
bool needsIsolation(const QString& text);

// The text between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE when it needs it: its
// direction is its own and cannot move the text around it.
QString isolated(const QString& text);

inline constexpr char16_t kFirstStrongIsolate = 0x2068;
inline constexpr char16_t kPopDirectionalIsolate = 0x2069;

// The longest start of the text that takes at most maxBytes of UTF-8 and ends between two
// characters as a reader sees them (a letter keeps its accents, an emoji its parts).
QString cutToBytes(const QString& text, qsizetype maxBytes);

} // namespace quintara::net
