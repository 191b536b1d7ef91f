// The desktop app's command line: which arguments ask for what, and that odd
// ones are ignored in the same way on every start.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace tovelin::testing {
namespace {

QStringList withProgram(const QStringList& arguments)
{
    return QStringList{QStringLiteral("tovelin")} + arguments;
}

struct RequestCase
{
    const char* name;
    QStringList arguments;
    CommandLineRequest request;
};

class CommandLineRequests : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(CommandLineRequests, FirstOfVersionOrHelpDecides)
{
    const RequestCase& c = GetParam();
    EXPECT_EQ(commandLineRequest(withProgram(c.arguments)), c.request);
}

using R = CommandLineRequest;
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRequests,
    ::testing::Values(
        RequestCase{"Nothing", {}, R::start},
        RequestCase{"Version", {"--version"}, R::printVersion},
        RequestCase{"Help", {"--help"}, R::printHelp},
        RequestCase{"ShortHelp", {"-h"}, R::printHelp},
        RequestCase{"AfterOtherArguments", {"-demo", "x.tovelin", "--version"}, R::printVersion},
        RequestCase{"HelpBeforeVersion", {"-h", "--version"}, R::printHelp},
        RequestCase{"VersionBeforeHelp", {"--version", "--help"}, R::printVersion},
        RequestCase{"NearMisses",
                    {"-version", "--Version", "-help", "--h", "--version=1", "help"},
                    R::start}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineRequest, TheProgramNameIsNoRequest)
{
    EXPECT_EQ(commandLineRequest({QStringLiteral("--version")}), R::start);
    EXPECT_EQ(commandLineRequest({}), R::start);
}

struct ReadCase
{
    const char* name;
    QStringList arguments;
    bool demo;
    bool seat;
    QStringList eventFiles;
    QStringList unknownSwitches;
};

class CommandLineReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(CommandLineReading, GivesTheOptionsAndTheSwitchesItIgnores)
{
    const ReadCase& c = GetParam();
    const CommandLine read = readCommandLine(withProgram(c.arguments));
    EXPECT_EQ(read.start.demo, c.demo);
    EXPECT_EQ(read.start.seat, c.seat);
    EXPECT_EQ(read.start.eventFiles, c.eventFiles);
    EXPECT_EQ(read.unknownSwitches, c.unknownSwitches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineReading,
    ::testing::Values(ReadCase{"Nothing", {}, false, false, {}, {}},
                      ReadCase{"Demo", {"-demo"}, true, false, {}, {}},
                      ReadCase{"DemoAndSeat", {"-demo", "-seat"}, true, true, {}, {}},
                      // The window seats after opening the sample, whatever the order here.
                      ReadCase{"SeatBeforeDemo", {"-seat", "-demo"}, true, true, {}, {}},
                      // Read as given; the window ignores it without -demo.
                      ReadCase{"SeatAlone", {"-seat"}, false, true, {}, {}},
                      ReadCase{"Repeated", {"-demo", "-demo"}, true, false, {}, {}},
                      // Switches match only when equal; a word without a dash is a file.
                      ReadCase{"NearMisses",
                               {"--demo", "-Demo", "-demo ", "demo", "-seats"},
                               false,
                               false,
                               {"demo"},
                               {"--demo", "-Demo", "-demo ", "-seats"}},
                      ReadCase{"FilesAsTyped",
                               {"a.tovelin", "-demo", "../b c.tovelin", "/tmp/d.tovelin"},
                               true,
                               false,
                               {"a.tovelin", "../b c.tovelin", "/tmp/d.tovelin"},
                               {}},
                      // An empty argument is a file (it fails to open, with a message); a
                      // lone dash is neither a file nor worth a warning.
                      ReadCase{"EmptyAndLoneDash", {"", "-"}, false, false, {""}, {}},
                      ReadCase{"UnknownSwitchesInOrder",
                               {"-bogus", "x.tovelin", "--version", "-h"},
                               false,
                               false,
                               {"x.tovelin"},
                               {"-bogus", "--version", "-h"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineReading, TheProgramNameIsNoArgument)
{
    const CommandLine read = readCommandLine({QStringLiteral("-demo")});
    EXPECT_FALSE(read.start.demo);
    EXPECT_TRUE(read.start.eventFiles.isEmpty());
    EXPECT_TRUE(read.unknownSwitches.isEmpty());
}

} // namespace
} // namespace tovelin::testing
