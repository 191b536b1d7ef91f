#pragma once

// The commands of tovelin-cli. Each command lives in its own file and
// registers itself with a static CommandRegistration.

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tovelin::cli {

struct Context
{
    /// The plans file the command works on.
    QString file;
    /// The words after the command name.
    QStringList args;
    QTextStream& out;
    QTextStream& err;
};

using CommandFn = int (*)(Context&);

struct CommandRegistration
{
    /// `gui`: the command paints (printouts) and needs fonts and a paint
    /// device; the others run without any platform plugin.
    CommandRegistration(const char* name, const char* usage, CommandFn run, bool gui = false);
};

} // namespace tovelin::cli
