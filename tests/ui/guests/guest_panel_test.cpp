// The guest panel through its widgets: sections and counts, search and
// filters, adding guests, check-in, the keyboard, dragging and what screen
// readers are told.

#include "guest_fixture.h"

#include "model/collation.h"
#include "rules/seating.h"
#include "store/demo.h"
#include "ui/guests/guest_row_delegate.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUuid>

namespace tovelin::testing {
namespace {

using Section = GuestListModel::Section;

// A large event's names are put in order by sort keys; the order must be
// the name order itself, on names that differ only in case, width, digit
// runs, accents (composed or not) and punctuation.
TEST(NameRanks, ManyNamesSortIntoTheNameOrder)
{
    const QStringList stems{
        QStringLiteral("ann"),      QStringLiteral("Ann"),         QStringLiteral("\u00C5sa"),
        QStringLiteral("Asa"),      QStringLiteral("E\u0301mile"), QStringLiteral("\u00C9mile"),
        QStringLiteral("\uFF21nn"), QStringLiteral("O'Neil"),      QStringLiteral("ONeil"),
        QStringLiteral("zo\u00EB"), QStringLiteral("Zoe"),         QStringLiteral("Guest")};
    QStringList names;
    for (const QString& stem : stems) {
        // The numbers are listed out of order so the input is not already sorted; an order that
        // reads digit runs as numbers must give 1, 2, 10, 20, 100, where plain text order would
        // give 1, 10, 100, 2, 20.
        for (const int n : {2, 10, 1, 100, 20})
            names << stem + QStringLiteral(" %1").arg(n);
        // The bare stem is added after its five numbered forms, so each stem yields six names: 12
        // stems times 6 gives 72.
        names << stem;
    }
    // Guards the size the loops are meant to build: 72 names, at least the 64 required.
    ASSERT_GE(names.size(), 64);
    // A copy is sorted so the input list stays as built, for the comparison below.
    QStringList sorted = names;
    NameRanks::sortByName(sorted);
    QStringList a = sorted;
    QStringList b = names;
    a.sort();
    b.sort();
    // Plain-sorting both lists and comparing them proves sortByName only reorders: no name was
    // dropped, duplicated or altered.
    EXPECT_EQ(a, b);
    // Each neighbouring pair is checked with nameOrderLess, so the sort agrees with the
    // comparison; ties pass, because names of equal rank may stand either way. The message prints
    // the pair found out of order.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        EXPECT_FALSE(nameOrderLess(sorted.at(i), sorted.at(i - 1)))
            << sorted.at(i - 1).toStdString() << " before " << sorted.at(i).toStdString();
    // A direct check on digit runs: "Guest 2" must sit right before "Guest 10", which plain string
    // order would put after it.
    EXPECT_EQ(sorted.indexOf(QStringLiteral("Guest 2")) + 1,
              sorted.indexOf(QStringLiteral("Guest 10")));
}

// With no guests, both headings still appear with a count of 0, while the not-coming heading is
// left out. The controls stay visible because an event exists.
TEST_F(GuestPanelTest, EmptyEventShowsBothHeadingsAtZeroAndNoNotComing)
{
    startWith({});
    EXPECT_EQ(shown(), QStringList({"# Not seated (0)", "# Seated (0)"}));
    EXPECT_TRUE(panel().controls()->isVisible());
}

// Deleting the current event leaves the store with none. The controls are hidden, and the model
// drops every row, headings included. isVisibleTo(&panel()) checks visibility relative to the
// panel, whether or not its window is shown.
TEST_F(GuestPanelTest, NoEventShowsNoControls)
{
    startWith({guest("Ann")});
    store().deleteEvent(store().currentID().value());
    ASSERT_FALSE(store().current());
    EXPECT_FALSE(panel().controls()->isVisibleTo(&panel()));
    EXPECT_EQ(model().rowCount(), 0);
}

// Sections come in the order not seated, seated, not coming; the last appears only when it has
// rows.
TEST_F(GuestPanelTest, SectionsOrderAndTheClashMarkerOnlyInSeated)
{
    // Zed and Amy sit at one table and are to be kept apart; Zed has
    // declined but still has the table.
    QList<Guest> guests{guest("Yara"), guest("Zed", {}, "no"),  guest("Bob"),
                        guest("Amy"),  guest("Nina", {}, "no"), guest("Carl")};
    const QList<SeatTable> tables{seatTable("Table 1", 8)};
    // The guests at indices 1, 3 and 5 (Zed, Amy and Carl) get the table, each on a seat equal to
    // its index.
    for (const int i : {1, 3, 5}) {
        guests[i].tableID = tables[0].id;
        guests[i].seat = i;
    }
    // The third argument holds the Apart rules; here it holds one, pairing Zed and Amy.
    startWith(guests, tables, {Apart{guests[1].id, guests[3].id}});

    // A declined guest with a table is counted and listed in both Seated and Not coming, so Zed
    // appears twice. Not seated keeps event order (Yara before Bob), while Seated and Not coming
    // follow name order (Nina before Zed).
    EXPECT_EQ(shown(), QStringList({"# Not seated (2)", "Yara", "Bob", "# Seated (3)", "Amy",
                                    "Carl", "Zed", "# Not coming (2)", "Nina", "Zed"}));
    // rowOf needs the section because one guest can have rows in two sections, as Zed does here.
    const auto clash = [&](const QString& name, Section s) {
        return rowOf(name, s).data(GuestListModel::ClashRole).toBool();
    };
    EXPECT_TRUE(clash("Zed", Section::seated));
    EXPECT_TRUE(clash("Amy", Section::seated));
    EXPECT_FALSE(clash("Carl", Section::seated));
    // The clash mark is given only in the seated section: Zed's not-coming row carries no clash,
    // though the same guest clashes.
    EXPECT_FALSE(clash("Zed", Section::notComing));
    // TableNameRole gives the table's name, not its id.
    EXPECT_EQ(rowOf("Zed", Section::seated).data(GuestListModel::TableNameRole).toString(),
              "Table 1");
}

// One case of the parameterised search: the text typed and the guest names expected in list order,
// with headings removed.
struct SearchCase
{
    const char* search;
    QStringList found;
};

class GuestSearch : public GuestPanelTest, public ::testing::WithParamInterface<SearchCase>
{
};

// Second arguments let a search hit through that text alone: "smith" finds Bob Jones through
// "Smithson", and "BRIDE" finds dora through "bride".
TEST_P(GuestSearch, MatchesNameOrGroupIgnoringCase)
{
    startWith({guest("Ann Smith", "Bride"), guest("Bob Jones", "Smithson"), guest("Cleo", "Groom"),
               guest("dora", "bride")});
    // keyClicks types one character at a time into the field, as a user would.
    QTest::keyClicks(panel().searchField(), QString::fromUtf8(GetParam().search));
    QStringList names;
    // Heading rows in shown() start with "#", so skipping them leaves only guest names.
    for (const QString& row : shown()) {
        if (!row.startsWith(u'#'))
            names << row;
    }
    EXPECT_EQ(names, GetParam().found);
}

// "O" finds Bob, Cleo and dora but not Ann Smith, whose name and "Bride" hold no o. The empty
// search hides no one.
INSTANTIATE_TEST_SUITE_P(Cases, GuestSearch,
                         ::testing::Values(SearchCase{"smith", {"Ann Smith", "Bob Jones"}},
                                           SearchCase{"SMITH", {"Ann Smith", "Bob Jones"}},
                                           SearchCase{"BRIDE", {"Ann Smith", "dora"}},
                                           SearchCase{"O", {"Bob Jones", "Cleo", "dora"}},
                                           // The search text is used as typed, blanks included.
                                           SearchCase{"smith ", {}},
                                           SearchCase{"",
                                                      {"Ann Smith", "Bob Jones", "Cleo", "dora"}}));

// A match holds whether either side spells an accent as one character or as a base letter plus a
// combining mark. Case is ignored on accented letters too.
TEST_F(GuestPanelTest, SearchFindsAccentsWhetherComposedOrNot)
{
    // "José" with the accent as one character, and "Zoë" as "e" followed
    // by a combining diaeresis, as files from some systems spell it.
    startWith({guest(QStringLiteral("Jos\u00E9 Ruiz")), guest(QStringLiteral("Zoe\u0308 Hart")),
               guest(QStringLiteral("Jose Lima"))});
    // The first case finds José but not Jose Lima, so accents are not dropped in matching. For the
    // same reason, "Jose " with its trailing blank finds only Jose Lima.
    const struct
    {
        QString search;
        QStringList found;
    } cases[] = {
        {QStringLiteral("jose\u0301"), {QStringLiteral("Jos\u00E9 Ruiz")}},
        {QStringLiteral("JOS\u00C9"), {QStringLiteral("Jos\u00E9 Ruiz")}},
        {QStringLiteral("zo\u00EB"), {QStringLiteral("Zoe\u0308 Hart")}},
        {QStringLiteral("Jose "), {QStringLiteral("Jose Lima")}},
    };
    for (const auto& c : cases) {
        // setText replaces the whole search, so each case starts fresh rather than adding to the
        // last one's text.
        panel().searchField()->setText(c.search);
        QStringList names;
        for (const QString& row : shown()) {
            if (!row.startsWith(u'#'))
                names << row;
        }
        EXPECT_EQ(names, c.found) << c.search.toStdString();
    }
}

// One filter case: the picker entry's label and the guest names expected to pass it.
struct FilterCase
{
    const char* label;
    QStringList found;
};

class GuestFilterPicker : public GuestPanelTest, public ::testing::WithParamInterface<FilterCase>
{
};

// Each of the five guests is built to pass one filter: blank-only dietary text, a "maybe" vegan, a
// declined child, an arrived guest with no reply, and a reply spelt "Yes" with a capital.
TEST_P(GuestFilterPicker, ShowsOnlyThePassingGuests)
{
    Guest blankDiet = guest("Blank diet", {}, "yes");
    blankDiet.dietary = QStringLiteral(" \t ");
    Guest vegan = guest("Vegan", {}, "maybe");
    vegan.dietary = QStringLiteral("vegan");
    Guest kid = guest("Kid", {}, "no");
    kid.child = true;
    Guest here = guest("Here");
    here.arrived = true;
    Guest capital = guest("Capital", {}, "Yes");
    startWith({blankDiet, vegan, kid, here, capital});

    // findText returns -1 for a missing label. The ASSERT stops the case there, before
    // setCurrentIndex(-1) would clear the picker.
    const int at = panel().filterPicker()->findText(QString::fromUtf8(GetParam().label));
    ASSERT_GE(at, 0);
    panel().filterPicker()->setCurrentIndex(at);
    QStringList names;
    for (const QString& row : shown()) {
        if (!row.startsWith(u'#'))
            names << row;
    }
    EXPECT_EQ(names, GetParam().found);
}

// Capital's "Yes" counts as no reply status at all: Coming holds only Blank diet, so only the
// lower-case "yes" counts. Blank-only dietary text is not a dietary need. Kid is listed last under
// Everyone because declined guests fall into the Not coming section.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuestFilterPicker,
    ::testing::Values(FilterCase{"Everyone", {"Blank diet", "Vegan", "Here", "Capital", "Kid"}},
                      FilterCase{"Coming", {"Blank diet"}}, FilterCase{"Maybe", {"Vegan"}},
                      FilterCase{"Not coming", {"Kid"}}, FilterCase{"No reply", {"Here"}},
                      FilterCase{"Dietary needs", {"Vegan"}}, FilterCase{"Children", {"Kid"}},
                      FilterCase{"Arrived", {"Here"}}));

// The labels and their order are checked here because the filter cases find their entries by
// label.
TEST_F(GuestPanelTest, PickerOffersTheEightFiltersInOrder)
{
    startWith({});
    QStringList labels;
    for (int i = 0; i < panel().filterPicker()->count(); ++i)
        labels << panel().filterPicker()->itemText(i);
    EXPECT_EQ(labels, QStringList({"Everyone", "Coming", "Maybe", "Not coming", "No reply",
                                   "Dietary needs", "Children", "Arrived"}));
}

// The add button stays disabled until the field holds non-blank text. The name is trimmed on
// adding, and a name already used is accepted as a new guest with its own id and no table.
TEST_F(GuestPanelTest, AddTrimsTheNameAndAllowsTheSameNameTwice)
{
    startWith({guest("Ann")});
    QLineEdit* field = panel().newNameField();
    EXPECT_FALSE(panel().addButton()->isEnabled());

    // The name has a leading blank and tab and trailing blanks; Return in the field adds just as
    // the button does.
    QTest::keyClicks(field, " \tAnn  ");
    EXPECT_TRUE(panel().addButton()->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);

    const Event e = event();
    ASSERT_EQ(e.guests.size(), 2);
    EXPECT_EQ(e.guests[1].name, "Ann");
    EXPECT_NE(e.guests[1].id, e.guests[0].id);
    EXPECT_FALSE(e.guests[1].tableID);
    // The field is cleared after a successful add, ready for the next name.
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(store().undoDepth(), 3); // addEvent, the fixture's event, the guest
    // Both Anns are listed, not merged into one row.
    EXPECT_EQ(shown(), QStringList({"# Not seated (2)", "Ann", "Ann", "# Seated (0)"}));

    // This click comes with the field empty, since the last add cleared it, and adds nothing. Only
    // the click after typing "Bo" adds, taking the count from 2 to 3.
    QTest::mouseClick(panel().addButton(), Qt::LeftButton);
    QTest::keyClicks(field, "Bo");
    QTest::mouseClick(panel().addButton(), Qt::LeftButton);
    EXPECT_EQ(event().guests.size(), 3);
    EXPECT_EQ(event().guests[2].name, "Bo");
}

TEST_F(GuestPanelTest, ReturnInABlankFieldAddsNothing)
{
    startWith({});
    // The undo depth is taken first, so the end check proves no store change happened at all, not
    // just that no guest was added.
    const qsizetype depth = store().undoDepth();
    QTest::keyClicks(panel().newNameField(), " \t ");
    EXPECT_FALSE(panel().addButton()->isEnabled());
    QTest::keyClick(panel().newNameField(), Qt::Key_Return);
    // Backspace removes only the last blank, so the field is still blank and the second Return
    // adds nothing either.
    QTest::keyClick(panel().newNameField(), Qt::Key_Backspace);
    QTest::keyClick(panel().newNameField(), Qt::Key_Return);
    EXPECT_TRUE(event().guests.isEmpty());
    EXPECT_EQ(store().undoDepth(), depth);
}

// Names pasted from a word processor or a web page bring no-break and other
// Unicode spaces; the add row trims them as the guest editor does.
struct UnicodeBlankCase
{
    // The case name becomes the test's suffix through the name generator given to
    // INSTANTIATE_TEST_SUITE_P.
    const char* name;
    QString pasted;
    QString added; // empty: nothing may be added
};

class AddRowBlanks : public GuestPanelTest, public ::testing::WithParamInterface<UnicodeBlankCase>
{
};

TEST_P(AddRowBlanks, TrimsEveryUnicodeSpaceAsTheEditorDoes)
{
    startWith({});
    const qsizetype depth = store().undoDepth();
    QLineEdit* field = panel().newNameField();
    field->setFocus();
    // insert puts the whole text in at the cursor in one step, as a paste does, rather than
    // through key presses.
    field->insert(GetParam().pasted);
    // The button's state must match whether the text would add anything: it is disabled only for
    // blank-only text.
    EXPECT_EQ(panel().addButton()->isEnabled(), !GetParam().added.isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    // An empty expected name means the store must be untouched, which the undo depth proves.
    if (GetParam().added.isEmpty()) {
        EXPECT_TRUE(event().guests.isEmpty());
        EXPECT_EQ(store().undoDepth(), depth);
    } else {
        ASSERT_EQ(event().guests.size(), 1);
        EXPECT_EQ(event().guests[0].name, GetParam().added);
    }
}

// Only leading and trailing blanks are cut, whatever kind of Unicode space they are. The no-break
// space inside "Ann Lee" stays as it is, so inner blanks are not turned into ordinary spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddRowBlanks,
    ::testing::Values(UnicodeBlankCase{"NoBreakOnly", QStringLiteral("\u00A0\u00A0"), QString()},
                      UnicodeBlankCase{"IdeographicAndThin", QStringLiteral("\u3000\u2009\u202F"),
                                       QString()},
                      UnicodeBlankCase{"LineSeparator", QStringLiteral("\u2028 \t"), QString()},
                      UnicodeBlankCase{"NoBreakAround", QStringLiteral("\u00A0Ann Lee\u202F"),
                                       QStringLiteral("Ann Lee")},
                      UnicodeBlankCase{"InnerNoBreakStays", QStringLiteral(" Ann\u00A0Lee\u3000"),
                                       QStringLiteral("Ann\u00A0Lee")}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside check-in, a click on a guest row opens the editor filled with that guest and changes
// none of its data.
TEST_F(GuestPanelTest, ClickOpensTheEditorOutsideCheckIn)
{
    startWith({guest("Ann")});
    clickRow("Ann");
    ASSERT_NE(panel().editor(), nullptr);
    EXPECT_EQ(panel().editor()->nameField()->text(), "Ann");
    EXPECT_FALSE(event().guests[0].arrived);
}

// Ann said yes, Bob no and Cleo has not replied. The line counts arrivals against a total of 2
// that arrivals do not change.
TEST_F(GuestPanelTest, CheckInClickTogglesArrivalWithoutTheEditor)
{
    startWith({guest("Ann", {}, "yes"), guest("Bob", {}, "no"), guest("Cleo")});
    // The switch changes what a row click does, not which rows are shown.
    QTest::mouseClick(panel().checkInSwitch(), Qt::LeftButton);
    ASSERT_TRUE(panel().checkInSwitch()->isChecked());
    // Check-in does not filter: everyone is still listed.
    EXPECT_EQ(shown(), QStringList({"# Not seated (2)", "Ann", "Cleo", "# Seated (0)",
                                    "# Not coming (1)", "Bob"}));
    EXPECT_TRUE(panel().checkInLine()->isVisible());
    EXPECT_EQ(panel().checkInLine()->text(), "Check-in: tap a guest to mark them as arrived "
                                             "(tap again to undo). 0 of 2 here.");

    // A declined guest can still be checked in from his not-coming row. That is why the count
    // reaches 2 when Bob and Ann arrive.
    clickRow("Bob", Section::notComing);
    clickRow("Ann");
    EXPECT_EQ(panel().editor(), nullptr);
    EXPECT_TRUE(guestNamed("Ann").arrived);
    EXPECT_TRUE(guestNamed("Bob").arrived);
    // Arrivals of all guests against the attending ones.
    EXPECT_EQ(panel().checkInLine()->text(), "Check-in: tap a guest to mark them as arrived "
                                             "(tap again to undo). 2 of 2 here.");

    // A second click on the same row takes the arrival back, and ArrivedRole follows the store.
    clickRow("Ann");
    EXPECT_FALSE(guestNamed("Ann").arrived);
    EXPECT_EQ(rowOf("Ann", Section::notSeated).data(GuestListModel::ArrivedRole), false);

    // Turning check-in off again hides the line.
    QTest::mouseClick(panel().checkInSwitch(), Qt::LeftButton);
    EXPECT_FALSE(panel().checkInLine()->isVisible());
}

// Down and Up skip heading rows and stop at either end. Return on a row acts as a click does: it
// opens the editor normally and toggles arrival in check-in.
TEST_F(GuestPanelTest, KeysStepOverHeadingsAndReturnActsOnTheRow)
{
    QList<Guest> guests{guest("Ann"), guest("Bob")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[1].tableID = tables[0].id;
    guests[1].seat = 1;
    startWith(guests, tables);
    GuestListView& view = list();
    view.setFocus();
    // With no current index, the first Down lands on the first guest row and passes over the first
    // heading.
    view.setCurrentIndex(QModelIndex());

    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.currentIndex(), rowOf("Ann", Section::notSeated));
    QTest::keyClick(&view, Qt::Key_Down); // over "Seated (1)"
    EXPECT_EQ(view.currentIndex(), rowOf("Bob", Section::seated));
    QTest::keyClick(&view, Qt::Key_Down); // nothing below
    EXPECT_EQ(view.currentIndex(), rowOf("Bob", Section::seated));
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.currentIndex(), rowOf("Ann", Section::notSeated));
    QTest::keyClick(&view, Qt::Key_Up); // the first heading is not a stop
    EXPECT_EQ(view.currentIndex(), rowOf("Ann", Section::notSeated));

    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_NE(panel().editor(), nullptr);
    EXPECT_EQ(panel().editor()->nameField()->text(), "Ann");
    // reject closes the editor; settle() runs before check-in is tried with the same key.
    panel().editor()->reject();
    settle();

    // setChecked switches the mode without a click. Focus and the current row are then set again,
    // so Return reaches the list on Ann's row.
    panel().checkInSwitch()->setChecked(true);
    view.setFocus();
    view.setCurrentIndex(rowOf("Ann", Section::notSeated));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(guestNamed("Ann").arrived);
    EXPECT_EQ(panel().editor(), nullptr);
    // The cursor stays on the guest after the list is rebuilt.
    EXPECT_EQ(view.currentIndex(), rowOf("Ann", Section::notSeated));
}

// The Menu key and Shift+F10 each must open the row's menu, whose last entry is Delete. After
// closing it and settling, openMenu() must be null again before the next key is tried.
TEST_F(GuestPanelTest, MenuKeyAndShiftF10OpenTheRowMenu)
{
    startWith({guest("Ann")});
    GuestListView& view = list();
    view.setFocus();
    view.setCurrentIndex(rowOf("Ann", Section::notSeated));
    // Each pair holds a key and its modifiers; an empty KeyboardModifiers() means the Menu key
    // alone.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        QTest::keyClick(&view, key, modifiers);
        QMenu* menu = panel().openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->actions().constLast()->text(), "Delete");
        menu->close();
        settle();
        EXPECT_EQ(panel().openMenu(), nullptr);
    }
}

