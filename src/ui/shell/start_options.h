#pragma once

// What the command line asks of the window once it is up. The app reads the
// command line (app/command_line.h); the window only acts on the result.

#include <QStringList>

namespace tovelin {

struct StartOptions
{
    /// "-demo": open the sample wedding, adding it when there is none.
    bool demo = false;
    /// "-seat": together with `demo` only, seat everyone of the sample as
    /// one more step after it.
    bool seat = false;
    /// Files named after the program, as the file manager names a .tovelin
    /// file opened with Tovelin: each is offered for import.
    QStringList eventFiles;
};

} // namespace tovelin
