/*
 * Registers the seat command: it takes the plans lock through openStore, selects the named event,
 * and seats everyone in one store change.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"
#include "rules/seat_everyone.h"
#include "rules/seat_everyone_message.h"

namespace tovelin::cli {

namespace {

int seatCommand(Context& ctx)
{
    if (ctx.args.size() != 1) {
        ctx.err << "seat takes one argument: the event's name or id.\n";
        return 2;
    }
    const auto store = openStore(ctx);
    if (!store)
        return 1;
    if (!selectEvent(ctx, *store, ctx.args.first()))
        return 1;

    // The change callback fills left with seatEveryone's result. The message is printed only after
    // savedOrSay confirms the save.
    qint64 left = 0;
    store->change([&](Event& e) { left = seatEveryone(e); });

    if (!savedOrSay(ctx, *store, QStringLiteral("The seating")))
        return 1;
    ctx.out << seatEveryoneMessage(left) << "\n";
    return 0;
}

const CommandRegistration
    seatRegistration("seat",
                     "seat EVENT           seat everyone of the event (name or id) as one step",
                     seatCommand);

} // namespace

} // namespace tovelin::cli
