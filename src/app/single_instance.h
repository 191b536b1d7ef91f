#pragma once

// One app per plans file. The first app on a file listens on a local socket
// named after the file; a second app that finds the plans locked asks it to
// come to the front instead of opening a window of its own.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

namespace tovelin {

/// The socket of the app working on `plansFile`, in the user's runtime
/// folder (or a private folder of ours in the temporary folder), named from
/// a hash of the file's resolved path; empty when no such folder is ours.
QString instanceSocketPath(const QString& plansFile);

/// What the launcher gave this start to bring a window to the front with
/// and to end its "starting" notice: a Wayland activation token or an X11
/// startup-notification id. Either may be empty.
struct Activation
{
    QByteArray activationToken; // XDG_ACTIVATION_TOKEN
    QByteArray startupId;       // DESKTOP_STARTUP_ID

    friend bool operator==(const Activation&, const Activation&) = default;
};

/// The activation this process was started with, from its environment.
/// Values a launcher would never make (blanks, control characters, very
/// long) are dropped.
Activation activationFromEnvironment();

/// Asks the app working on `plansFile` to raise its window, handing it
/// `activation`, and to offer `files` for import; true once it answered that
/// it did. Keeps trying for
/// `waitMs`, since that app may have taken the lock a moment ago and not be
/// listening yet.
bool raiseRunningInstance(const QString& plansFile, int waitMs, const QStringList& files = {},
                          const Activation& activation = {});

class InstanceServer final : public QObject
{
    Q_OBJECT

public:
    /// Listens for a second app on the same file. Call only after asking
    /// for an app on it that did not answer: a socket left by an app that
    /// died is replaced.
    /// `raise` gets the files the second app was given, made absolute.
    InstanceServer(const QString& plansFile,
                   std::function<void(const QStringList&, const Activation&)> raise,
                   QObject* parent = nullptr);

    bool isListening() const;

private:
    void answer();

    QLocalServer* server_;
    std::function<void(const QStringList&, const Activation&)> raise_;
};

} // namespace tovelin
