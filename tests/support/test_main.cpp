#include <QApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

// Widget and printout tests need an application object; the core tests do
// not mind one. The platform comes from QT_QPA_PLATFORM (offscreen in CI).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
