#pragma once

// File names for everything the program exports, made from event and
// document names that may hold any character at all.

#include <QString>

namespace tovelin::ExportName {

/// `name` with every character that some file system refuses turned into a
/// hyphen, runs of hyphens collapsed, and no white space, hyphen or full
/// stop at either end; at most 200 user-perceived characters. `fallback`
/// when nothing usable remains. The extension is not part of the result.
QString safe(const QString& name, const QString& fallback);

/// The longest name, in UTF-8 bytes, that Linux file systems take.
constexpr qsizetype kMaxFileNameBytes = 255;

/// `safe(name, fallback)`, then shortened, if need be, so that it followed
/// by "." and `extension` fits in 255 bytes of UTF-8. The cut falls between
/// user-perceived characters (never inside a surrogate pair or a combining
/// sequence) and white space at the cut is trimmed, as at the 200-character
/// cut. The extension is not part of the result.
QString safe(const QString& name, const QString& fallback, const QString& extension);

/// The whole proposed file name: `safe(name, fallback, extension)`, a full
/// stop and `extension`, at most 255 bytes of UTF-8 with a short extension.
QString fileName(const QString& name, const QString& fallback, const QString& extension);

} // namespace tovelin::ExportName