// Only guest rows drag, and the drag carries the guest's id as plain text.
TEST_F(GuestPanelTest, DraggedRowCarriesTheUpperCaseId)
{
    startWith({guest("Ann")});
    const QModelIndex row = rowOf("Ann", Section::notSeated);
    EXPECT_TRUE(model().flags(row).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(model().mimeTypes(), QStringList({"text/plain"}));
    std::unique_ptr<QMimeData> mime(model().mimeData({row}));
    ASSERT_TRUE(mime);
    const QString text = mime->text();
    // 36 characters are 32 hex digits and 4 hyphens, so the id has no braces. QUuid::fromString
    // reads that form back to the same id.
    EXPECT_EQ(text.size(), 36);
    // Being equal to its upper-case form shows the hex letters are upper case.
    EXPECT_EQ(text, text.toUpper());
    EXPECT_EQ(QUuid::fromString(text), idOf("Ann"));
    EXPECT_TRUE(mime->hasFormat("text/plain"));

    // headerRow gives the model row of a section's heading. Headings are not draggable, and
    // mimeData returns null for them.
    const QModelIndex heading = model().index(model().headerRow(Section::notSeated), 0);
    EXPECT_FALSE(model().flags(heading).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(model().mimeData({heading}), nullptr);
}

// The secondary line joins the second argument, side, meal and the marked dietary text with middle
// dots. The reply label names the reply in words.
TEST_F(GuestPanelTest, RowTextSecondaryLineAndStrikeThroughData)
{
    Guest ann = guest("Ann", "Smith", "no");
    ann.side = QStringLiteral("Bride");
    ann.meal = QStringLiteral("Fish");
    ann.dietary = QStringLiteral("nuts");
    Guest bob = guest("Bob");
    bob.dietary = QStringLiteral("  ");
    startWith({ann, bob});
    EXPECT_EQ(rowOf("Ann", Section::notComing).data(GuestListModel::SecondaryRole).toString(),
              QStringLiteral("Smith \u00B7 Bride \u00B7 Fish \u00B7 \u26A0\uFE0E nuts"));
    // A dietary text of blanks is not empty, so the row shows it.
    EXPECT_EQ(rowOf("Bob", Section::notSeated).data(GuestListModel::SecondaryRole).toString(),
              QStringLiteral("\u26A0\uFE0E   "));
    // ReplyLabelRole gives "Not coming" for the reply "no".
    EXPECT_EQ(rowOf("Ann", Section::notComing).data(GuestListModel::ReplyLabelRole).toString(),
              "Not coming");
}

// Each control's accessible name is checked. Each list child's name joins the guest's name, the
// secondary line, the reply and the table with its seat, with commas.
TEST_F(GuestPanelTest, ScreenReadersHearControlsHeadingsAndRows)
{
    Guest ann = guest("Ann", "Smith", "yes");
    ann.meal = QStringLiteral("Fish");
    const QList<SeatTable> tables{seatTable("Table 7", 8)};
    ann.tableID = tables[0].id;
    ann.seat = 1;
    startWith({ann}, tables);

    // The lambda returns an empty name when no accessible interface exists, so a missing interface
    // fails as a wrong name rather than crashing.
    const auto name = [](QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(panel().newNameField()), "New guest's name");
    EXPECT_EQ(name(panel().addButton()), "Add");
    EXPECT_EQ(name(panel().searchField()), "Search guests");
    EXPECT_EQ(name(panel().importButton()), "Import (CSV)");
    // Qt on Linux names a picker by its choice and ties its label to it.
    EXPECT_EQ(panel().filterPicker()->accessibleName(), "Show");
    // relations(Label) lists the interfaces that label the picker; exactly one is expected, named
    // "Show".
    const auto labels = QAccessible::queryAccessibleInterface(panel().filterPicker())
                            ->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Show");
    EXPECT_EQ(name(panel().checkInSwitch()), "Check-in");

    QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(listAccess, nullptr);
    QStringList names;
    for (int i = 0; i < listAccess->childCount(); ++i)
        names << listAccess->child(i)->text(QAccessible::Name);
    // Headings are children too, named with their counts; there is no Not coming heading since
    // nobody declined. Ann has no side, so her secondary line leaves it out.
    EXPECT_EQ(names, QStringList({"Not seated (0)", "Seated (1)",
                                  "Ann, Smith \u00B7 Fish, Coming, Table 7 \u00B7 seat 1"}));
}

// Orca counts a list's items by their role: the headings must not be list
// items, or three guests are heard as "list with 5 items".
TEST_F(GuestPanelTest, ScreenReadersCountOnlyGuestsAsListItems)
{
    // Two unseated guests and one seated guest give five children: two headings and three guests.
    QList<Guest> guests{guest("Ann"), guest("Bob"), guest("Cy")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    guests[2].tableID = tables[0].id;
    guests[2].seat = 1;
    startWith(guests, tables);

    QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(listAccess, nullptr);
    EXPECT_EQ(listAccess->role(), QAccessible::List);
    // For each child, rows checks that its role is ListItem or Heading, that its parent is the
    // list and that indexOfChild gives it back its own index. Names are cut at the first comma to
    // keep just the guest's name.
    const auto rows = [listAccess] {
        QStringList seen;
        for (int i = 0; i < listAccess->childCount(); ++i) {
            QAccessibleInterface* c = listAccess->child(i);
            const bool item = c->role() == QAccessible::ListItem;
            EXPECT_TRUE(item || c->role() == QAccessible::Heading) << i;
            EXPECT_EQ(c->parent(), listAccess);
            EXPECT_EQ(listAccess->indexOfChild(c), i);
            seen << (item ? "item " : "heading ") + c->text(QAccessible::Name).section(',', 0, 0);
        }
        return seen;
    };
    EXPECT_EQ(rows(), QStringList({"heading Not seated (2)", "item Ann", "item Bob",
                                   "heading Seated (1)", "item Cy"}));

    // The row with the cursor is the focused child, heading or guest.
    GuestListView& view = list();
    view.setFocus();
    // The current row becomes the list's focus child, with the focused state set. Child 1, Ann's
    // row, is not focused.
    view.setCurrentIndex(rowOf("Bob", Section::notSeated));
    QAccessibleInterface* focused = listAccess->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith("Bob"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(listAccess->child(1)->state().focused);

    // A new guest moves the seated heading down; its place is a guest's now.
    panel().newNameField()->setText("Al");
    // Al is not seated, so the row goes after Bob in event order. The Seated heading moves from
    // child 3 to child 4, and the check below proves the children are rebuilt to match.
    QTest::mouseClick(panel().addButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rows(), QStringList({"heading Not seated (3)", "item Ann", "item Bob", "item Al",
                                   "heading Seated (1)", "item Cy"}));
}

// What a screen reader hears of a row names what the icon can show only one
// of: a child, a lock, an arrival.
TEST_F(GuestPanelTest, RowTextSaysChildLockedAndArrivedInBothModes)
{
    // Each guest sets different flags. Outside check-in, the text names child, locked and arrived
    // where they are set. At the door "locked" is dropped and a child not yet arrived says "not
    // arrived".
    const QList<SeatTable> tables{seatTable("T", 8)};
    Guest kid = guest("Kid", {}, "yes");
    kid.child = true;
    Guest here = guest("Here");
    here.arrived = true;
    Guest all = guest("All");
    all.child = true;
    all.arrived = true;
    all.locked = true;
    all.tableID = tables[0].id;
    all.seat = 1;
    startWith({kid, here, all}, tables);

    // The text is read from Qt::AccessibleTextRole on the model row, not from the view.
    const auto heard = [this](const QString& name, Section s) {
        return rowOf(name, s).data(Qt::AccessibleTextRole).toString();
    };
    struct Case
    {
        const char* name;
        Section section;
        QString outside, atTheDoor;
    } cases[] = {
        {"Kid", Section::notSeated, "Kid, Coming, child", "Kid, Coming, child, not arrived"},
        {"Here", Section::notSeated, "Here, No reply, arrived", "Here, No reply, arrived"},
        {"All", Section::seated, "All, No reply, T \u00B7 seat 1, child, locked, arrived",
         "All, No reply, T \u00B7 seat 1, child, arrived"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heard(c.name, c.section), c.outside) << c.name;
    // Switching the mode changes no guest data, so the same rows are read again for their new
    // text.
    panel().checkInSwitch()->setChecked(true);
    for (const Case& c : cases)
        EXPECT_EQ(heard(c.name, c.section), c.atTheDoor) << c.name << " at the door";

    // The list's accessible children carry the same text.
    QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(listAccess, nullptr);
    QStringList names;
    for (int i = 0; i < listAccess->childCount(); ++i)
        names << listAccess->child(i)->text(QAccessible::Name);
    // Finding Kid's at-the-door text among the list's children shows they are rebuilt from the
    // model after the mode change.
    EXPECT_TRUE(names.contains("Kid, Coming, child, not arrived"))
        << names.join(" | ").toStdString();
}

TEST_F(GuestPanelTest, TooltipsNameTheReplyAndTheClash)
{
    // Both guests get the table but no seat, and are kept apart, so Ann's seated row has both a
    // clash mark and a table part.
    QList<Guest> guests{guest("Ann", {}, "maybe"), guest("Bob", {}, "yes")};
    const QList<SeatTable> tables{seatTable("T", 4)};
    for (Guest& g : guests)
        g.tableID = tables[0].id;
    startWith(guests, tables, {Apart{guests[0].id, guests[1].id}});

    const QModelIndex row = rowOf("Ann", Section::seated);
    // The option is built as the view would paint the row: viewport state, the row's rectangle and
    // the list's font. That makes the parts match what is on screen.
    QStyleOptionViewItem option;
    option.initFrom(list().viewport());
    option.rect = list().visualRect(row);
    option.font = list().font();
    // layout returns the rectangle of each part of the row, and toolTipAt gives the tip for the
    // part under a point.
    const GuestRowDelegate::Parts parts = GuestRowDelegate::layout(option, row);
    ASSERT_FALSE(parts.clash.isNull());
    ASSERT_FALSE(parts.table.isNull());
    // Reply, clash marker and table stand in that order at the row's end.
    EXPECT_LT(parts.name.right(), parts.reply.left());
    EXPECT_LT(parts.reply.right(), parts.clash.left());
    EXPECT_LT(parts.clash.right(), parts.table.left());
    EXPECT_LE(parts.table.right(), option.rect.right());
    EXPECT_EQ(GuestRowDelegate::toolTipAt(option, row, parts.reply.center()), "Maybe");
    EXPECT_EQ(GuestRowDelegate::toolTipAt(option, row, parts.clash.center()),
              "Sits at the same table as someone to keep apart from");
    // A point on the name gets an empty tip.
    EXPECT_EQ(GuestRowDelegate::toolTipAt(option, row, parts.name.center()), "");
}

// The search is applied again after each store change. Anna renamed Hanna still matches "ann",
// while Ann renamed Bea drops out, taking the count from 2 to 1.
TEST_F(GuestPanelTest, SearchKeepsUpWithEdits)
{
    startWith({guest("Ann"), guest("Anna"), guest("Bob")});
    QTest::keyClicks(panel().searchField(), "ann");
    EXPECT_EQ(model().sectionCount(Section::notSeated), 2);
    // store().change edits the current event through the lambda; no search text is retyped.
    store().change([](Event& e) { e.guests[1].name = QStringLiteral("Hanna"); });
    EXPECT_EQ(shown(), QStringList({"# Not seated (2)", "Ann", "Hanna", "# Seated (0)"}));
    store().change([](Event& e) { e.guests[0].name = QStringLiteral("Bea"); });
    EXPECT_EQ(shown(), QStringList({"# Not seated (1)", "Hanna", "# Seated (0)"}));
}

// Seated names follow name order with digit runs read as numbers, and case does not split them:
// Guest 1, guest 2, Guest 10. Bea comes first.
TEST_F(GuestPanelTest, SeatedSectionFollowsNameOrderAfterRenames)
{
    const QList<SeatTable> tables{seatTable("T", 10)};
    QList<Guest> guests;
    for (const char* n : {"Guest 10", "guest 2", "Guest 1", "Bea"}) {
        Guest g = guest(QString::fromUtf8(n));
        g.tableID = tables[0].id;
        guests << g;
    }
    startWith(guests, tables);
    EXPECT_EQ(shown(), QStringList({"# Not seated (0)", "# Seated (4)", "Bea", "Guest 1", "guest 2",
                                    "Guest 10"}));
    // A new name lands in its place among the names already ordered.
    store().change([](Event& e) { e.guests[3].name = QStringLiteral("Guest 3"); });
    EXPECT_EQ(shown(), QStringList({"# Not seated (0)", "# Seated (4)", "Guest 1", "guest 2",
                                    "Guest 3", "Guest 10"}));
}

} // namespace
} // namespace tovelin::testing
