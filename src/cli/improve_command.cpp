/*
 * Runs improveSeating on one event, named by name or id, stores the improved plan as one change,
 * and prints improveMessage's summary of the moves and the scores. An optional --seconds S bounds
 * the run, and any other word is taken as the event's name, of which exactly one is required.
 */
#include "cli/commands.h"
#include "cli/plans_access.h"
#include "rules/improve.h"
#include "rules/improve_message.h"

#include <cmath>

namespace tovelin::cli {

namespace {

// Longer runs are allowed, but not so long that a typing slip holds the
// plans locked for days.
constexpr double kMostSeconds = 3600;

int improveCommand(Context& ctx)
{
    ImproveOptions options;
    QStringList names;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        const QString& arg = ctx.args.at(i);
        if (arg == QLatin1String("--seconds")) {
            bool ok = false;
            // With no value after --seconds, ok stays false, so it is refused like a bad number;
            // NaN, infinity, zero and values over an hour are refused too: 0.5 passes, 4000 does
            // not.
            const double seconds = i + 1 < ctx.args.size() ? ctx.args.at(i + 1).toDouble(&ok) : 0;
            if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kMostSeconds) {
                ctx.err << "--seconds takes a number of seconds above 0 and up to " << kMostSeconds
                        << ".\n";
                return 2;
            }
            options.seconds = seconds;
            // Skips the value just read so it is not taken as the event's name.
            ++i;
        } else {
            names.append(arg);
        }
    }
    if (names.size() != 1) {
        ctx.err << "improve takes one argument: the event's name or id.\n";
        return 2;
    }
    const auto store = openStore(ctx);
    if (!store)
        return 1;
    if (!selectEvent(ctx, *store, names.first()))
        return 1;

    ImproveResult result;
    store->change([&](Event& e) {
        result = improveSeating(e, options);
        // The whole result plan replaces the event inside change, as one step.
        e = result.plan;
    });

    if (!savedOrSay(ctx, *store, QStringLiteral("The seating")))
        return 1;
    ctx.out << improveMessage(result.moved, result.scoreBefore, result.scoreAfter) << "\n";
    return 0;
}

const CommandRegistration improveRegistration(
    "improve",
    "improve EVENT [--seconds S]  improve the seating of the event (name or id) as one step",
    improveCommand);

} // namespace

} // namespace tovelin::cli
