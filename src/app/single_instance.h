#pragma once

// One app per plans file. The first app on a file listens on a local socket
// named after the file; a second app that finds the plans locked asks it to
// come to the front instead of opening a window of its own.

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

/// Asks the app working on `plansFile` to raise its window and to offer
/// `files` for import; true once it answered that it did. Keeps trying for
/// `waitMs`, since that app may have taken the lock a moment ago and not be
/// listening yet.
bool raiseRunningInstance(const QString& plansFile, int waitMs, const QStringList& files = {});

class InstanceServer final : public QObject
{
    Q_OBJECT

public:
    /// Listens for a second app on the same file. Call only after asking
    /// for an app on it that did not answer: a socket left by an app that
    /// died is replaced.
    /// `raise` gets the files the second app was given, made absolute.
    InstanceServer(const QString& plansFile, std::function<void(const QStringList&)> raise,
                   QObject* parent = nullptr);

    bool isListening() const;

private:
    void answer();

    QLocalServer* server_;
    std::function<void(const QStringList&)> raise_;
};

} // namespace tovelin
