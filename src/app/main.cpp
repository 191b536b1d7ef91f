// The desktop app: one store on the user's plans file, one main window, and
// one app per plans file.

#include "app/single_instance.h"
#include "store/plan_files.h"
#include "store/plans_lock.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

// A tovelin-cli command holds the plans for a moment only.
constexpr int kCompanionWaitMs = 10000;
constexpr int kRaiseWaitMs = 3000;

int refuse(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Tovelin"), message);
    box.setObjectName(QStringLiteral("alreadyOpenMessage"));
    box.exec();
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tovelin"));

    using namespace tovelin;
    const std::optional<QString> file = Store::defaultFile();
    std::unique_ptr<PlansLock> lock;
    if (file) {
        lock = std::make_unique<PlansLock>(*file);
        if (!lock->tryLock(0) && lock->heldElsewhere()) {
            if (lock->holder() == PlansLock::Holder::companion && lock->tryLock(kCompanionWaitMs)) {
                // The command finished; this app has the plans now.
            } else if (lock->holder() == PlansLock::Holder::companion) {
                return refuse(QApplication::translate(
                    "main", "A tovelin-cli command is working on your plans; open Tovelin again "
                            "when it has finished."));
            } else if (raiseRunningInstance(*file, kRaiseWaitMs)) {
                return 0;
            } else {
                return refuse(QApplication::translate("main", "Tovelin is already open."));
            }
        }
        // Without a lock file (a read-only folder, say) the app still runs:
        // its saves fail too, and the window says why.
        if (lock->isLocked())
            PlanFiles::removeLeftovers(*file);
    }

    // Listening before the plans load, so that a second app started
    // meanwhile finds this one; its request is answered once the window is up.
    std::unique_ptr<TovelinApp> tovelin;
    std::unique_ptr<InstanceServer> server;
    if (lock && lock->isLocked()) {
        server = std::make_unique<InstanceServer>(*file, [&tovelin] {
            if (!tovelin)
                return;
            QWidget& window = tovelin->window();
            window.show();
            window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            window.raise();
            window.activateWindow();
        });
    }

    auto store = std::make_unique<Store>(file, std::make_shared<QtSettingsStore>());
    // A plans folder deleted while the app runs takes the lock file with it;
    // once a save has made the folder again, the lock is taken again.
    if (lock && lock->isLocked()) {
        QObject::connect(store.get(), &Store::saveFailureChanged, store.get(),
                         [&lock, s = store.get()] {
                             if (!s->saveFailure())
                                 lock->renew();
                         });
    }
    tovelin = std::make_unique<TovelinApp>(std::move(store), QApplication::arguments());
    tovelin->window().show();
    const int status = app.exec();
    server.reset();
    tovelin.reset();
    return status;
}
