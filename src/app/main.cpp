// The desktop app: one store on the user's plans file, one main window.

#include "ui/shell/root_window.h"
#include "ui/shell/tovelin_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tovelin"));

    tovelin::TovelinApp tovelin(QApplication::arguments());
    tovelin.window().show();
    return app.exec();
}
