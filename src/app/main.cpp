// The desktop app: one store on the user's plans file, one main window.

#include "store/store.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationName(QStringLiteral("Tovelin"));
    QApplication::setApplicationVersion(QStringLiteral(TOVELIN_VERSION));

    tovelin::Store store(tovelin::Store::defaultFile(),
                         std::make_shared<tovelin::QtSettingsStore>());
    QLabel window(QObject::tr("Tovelin"));
    window.setWindowTitle(QObject::tr("Tovelin"));
    window.setMinimumSize(1100, 700);
    window.show();
    return app.exec();
}
