#pragma once

// The way users reach the people behind the program: a feature-request mail.

#include <QString>
#include <QUrl>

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

/// Hands the link to the desktop's mail program.
void openFeatureRequest();

} // namespace tovelin::Support
