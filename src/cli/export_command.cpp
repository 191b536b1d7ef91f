#include "cli/commands.h"
#include "cli/plans_access.h"
#include "exchange/export_name.h"
#include "printouts/charts.h"
#include "printouts/export_catalogue.h"
#include "store/event_file.h"
#include "store/export_target.h"
#include "store/plan_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <sys/stat.h>

namespace tovelin::cli {

namespace {

// The command's names for the documents of the export catalogue, and for
// the event file, which is the plans file's own format and no document.
struct Kind
{
    const char* name;
    std::optional<ExportDocument::Id> document;
};

const Kind kKinds[] = {
    {"csv", ExportDocument::Id::spreadsheet},
    {"seating-chart", ExportDocument::Id::seatingChart},
    {"list-by-table", ExportDocument::Id::listByTable},
    {"guests-a-z", ExportDocument::Id::guestsAToZ},
    {"place-cards", ExportDocument::Id::placeCards},
    {"table-cards", ExportDocument::Id::tableCards},
    {"catering", ExportDocument::Id::catering},
    {"replies", ExportDocument::Id::replies},
    // The plans file's format holding this event alone, for another plans
    // file to import.
    {"event", std::nullopt},
};

QByteArray build(const Kind& kind, const Event& e, const QRectF& paper,
                 const Charts::PrintOptions& options)
{
    if (kind.document)
        return tovelin::exportDocument(*kind.document).build(e, paper, options);
    return EventFile::encode(e).value_or(QByteArray());
}

/// The file name the app's save dialog proposes for this document.
QString proposedFileName(const Kind& kind, const Event& e)
{
    if (kind.document)
        return tovelin::proposedFileName(tovelin::exportDocument(*kind.document), e.name);
    return ExportName::fileName(e.name, QStringLiteral("Event"),
                                QLatin1String(EventFile::kExtension));
}

QString kindNames()
{
    QStringList names;
    for (const Kind& k : kKinds)
        names.append(QString::fromLatin1(k.name));
    return names.join(QStringLiteral(", "));
}

const Kind* findKind(const QString& name)
{
    for (const Kind& k : kKinds) {
        if (name == QLatin1String(k.name))
            return &k;
    }
    return nullptr;
}

/// Says why `out` is no place for an export, if it is none.
bool refusedTarget(const QString& out, Context& ctx)
{
    if (out == QLatin1String("-"))
        return false;
    const ExportVerdict verdict = checkExportTarget(out, ctx.file);
    if (verdict.allowed())
        return false;
    ctx.err << "Refusing to write over " << verdict.reason << ".\n";
    return true;
}

// The process's own streams under their usual names. They are links by
// nature, and naming one means the stream: it is written to, not replaced.
bool isOwnStream(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return clean == QLatin1String("/dev/stdout") || clean == QLatin1String("/dev/stderr") ||
           clean.startsWith(QLatin1String("/dev/fd/")) ||
           clean.startsWith(QLatin1String("/proc/self/fd/"));
}

bool writeInto(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    return file.write(bytes) == bytes.size();
}

/// Writes `bytes` to `path`. Under a name the command proposed itself
/// (`proposed`), only ever as a new regular file put in place whole.
bool writeOut(const QString& path, const QByteArray& bytes, bool proposed, Context& ctx)
{
    if (proposed)
        return PlanFiles().write(path, bytes, WriteTarget::exportedFile).ok();
    if (path == QLatin1String("-")) {
        ctx.out.flush();
        QFile stdOut;
        if (!stdOut.open(stdout, QIODevice::WriteOnly))
            return false;
        return stdOut.write(bytes) == bytes.size() && stdOut.flush();
    }
    if (isOwnStream(path)) {
        ctx.out.flush();
        return writeInto(path, bytes);
    }
    // A pipe, a terminal or a device named as such is written to, never
    // replaced: swapping a new regular file in its place would break
    // whatever reads it (as root, even /dev/null). Any other link is
    // replaced itself and never followed: in a shared folder it may have
    // been planted to lead to one of the user's own files, or to a disk.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISLNK(st.st_mode) && !S_ISDIR(st.st_mode))
        return writeInto(path, bytes);
    // The plans file's own writer: it notices a disk that fills half-way and
    // takes names as long as the file system allows.
    return PlanFiles().write(path, bytes, WriteTarget::exportedFile).ok();
}

int exportDocument(Context& ctx)
{
    QStringList positional;
    std::optional<QString> paperName;
    // As the window's choices: chairs on the chart, seat numbers on the
    // cards and lists. Both off unless asked, so a script gets the
    // documents it always got; documents that show neither ignore them.
    Charts::PrintOptions options;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        const QString& arg = ctx.args.at(i);
        if (arg == QLatin1String("--seats")) {
            options.chairs = true;
        } else if (arg == QLatin1String("--no-seats")) {
            options.chairs = false;
        } else if (arg == QLatin1String("--seat-numbers")) {
            options.seatNumbers = true;
        } else if (arg == QLatin1String("--no-seat-numbers")) {
            options.seatNumbers = false;
        } else if (arg == QLatin1String("--paper")) {
            if (i + 1 >= ctx.args.size()) {
                ctx.err << "--paper needs a4 or letter.\n";
                return 2;
            }
            paperName = ctx.args.at(++i);
        } else if (arg.startsWith(QLatin1String("--paper="))) {
            paperName = arg.mid(8);
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() != 3) {
        ctx.err << "Usage: export EVENT KIND OUT [--paper a4|letter] [--seats] [--seat-numbers]"
                   "\nKinds: "
                << kindNames() << "\n";
        return 2;
    }
    const QString& eventName = positional.at(0);
    const QString& kindName = positional.at(1);
    QString out = positional.at(2);

    const Kind* kind = findKind(kindName);
    if (!kind) {
        ctx.err << "Unknown kind: " << kindName << "\nKinds: " << kindNames() << "\n";
        return 2;
    }
    QRectF paper = Charts::page();
    if (paperName) {
        if (paperName->compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) {
            paper = Charts::a4();
        } else if (paperName->compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) {
            paper = Charts::letter();
        } else {
            ctx.err << "Unknown paper: " << *paperName << " (a4 or letter)\n";
            return 2;
        }
    }
    if (refusedTarget(out, ctx))
        return 1;

    const auto events = readPlans(ctx);
    if (!events)
        return 1;
    const Event* event = findEvent(ctx, *events, eventName);
    if (!event)
        return 1;
    // Into a folder, the document goes under the name the app would propose.
    // Nobody named what may already be there: in a shared folder a pipe
    // under that name would hand the guests' contacts to whoever reads it.
    const bool proposed = out != QLatin1String("-") && QFileInfo(out).isDir();
    if (proposed) {
        out = QDir(out).filePath(proposedFileName(*kind, *event));
        if (refusedTarget(out, ctx))
            return 1;
        if (const ExportVerdict there = checkProposedTarget(out); !there.allowed()) {
            ctx.err << "Refusing to write into " << there.reason
                    << ", which is under the name proposed for the export; name the file "
                       "itself to write there.\n";
            return 1;
        }
    }
    // readPlans repaired the events as the app does when it loads them.
    const QByteArray bytes = build(*kind, *event, paper, options);
    if (bytes.isEmpty()) {
        ctx.err << "The " << kindName << " document could not be created.\n";
        return 1;
    }
    if (!writeOut(out, bytes, proposed, ctx)) {
        ctx.err << "The file " << out << " could not be written.\n";
        return 1;
    }
    if (out != QLatin1String("-"))
        ctx.out << "Wrote " << kindName << " of " << event->name << " to " << out << ".\n";
    return 0;
}

const CommandRegistration
    exportCommand("export",
                  "export EVENT KIND OUT [--paper a4|letter] [--seats] [--seat-numbers]\n"
                  "                       write a printout or the spreadsheet of an event to OUT\n"
                  "                       (a folder: under the name the app proposes;\n"
                  "                       - for standard output); KIND is one of csv,\n"
                  "                       seating-chart, list-by-table, guests-a-z, place-cards,\n"
                  "                       table-cards, catering, replies, event (the event\n"
                  "                       alone as a .tovelin file for import-event);\n"
                  "                       --seats draws the chairs round each table of the\n"
                  "                       seating chart, --seat-numbers adds each guest's seat\n"
                  "                       to place-cards, list-by-table and guests-a-z",
                  exportDocument, true);

} // namespace

} // namespace tovelin::cli
