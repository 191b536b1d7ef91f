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

/// The most files one start hands over, and the longest path of one: far
/// beyond what a file manager sends, small enough for the app to take in.
inline constexpr qsizetype kMaxHandedFiles = 1000;
inline constexpr qsizetype kMaxHandedPathBytes = 16 * 1024;

/// What a second start hands the app already open.
struct Handover
{
    /// The files to offer for import, made absolute.
    QStringList files;
    /// How many more files the second start was given but could not hand
    /// over (too many, or a path too long): the app says so.
    qsizetype notOffered = 0;
    Activation activation;
};

/// How the app working on the plans answered a second start.
enum class RaiseAnswer {
    /// It raised its window and took the files.
    raised,
    /// It is there but refused the request as too long: no dead window.
    refused,
    /// Nobody answered in time.
    none,
};

/// Asks the app working on `plansFile` to raise its window, handing it
/// `activation`, and to offer `files` for import. Keeps trying for `waitMs`,
/// since that app may have taken the lock a moment ago and not be listening
/// yet. Files beyond `kMaxHandedFiles`, and paths longer than
/// `kMaxHandedPathBytes`, are counted in `Handover::notOffered` instead.
RaiseAnswer raiseRunningInstance(const QString& plansFile, int waitMs,
                                 const QStringList& files = {}, const Activation& activation = {});

class InstanceServer final : public QObject
{
    Q_OBJECT

public:
    /// Listens for a second app on the same file. Call only after asking
    /// for an app on it that did not answer: a socket left by an app that
    /// died is replaced. `raise` gets what the second app handed over. A
    /// request line too long to be one is answered as refused.
    InstanceServer(const QString& plansFile, std::function<void(const Handover&)> raise,
                   QObject* parent = nullptr);

    bool isListening() const;

private:
    void answer();

    QLocalServer* server_;
    std::function<void(const Handover&)> raise_;
};

} // namespace tovelin
