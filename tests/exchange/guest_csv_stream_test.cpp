// The import reads a file in one pass without keeping its rows. Its result
// must be exactly that of the plain reading: every row split into fields,
// then the first non-blank row tested as a header, then a guest per row.
// That plain reading is kept here, literally, and both are run on many
// generated files.

#include "exchange/guest_csv_export.h"
#include "exchange/guest_csv_import.h"
#include "exchange/qt_printers.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <random>

using namespace tovelin;
using namespace tovelin::GuestCSV;

namespace {

// These are the characters a row is split on when no single separator is given.
bool isSeparatorChar(QChar c)
{
    return c == u',' || c == u';' || c == u'\t';
}

// The rows exactly as the plain reading splits them.
QList<QStringList> literalRecords(const QString& text, std::optional<QChar> separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString current;
    // While inQuotes is true, separators and line breaks are part of the field, not boundaries.
    bool inQuotes = false;
    // On an empty field all_of is true, so a quote can open a field that is empty or holds only
    // spaces. Those spaces are then dropped.
    const auto onlySpaces = [](const QString& s) {
        return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' '; });
    };
    // A CR LF pair has length 2, so the loop also skips its LF. Every other break has length 1.
    const auto breakLength = [&](qsizetype i) {
        return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
    };
    // Drops a leading apostrophe only when at least one character follows it and that rest passes
    // looksLikeAFormula. A lone "'" and texts like "O'Brien" are kept, and the field is then
    // trimmed with trimText.
    const auto finishField = [&] {
        // The apostrophe the export puts before a formula-like text goes.
        const bool guarded = current.size() >= 2 && current.front() == u'\'' &&
                             looksLikeAFormula(QStringView(current).sliced(1));
        row.append(trimText(guarded ? current.mid(1) : current));
        current.clear();
    };
    // std::exchange moves the finished row into rows and leaves row empty for the next one.
    const auto finishRow = [&] { rows.append(std::exchange(row, QStringList())); };
    // A given separator is the only one; without one, any of comma, semicolon and tab splits.
    const auto separates = [&](QChar c) {
        return separator ? c == *separator : isSeparatorChar(c);
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"') {
                // A doubled quote inside quotes is one literal quote. The second quote is consumed
                // so it does not close the field.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    current.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else if (isLineBreak(c)) {
                current.append(u'\n');
                i += breakLength(i) - 1;
            } else {
                current.append(c);
            }
            continue;
        }
        // A quote that follows other text is none of these cases and falls through to the last
        // branch as an ordinary character.
        if (c == u'"' && onlySpaces(current)) {
            current.clear();
            inQuotes = true;
        } else if (isLineBreak(c)) {
            finishField();
            finishRow();
            i += breakLength(i) - 1;
        } else if (separates(c)) {
            finishField();
        } else {
            current.append(c);
        }
    }
    // The last row is only finished if something is pending. Text that ends in a line break
    // therefore adds no empty row, and empty text gives no rows. A trailing separator still leaves
    // one empty last field.
    if (!current.isEmpty() || !row.isEmpty()) {
        finishField();
        finishRow();
    }
    return rows;
}

QList<Guest> literalParse(const QString& input)
{
    // The byte order mark is dropped before the head line is examined for its separator.
    const QString text = input.startsWith(QChar(0xFEFF)) ? input.sliced(1) : input;
    const QList<QStringList> rows = literalRecords(text, separator(headLine(text)));
    QList<Guest> guests;
    Columns mapping = Columns::headerless();
    bool seenFirst = false;
    for (const QStringList& row : rows) {
        // Rows whose fields are all empty are skipped before the header test. The header test
        // therefore sees the first row with content.
        if (std::all_of(row.cbegin(), row.cend(), [](const QString& f) { return f.isEmpty(); }))
            continue;
        // Only that first row can be a header. A header-like row later on is read as a guest.
        if (!seenFirst) {
            seenFirst = true;
            if (isHeader(row)) {
                mapping = columns(row);
                continue;
            }
        }
        Guest g = mapping.guest(row);
        g.name = cleanImportedName(g.name);
        if (!g.name.isEmpty())
            guests.append(g);
    }
    return guests;
}

