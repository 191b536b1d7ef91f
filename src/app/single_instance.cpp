#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace tovelin {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");

QString absolutePlansPath(const QString& plansFile)
{
    // The same file reached by another path is the same file.
    const QFileInfo info(plansFile);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

} // namespace

QString instanceSocketPath(const QString& plansFile)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray hash =
        QCryptographicHash::hash(absolutePlansPath(plansFile).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QDir(folder).filePath(QStringLiteral("tovelin-") + QString::fromLatin1(hash));
}

bool raiseRunningInstance(const QString& plansFile, int waitMs)
{
    const QString path = instanceSocketPath(plansFile);
    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(1000)) {
            socket.write(kRaise);
            socket.waitForBytesWritten(1000);
            QByteArray reply;
            while (!reply.contains('\n') &&
                   socket.waitForReadyRead(int(std::max<qint64>(100, deadline.remainingTime()))))
                reply += socket.readAll();
            if (reply == kRaised)
                return true;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

InstanceServer::InstanceServer(const QString& plansFile, std::function<void()> raise,
                               QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), raise_(std::move(raise))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = instanceSocketPath(plansFile);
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Whatever this is, it is not a second app.
                if (socket->bytesAvailable() > kRaise.size())
                    socket->abort();
                return;
            }
            if (socket->readLine() == kRaise) {
                if (raise_)
                    raise_();
                socket->write(kRaised);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace tovelin
