// Plan ▸ Seat Newcomers through the real window: one undoable step, a list
// that says exactly who moved from where to where, place cards printed for
// those guests alone, and plain messages when there is nothing to list.

#include "actions_fixture.h"

#include "printouts/pdf_reader.h"
#include "rules/seat_newcomers.h"
#include "ui/actions/newcomers_report.h"
#include "ui/actions/seat_newcomers_flow.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>

namespace tovelin::testing {
namespace {

class SeatNewcomers : public ActionsTest
{
protected:
    SeatNewcomersFlow& flow() const { return actions().seatNewcomers(); }

    /// Chooses the menu entry and waits until the seating it started has
    /// been put into the plan and told.
    void seatNewcomers()
    {
        QSignalSpy ended(&flow(), &SeatNewcomersFlow::finished);
        flow().action()->trigger();
        ASSERT_TRUE(ended.wait(60000)) << "the seating did not end";
        settle();
    }

    static Guest guest(const QString& name, const std::optional<QUuid>& table = std::nullopt,
                       std::optional<qint64> seat = std::nullopt)
    {
        Guest g;
        g.name = name;
        g.tableID = table;
        g.seat = seat;
        return g;
    }

    static SeatTable table(const QString& name, double y, qint64 seats)
    {
        SeatTable t = tableAt(y, seats);
        t.name = name;
        return t;
    }

    /// "Name → place" or "Name: place → place" for every guest whose table
    /// or seat differs between the two plans, worked out from the plans
    /// alone.
    static QStringList linesFromPlans(const Event& before, const Event& after)
    {
        QHash<QUuid, QString> tables;
        for (const SeatTable& t : after.tables)
            tables.insert(t.id, t.name);
        const auto place = [&tables](const Guest& g) {
            QString text = tables.value(*g.tableID);
            if (g.seat)
                text += ", seat " + QString::number(*g.seat);
            return text;
        };
        QStringList lines;
        for (qsizetype i = 0; i < before.guests.size(); ++i) {
            const Guest &was = before.guests.at(i), &is = after.guests.at(i);
            if (was.tableID == is.tableID && was.seat == is.seat)
                continue;
            if (!is.tableID)
                continue;
            lines.append(was.tableID ? is.name + ": " + place(was) + " → " + place(is)
                                     : is.name + " → " + place(is));
        }
        return lines;
    }
};

// Two seated guests, two newcomers and a guest who is not coming: the
// newcomers get the free chairs and nobody else moves.
TEST_F(SeatNewcomers, ListsWhoWasSeatedAsOneUndoableStep)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, 4), two = table("Table 2", 500, 4);
    Guest declined = guest("Dora Declined");
    declined.rsvp = Reply::Kind::no;
    makeEvent("Gala", {one, two},
              {guest("Bob Smith", one.id, 1), guest("Ada Lovelace"), guest("Cy Young"),
               guest("Eve Early", two.id, 2), declined});
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    seatNewcomers();

    const Event after = *store().current();
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_TRUE(after.guests.at(1).tableID.has_value());
    EXPECT_TRUE(after.guests.at(2).tableID.has_value());
    EXPECT_EQ(after.guests.at(0).tableID, before.guests.at(0).tableID);
    EXPECT_EQ(after.guests.at(3).tableID, before.guests.at(3).tableID);
    EXPECT_FALSE(after.guests.at(4).tableID.has_value());

    NewcomersReport* report = flow().report();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    QStringList shown = report->lines(), expected = linesFromPlans(before, after);
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(expected.size(), 2);
    EXPECT_EQ(report->heading()->text(), "2 guests seated or moved:");
    EXPECT_FALSE(report->leftNote()->isVisible());
    EXPECT_TRUE(sheets_->messages.isEmpty());

    actions().undoAction()->trigger();
    EXPECT_EQ(*store().current(), before);
}

