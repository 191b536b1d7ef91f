// What the export writes, the import reads back. The import trims every
// field and turns each line break inside quotes into a line feed, so texts
// come back in that form; everything else must survive unchanged.

#include "exchange/guest_csv_export.h"
#include "exchange/guest_csv_import.h"
#include "exchange/qt_printers.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QRandomGenerator>

using namespace tovelin;

namespace {

// Gives a text in the form the import returns it. Each of LF, VT, FF, CR, NEL, LS and PS becomes
// one line feed, and the result is trimmed. For example, "a\r\nb\rc " comes back as "a\nb\nc".
QString asImported(const QString& s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        // The range 0x0A to 0x0D covers line feed, vertical tab, form feed and carriage return.
        const bool lineBreak = (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
        if (!lineBreak) {
            out.append(s.at(i));
            continue;
        }
        out.append(u'\n');
        // A CR LF pair is one break. Skipping the LF keeps "a\r\nb" as "a\nb" instead of "a\n\nb".
        if (c == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n')
            ++i;
    }
    // Trimming happens after the breaks are turned into line feeds. Breaks at either end therefore
    // go, while inner ones such as those in "one\n\n\ntwo" stay.
    return out.trimmed();
}

// If decode fails, ADD_FAILURE marks the test failed but lets it go on. The empty list then also
// trips the size check in expectSameGuests unless no guest was expected.
QList<Guest> readBack(const Event& e)
{
    const auto text = GuestCSV::decode(GuestCSV::exportText(e).toUtf8());
    if (!text) {
        ADD_FAILURE() << "the export did not decode";
        return {};
    }
    return GuestCSV::parse(*text);
}

// Compares the guests read back with those written. A guest whose name cleans to nothing is not
// imported, so it is left out of the expected list. The rest are matched by cleaned name, so the
// guests' names must stay distinct after cleaning.
void expectSameGuests(const Event& e)
{
    const QList<Guest> back = readBack(e);
    QList<Guest> expected;
    // Names come back cleaned as every imported name is: on one line,
    // without control characters.
    const auto nameAsImported = [](const QString& name) {
        return cleanImportedName(asImported(name));
    };
    for (const Guest& g : e.guests) {
        if (!nameAsImported(g.name).isEmpty())
            expected.append(g);
    }
    ASSERT_EQ(back.size(), expected.size());
    QHash<QString, Guest> byName;
    // A duplicate cleaned name would overwrite the earlier guest here. That is why the tests give
    // every guest a distinct name.
    for (const Guest& g : back)
        byName.insert(g.name, g);
    for (const Guest& g : expected) {
        const QString name = nameAsImported(g.name);
        ASSERT_TRUE(byName.contains(name)) << name.toStdString();
        const Guest& r = byName.value(name);
        EXPECT_EQ(r.group, asImported(g.group)) << name.toStdString();
        EXPECT_EQ(r.meal, asImported(g.meal)) << name.toStdString();
        EXPECT_EQ(r.note, asImported(g.note)) << name.toStdString();
        EXPECT_EQ(r.side, asImported(g.side)) << name.toStdString();
        EXPECT_EQ(r.dietary, asImported(g.dietary)) << name.toStdString();
        EXPECT_EQ(r.contact, asImported(g.contact)) << name.toStdString();
        // Replies are compared by their text, since the expected reply goes through no cleaning.
        EXPECT_EQ(r.rsvp.text(), g.rsvp.text()) << name.toStdString();
        EXPECT_EQ(r.child, g.child) << name.toStdString();
    }
}

// Leaves reply, child, side, dietary and contact at their defaults.
Guest guest(const QString& name, const QString& group, const QString& meal, const QString& note)
{
    Guest g;
    g.name = name;
    g.group = group;
    g.meal = meal;
    g.note = note;
    return g;
}

TEST(RoundTrip, HandPickedTroubleComesBack)
{
    Event e;
    e.guests = {
        guest(u"Say \"Hi\""_qs, u"a,b"_qs, u"fish; chips"_qs, u"tab\there"_qs),
        guest(u"\"Quoted\" first"_qs, u"\""_qs, u"\"\""_qs, u"ends with \""_qs),
        guest(u"Name"_qs, u"Group"_qs, u"Meal"_qs, u"Note"_qs),
        guest(u"Lines"_qs, u"a\nb"_qs, u"a\r\nb"_qs, u"a\rb\u000Bc\u000Cd\u0085e\u2028f\u2029g"_qs),
        guest(u"Blank lines"_qs, u""_qs, u""_qs, u"one\n\n\ntwo"_qs),
        guest(u"Ünïcödé \U0001F389"_qs, u"e\u0301"_qs, u"\u00A0inner\u00A0space\u00A0"_qs,
              u",;\t"_qs),
        guest(u",,,"_qs, u";;;"_qs, u"\t"_qs, u" \" "_qs),
        // What the export guards against spreadsheet formulas comes back
        // without the guard; apostrophes of the text itself stay.
        guest(u"=HYPERLINK(\"http://evil.example/\";\"Click\")"_qs, u"+44 20 7946 0000"_qs, u"-"_qs,
              u"@home"_qs),
        guest(u"'=already guarded"_qs, u"''-1"_qs, u"'"_qs, u"'\t"_qs),
        guest(u"O'Brien"_qs, u"'quoted'"_qs, u"\t=tab first"_qs, u"\r\n+line first"_qs),
        guest(u" '\n@ behind a space"_qs, u"'"_qs, u"''"_qs, u"'\u2028"_qs),
    };
    // Gives a few guests non-default values in the remaining columns, so those columns carry
    // something through the round trip.
    e.guests[0].rsvp = Reply::Kind::no;
    e.guests[1].rsvp = Reply::Kind::maybe;
    e.guests[2].rsvp = Reply::Kind::yes;
    e.guests[3].child = true;
    e.guests[4].side = u"Groom, mostly"_qs;
    e.guests[5].dietary = u"none; really"_qs;
    e.guests[6].contact = u"\"x\" <x@example.org>"_qs;
    expectSameGuests(e);
}

TEST(RoundTrip, RandomTextsComeBack)
{
    const QStringList pieces = {
        u"a"_qs,      u"Z"_qs,      u" "_qs,      u","_qs,      u";"_qs,    u"\t"_qs,
        u"\""_qs,     u"\"\""_qs,   u"\n"_qs,     u"\r"_qs,     u"\r\n"_qs, u"\u000B"_qs,
        u"\u000C"_qs, u"\u0085"_qs, u"\u2028"_qs, u"\u2029"_qs, u"é"_qs,    u"\U0001F600"_qs,
        u"'"_qs,      u"Name"_qs,   u"#"_qs,      u"\u00A0"_qs, u"yes"_qs,  u"7"_qs,
        u"="_qs,      u"+"_qs,      u"-"_qs,      u"@"_qs,      u"''"_qs,
    };
    // A fixed seed makes every run build the same 300 guests, so a failure can be reproduced.
    QRandomGenerator random(7);
    auto text = [&] {
        QString s;
        // Lengths run from 0 to 11 pieces, so empty texts are common.
        const int n = random.bounded(0, 12);
        for (int i = 0; i < n; ++i)
            s += pieces.at(random.bounded(int(pieces.size())));
        return s;
    };
    Event e;
    for (int i = 0; i < 300; ++i) {
        // A distinct core keeps names unique after trimming.
        Guest g = guest(text() + u'#' + QString::number(i) + u'#' + text(), text(), text(), text());
        g.side = text();
        g.dietary = text();
        g.contact = text();
        g.child = random.bounded(2) == 1;
        g.rsvp = Reply::fromText(
            QStringList{u""_qs, u"yes"_qs, u"no"_qs, u"maybe"_qs}.at(random.bounded(4)));
        e.guests.append(g);
    }
    expectSameGuests(e);
}

} // namespace
