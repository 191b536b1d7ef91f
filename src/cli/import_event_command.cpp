/*
 * Adds one event from a file read by EventFile::read to the plans as a new event. The event is the
 * one named by name or id, or else the file's only event. Only after that choice is the store
 * opened, the event imported and saved, and its name and id printed. The command returns 2 for a
 * usage problem or a file with several events and none named, and 1 for a failed read, lookup,
 * open or save.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"
#include "model/text.h"
#include "store/event_file.h"

#include <QFileInfo>

namespace tovelin::cli {

namespace {

int importEventCommand(Context& ctx)
{
    if (ctx.args.isEmpty() || ctx.args.size() > 2) {
        ctx.err << "import-event takes a .tovelin file (or a plans file and the name or id of "
                   "one of its events).\n";
        return 2;
    }
    // Read whole before the plans are touched: a file that cannot be used
    // leaves them exactly as they were.
    const QString source = ctx.args.at(0);
    EventFile::Read file = EventFile::read(source, PlanFiles());
    if (!file.ok()) {
        ctx.err << EventFile::problem(file.outcome, source) << "\n";
        return 1;
    }
    const Event* chosen = nullptr;
    if (ctx.args.size() == 2) {
        chosen = findEvent(ctx, file.events, ctx.args.at(1));
        if (!chosen)
            return 1;
    } else if (file.events.size() == 1) {
        chosen = &file.events.first();
    } else {
        ctx.err << source << " holds " << file.events.size()
                << " events; name the one to import after the file:\n";
        for (const Event& e : std::as_const(file.events))
            ctx.err << "  " << e.name << "\t" << idText(e.id) << "\n";
        return 2;
    }

    const auto store = openStore(ctx);
    if (!store)
        return 1;
    // The id that importEvent returns is the one printed, since an id already in use is renewed.
    const QUuid id = store->importEvent(*chosen);
    if (!savedOrSay(ctx, *store, QStringLiteral("The imported event")))
        return 1;
    ctx.out << store->current()->name << "\t" << idText(id) << "\n";
    return 0;
}

const CommandRegistration importEventRegistration(
    "import-event",
    "import-event FILE [EVENT]\n"
    "                       add the event of a .tovelin file as a new event, as one step,\n"
    "                       and print its name and id (ids already in use are renewed);\n"
    "                       from a plans file with several events, name the one to add",
    importEventCommand);

} // namespace

} // namespace tovelin::cli
