// A guest row's context menu, item by item, and the CSV import of the
// panel through its file-chooser seam.

#include "guest_fixture.h"

#include "exchange/guest_csv_import.h"
#include "ui/common/announce.h"
#include "ui/guests/guest_chooser.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace tovelin::testing {
namespace {

using Section = GuestListModel::Section;

// Returns the submenu behind the entry with this title. When there is no such entry, item() has
// already recorded a failure and this returns null, so callers check the result before using it.
QMenu* submenu(const QMenu* menu, const QString& title)
{
    QAction* a = item(menu, title);
    return a ? a->menu() : nullptr;
}

// Builds each guest's context menu straight from the panel rather than by right-clicking, so a
// test can read and trigger the entries of a menu that is never shown.
class GuestMenuTest : public GuestPanelTest
{
protected:
    std::unique_ptr<QMenu> menuOf(const QString& name)
    {
        // The panel is given no parent for the menu, and the unique_ptr owns it, so it is deleted
        // when the test's variable goes. idOf looks the name up in the current event, so the guest
        // must still exist at this call.
        return std::unique_ptr<QMenu>(panel().contextMenuFor(idOf(name), nullptr));
    }
};

// An unseated guest gets "Arrived" and "Seat at" only. A seated, locked guest who has arrived gets
// "Not arrived", plus "Not seated" and "Unlock". In both menus the four pair entries are framed by
// separators.
TEST_F(GuestMenuTest, ItemsInOrderForAnUnseatedAndASeatedGuest)
{
    QList<Guest> guests{guest("Ann"), guest("Bob")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    // Bob sits at seat 1 of T, locked and arrived, so every entry that depends on a guest's state
    // shows in its second form.
    guests[1].tableID = tables[0].id;
    guests[1].seat = 1;
    guests[1].locked = true;
    guests[1].arrived = true;
    startWith(guests, tables);

    auto ann = menuOf("Ann");
    const QStringList pairs{"-",           "Keep Apart From",          "Sit Together With",
                            "Sit Next To", "Rather Not Together With", "-"};
    EXPECT_EQ(texts(ann.get()), QStringList({"Reply", "Arrived", "Seat at"}) + pairs +
                                    QStringList({"Edit...", "Delete"}));
    QMenu* reply = submenu(ann.get(), "Reply");
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(texts(reply), QStringList({"Coming", "Maybe", "Not coming", "No reply yet"}));
    // The replies are plain actions: none carries a check mark for the guest's current reply.
    for (const QAction* a : reply->actions())
        EXPECT_FALSE(a->isCheckable());

    auto bob = menuOf("Bob");
    EXPECT_EQ(texts(bob.get()),
              QStringList({"Reply", "Not arrived", "Seat at", "Not seated", "Unlock"}) + pairs +
                  QStringList({"Edit...", "Delete"}));
    // The menu is built from the event as it is when asked for, so after the lock is cleared a new
    // menu shows "Lock to this seat" in Bob's fifth place: Reply, Not arrived, Seat at, Not
    // seated, then the lock entry.
    store().change([](Event& e) { e.guests[1].locked = false; });
    EXPECT_EQ(texts(menuOf("Bob").get())[4], "Lock to this seat");
}

// Each pair list has its submenu: the guest's partners first, checked (a
// click takes the pair off), then everyone else in name order (a click adds
// the pair); a sit-together partner carries how much it matters.
TEST_F(GuestMenuTest, PairMenusAddRemoveAndWeighPairsOneStepEach)
{
    // The names are given out of order, so the expected "Bob", "Cleo" shows that guests who are
    // not yet partners are listed by name, not by their place in the list.
    startWith({guest("Ann"), guest("Cleo"), guest("Bob")});
    const QUuid ann = idOf("Ann");
    const QUuid cleo = idOf("Cleo");
    // Each case pairs a submenu title with a pointer to the Event list that the submenu edits, so
    // one loop covers all four kinds of pair.
    struct Case
    {
        const char* menu;
        QList<Apart> Event::*list;
    };
    const Case cases[] = {{"Keep Apart From", &Event::apart},
                          {"Sit Together With", &Event::together},
                          {"Sit Next To", &Event::nextTo},
                          {"Rather Not Together With", &Event::ratherApart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        auto menu = menuOf("Ann");
        QMenu* pairs = submenu(menu.get(), QString::fromLatin1(c.menu));
        ASSERT_NE(pairs, nullptr);
        // Pair submenus are filled when they are about to show. Emitting the signal by hand fills
        // them without opening anything.
        Q_EMIT pairs->aboutToShow();
        EXPECT_EQ(texts(pairs), QStringList({"Bob", "Cleo"}));
        const qsizetype steps = store().undoDepth();
        item(pairs, "Cleo")->trigger();
        // Adding a pair is exactly one undo step.
        EXPECT_EQ(store().undoDepth(), steps + 1);
        // The pair is stored as Ann first, then Cleo, since it was chosen from Ann's menu. For
        // "together" the strength is Apart's default, which the menu later shows as "Would like".
        EXPECT_EQ(event().*c.list, QList<Apart>({Apart{ann, cleo}}));

        // Seen from Cleo, Ann is her partner now.
        menu = menuOf("Cleo");
        pairs = submenu(menu.get(), QString::fromLatin1(c.menu));
        Q_EMIT pairs->aboutToShow();
        // A pair counts from either side. From Cleo's menu, Ann comes first as a partner, then a
        // separator, then everyone else.
        EXPECT_EQ(texts(pairs), QStringList({"Ann", "-", "Bob"}));
        // Only sit-together partners get a submenu of strengths. In the other lists the partner is
        // a checked item that removes the pair when clicked.
        if (c.list == &Event::together) {
            QMenu* how = submenu(pairs, "Ann");
            ASSERT_NE(how, nullptr);
            EXPECT_EQ(texts(how), QStringList({"Must", "Would like", "-", "Remove"}));
            EXPECT_TRUE(item(how, "Would like")->isChecked());
            // "Must" changes the strength of the existing pair in place to kMustStrength; it does
            // not add a second pair.
            item(how, "Must")->trigger();
            EXPECT_EQ(event().together, QList<Apart>({Apart{ann, cleo, kMustStrength}}));
            // The old menu still shows the old strength, so it is built again before its check
            // mark is read.
            menu = menuOf("Cleo");
            pairs = submenu(menu.get(), QString::fromLatin1(c.menu));
            Q_EMIT pairs->aboutToShow();
            how = submenu(pairs, "Ann");
            EXPECT_TRUE(item(how, "Must")->isChecked());
            item(how, "Remove")->trigger();
        } else {
            EXPECT_TRUE(item(pairs, "Ann")->isChecked());
            item(pairs, "Ann")->trigger();
        }
        // Both ways of removing the partner must leave the list empty, one click each.
        EXPECT_TRUE((event().*c.list).isEmpty());
    }
}

// Ann starts seated, locked and answering "maybe". Each reply other than "Not coming" is stored as
// its text code, and her table is kept.
TEST_F(GuestMenuTest, EachReplyIsStoredAndNotComingUnseats)
{
    QList<Guest> guests{guest("Ann", {}, "maybe")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[0].tableID = tables[0].id;
    guests[0].seat = 2;
    guests[0].locked = true;
    startWith(guests, tables);

    // The cases go from "maybe" to "yes", then to no reply at all (stored as empty text), then
    // back to "maybe", so every step is a real change.
    const std::pair<const char*, const char*> cases[] = {
        {"Coming", "yes"}, {"No reply yet", ""}, {"Maybe", "maybe"}};
    for (const auto& [label, code] : cases) {
        auto menu = menuOf("Ann");
        item(submenu(menu.get(), "Reply"), QString::fromUtf8(label))->trigger();
        EXPECT_EQ(guestNamed("Ann").rsvp.text(), QString::fromUtf8(code)) << label;
        EXPECT_TRUE(guestNamed("Ann").tableID) << label;
    }

    const qsizetype depth = store().undoDepth();
    // "Not coming" clears the table, the seat and the lock in one undo step, and the list shows
    // Ann under the "Not coming" heading, with each heading counting its guests.
    item(submenu(menuOf("Ann").get(), "Reply"), "Not coming")->trigger();
    const Guest ann = guestNamed("Ann");
    EXPECT_EQ(ann.rsvp.text(), "no");
    EXPECT_FALSE(ann.tableID);
    EXPECT_FALSE(ann.seat);
    EXPECT_FALSE(ann.locked);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(shown(),
              QStringList({"# Not seated (0)", "# Seated (0)", "# Not coming (1)", "Ann"}));
}

TEST_F(GuestMenuTest, SeatAtDisablesFullTablesExceptTheGuestsOwnAndWarnsOfClashes)
{
    // Ann sits alone at the one-seat "Solo"; "Full" is taken by Bob and
    // Cleo; Dan, whom Ann is to be kept apart from, sits at "Open".
    QList<Guest> guests{guest("Ann"), guest("Bob"), guest("Cleo"), guest("Dan"), guest("Eve")};
    // Free seats are the table's seats minus the guests at it. Full has 2 seats with Bob and Cleo,
    // so 0 free. Solo has 1 with Ann, so 0 free. Open has 3 with Dan, so 2 free.
    const QList<SeatTable> tables{seatTable("Full", 2), seatTable("Solo", 1), seatTable("Open", 3)};
    const auto sit = [&](int g, int t, int seat) {
        guests[g].tableID = tables[t].id;
        guests[g].seat = seat;
    };
    sit(0, 1, 1);
    sit(1, 0, 1);
    sit(2, 0, 2);
    sit(3, 2, 1);
    // The pair is given as Dan, then Ann. The clash is still found from Ann's side.
    startWith(guests, tables, {Apart{guests[3].id, guests[0].id}});

    auto ann = menuOf("Ann");
    QMenu* seatAt = submenu(ann.get(), "Seat at");
    ASSERT_NE(seatAt, nullptr);
    // Each label gives the table name and its free seats. A table with someone the guest is to be
    // kept apart from also carries the clash note.
    EXPECT_EQ(texts(seatAt),
              QStringList({"Full (0 free)", "Solo (0 free)", "Open (2 free, keep-apart clash)"}));
    // Full is disabled for Ann, but Solo stays enabled although it shows 0 free, because it is
    // Ann's own table.
    EXPECT_FALSE(seatAt->actions()[0]->isEnabled());
    EXPECT_TRUE(seatAt->actions()[1]->isEnabled());
    EXPECT_TRUE(seatAt->actions()[2]->isEnabled());
    // Only the entry with a clash carries an icon.
    EXPECT_TRUE(seatAt->actions()[0]->icon().isNull());
    EXPECT_FALSE(seatAt->actions()[2]->icon().isNull());

    auto eve = menuOf("Eve");
    QMenu* eveSeats = submenu(eve.get(), "Seat at");
    EXPECT_EQ(texts(eveSeats), QStringList({"Full (0 free)", "Solo (0 free)", "Open (2 free)"}));
    // For Eve, Solo is just a full table and is disabled.
    EXPECT_FALSE(eveSeats->actions()[1]->isEnabled());

    const qsizetype depth = store().undoDepth();
    // Choosing Open seats Ann in seat 2, since Dan holds seat 1, and does so in one undo step.
    seatAt->actions()[2]->trigger();
    EXPECT_EQ(guestNamed("Ann").tableID, tables[2].id);
    EXPECT_EQ(guestNamed("Ann").seat, 2);
    EXPECT_EQ(store().undoDepth(), depth + 1);
    // Once Ann sits with Dan, her row in the seated section is marked as a clash.
    EXPECT_TRUE(rowOf("Ann", Section::seated).data(GuestListModel::ClashRole).toBool());
}

// A room of 1,250 two-seat tables: Ann unseated, Bob and Cleo filling
// "Table 901", and Dan, whom Ann is to be kept apart from, at "Table 902".
class ManyTablesTest : public GuestMenuTest
{
protected:
    // Table names start at 1, so tables[i] is "Table i+1".
    void SetUp() override
    {
        QList<SeatTable> tables;
        for (int i = 1; i <= 1250; ++i)
            tables << seatTable(QStringLiteral("Table %1").arg(i), 2);
        QList<Guest> guests{guest("Ann"), guest("Bob"), guest("Cleo"), guest("Dan")};
        for (int g = 1; g <= 3; ++g) {
            // Guests 1 and 2 (Bob and Cleo) go to tables[900], "Table 901", in seats 1 and 2.
            // Guest 3 (Dan) goes to tables[901], "Table 902", in seat 1.
            guests[g].tableID = tables[g < 3 ? 900 : 901].id;
            guests[g].seat = g == 2 ? 2 : 1;
        }
        startWith(guests, tables, {Apart{guests[3].id, guests[0].id}});
    }

    /// The "Seat at" list of the guest's menu, searched for `typed`.
    GuestChooser* seatAtList(QMenu* menu, const QString& typed)
    {
        // Past thirty tables the "Seat at" submenu holds a single entry, the searchable chooser.
        // Typing goes into its search field; an empty `typed` leaves the search as it is. The
        // result is null when there is no submenu or no chooser.
        QMenu* seatAt = submenu(menu, "Seat at");
        if (!seatAt)
            return nullptr;
        EXPECT_EQ(seatAt->actions().size(), 1);
        auto* chooser = seatAt->findChild<GuestChooser*>();
        if (chooser)
            QTest::keyClicks(chooser->searchField(), typed);
        return chooser;
    }

    // Reads the display text of each row the chooser's list shows after filtering.
    static QStringList rows(const GuestChooser* chooser)
    {
        QStringList out;
        const QAbstractItemModel* m = chooser->list()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString();
        return out;
    }

    // The chooser's list lives in a menu that is never opened, so it is shown before a left click
    // lands on the centre of the row.
    static void clickRow(GuestChooser* chooser, int row)
    {
        QListView* list = chooser->list();
        list->show();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
};

// The search ignores case: "table 900" leaves only "Table 900". Return then seats Ann at
// tables[899] in one undo step.
TEST_F(ManyTablesTest, TypingATablesNameFindsItAndReturnSeatsTheGuestThere)
{
    auto menu = menuOf("Ann");
    GuestChooser* chooser = seatAtList(menu.get(), QString());
    ASSERT_NE(chooser, nullptr);
    // With nothing typed, all 1,250 tables are shown.
    EXPECT_EQ(chooser->shownIds().size(), 1250);
    EXPECT_EQ(rows(chooser).first(), "Table 1 (2 free)");
    EXPECT_EQ(chooser->list()->accessibleName(), "Seat at");
    EXPECT_EQ(chooser->searchField()->accessibleName(), "Search tables");

    QTest::keyClicks(chooser->searchField(), QStringLiteral("table 900"));
    EXPECT_EQ(rows(chooser), QStringList({"Table 900 (2 free)"}));
    const qsizetype depth = store().undoDepth();
    QTest::keyClick(chooser->searchField(), Qt::Key_Return);
    EXPECT_EQ(guestNamed("Ann").tableID, event().tables[899].id);
    EXPECT_EQ(store().undoDepth(), depth + 1);
}

// hearChooser is a free function that captures nothing, so it reaches the test's list through this
// pointer. While the pointer is null, announcements are dropped.
QStringList* chooserHeard = nullptr;

void hearChooser(QWidget*, const QString& text)
{
    if (chooserHeard)
        chooserHeard->append(text);
}

// Inside a menu the reader hears nothing of a focus moving between the
// search and the list, nor of Escape: both are said.
TEST_F(ManyTablesTest, TabAndEscapeSayWhereTheKeyboardGoes)
{
    QStringList heard;
    chooserHeard = &heard;
    // The listener in place before is kept so that it can be put back at the end of the test.
    const AnnouncementListener previous = listenToAnnouncements(hearChooser);

    auto menu = menuOf("Ann");
    GuestChooser* chooser = seatAtList(menu.get(), QStringLiteral("Table 90"));
    ASSERT_NE(chooser, nullptr);
    // "Table 90" matches Table 90 and Tables 900 to 909, which makes 11 rows. Row 1 is Table 900
    // and row 3 is Table 902.
    ASSERT_EQ(rows(chooser).size(), 11);

    // Each case sets the list's current row, presses the key on `from`, and expects one
    // announcement. It names the control that gets the keys, then the current row and its place
    // among the rows.
    struct Case
    {
        QWidget* from;
        Qt::Key key;
        int current;
        QString said;
    } cases[] = {
        {chooser->searchField(), Qt::Key_Tab, 0, "Seat at, list: Table 90 (2 free), 1 of 11"},
        {chooser->list(), Qt::Key_Tab, 3,
         "Search tables, search field: Table 902 (1 free, keep-apart clash), 4 of 11"},
        {chooser->list(), Qt::Key_Backtab, 1,
         "Search tables, search field: Table 900 (2 free), 2 of 11"},
        {chooser->searchField(), Qt::Key_Backtab, 1, "Seat at, list: Table 900 (2 free), 2 of 11"},
    };
    for (const Case& c : cases) {
        heard.clear();
        chooser->list()->setCurrentIndex(chooser->list()->model()->index(c.current, 0));
        QTest::keyClick(c.from, c.key);
        EXPECT_EQ(heard, QStringList{c.said});
    }

    heard.clear();
    // The typed "x" makes the search "Table 90x", which matches nothing, so moving to the list
    // announces "no match".
    QTest::keyClicks(chooser->searchField(), QStringLiteral("x"));
    QTest::keyClick(chooser->searchField(), Qt::Key_Tab);
    EXPECT_EQ(heard, QStringList{"Seat at, list: no match"});

    // Escape goes back to the guest's row, whichever control had the keys.
    heard.clear();
    menu->show();
    // Escape from inside the list closes the menu and seats no one. It puts the guest list's
    // current index back on Ann's row and announces that row's accessible text.
    QTest::keyClick(chooser->list(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(guestNamed("Ann").tableID);
    EXPECT_EQ(list().currentIndex(), rowOf("Ann", Section::notSeated));
    EXPECT_EQ(heard, QStringList{
                         rowOf("Ann", Section::notSeated).data(Qt::AccessibleTextRole).toString()});

    // The listener from before is put back and the pointer cleared, so later tests hear nothing
    // through this one.
    listenToAnnouncements(previous);
    chooserHeard = nullptr;
}

TEST_F(ManyTablesTest, AFullTableIsShownButCannotBeChosenByKeyOrMouse)
{
    // Table 901 holds Bob and Cleo in both of its seats, so its row is shown with 0 free but is
    // not enabled.
    auto menu = menuOf("Ann");
    GuestChooser* chooser = seatAtList(menu.get(), QStringLiteral("Table 901"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(rows(chooser), QStringList({"Table 901 (0 free)"}));
    EXPECT_FALSE(chooser->list()->model()->flags(chooser->list()->model()->index(0, 0)) &
                 Qt::ItemIsEnabled);
    const qsizetype depth = store().undoDepth();
    QTest::keyClick(chooser->searchField(), Qt::Key_Return);
    clickRow(chooser, 0);
    // Neither Return nor a mouse click on the disabled row adds an undo step or seats Ann.
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_FALSE(guestNamed("Ann").tableID);

    // Return passes over a full table to the first one with room.
    store().change([](Event& e) { e.tables[0].seats = 0; });
    auto again = menuOf("Ann");
    // With Table 1 set to 0 seats, the search "Table 1" lists it first and "Table 10" second.
    // Return skips the full table and seats Ann at the first one with room, tables[9].
    GuestChooser* next = seatAtList(again.get(), QStringLiteral("Table 1"));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(rows(next).mid(0, 2), QStringList({"Table 1 (0 free)", "Table 10 (2 free)"}));
    QTest::keyClick(next->searchField(), Qt::Key_Return);
    EXPECT_EQ(guestNamed("Ann").tableID, event().tables[9].id);

    // The table a guest already sits at stays open to them, full or not.
    auto bobs = menuOf("Bob");
    // Table 901 is full, but it is Bob's own table, so its row stays enabled in his chooser.
    GuestChooser* bob = seatAtList(bobs.get(), QStringLiteral("Table 901"));
    ASSERT_NE(bob, nullptr);
    EXPECT_TRUE(bob->list()->model()->flags(bob->list()->model()->index(0, 0)) & Qt::ItemIsEnabled);
}

TEST_F(ManyTablesTest, TheClashNoteAndIconShowAndAClickSeatsThere)
{
    auto menu = menuOf("Ann");
    // Dan sits alone at Table 902, so it shows 1 free along with the clash note.
    GuestChooser* chooser = seatAtList(menu.get(), QStringLiteral("Table 902"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(rows(chooser), QStringList({"Table 902 (1 free, keep-apart clash)"}));
    const QModelIndex row = chooser->list()->model()->index(0, 0);
    // The clash icon is the row's decoration, and the accessible text repeats the whole label,
    // clash note included.
    EXPECT_FALSE(row.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(row.data(Qt::AccessibleTextRole).toString(), "Table 902 (1 free, keep-apart clash)");

    // setText replaces the search instead of adding to it. Table 1249 has no clash, so no icon,
    // and a click seats Ann at tables[1248].
    chooser->searchField()->setText(QStringLiteral("Table 1249"));
    ASSERT_EQ(rows(chooser), QStringList({"Table 1249 (2 free)"}));
    EXPECT_TRUE(chooser->list()->model()->index(0, 0).data(Qt::DecorationRole).isNull());
    clickRow(chooser, 0);
    EXPECT_EQ(guestNamed("Ann").tableID, event().tables[1248].id);
}

TEST_F(GuestMenuTest, SeatAtListsUpToThirtyTablesAsItemsAndMoreInTheSearchableList)
{
    startWith({guest("Ann")});
    // Each case gives a number of tables and the number of entries expected: up to 30 tables
    // appear as entries, one each; 31 collapse into the one chooser entry.
    const std::pair<int, int> cases[] = {{1, 1}, {30, 30}, {31, 1}};
    for (const auto& [count, items] : cases) {
        QList<SeatTable> tables;
        for (int i = 1; i <= count; ++i)
            tables << seatTable(QStringLiteral("T%1").arg(i), 4);
        // The tables are replaced on each pass and a new menu is built, so each case sees only its
        // own count.
        store().change([&](Event& e) { e.tables = tables; });
        auto menu = menuOf("Ann");
        QMenu* seatAt = submenu(menu.get(), "Seat at");
        ASSERT_NE(seatAt, nullptr);
        EXPECT_EQ(seatAt->actions().size(), items) << count;
        EXPECT_EQ(seatAt->findChild<GuestChooser*>() != nullptr, count > 30) << count;
    }
}

TEST_F(GuestMenuTest, ArrivalLockUnseatAndDelete)
{
    QList<Guest> guests{guest("Ann"), guest("Bob")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[0].tableID = tables[0].id;
    guests[0].seat = 1;
    // Ann is seated, so she can be locked, and she appears in both pair lists: second in apart and
    // first in together.
    startWith(guests, tables, {Apart{guests[1].id, guests[0].id}},
              {Apart{guests[0].id, guests[1].id}});

    item(menuOf("Ann").get(), "Arrived")->trigger();
    EXPECT_TRUE(guestNamed("Ann").arrived);
    item(menuOf("Ann").get(), "Not arrived")->trigger();
    EXPECT_FALSE(guestNamed("Ann").arrived);

    item(menuOf("Ann").get(), "Lock to this seat")->trigger();
    EXPECT_TRUE(guestNamed("Ann").locked);
    item(menuOf("Ann").get(), "Unlock")->trigger();
    EXPECT_FALSE(guestNamed("Ann").locked);

    item(menuOf("Ann").get(), "Lock to this seat")->trigger();
    // "Not seated" clears the lock along with the table.
    item(menuOf("Ann").get(), "Not seated")->trigger();
    EXPECT_FALSE(guestNamed("Ann").tableID);
    EXPECT_FALSE(guestNamed("Ann").locked);

    const qsizetype depth = store().undoDepth();
    // Deleting Ann also removes every pair naming her, in a single undo step.
    item(menuOf("Ann").get(), "Delete")->trigger();
    const Event e = event();
    ASSERT_EQ(e.guests.size(), 1);
    EXPECT_EQ(e.guests[0].name, "Bob");
    EXPECT_TRUE(e.apart.isEmpty());
    EXPECT_TRUE(e.together.isEmpty());
    EXPECT_EQ(store().undoDepth(), depth + 1);
}

// The menu is built for Ann, then Ann is removed. Every entry of the old menu must then leave the
// event and the undo depth as they were and open no editor.
TEST_F(GuestMenuTest, AMenuOutlivingItsGuestChangesNothing)
{
    QList<Guest> guests{guest("Ann"), guest("Bob")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[0].tableID = tables[0].id;
    startWith(guests, tables);
    auto menu = menuOf("Ann");
    // removeFirst removes Ann, who is first in the list.
    store().change([](Event& e) { e.guests.removeFirst(); });
    const Event before = event();
    const qsizetype depth = store().undoDepth();

    item(menu.get(), "Arrived")->trigger();
    item(menu.get(), "Lock to this seat")->trigger();
    item(submenu(menu.get(), "Reply"), "Not coming")->trigger();
    // The label was fixed when the menu was built, when Ann was one of T's 4 seats, so T showed 3
    // free.
    item(submenu(menu.get(), "Seat at"), "T (3 free)")->trigger();
    item(menu.get(), "Not seated")->trigger();
    item(menu.get(), "Delete")->trigger();
    item(menu.get(), "Edit...")->trigger();

    EXPECT_EQ(event(), before);
    EXPECT_EQ(store().undoDepth(), depth);
    EXPECT_EQ(panel().editor(), nullptr);
}

// The menu offers the lock while Ann is seated. Her table is then cleared, and the lock entry must
// not lock a guest who no longer sits anywhere.
TEST_F(GuestMenuTest, LockFromAStaleMenuNeverLocksAnUnseatedGuest)
{
    QList<Guest> guests{guest("Ann")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[0].tableID = tables[0].id;
    startWith(guests, tables);
    auto menu = menuOf("Ann");
    store().change([](Event& e) { e.guests[0].tableID.reset(); });
    item(menu.get(), "Lock to this seat")->trigger();
    EXPECT_FALSE(guestNamed("Ann").locked);
}

TEST_F(GuestMenuTest, RightClickOpensTheMenuAndEditOpensTheEditorInCheckIn)
{
    startWith({guest("Ann & Bo")});
    panel().checkInSwitch()->setChecked(true);
    const QRect r = list().visualRect(rowOf("Ann & Bo", Section::notSeated));
    // A real context-menu event sent to the viewport at the row's centre opens the menu, which the
    // panel keeps as its open menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, r.center(),
                            list().viewport()->mapToGlobal(r.center()));
    QCoreApplication::sendEvent(list().viewport(), &click);
    QMenu* menu = panel().openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    item(menu, "Edit...")->trigger();
    menu->close();
    ASSERT_NE(panel().editor(), nullptr);
    // With check-in on, Edit still opens the editor, and the name with its ampersand reaches the
    // field unchanged. Opening the editor does not mark the guest as arrived.
    EXPECT_EQ(panel().editor()->nameField()->text(), "Ann & Bo");
    EXPECT_FALSE(guestNamed("Ann & Bo").arrived);
}

TEST_F(GuestMenuTest, AmpersandsInTableNamesStayVisible)
{
    startWith({guest("Ann")}, {seatTable("Bride & Groom", 2)});
    auto menu = menuOf("Ann");
    QMenu* seatAt = submenu(menu.get(), "Seat at");
    ASSERT_EQ(seatAt->actions().size(), 1);
    // A single ampersand in QAction text marks a shortcut letter, so the name's ampersand is
    // doubled to stay visible.
    EXPECT_EQ(seatAt->actions()[0]->text(), "Bride && Groom (2 free)");
}

TEST_F(GuestMenuTest, TableNamesThatLookLikePlaceholdersStayAsTyped)
{
    QList<Guest> guests{guest("Ann"), guest("Bo")};
    // The labels are expected exactly as typed, so the names must not be used as a QString::arg
    // pattern, where %1 and %L1 would be replaced. The second table has 2 seats with Bo, so it
    // shows 1 free and a clash for Ann.
    const QList<SeatTable> tables{seatTable("Table %1", 3), seatTable("%2 %L1 %%", 2)};
    guests[1].tableID = tables[1].id;
    guests[1].seat = 1;
    startWith(guests, tables, {Apart{guests[0].id, guests[1].id}});
    EXPECT_EQ(texts(submenu(menuOf("Ann").get(), "Seat at")),
              QStringList({"Table %1 (3 free)", "%2 %L1 %% (1 free, keep-apart clash)"}));
}

// --- import ----------------------------------------------------------------

class GuestImportTest : public GuestPanelTest
{
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        // The file is written under the fixture's path(). A failed open is only recorded, and the
        // name is still returned. The QFile closes when it goes out of scope, so the bytes are
        // written before the name is returned.
        const QString file = path(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }

    /// Chooses `file` in the import dialog and waits for the import.
    void importThroughTheButton(const std::optional<QString>& file)
    {
        bool askedWhileImporting = false;
        // The chooser records whether the panel reports importing while its dialog is up. Once the
        // click returns, the panel no longer reports importing.
        panel().setFileChooser([&](QWidget*) {
            askedWhileImporting = panel().importing();
            return file;
        });
        QSignalSpy finished(&panel(), &GuestPanel::importFinished);
        QTest::mouseClick(panel().importButton(), Qt::LeftButton);
        EXPECT_TRUE(askedWhileImporting);
        EXPECT_FALSE(panel().importing());
        // A chosen file is read in the background, so the wait allows up to 5 s for
        // importFinished. A cancelled dialog starts no reading at all.
        if (file)
            EXPECT_TRUE(finished.wait(5000));
        else
            EXPECT_FALSE(panel().importBusy());
    }
};

TEST_F(GuestImportTest, AddsTheGuestsInOneChangeAndSaysHowMany)
{
    startWith({guest("BOB")});
    // The file is separated by semicolons. "bob" matches the existing "BOB", so the name check
    // ignores case and he is skipped.
    const QString file = writeFile("guests.csv", "Name;Group;Meal\r\nAnn;Smith;Fish\r\nbob;Jones;"
                                                 "\r\nCleo;;Beef\r\n");
    const qsizetype depth = store().undoDepth();
    importThroughTheButton(file);

    const Event e = event();
    ASSERT_EQ(e.guests.size(), 3);
    EXPECT_EQ(e.guests[1].name, "Ann");
    EXPECT_EQ(e.guests[1].group, "Smith");
    EXPECT_EQ(e.guests[1].meal, "Fish");
    EXPECT_EQ(e.guests[2].name, "Cleo");
    // Both new guests arrive in one undo step, and the note counts the added guests and the
    // skipped ones.
    EXPECT_EQ(store().undoDepth(), depth + 1);
    EXPECT_EQ(panel().note(), "Added 2 guests, skipped 1 already on the list.");
    EXPECT_TRUE(panel().noteLine()->isVisible());
    EXPECT_EQ(panel().noteLine()->text(), panel().note());
    EXPECT_EQ(model().sectionCount(Section::notSeated), 3);
}

TEST_F(GuestImportTest, ASeatedFileSeatsItsGuestsInTheSameOneChange)
{
    startWith({guest("Bob")});
    // Bob holds nothing yet; twelve rows ask for seat 1 of one table, so
    // eleven are left unseated and the note names only the first few.
    QByteArray csv = "Name,Table,Seat\r\nbob,Rose,2\r\nAnn,Rose,3\r\n";
    for (int i = 1; i <= 12; ++i)
        csv += "Guest " + QByteArray::number(i) + ",Lily,1\r\n";
    const QString file = writeFile("seated.csv", csv);
    const Event before = event();
    const qsizetype depth = store().undoDepth();
    importThroughTheButton(file);

    const Event e = event();
    EXPECT_EQ(store().undoDepth(), depth + 1);
    ASSERT_EQ(e.tables.size(), 2);
    // There are 14 guests: Bob, Ann and Guests 1 to 12. The 12 not seated are Bob and those
    // eleven.
    ASSERT_EQ(e.guests.size(), 14);
    EXPECT_EQ(e.guests[1].name, "Ann");
    EXPECT_EQ(e.guests[1].tableID, e.tables[0].id);
    EXPECT_EQ(e.guests[1].seat, 3);
    EXPECT_EQ(e.guests[2].tableID, e.tables[1].id);
    EXPECT_FALSE(e.guests[3].tableID);
    EXPECT_TRUE(panel().note().startsWith(
        "Added 13 guests, skipped 1 already on the list. Seated 2 of them where the file says. "
        "Added 2 tables the plan did not have. 11 left unseated: Guest 2 (seat 1 at Lily is "
        "taken); Guest 3 (seat 1 at Lily is taken);"))
        << panel().note().toStdString();
    // The note names eight of the eleven, Guest 2 to Guest 9, and counts the other 3.
    EXPECT_TRUE(panel().note().endsWith("Guest 9 (seat 1 at Lily is taken); and 3 more."))
        << panel().note().toStdString();
    EXPECT_EQ(model().sectionCount(Section::notSeated), 12);

    // One undo takes back the guests and the tables together.
    store().undo();
    EXPECT_EQ(event(), before);
}

// Chosen from the keyboard, the Import button has the focus; it is
// disabled while the file is read, and the focus must come back to it, or
// Tab reaches nothing at all.
TEST_F(GuestImportTest, TheFocusComesBackToImportOnceTheFileIsRead)
{
    startWith({guest("Ann")});
    QWidget& window = *panel().window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    panel().importButton()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(panel().importButton()->hasFocus());
    const QString file = writeFile("guests.csv", "name\nBo\n");
    panel().setFileChooser([&](QWidget*) { return std::optional<QString>(file); });
    QSignalSpy finished(&panel(), &GuestPanel::importFinished);
    // Space on the focused button starts the import. After importFinished, the window's focus must
    // be on the button again.
    QTest::keyClick(panel().importButton(), Qt::Key_Space);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(event().guests.size(), 2);
    EXPECT_EQ(window.focusWidget(), panel().importButton());
    EXPECT_TRUE(panel().importButton()->hasFocus());
}

// The note tells of one import: it stays through that import's own change
// and goes with the next change, or when another event comes on screen.
TEST_F(GuestImportTest, TheNoteGoesWithTheNextChangeOrEvent)
{
    startWith({guest("Ann")});
    const QString file = writeFile("guests.csv", "name\nBo\n");
    importThroughTheButton(file);
    // The note stays through the import's own change, and the next change clears it and hides its
    // line.
    EXPECT_EQ(panel().note(), "Added 1 guest.");
    store().change([](Event& e) { e.guests[0].meal = QStringLiteral("Fish"); });
    EXPECT_EQ(panel().note(), "");
    EXPECT_FALSE(panel().noteLine()->isVisible());

    importThroughTheButton(writeFile("more.csv", "name\nCy\n"));
    EXPECT_EQ(panel().note(), "Added 1 guest.");
    const QUuid party = event().id;
    // Adding an event puts it on screen, and that clears the note as well.
    store().addEvent(QStringLiteral("Dinner"));
    EXPECT_NE(event().id, party);
    EXPECT_EQ(panel().note(), "");
}

TEST_F(GuestImportTest, UnreadableFilesGiveTheNoteAndChangeNothing)
{
    startWith({guest("Ann")});
    // A missing file, a folder and bytes that are not valid UTF-8 each give the same note, and
    // none adds an undo step.
    const QString files[] = {
        path("missing.csv"),
        dir_.path(), // a folder
        // A byte-order mark decides alone, and these bytes are no UTF-8.
        writeFile("broken.csv", QByteArray("\xEF\xBB\xBFName\n\xC3\x28\xFF", 10)),
    };
    for (const QString& file : files) {
        const Event before = event();
        const qsizetype depth = store().undoDepth();
        importThroughTheButton(file);
        EXPECT_EQ(panel().note(), "That file could not be read.") << file.toStdString();
        EXPECT_EQ(event(), before);
        EXPECT_EQ(store().undoDepth(), depth);
    }
}

TEST_F(GuestImportTest, ACancelledDialogKeepsTheNote)
{
    startWith({});
    // Blank lines and a row holding only a space and a comma give no names, and the note says so.
    importThroughTheButton(writeFile("none.csv", "\n\n ,\n"));
    EXPECT_EQ(panel().note(), "No names were found in that file.");
    const qsizetype depth = store().undoDepth();
    // A cancelled dialog leaves the earlier note and the undo depth as they were.
    importThroughTheButton(std::nullopt);
    EXPECT_EQ(panel().note(), "No names were found in that file.");
    EXPECT_EQ(store().undoDepth(), depth);
}

TEST_F(GuestImportTest, TheGuestsGoToTheEventTheFileWasChosenFor)
{
    startWith({guest("Ann")});
    const QUuid party = event().id;
    store().addEvent(QStringLiteral("Dinner"));
    const QUuid dinner = event().id;
    const QString file = writeFile("guests.csv", "name\nBo\nCleo\n");
    const auto guestsOf = [this](const QUuid& id) {
        QStringList names;
        for (const Event& e : store().events()) {
            if (e.id == id) {
                for (const Guest& g : e.guests)
                    names << g.name;
            }
        }
        return names;
    };

    // Chosen for Dinner; Party is picked while the file is read.
    QSignalSpy finished(&panel(), &GuestPanel::importFinished);
    // The event that is current when importFile is called receives the guests. Picking Party while
    // the file is read does not redirect them, and Dinner comes back on screen when the import
    // lands.
    panel().importFile(file);
    store().setCurrentID(party);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(guestsOf(dinner), QStringList({"Bo", "Cleo"}));
    EXPECT_EQ(guestsOf(party), QStringList({"Ann"}));
    EXPECT_EQ(store().currentID(), dinner);
    EXPECT_EQ(panel().note(), "Added 2 guests.");

    // Chosen for Party, which is deleted meanwhile: nobody gets the guests.
    store().setCurrentID(party);
    panel().importFile(file);
    // The event the file was chosen for is deleted while the file is read, so no event gets the
    // guests, and the note reports zero added and zero skipped.
    store().deleteEvent(party);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(guestsOf(dinner), QStringList({"Bo", "Cleo"}));
    EXPECT_EQ(panel().note(), GuestCSV::importMessage(0, 0));
}

TEST_F(GuestImportTest, TheFileIsReadWithoutHoldingUpTheWindow)
{
    startWith({});
    QByteArray big = "name,group\n";
    for (int i = 0; i < 20000; ++i)
        big += "Guest " + QByteArray::number(i) + ",Family " + QByteArray::number(i / 4) + "\n";
    const QString file = writeFile("big.csv", big);
    QSignalSpy finished(&panel(), &GuestPanel::importFinished);
    // importFile returns while the file is still being read: the panel is busy, the button is
    // disabled and no guest is added yet. The wait then allows up to 20 s.
    panel().importFile(file);
    // The call returns at once; the plan changes only when the reading is done.
    EXPECT_TRUE(panel().importBusy());
    EXPECT_FALSE(panel().importButton()->isEnabled());
    EXPECT_TRUE(event().guests.isEmpty());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(panel().importBusy());
    EXPECT_TRUE(panel().importButton()->isEnabled());
    EXPECT_EQ(event().guests.size(), 20000);
    EXPECT_EQ(panel().note(), "Added 20000 guests.");
}

TEST_F(GuestImportTest, FilesTooLargeOrWithTooManyGuestsAreRefusedWithTheReason)
{
    startWith({guest("Ann")});
    const QString huge = path("huge.csv");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("name\nBob\n");
        // The file is made one byte longer than kImportByteLimit, whatever it holds.
        ASSERT_TRUE(f.resize(GuestPanel::kImportByteLimit + 1)); // sparse: no disk used
    }
    QByteArray many = "name\n";
    // The loop runs from 0 up to and including kImportGuestLimit, which writes one name more than
    // the limit.
    for (qsizetype i = 0; i <= GuestPanel::kImportGuestLimit; ++i)
        many += "G" + QByteArray::number(i) + "\n";
    const std::pair<QString, QString> cases[] = {
        {huge, "That file is too large to import (more than 64 MB)."},
        {writeFile("many.csv", many), "That file lists more than 50000 guests; one import can "
                                      "add at most 50000."},
    };
    for (const auto& [file, note] : cases) {
        const Event before = event();
        const qsizetype depth = store().undoDepth();
        // Both files are refused with their own note, and the event and the undo depth stay as
        // they were.
        importThroughTheButton(file);
        EXPECT_EQ(panel().note(), note);
        EXPECT_EQ(event(), before);
        EXPECT_EQ(store().undoDepth(), depth);
    }
}

} // namespace
} // namespace tovelin::testing
