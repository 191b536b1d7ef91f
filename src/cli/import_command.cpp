#include "cli/commands.h"
#include "cli/plans_access.h"
#include "exchange/guest_csv_file.h"
#include "exchange/guest_csv_import.h"
#include "rules/import_seating.h"

namespace tovelin::cli {

namespace {

int importCommand(Context& ctx)
{
    if (ctx.args.size() != 2) {
        ctx.err << "import takes two arguments: the event's name or id and a CSV file.\n";
        return 2;
    }
    // The guest list is read before the plans are touched, so a file that
    // cannot be used leaves them exactly as they were; the window's limits
    // hold here too, so no file, however large or endless, exhausts memory.
    GuestCSV::FileImport file = GuestCSV::importFile(ctx.args.at(1));
    if (file.outcome != GuestCSV::FileImport::Outcome::read) {
        ctx.err << GuestCSV::importProblem(file.outcome) << "\n";
        return 1;
    }
    const QList<Guest> guests = std::move(file.guests);
    const QList<AskedPlace> places = std::move(file.places);

    const auto store = openStore(ctx);
    if (!store)
        return 1;
    if (!selectEvent(ctx, *store, ctx.args.first()))
        return 1;

    ImportedGuests result;
    store->change([&](Event& e) {
        // Room for all at once rather than an array grown by doubling.
        e.guests.reserve(e.guests.size() + guests.size());
        result = addImportedGuests(e, guests, places);
    });

    if (!savedOrSay(ctx, *store, QStringLiteral("The imported guests")))
        return 1;
    ctx.out << GuestCSV::importMessage(result) << "\n";
    return 0;
}

const CommandRegistration importRegistration(
    "import",
    "import EVENT FILE    add the guests of a CSV file to the event as one step,\n"
    "                       seated at the tables and seats the file names",
    importCommand);

} // namespace

} // namespace tovelin::cli
