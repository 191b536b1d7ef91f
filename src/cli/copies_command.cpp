/*
 * Lists the daily copies of the plans that PlanCopies::list finds for the context's file: one line
 * per copy with its date, its time when known, its event and guest totals and its path, then one
 * indented line per event with that event's guest count. A static CommandRegistration registers it
 * as the copies command.
 */
#include "cli/commands.h"
#include "store/plan_copies.h"

#include <QLocale>

namespace tovelin::cli {

namespace {

// Reading only: the copies are listed as they are, and nothing is written,
// so the command needs no lock and runs beside the app.
int copies(Context& ctx)
{
    if (!ctx.args.isEmpty()) {
        ctx.err << "copies takes no arguments.\n";
        return 2;
    }
    const QList<PlanCopy> found = PlanCopies::list(ctx.file, PlanFiles());
    if (found.isEmpty()) {
        ctx.out << "No copies of " << ctx.file << " yet.\n";
        return 0;
    }
    for (const PlanCopy& copy : found) {
        QString when = QLocale::c().toString(copy.date, QStringLiteral("yyyy-MM-dd"));
        if (copy.time)
            when +=
                QLatin1Char(' ') + QLocale::c().toString(*copy.time, QStringLiteral("HH:mm:ss"));
        ctx.out << when << "\t";
        // A copy whose events could not be read is still listed by date and path, so every copy
        // found appears.
        if (!copy.events) {
            ctx.out << "cannot be read\t" << copy.path << "\n";
            continue;
        }
        // Totals are summed while the event lines are gathered, so the lines can follow the
        // summary; events of 3 and 5 guests print "2 events", "8 guests", then "Name (3)" and
        // "Name (5)".
        qsizetype guests = 0;
        QStringList events;
        for (const Event& e : *copy.events) {
            guests += e.guests.size();
            events.append(e.name + QStringLiteral(" (") + QString::number(e.guests.size()) + u')');
        }
        ctx.out << copy.events->size() << (copy.events->size() == 1 ? " event\t" : " events\t")
                << guests << (guests == 1 ? " guest\t" : " guests\t") << copy.path << "\n";
        for (const QString& e : std::as_const(events))
            ctx.out << "\t" << e << "\n";
    }
    return 0;
}

const CommandRegistration
    copiesCommand("copies", "copies               list the daily copies of the plans", copies);

} // namespace

} // namespace tovelin::cli
