/*
 * Registers the score command: it finds one event by name or id and prints its total, then each
 * line's summary with that line's items indented by two spaces.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"
#include "rules/score_report.h"

namespace tovelin::cli {

namespace {

// Reads only: the plans need no lock, and the app may stay open.
int scoreCommand(Context& ctx)
{
    // A wrong argument count exits with 2, the usage error. An unreadable file or an unknown event
    // exits with 1.
    if (ctx.args.size() != 1) {
        ctx.err << "score takes one argument: the event's name or id.\n";
        return 2;
    }
    const auto events = readPlans(ctx);
    if (!events)
        return 1;
    const Event* e = findEvent(ctx, *events, ctx.args.first());
    if (!e)
        return 1;

    const ScoreReport report = scoreReport(*e);
    ctx.out << scoreTotalText(report) << "\n";
    for (const ScoreReportLine& line : report.lines) {
        ctx.out << scoreLineSummary(line) << "\n";
        for (const ScoreItem& item : line.items)
            ctx.out << "  " << item.text << "\n";
    }
    return 0;
}

const CommandRegistration scoreRegistration(
    "score", "score EVENT          how well the event (name or id) is seated, fault by fault",
    scoreCommand);

} // namespace

} // namespace tovelin::cli
