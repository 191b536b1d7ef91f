#pragma once

// One way for the window to have a result spoken: "Table 6 added", "Undone:
// seat Grace Hopper". Screen readers only speak what has the focus, so a
// result that moves no focus would pass in silence. Each window keeps one
// invisible notification inside an invisible status bar; announcing renames
// the notification and tells the tools it has just appeared, which Orca
// speaks once, as the plain text (a notification inside a status bar is read
// without its role).

#include <QString>

class QWidget;

namespace tovelin {

/// Has `text` spoken once by the screen reader, on behalf of the window that
/// holds `context`. Empty text, or a context of nullptr, says nothing.
void announce(QWidget* context, const QString& text);

/// Where announcements go in tests: to `listener` instead of the tools, with
/// the window they were made for (Qt passes nothing on while no tool is
/// attached). nullptr gives them back to the tools. Returns the previous one.
using AnnouncementListener = void (*)(QWidget* window, const QString& text);
AnnouncementListener listenToAnnouncements(AnnouncementListener listener);

} // namespace tovelin
