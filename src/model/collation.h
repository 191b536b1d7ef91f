#pragma once

// The locale-aware text orders. Each returns true when `a` sorts strictly
// before `b`. Under the C/POSIX locale Qt's collator degrades to code-point
// order, so a neutral real locale stands in for it there.

#include <QString>

namespace tovelin {

/// Name order: case and width ignored, digit runs compared by value, and two
/// different texts never tie.
bool nameOrderLess(const QString& a, const QString& b);

/// Case-insensitive locale order with digits compared as characters
/// ("Guest 10" before "Guest 2"). Equal texts tie, so stable sorts keep
/// their input order.
bool listOrderLess(const QString& a, const QString& b);

/// Three-way forms of the two orders, for callers that sort many items.
int nameOrderCompare(const QString& a, const QString& b);
int listOrderCompare(const QString& a, const QString& b);

} // namespace tovelin
