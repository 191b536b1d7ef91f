// The desktop app: one store on the user's plans file, one main window, and
// one app per plans file.

#include "app/command_line.h"
#include "app/single_instance.h"
#include "app/startup_notice.h"
#include "store/plan_files.h"
#include "store/plans_lock.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/common/alert.h"
#include "ui/shell/event_file_actions.h"
#include "ui/shell/lock_refusal.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"
#include "ui/shell/translations.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// A tovelin-cli command holds the plans for a moment only.
constexpr int kCompanionWaitMs = 10000;
constexpr int kRaiseWaitMs = 3000;
// How soon a lost plans lock is taken back (its file deleted, its folder
// deleted, a folder that could not be written at start).
constexpr int kHoldLockMs = 500;

int refuse(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tovelin"), message);
    box.setObjectName(QStringLiteral("alreadyOpenMessage"));
    tovelin::dressAlert(box);
    box.exec();
    return 1;
}

QString refusedRequest()
{
    return QApplication::translate("main",
                                   "Tovelin is open already and refused what this start asked "
                                   "for as too long. Open the files from its File menu instead.");
}

/// Answers --version and --help before any application object exists, so both work
/// without a display.
bool answeredVersionOrHelp(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    switch (tovelin::commandLineRequest(arguments)) {
    case tovelin::CommandLineRequest::start:
        return false;
    case tovelin::CommandLineRequest::printVersion:
        std::printf("tovelin %s\n", TOVELIN_VERSION);
        return true;
    case tovelin::CommandLineRequest::printHelp:
        std::printf("Usage: tovelin [-demo [-seat]] [FILE.tovelin...]\n"
                    "Plan who sits where at a wedding or a dinner.\n\n"
                    "  -demo       open the sample wedding, adding it when there is none\n"
                    "  -seat       with -demo: seat everyone of the sample wedding\n"
                    "  FILE        offer to import the event of a .tovelin file\n"
                    "  --version   print the version and exit\n"
                    "  -h, --help  print this help and exit\n\n"
                    "%s\n"
                    "tovelin-cli works on the same plans without a window.\n",
                    qPrintable(tovelin::Store::plansFolderHelp()));
        return true;
    }
    return false;
}

/// Says so on standard error for every switch that neither Qt nor this
/// program knows; Qt has taken its own out of the arguments by now. A plain
/// argument (a file) is left to whoever reads it.
void warnAboutUnknownSwitches(const QStringList& unknownSwitches)
{
    for (const QString& argument : unknownSwitches)
        std::fprintf(stderr, "tovelin: unknown option %s is ignored; see tovelin --help\n",
                     qPrintable(argument));
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/app.tovelin.Tovelin.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    if (answeredVersionOrHelp(argc, argv))
        return 0;
    // A file-size limit then fails the write with EFBIG, a save failure the
    // window shows, instead of killing the app with the edit.
    std::signal(SIGXFSZ, SIG_IGN);
    // Handed to the app already open, which then ends this start's notice.
    // Read first: Qt's platform plugins take these out of the environment.
    const tovelin::Activation activation = tovelin::activationFromEnvironment();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.tovelin.Tovelin"));
    QApplication::setWindowIcon(applicationIcon());
    const tovelin::CommandLine commandLine = tovelin::readCommandLine(QApplication::arguments());
    warnAboutUnknownSwitches(commandLine.unknownSwitches);

    using namespace tovelin;
    const Translations translations(Translations::fromEnvironment());
    // Files named on the command line (by the file manager, too) are offered
    // for import, by this app or by the one already open.
    const QStringList& eventFiles = commandLine.start.eventFiles;
    const std::optional<QString> file = Store::defaultFile();
    std::shared_ptr<PlansLock> lock;
    if (file) {
        // An app on these plans answers even while it cannot hold the lock
        // (its folder read-only or deleted): it comes to the front instead.
        switch (raiseRunningInstance(*file, 0, eventFiles, activation)) {
        case RaiseAnswer::raised:
            return 0;
        case RaiseAnswer::refused:
            return refuse(refusedRequest());
        case RaiseAnswer::none:
            break;
        }
        lock = std::make_shared<PlansLock>(*file);
        if (!lock->tryLock(0) && lock->heldElsewhere()) {
            if (lock->holder() == PlansLock::Holder::companion && lock->tryLock(kCompanionWaitMs)) {
                // The command finished; this app has the plans now.
            } else if (lock->holder() == PlansLock::Holder::companion) {
                return refuse(QApplication::translate(
                    "main", "A tovelin-cli command is working on your plans; open Tovelin again "
                            "when it has finished."));
            } else if (const RaiseAnswer answer =
                           raiseRunningInstance(*file, kRaiseWaitMs, eventFiles, activation);
                       answer != RaiseAnswer::none) {
                // Alive: never offered to be opened anyway.
                return answer == RaiseAnswer::raised ? 0 : refuse(refusedRequest());
            } else {
                std::fprintf(stderr, "%s\n%s\n", qPrintable(LockRefusal::message()),
                             qPrintable(LockRefusal::details(lock->path())));
                if (!LockRefusal::openAnyway(lock->path()) || !lock->takeOver())
                    return 1;
            }
        }
        // Without a lock file (a read-only folder, a full disk) the app still
        // runs and writes nothing; it takes the lock as soon as it can.
        if (lock->isLocked())
            PlanFiles::removeLeftovers(*file);
    }

    // Listening before the plans load, so that a second app started
    // meanwhile finds this one; its request is answered once the window is up.
    std::unique_ptr<TovelinApp> tovelin;
    std::unique_ptr<InstanceServer> server;
    if (file) {
        server = std::make_unique<InstanceServer>(*file, [&tovelin](const Handover& handed) {
            if (!tovelin)
                return;
            bringToFront(tovelin->window(), handed.activation);
            if (handed.files.isEmpty() && handed.notOffered == 0)
                return;
            // Asked after answering, so the second app is not kept
            // waiting for the user.
            QTimer::singleShot(0, &tovelin->eventFiles(), [&tovelin, handed] {
                tovelin->eventFiles().offerImports(handed.files, handed.notOffered);
            });
        });
    }

    auto store = std::make_unique<Store>(file, std::make_shared<QtSettingsStore>());
    if (lock)
        store->setLock(lock, true);
    // The window never waits for the disk; quitting waits for the writes.
    store->saveInBackground();
    tovelin = std::make_unique<TovelinApp>(std::move(store), commandLine.start);
    QTimer holdLock;
    if (lock) {
        QObject::connect(&holdLock, &QTimer::timeout, &tovelin->store(), &Store::holdLock);
        holdLock.start(kHoldLockMs);
    }
    tovelin->window().show();
    const int status = app.exec();
    holdLock.stop();
    server.reset();
    tovelin.reset();
    return status;
}
