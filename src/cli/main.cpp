// tovelin-cli: the headless companion of the app. It works on the same plans
// file, through the same code, without a window.

#include "cli/commands.h"
#include "store/store.h"

#include <QGuiApplication>
#include <QMap>

#include <csignal>
#include <cstdio>
#include <memory>

namespace tovelin::cli {

namespace {

struct Command
{
    QString usage;
    CommandFn run;
    bool gui = false;
};

QMap<QString, Command>& registry()
{
    static QMap<QString, Command> commands;
    return commands;
}

void printUsage(QTextStream& s)
{
    s << "Usage: tovelin-cli [--file PATH] COMMAND [ARGS]\n"
         "       tovelin-cli --version\n"
         "       tovelin-cli -h | --help\n\nCommands:\n";
    for (auto it = registry().cbegin(); it != registry().cend(); ++it)
        s << "  " << it->usage << "\n";
    s << "\nWithout --file the app's own plans file is used. Commands that change the plans\n"
         "wait for one another and refuse while the app is open with the same plans.\n"
      << Store::plansFolderHelp() << "\n";
}

} // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn run,
                                         bool gui)
{
    registry().insert(QString::fromUtf8(name), Command{QString::fromUtf8(usage), run, gui});
}

/// Whether the command named on the command line paints, looked up before
/// any application object exists.
bool commandNeedsGui(int argc, char** argv)
{
    int i = 1;
    if (argc > 2 && qstrcmp(argv[1], "--file") == 0)
        i = 3;
    if (i >= argc)
        return false;
    const auto it = registry().constFind(QString::fromLocal8Bit(argv[i]));
    return it != registry().cend() && it->gui;
}

} // namespace tovelin::cli

int main(int argc, char** argv)
{
    using namespace tovelin;
    // A file-size limit then fails the write with EFBIG, which the command
    // reports, instead of killing it halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    std::unique_ptr<QCoreApplication> app;
    if (cli::commandNeedsGui(argc, argv)) {
        // Printouts need fonts and a paint device but never a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QCoreApplication::setApplicationName(QStringLiteral("Tovelin"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString file;
    if (args.size() >= 2 && args.first() == QLatin1String("--file")) {
        file = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h") || args.first() == QLatin1String("help")) {
        cli::printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "tovelin-cli " << TOVELIN_VERSION << "\n";
        return 0;
    }
    const QString name = args.takeFirst();
    const auto it = cli::registry().constFind(name);
    if (it == cli::registry().cend()) {
        err << "Unknown command: " << name << "\n";
        cli::printUsage(err);
        return 2;
    }
    if (file.isEmpty()) {
        const auto location = Store::defaultFile();
        if (!location) {
            err << "This system gives no folder for the plans file; use --file PATH.\n";
            return 2;
        }
        file = *location;
    }
    cli::Context ctx{file, args, out, err};
    return it->run(ctx);
}
