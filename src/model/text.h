#pragma once

// Text helpers shared by every layer: canonical-equivalence equality and the
// foldings behind the group key, the name key and the CSV header words.

#include <QString>

namespace tovelin {

/// Exact, case-sensitive equality under Unicode canonical equivalence
/// ("é" precomposed equals "e" + combining acute).
bool sameText(const QString& a, const QString& b);

/// Removes white space and line breaks from both ends: every character
/// QChar::isSpace calls white space, which is each Unicode space separator
/// (no-break, figure, ideographic and the like), the line and paragraph
/// separators, and tab, line feed, vertical tab, form feed, carriage return
/// and U+0085. Every name the user types is trimmed by this rule.
QString trimText(const QString& s);

/// Removes white space other than line breaks from both ends.
QString trimBlanks(const QString& s);

/// Removes only spaces (U+0020) and tabs from both ends.
QString trimSpacesAndTabs(const QString& s);

/// True when every character is below U+0080: such a text has no marks and
/// no width variants, and folds by lower-casing.
bool isPlainAscii(const QString& s);

/// The text on one line: every tab and line break becomes a space.
QString singleLine(const QString& s);

/// The most characters a name from a file keeps (`cleanImportedName`): far
/// more than any person's, table's or event's name, few enough that a list,
/// a place card or a window title can still show it.
inline constexpr qsizetype kImportedNameLength = 200;

/// A name read from a file someone else wrote (a CSV guest list, an event
/// file), made fit to be shown and printed: tabs and line breaks become
/// spaces; control characters, the direction overrides and isolates that
/// would reorder the text around the name, and broken surrogate halves are
/// removed; the result is trimmed and cut to `kImportedNameLength`
/// characters, never between the two halves of a character.
QString cleanImportedName(const QString& name);

/// True for the characters that trimBlanks keeps: line feed, vertical tab,
/// form feed, carriage return, U+0085, U+2028, U+2029.
bool isLineBreak(QChar c);

/// Full Unicode case folding without locale rules: a character may fold to
/// several ("ﬁ" to "fi", "ß" to "ss").
QString foldCase(const QString& s);

/// Removes every diacritic: decomposes and drops the combining marks.
QString stripDiacritics(const QString& s);

/// Maps full-width and half-width forms to their ordinary characters.
QString foldWidth(const QString& s);

} // namespace tovelin
