#pragma once

// The desktop app's command line, read in one place. --version and --help
// are looked for among the raw arguments, before any application object
// exists, so that both work without a display; everything else is read from
// what Qt leaves after taking its own switches (-platform, -style...).

#include "ui/shell/start_options.h"

#include <QStringList>

namespace tovelin {

/// What a start of the app is asked for before anything else.
enum class CommandLineRequest { start, printVersion, printHelp };

/// The first of "--version", "--help" or "-h" among `rawArguments` (the
/// program's name first) decides; without any the app starts.
CommandLineRequest commandLineRequest(const QStringList& rawArguments);

struct CommandLine
{
    StartOptions start;
    /// Arguments that look like a switch (a dash and at least one more
    /// character) but are none of the app's, in order; they are ignored.
    QStringList unknownSwitches;
};

/// Reads `arguments` (the program's name first, Qt's own switches already
/// taken out). Switches match only when equal; any argument that does not
/// start with a dash is a file, kept as typed.
CommandLine readCommandLine(const QStringList& arguments);

} // namespace tovelin