// Joins every compared field with '|', so a mismatch shows as readable text in the assertion.
QString describe(const Guest& g)
{
    return QStringList{g.name,    g.group,       g.meal,
                       g.note,    g.rsvp.text(), g.side,
                       g.dietary, g.contact,     g.child ? u"child"_qs : u"adult"_qs}
        .join(u'|');
}

QStringList describe(const QList<Guest>& guests)
{
    QStringList out;
    for (const Guest& g : guests)
        out.append(describe(g));
    return out;
}

// Pieces from which files are put together at random: header words, values,
// separators, quotes in every position, every kind of line break.
const QStringList kPieces = {
    u"Name"_qs,  u"Guest name"_qs, u"First Name"_qs, u"Last_Name"_qs, u"Household"_qs, u"Meal"_qs,
    u"RSVP"_qs,  u"Child"_qs,      u"E-Mail"_qs,     u"Table"_qs,     u"Seat"_qs,      u"side"_qs,
    u"party"_qs, u"Notes:"_qs,     u"Diet"_qs,       u"Ann"_qs,       u"Bo Lee"_qs,    u"Chloé"_qs,
    u"yes"_qs,   u"Declined"_qs,   u"?"_qs,          u"7"_qs,         u"14"_qs,        u"kid"_qs,
    u"Fish"_qs,  u" "_qs,          u"  "_qs,         u"\t"_qs,        u","_qs,         u","_qs,
    u","_qs,     u";"_qs,          u";"_qs,          u"\""_qs,        u"\"\""_qs,      u" \""_qs,
    u"\n"_qs,    u"\n"_qs,         u"\r\n"_qs,       u"\r"_qs,        u"\u2028"_qs,    u"\u0085"_qs,
    u"\n\n"_qs,  u"x\"y"_qs,       u"\u00A0"_qs,     u"'"_qs,         u"'"_qs,         u"="_qs,
    u"+44"_qs,   u"-"_qs,          u"@"_qs};

TEST(GuestCsvStream, ReadsEveryGeneratedFileAsThePlainReadingDoes)
{
    std::mt19937 random(1234);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        // Every seventh round starts with a byte order mark.
        if (round % 7 == 0)
            text += QChar(0xFEFF);
        // Files have 0 to 59 pieces, so empty files are generated too.
        const int pieces = int(random() % 60);
        for (int i = 0; i < pieces; ++i)
            text += kPieces.at(qsizetype(random() % kPieces.size()));
        const QList<Guest> expected = literalParse(text);
        const QList<Guest> got = parse(text);
        ASSERT_EQ(describe(got), describe(expected))
            << "round " << round << ": " << text.toStdString();
        // The row splitting is compared on its own as well. It is checked with the separator found
        // in the head line, then with none and with a forced semicolon.
        ASSERT_EQ(records(text, separator(headLine(text))),
                  literalRecords(text, separator(headLine(text))))
            << "round " << round << ": " << text.toStdString();
        for (const auto sep : {std::optional<QChar>(), std::optional<QChar>(u';')}) {
            ASSERT_EQ(records(text, sep), literalRecords(text, sep))
                << "round " << round << ": " << text.toStdString();
        }
    }
}

// A header row far wider than any mapping is read cell by cell.
TEST(GuestCsvStream, AWideHeaderAndWideRows)
{
    // The header has 5002 columns, with "Meal" at index 5001. Ann's 5001 commas put "Fish" at that
    // index. In Bo's row, index 5001 holds the 5001st "y".
    QString text = u"Name"_qs + u",x"_qs.repeated(5000) + u",Meal\n"_qs;
    text += u"Ann"_qs + u","_qs.repeated(5001) + u"Fish\n"_qs;
    text += u"Bo"_qs + u",y"_qs.repeated(6000) + u"\n"_qs;
    const QList<Guest> guests = parse(text);
    ASSERT_EQ(describe(guests), describe(literalParse(text)));
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].meal, u"Fish"_qs);
    EXPECT_EQ(guests[1].meal, u"y"_qs);
}

} // namespace
