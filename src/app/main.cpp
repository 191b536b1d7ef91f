// The desktop app: one store on the user's plans file, one main window.

#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

/// Answers --version and --help before any application object exists, so both work
/// without a display.
bool answeredVersionOrHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tovelin %s\n", TOVELIN_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: tovelin [-demo [-seat]]\n"
                        "Plan who sits where at a wedding or a dinner.\n\n"
                        "  -demo       open the sample wedding, adding it when there is none\n"
                        "  -seat       with -demo: seat everyone of the sample wedding\n"
                        "  --version   print the version and exit\n"
                        "  --help      print this help and exit\n\n"
                        "tovelin-cli works on the same plans without a window.\n");
            return true;
        }
    }
    return false;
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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("app.tovelin.Tovelin"));
    QApplication::setWindowIcon(applicationIcon());

    tovelin::TovelinApp tovelin(QApplication::arguments());
    tovelin.window().show();
    return app.exec();
}
