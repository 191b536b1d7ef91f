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

} // namespace tovelin::ExportName
