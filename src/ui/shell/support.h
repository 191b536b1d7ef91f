#pragma once

// The way users reach the people behind the program: a feature-request mail.

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

namespace tovelin::Support {

/// The mail address of the build (a build setting).
QString address();

/// The name of the operating system this process runs on ("Linux").
QString runningSystemName();

/// A mailto link to `address` with a subject and a body that ends with
/// "(Tovelin {version}, {platform})"; the bare "mailto:{address}" when no
/// valid link can be built from the parts.
QUrl featureRequestURL(const QString& address, const QString& version, const QString& platform);

/// The link for this build and this system.
QUrl featureRequestURL();

/// Whether the desktop names a program for mail links; empty when it cannot
/// tell (no xdg-mime nor gio to ask).
std::optional<bool> desktopHasMailProgram();

/// Hands a mail link to the desktop's mail program; false when there is
/// none to take it.
using MailOpener = std::function<bool(const QUrl&)>;

/// What opens mail links from now on (tests put a stand-in in place);
/// an empty one restores the desktop's.
void setMailOpener(MailOpener opener);

/// Hands the link to the desktop's mail program; false when none took it.
bool openFeatureRequest();

/// Opens the feature-request mail, or, when no mail program takes it, tells
/// the user the address to write to, in a message over `parent`.
void requestFeature(QWidget* parent);

} // namespace tovelin::Support
