#include "app/single_instance.h"

#include "store/plans_lock.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

namespace {

// A request is "raise", then " token=VALUE" and " startup-id=VALUE" when
// the launcher gave them, and " unsent=N" for files not sent, then a line
// break.
const QByteArray kRaise = QByteArrayLiteral("raise");
const QByteArray kTokenKey = QByteArrayLiteral("token=");
const QByteArray kStartupIdKey = QByteArrayLiteral("startup-id=");
const QByteArray kUnsentKey = QByteArrayLiteral("unsent=");
const QByteArray kRaised = QByteArrayLiteral("raised\n");
// The answer to a line too long to be a request: the app is alive.
const QByteArray kRefused = QByteArrayLiteral("refused too-long\n");
// Each file to offer goes first, on a line of its own, percent-encoded.
const QByteArray kOpen = QByteArrayLiteral("open ");
// Room for the longest path percent-encoded; anything longer is no request.
constexpr qint64 kLineLimit = 3 * kMaxHandedPathBytes + 64;
constexpr qint64 kAnswerMs = 10000;
// Launchers make ids of a few dozen characters.
constexpr qsizetype kLongestValue = 512;

// Printable ASCII without blanks, as launchers make them; anything else
// would break the request line or be no token at all.
QByteArray usable(const QByteArray& value)
{
    if (value.size() > kLongestValue)
        return {};
    for (const char c : value) {
        if (c <= 0x20 || c >= 0x7f)
            return {};
    }
    return value;
}

QByteArray request(const QStringList& files, const Activation& activation)
{
    QByteArray line;
    qsizetype sent = 0;
    for (const QString& file : files) {
        const QByteArray path = QFileInfo(file).absoluteFilePath().toUtf8();
        if (sent == kMaxHandedFiles || path.size() > kMaxHandedPathBytes)
            continue;
        line += kOpen + path.toPercentEncoding() + '\n';
        ++sent;
    }
    line += kRaise;
    if (sent < files.size())
        line += ' ' + kUnsentKey + QByteArray::number(files.size() - sent);
    if (const QByteArray token = usable(activation.activationToken); !token.isEmpty())
        line += ' ' + kTokenKey + token;
    if (const QByteArray id = usable(activation.startupId); !id.isEmpty())
        line += ' ' + kStartupIdKey + id;
    return line + '\n';
}

std::optional<Handover> parseRequest(QByteArray line)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    line.chop(1);
    const QList<QByteArray> words = line.split(' ');
    if (words.first() != kRaise)
        return std::nullopt;
    Handover handover;
    Activation& activation = handover.activation;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QByteArray& word = words.at(i);
        if (word.startsWith(kTokenKey)) {
            activation.activationToken = usable(word.mid(kTokenKey.size()));
        } else if (word.startsWith(kStartupIdKey)) {
            activation.startupId = usable(word.mid(kStartupIdKey.size()));
        } else if (word.startsWith(kUnsentKey)) {
            bool ok = false;
            const qsizetype n = word.mid(kUnsentKey.size()).toLongLong(&ok);
            if (ok && n > 0)
                handover.notOffered = n;
        }
    }
    return handover;
}

// A folder only this user can reach: its own, a real folder (not a link),
// with no access for anyone else. Made when missing.
bool privateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), S_IRWXU) == 0)
        ::chmod(name.constData(), S_IRWXU);
    struct stat st
    {
    };
    return ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The user's runtime folder; without one, a folder of our own in the
// temporary folder, which another user may have made first: then none, and
// the lock alone keeps a second app from writing.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime))
        return runtime;
    const QString own =
        QDir(QDir::tempPath()).filePath(QStringLiteral("tovelin-%1").arg(::geteuid()));
    if (privateFolder(own))
        return own;
    return {};
}

} // namespace

QString instanceSocketPath(const QString& plansFile)
{
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return {};
    // The same file reached by another path, or through a link, is the same
    // file, as for its lock.
    const QByteArray hash = QCryptographicHash::hash(PlansLock::resolvedPath(plansFile).toUtf8(),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(24);
    return QDir(folder).filePath(QStringLiteral("tovelin-") + QString::fromLatin1(hash));
}

Activation activationFromEnvironment()
{
    return Activation{usable(qgetenv("XDG_ACTIVATION_TOKEN")),
                      usable(qgetenv("DESKTOP_STARTUP_ID"))};
}

RaiseAnswer raiseRunningInstance(const QString& plansFile, int waitMs, const QStringList& files,
                                 const Activation& activation)
{
    const QString path = instanceSocketPath(plansFile);
    if (path.isEmpty())
        return RaiseAnswer::none;
    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(1000)) {
            socket.write(request(files, activation));
            socket.waitForBytesWritten(1000);
            // An app that took the connection is there: it answers once its
            // window is up, which may take a while after its start.
            const QDeadlineTimer answer(std::max<qint64>(kAnswerMs, deadline.remainingTime()));
            QByteArray reply;
            while (!reply.contains('\n') &&
                   socket.waitForReadyRead(int(std::max<qint64>(1, answer.remainingTime()))))
                reply += socket.readAll();
            if (reply == kRaised)
                return RaiseAnswer::raised;
            if (reply == kRefused)
                return RaiseAnswer::refused;
        }
        if (deadline.hasExpired())
            return RaiseAnswer::none;
        QThread::msleep(100);
    } while (true);
}

InstanceServer::InstanceServer(const QString& plansFile, std::function<void(const Handover&)> raise,
                               QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), raise_(std::move(raise))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = instanceSocketPath(plansFile);
    if (path.isEmpty())
        return;
    if (!server_->listen(path)) {
        // Left by an app that died; the plans lock says nobody uses it now.
        QLocalServer::removeServer(path);
        server_->listen(path);
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::answer);
}

bool InstanceServer::isListening() const
{
    return server_->isListening();
}

void InstanceServer::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto files = std::make_shared<QStringList>();
        // Files beyond those taken, counted so that the app can say so.
        auto extra = std::make_shared<qsizetype>(0);
        const auto refuse = [socket] {
            // Answered, so that the second app never takes this one for a
            // window that died and offers to open the plans anyway.
            socket->write(kRefused);
            socket->flush();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, files, extra, refuse] {
            while (socket->canReadLine()) {
                const QByteArray line = socket->readLine(kLineLimit);
                if (!line.endsWith('\n')) {
                    refuse();
                    return;
                }
                if (line.startsWith(kOpen)) {
                    if (files->size() < kMaxHandedFiles)
                        files->append(QString::fromUtf8(
                            QByteArray::fromPercentEncoding(line.mid(kOpen.size()).chopped(1))));
                    else
                        ++*extra;
                    continue;
                }
                if (auto handover = parseRequest(line)) {
                    handover->files = *files;
                    handover->notOffered += *extra;
                    if (raise_)
                        raise_(*handover);
                    socket->write(kRaised);
                    socket->flush();
                }
                // Whatever else this is, it is not a second app.
                socket->disconnectFromServer();
                return;
            }
            if (socket->bytesAvailable() > kLineLimit)
                refuse();
        });
    }
}

} // namespace tovelin
