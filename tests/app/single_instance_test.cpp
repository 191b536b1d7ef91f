// A second start of the app hands the launcher's activation to the app
// already open, through the real socket between them.

#include "app/single_instance.h"
#include "app/startup_notice.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace tovelin::testing {
namespace {

class SingleInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("runtime"))));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

    /// Runs the second start's request on its own thread while this one
    /// serves it, as the running app's event loop would.
    RaiseAnswer askToRaise(const Activation& activation, const QStringList& files = {})
    {
        std::atomic<bool> done = false;
        RaiseAnswer raised = RaiseAnswer::none;
        std::thread second([&] {
            raised = raiseRunningInstance(plans(), 5000, files, activation);
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        second.join();
        return raised;
    }

    QString plans() const { return dir.filePath(QStringLiteral("Tovelin.json")); }

    QTemporaryDir dir;
    QByteArray saved;
};

TEST_F(SingleInstance, TheRunningAppReceivesTheActivationOfTheSecondStart)
{
    const QByteArray id = "launcher-1234-host-tovelin-0_TIME5678";
    const QByteArray token = "f3a9c1d2e4b5";
    const struct
    {
        const char* label;
        Activation sent;
        Activation received;
    } cases[] = {
        {"nothing from the launcher", {}, {}},
        {"a Wayland token", {token, {}}, {token, {}}},
        {"an X11 startup id", {{}, id}, {{}, id}},
        {"both", {token, id}, {token, id}},
        {"a blank inside is no token", {"two words", id}, {{}, id}},
        {"a line break would end the request", {token, "id\nraise"}, {token, {}}},
        {"too long to be a launcher's", {QByteArray(4096, 'x'), id}, {{}, id}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::optional<Activation> got;
        InstanceServer server(plans(), [&got](const Handover& h) { got = h.activation; });
        ASSERT_TRUE(server.isListening());
        EXPECT_EQ(askToRaise(c.sent), RaiseAnswer::raised);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->activationToken, c.received.activationToken);
        EXPECT_EQ(got->startupId, c.received.startupId);
    }
}

// A file opened from the file manager while the app runs reaches the running
// app with the launcher's activation, whatever characters its path holds.
TEST_F(SingleInstance, TheRunningAppReceivesTheFilesAndTheActivationTogether)
{
    const QStringList files = {dir.filePath(QStringLiteral("Anna & Ben.tovelin")),
                               dir.filePath(QStringLiteral("line\nbreak %41 ünï.tovelin"))};
    QStringList gotFiles;
    std::optional<Activation> got;
    InstanceServer server(plans(), [&](const Handover& h) {
        gotFiles = h.files;
        got = h.activation;
    });
    ASSERT_TRUE(server.isListening());
    EXPECT_EQ(askToRaise({"token1", "id-2"}, files), RaiseAnswer::raised);
    EXPECT_EQ(gotFiles, files);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->activationToken, QByteArray("token1"));
    EXPECT_EQ(got->startupId, QByteArray("id-2"));
}

TEST_F(SingleInstance, SomethingElseOnTheSocketRaisesNothing)
{
    bool raised = false;
    InstanceServer server(plans(), [&raised](const Handover&) { raised = true; });
    ASSERT_TRUE(server.isListening());
    for (const QByteArray& junk :
         {QByteArray("hello\n"), QByteArray("raisex\n"), QByteArray(" raise\n")}) {
        QLocalSocket socket;
        socket.connectToServer(instanceSocketPath(plans()));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(junk);
        socket.flush();
        for (int i = 0; i < 20 && socket.state() == QLocalSocket::ConnectedState; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(raised) << junk.constData();
    }
}

// However many files a second start is given, and however long a path, the
// app open already answers: it gets what can be handed over and the count of
// the rest, so nothing is dropped without a word and no live window looks
// dead.
TEST_F(SingleInstance, FilesBeyondWhatCanBeHandedOverAreCountedNotLost)
{
    QStringList files;
    for (int i = 0; i < kMaxHandedFiles + 99; ++i)
        files.append(dir.filePath(QStringLiteral("event %1.tovelin").arg(i)));
    const QString huge = dir.filePath(QString(70 * 1024, u'x'));
    files.insert(3, huge);
    std::optional<Handover> got;
    InstanceServer server(plans(), [&](const Handover& h) { got = h; });
    ASSERT_TRUE(server.isListening());
    EXPECT_EQ(askToRaise({}, files), RaiseAnswer::raised);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->files.size(), kMaxHandedFiles);
    EXPECT_FALSE(got->files.contains(huge));
    EXPECT_EQ(got->files.first(), files.first());
    EXPECT_EQ(got->notOffered, 100);
}

// A request line too long to be one (an older start, or anything else on
// the socket) is answered as refused: the asker can tell the window is alive.
TEST_F(SingleInstance, AnOverLongRequestIsRefusedAsSuch)
{
    bool raised = false;
    InstanceServer server(plans(), [&raised](const Handover&) { raised = true; });
    ASSERT_TRUE(server.isListening());
    for (const QByteArray& request :
         {QByteArray("open ") + QByteArray(200 * 1024, 'y') + "\nraise\n",
          QByteArray(200 * 1024, 'z')}) {
        QLocalSocket socket;
        socket.connectToServer(instanceSocketPath(plans()));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(request);
        QByteArray reply;
        for (int i = 0; i < 200 && !reply.contains('\n'); ++i) {
            socket.waitForBytesWritten(10);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            socket.waitForReadyRead(10);
            reply += socket.readAll();
        }
        EXPECT_EQ(reply, QByteArray("refused too-long\n"));
        EXPECT_FALSE(raised);
    }
}

// A running app that refuses the request is alive: the second start hears
// "refused", never "nobody answered", so it never offers to open the plans
// anyway and stop the first window saving.
TEST_F(SingleInstance, ARefusalIsToldApartFromNoAnswer)
{
    QLocalServer refusing;
    refusing.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(refusing.listen(instanceSocketPath(plans())));
    QObject::connect(&refusing, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = refusing.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("refused too-long\n");
            socket->flush();
        });
    });
    EXPECT_EQ(askToRaise({}, {dir.filePath(QStringLiteral("a.tovelin"))}), RaiseAnswer::refused);
    refusing.close();
    EXPECT_EQ(raiseRunningInstance(plans(), 0), RaiseAnswer::none);
}

TEST(StartupNotice, TheRemoveMessageQuotesTheId)
{
    const struct
    {
        QByteArray id;
        QByteArray message;
    } cases[] = {
        {"launcher-1_TIME42", "remove: ID=launcher-1_TIME42"},
        {"a\"b", "remove: ID=a\\\"b"},
        {"a\\b", "remove: ID=a\\\\b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startupRemoveMessage(c.id), c.message) << c.id.constData();
}

} // namespace
} // namespace tovelin::testing
