// The window tests run on the screens of a desk: a large monitor, and
// beside it a laptop of 1600 by 1000 pixels at 150 % (1066 by 666 points)
// and a monitor of 1920 by 1080 pixels at 150 % (1280 by 720 points).
// The offscreen platform's own screen (800 by 800) is smaller than the
// window's minimum, which the window must respect as it would any screen.

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>

namespace {

// Runs before main(), so before the application object reads the platform.
const bool screensConfigured = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return false;
    // From the test data folder, not from __FILE__: a compiler cache may
    // have made the source path relative to the build folder.
    const auto config =
        std::filesystem::path(TOVELIN_TEST_DATA).parent_path() / "support" / "desktop_screens.json";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(config.string().c_str()));
    return true;
}();

} // namespace