// A newcomer's partner sits at a full table: someone seated moves so that
// the two sit together, and the list says from where to where.
TEST_F(SeatNewcomers, SaysFromWhereAGuestWasMovedAndWhoIsStillWithoutASeat)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, 2), two = table("Table 2", 500, 2);
    const Guest bob = guest("Bob Smith", one.id, 1), ada = guest("Ada Lovelace");
    makeEvent("Gala", {one, two},
              {bob, guest("Ann Smith", one.id, 2), ada, guest("Cy Young"), guest("Di Prince"),
               guest("Ed Nobody")});
    store().change([&](Event& e) { e.nextTo.append(Apart(ada.id, bob.id)); });
    const Event before = *store().current();

    seatNewcomers();

    const Event after = *store().current();
    NewcomersReport* report = flow().report();
    ASSERT_NE(report, nullptr);
    QStringList shown = report->lines(), expected = linesFromPlans(before, after);
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    // One of the two at Bob's table gives up a chair so that Ada sits with
    // him; which one is the seating's choice.
    const QStringList movedLines = shown.filter(
        QRegularExpression("^(Bob|Ann) Smith: Table 1, seat [12] → Table 2, seat [12]$"));
    EXPECT_EQ(movedLines.size(), 1) << shown.join('\n').toStdString();
    EXPECT_EQ(after.guests.at(2).tableID, after.guests.at(0).tableID);
    // Four chairs for six guests: two are left, and the list says so.
    EXPECT_TRUE(report->leftNote()->isVisible());
    EXPECT_EQ(report->leftNote()->text(), "2 guests could not be seated: add seats or tables.");
}

// The seating is worked out off the window's thread; a plan changed before
// it comes back keeps the change, and nothing is seated over it.
TEST_F(SeatNewcomers, APlanChangedMeanwhileIsLeftAsItIs)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, 4);
    makeEvent("Gala", {one}, {guest("Bob Smith", one.id, 1), guest("Ada Lovelace")});
    QSignalSpy ended(&flow(), &SeatNewcomersFlow::finished);

    flow().action()->trigger();
    EXPECT_FALSE(flow().action()->isEnabled());
    // Before the window hears back from the seating.
    store().change([](Event& e) { e.guests[1].name = QStringLiteral("Ada King"); });
    const Event changed = *store().current();
    const qsizetype depth = store().undoDepth();
    ASSERT_TRUE(ended.wait(60000));
    settle();

    EXPECT_EQ(*store().current(), changed);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(flow().report(), nullptr);
    EXPECT_EQ(sheets_->messages, QStringList{SeatNewcomersFlow::changedMeanwhileMessage()});
    EXPECT_TRUE(flow().action()->isEnabled());
}

struct LineCase
{
    const char* name;
    GuestMove move;
    QString line;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewcomerLines : public ::testing::TestWithParam<LineCase>
{
};

const QUuid kAda = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
const QUuid kTableOne = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
const QUuid kTableTwo = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000002}"));

GuestMove moveOf(std::optional<QUuid> fromTable, std::optional<qint64> fromSeat, QUuid toTable,
                 qint64 toSeat)
{
    GuestMove m;
    m.guest = kAda;
    m.fromTable = fromTable;
    m.fromSeat = fromSeat;
    m.toTable = toTable;
    m.toSeat = toSeat;
    return m;
}

