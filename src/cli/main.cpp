// tovelin-cli: the headless companion of the app. It works on the same plans
// file, through the same code, without a window.

#include "cli/commands.h"
#include "store/store.h"

#include <QGuiApplication>
#include <QMap>

#include <cstdio>

namespace tovelin::cli {

namespace {

struct Command
{
    QString usage;
    CommandFn run;
};

QMap<QString, Command>& registry()
{
    static QMap<QString, Command> commands;
    return commands;
}

void printUsage(QTextStream& s)
{
    s << "Usage: tovelin-cli [--file PATH] COMMAND [ARGS]\n\nCommands:\n";
    for (auto it = registry().cbegin(); it != registry().cend(); ++it)
        s << "  " << it->usage << "\n";
    s << "\nWithout --file the app's own plans file is used.\n";
}

} // namespace

CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn run)
{
    registry().insert(QString::fromUtf8(name), Command{QString::fromUtf8(usage), run});
}

} // namespace tovelin::cli

int main(int argc, char** argv)
{
    using namespace tovelin;
    // Printouts need fonts and a paint device but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tovelin"));
    QGuiApplication::setApplicationName(QStringLiteral("Tovelin"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString file;
    if (args.size() >= 2 && args.first() == QLatin1String("--file")) {
        file = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("help")) {
        cli::printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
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
