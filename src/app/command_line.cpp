/*
 * Reads the app's command line twice: the raw arguments for a version or help request, then what
 * Qt leaves, sorted into switches and files.
 */
#include "app/command_line.h"

namespace tovelin {

namespace {

const QString kDemo = QStringLiteral("-demo");
const QString kSeat = QStringLiteral("-seat");

} // namespace

CommandLineRequest commandLineRequest(const QStringList& rawArguments)
{
    // Index 0 is the program's name; the first match returns at once, so "-h --version" asks for
    // help.
    for (qsizetype i = 1; i < rawArguments.size(); ++i) {
        const QString& argument = rawArguments.at(i);
        if (argument == QLatin1String("--version"))
            return CommandLineRequest::printVersion;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return CommandLineRequest::printHelp;
    }
    return CommandLineRequest::start;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    CommandLine read;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == kDemo) {
            read.start.demo = true;
        } else if (argument == kSeat) {
            read.start.seat = true;
        } else if (!argument.startsWith(u'-')) {
            read.start.eventFiles.append(argument);
        } else if (argument.size() >= 2) {
            read.unknownSwitches.append(argument);
        }
        // A lone "-" is neither a file nor worth a warning.
    }
    return read;
}

} // namespace tovelin