TEST_P(NewcomerLines, NameTheGuestAndThePlaces)
{
    Event e;
    Guest ada;
    ada.id = kAda;
    ada.name = QStringLiteral("Ada Lovelace");
    e.guests = {ada};
    SeatTable one, two;
    one.id = kTableOne;
    one.name = QStringLiteral("Table 1");
    two.id = kTableTwo;
    two.name = QStringLiteral("100% %2 Club");
    e.tables = {one, two};
    EXPECT_EQ(SeatNewcomersFlow::moveLines(e, {GetParam().move}), QStringList{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Moves, NewcomerLines,
    ::testing::Values(LineCase{"Seated", moveOf(std::nullopt, std::nullopt, kTableOne, 3),
                               "Ada Lovelace → Table 1, seat 3"},
                      LineCase{"Moved", moveOf(kTableOne, 4, kTableTwo, 1),
                               "Ada Lovelace: Table 1, seat 4 → 100% %2 Club, seat 1"},
                      LineCase{"FromATableWithoutSeatNumber",
                               moveOf(kTableTwo, std::nullopt, kTableOne, 2),
                               "Ada Lovelace: 100% %2 Club → Table 1, seat 2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase
{
    const char* name;
    qint64 seats;
    QString message;
};

void PrintTo(const QuietCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewcomersQuiet : public SeatNewcomers, public ::testing::WithParamInterface<QuietCase>
{
};

// With nobody to seat, or no chair for anyone, there is no list: a plain
// message, and no step to undo.
TEST_P(NewcomersQuiet, SaysSoInAPlainMessage)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, GetParam().seats);
    QList<Guest> list{guest("Bob Smith", one.id, 1), guest("Ann Smith", one.id, 2)};
    if (GetParam().seats == 2)
        list.append(guest("Ada Lovelace"));
    makeEvent("Gala", {one}, list);
    const Event before = *store().current();
    const qsizetype depth = store().undoDepth();

    seatNewcomers();

    EXPECT_EQ(*store().current(), before);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(flow().report(), nullptr);
    EXPECT_EQ(sheets_->messages, QStringList{GetParam().message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewcomersQuiet,
    ::testing::Values(QuietCase{"EveryoneSeated", 8, SeatNewcomersFlow::nobodyToSeatMessage()},
                      QuietCase{"NoChairLeft", 2,
                                "1 guest could not be seated: add seats or tables."}),
    [](const auto& info) { return std::string(info.param.name); });

// "Print place cards for these guests" prints the cards of the guests in
// the list and of nobody else.
TEST_F(SeatNewcomers, PrintsPlaceCardsForTheListedGuestsOnly)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, 6);
    makeEvent("Gala", {one},
              {guest("Bob Smith", one.id, 1), guest("Ann Smith", one.id, 2), guest("Ada Lovelace"),
               guest("Cy Young")});
    const QString target = path("cards.pdf");
    sheets_->printWith = [target](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    };

    seatNewcomers();
    NewcomersReport* report = flow().report();
    ASSERT_NE(report, nullptr);
    QTest::mouseClick(report->printButton(), Qt::LeftButton);
    finishJob();

    ASSERT_EQ(sheets_->printTitles.size(), 1);
    EXPECT_TRUE(sheets_->printTitles.first().contains("Place cards"))
        << sheets_->printTitles.first().toStdString();
    const PdfFile printed(readFile(target));
    ASSERT_GE(printed.pageCount(), 1);
    QString text;
    for (int n = 1; n <= printed.pageCount(); ++n)
        text += printed.pageText(n);
    EXPECT_TRUE(text.contains("Ada Lovelace")) << text.toStdString();
    EXPECT_TRUE(text.contains("Cy Young")) << text.toStdString();
    EXPECT_FALSE(text.contains("Bob Smith")) << text.toStdString();
    EXPECT_FALSE(text.contains("Ann Smith")) << text.toStdString();
    // The plan itself still holds everyone.
    EXPECT_EQ(store().current()->guests.size(), 4);
}

TEST_F(SeatNewcomers, EveryControlOfTheListHasAnAccessibleName)
{
    startScripted();
    const SeatTable one = table("Table 1", 100, 1);
    makeEvent("Gala", {one}, {guest("Ada Lovelace"), guest("Cy Young")});
    seatNewcomers();
    NewcomersReport* report = flow().report();
    ASSERT_NE(report, nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{report, report->list(), report->printButton(),
                                                      report->closeButton()}) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    }
}

} // namespace
} // namespace tovelin::testing
