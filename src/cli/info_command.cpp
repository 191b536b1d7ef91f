/*
 * Registers two reading commands, info and check, which go through readPlans without locking or
 * writing the file and see each event repaired as the app shows it. info prints one tab-separated
 * line per event. check only tells whether the file decodes. Both exit with 1 when it cannot be
 * read.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"
#include "rules/figures.h"
#include "store/plan_files.h"

namespace tovelin::cli {

namespace {

int info(Context& ctx)
{
    const auto events = readPlans(ctx);
    if (!events)
        return 1;
    // readPlans turns a missing file into an empty list, so info reports no events and exits with
    // 0 for a missing file too, while check refuses it.
    if (events->isEmpty()) {
        ctx.out << "No events in " << ctx.file << "\n";
        return 0;
    }
    for (const Event& e : *events) {
        ctx.out << e.name << "\t" << e.guests.size() << " guests\t" << e.tables.size()
                << " tables\t" << seatedCount(e) << " seated\t" << idText(e.id) << "\n";
    }
    return 0;
}

int check(Context& ctx)
{
    // Nothing to read is no readable file: a mistyped --file must not pass.
    if (!PlanFiles().exists(ctx.file)) {
        ctx.err << "The plans file " << ctx.file << " does not exist.\n";
        return 1;
    }
    const auto events = readPlans(ctx);
    if (!events)
        return 1;
    ctx.out << "The plans file " << ctx.file << " reads: " << events->size()
            << (events->size() == 1 ? " event.\n" : " events.\n");
    return 0;
}

const CommandRegistration infoCommand("info", "info                 list the events", info);
const CommandRegistration
    checkCommand("check", "check                tell whether the plans file can be read", check);

} // namespace

} // namespace tovelin::cli
