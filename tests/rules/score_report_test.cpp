// The seating score in words: every kind of fault on its line, in order,
// and each fault naming its guests and where they sit.

#include "rules/score_report.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin {
namespace {

// Two round tables of four, a long one of six, guests placed by hand.
struct Party
{
    Event e;
    SeatTable one, two;

    Party()
    {
        one.name = QStringLiteral("Table 1");
        one.seats = 4;
        two.name = QStringLiteral("Table 2");
        two.seats = 4;
        e.tables = {one, two};
    }

    QUuid guest(const char* name, const char* group = "", const SeatTable* t = nullptr,
                qint64 seat = 0)
    {
        Guest g;
        g.name = QString::fromUtf8(name);
        g.group = QString::fromUtf8(group);
        g.rsvp = Reply::Kind::yes;
        if (t) {
            g.tableID = t->id;
            g.seat = seat;
        }
        e.guests.append(g);
        return g.id;
    }
};

TEST(ScoreReport, everyLineInOrderWithItsFaultsNamingGuestsAndTables)
{
    Party p;
    const QUuid ann = p.guest("Ann Smith", "Smith", &p.one, 1);
    const QUuid bob = p.guest("Bob Smith", "Smith", &p.two, 1);
    const QUuid cy = p.guest("Cy Jones", "", &p.one, 3);
    const QUuid dee = p.guest("Dee Lee", "", &p.two, 4);
    p.guest("Eve Ray");
    const QUuid fay = p.guest("Fay Oak", "", &p.two, 2);
    p.e.apart = {Apart(ann, cy)};
    p.e.together = {Apart(cy, dee, kMustStrength), Apart(ann, fay)};
    p.e.nextTo = {Apart(dee, fay), Apart(ann, cy)};
    p.e.ratherApart = {Apart(bob, fay)};

    const ScoreReport r = scoreReport(p.e);
    const SeatingScore s = scoreSeating(p.e);
    EXPECT_EQ(r.penalty, s.penalty);
    EXPECT_EQ(r.value, s.value());

    struct Line
    {
        ScoreLine line;
        QStringList items;
    };
    const Line expected[] = {
        {ScoreLine::apartTogether, {"Ann Smith and Cy Jones at Table 1"}},
        {ScoreLine::mustApart, {"Cy Jones (Table 1) and Dee Lee (Table 2)"}},
        // Dee and Fay share a table but sit across it; Ann and Cy likewise.
        {ScoreLine::partnersApart,
         {"Dee Lee (Table 2, seat 4) and Fay Oak (Table 2, seat 2)",
          "Ann Smith (Table 1, seat 1) and Cy Jones (Table 1, seat 3)"}},
        {ScoreLine::unseated, {"Eve Ray"}},
        {ScoreLine::knowsNobody, {"Bob Smith at Table 2"}},
        {ScoreLine::householdSplit, {"Smith: Ann Smith (Table 1), Bob Smith (Table 2)"}},
        {ScoreLine::unmetWish,
         {"Ann Smith (Table 1) and Fay Oak (Table 2) would like to sit together",
          "Bob Smith and Fay Oak at Table 2 (rather not together)"}},
    };
    ASSERT_EQ(r.lines.size(), qsizetype(std::size(expected)));
    qint64 points = 0;
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        const ScoreReportLine& line = r.lines.at(i);
        SCOPED_TRACE(scoreLineTitle(line.line).toStdString());
        EXPECT_EQ(line.line, expected[i].line);
        EXPECT_EQ(line.count, s.count(line.line));
        EXPECT_EQ(line.weight, scoreWeight(line.line));
        QStringList texts;
        for (const ScoreItem& item : line.items)
            texts << item.text;
        EXPECT_EQ(texts, expected[i].items);
        points += line.points();
    }
    EXPECT_EQ(points, r.penalty);
    // A fault carries the guests it names, for the list to select.
    EXPECT_EQ(r.lines.at(0).items.at(0).guests, QList<QUuid>({ann, cy}));
    EXPECT_EQ(r.lines.at(5).items.at(0).guests, QList<QUuid>({ann, bob}));
}

// Two tables of one name: which wish went unmet is told by where the
// guests sit, not by what their tables are called.
TEST(ScoreReport, aWishApartAtTwoTablesOfOneNameIsStillAWishToSitTogether)
{
    Party p;
    p.e.tables[1].name = p.one.name;
    p.two.name = p.one.name;
    const QUuid ann = p.guest("Ann", "", &p.one, 1);
    const QUuid bob = p.guest("Bob", "", &p.two, 1);
    p.e.together = {Apart(ann, bob)};
    const ScoreReport r = scoreReport(p.e);
    const ScoreReportLine& wishes = r.lines.last();
    ASSERT_EQ(wishes.items.size(), 1);
    EXPECT_EQ(wishes.items.at(0).text,
              "Ann (Table 1) and Bob (Table 1) would like to sit together");
}

TEST(ScoreReport, summaryAndTotalTexts)
{
    ScoreReportLine line{ScoreLine::partnersApart, 2, 20, {}};
    EXPECT_EQ(scoreLineSummary(line), QString::fromUtf8("Partners not side by side: 2 × 20 = 40"));
    ScoreReport report;
    report.value = 87;
    report.penalty = 120;
    EXPECT_EQ(scoreTotalText(report), "Score 87 of 100 (penalty 120)");
}

} // namespace
} // namespace tovelin
