/*
 * Opens the sample wedding, saving only when loadDemo added an event, and prints the sample's
 * name; a usage error returns 2, a store or save failure 1.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"

namespace tovelin::cli {

namespace {

int demo(Context& ctx)
{
    if (!ctx.args.isEmpty()) {
        ctx.err << "demo takes no arguments.\n";
        return 2;
    }
    const auto store = openStore(ctx);
    if (!store)
        return 1;
    const qsizetype before = store->events().size();
    store->loadDemo();
    const auto sample = store->current();
    if (!sample)
        return 1;
    // An unchanged count means the sample was already there, so nothing is written.
    if (store->events().size() != before &&
        !savedOrSay(ctx, *store, QStringLiteral("The sample wedding")))
        return 1;
    ctx.out << sample->name << "\n";
    return 0;
}

const CommandRegistration
    demoCommand("demo",
                "demo                 open the sample wedding, adding it when there is none", demo);

} // namespace

} // namespace tovelin::cli
