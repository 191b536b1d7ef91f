// The figures bar: texts, colours and which items are left out.

#include "rules/figures.h"
#include "store/demo.h"
#include "ui/shell/summary_bar.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace tovelin {
namespace {

using Item = SummaryBar::Item;

// Small text needs 4.5:1 against what is behind it (the usual guideline).
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance: each sRGB channel is made linear, then weighted, with green weighted
    // most.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            // Small values are linear and are divided by 12.92. Larger ones follow the power curve
            // with exponent 2.4.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black on white, which is (1 + 0.05) / (0 +
    // 0.05).
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A colour that a reader still calls orange (or red), readable on the bar.
::testing::AssertionResult readableHue(const SummaryBar& bar, Item item, int fromHue, int toHue)
{
    // The item's colour is tested against the bar's own window colour, so the palette set by a
    // test counts.
    const QColor c = bar.itemColour(item);
    const QColor background = bar.palette().color(QPalette::Window);
    int hue = c.toHsv().hue();
    // Hues of 300 and above wrap to negative values so that red forms one range; for example 355
    // becomes −5 and lies inside −10 to 8.
    if (hue >= 300)
        hue -= 360;
    // A grey has an HSV hue of −1, which can fall inside the red range. The HSL saturation floor
    // of 150 (out of 255) still rejects it.
    if (hue < fromHue || hue > toHue || c.toHsl().hslSaturation() < 150)
        return ::testing::AssertionFailure() << c.name().toStdString() << " has hue " << hue;
    // Below 4.5:1 the colour counts as too faint, however right its hue is.
    if (contrast(c, background) < 4.5)
        return ::testing::AssertionFailure()
               << c.name().toStdString() << " on " << background.name().toStdString()
               << " has contrast " << contrast(c, background);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult orange(const SummaryBar& bar, Item item)
{
    // Orange means a hue of 20 to 40 degrees.
    return readableHue(bar, item, 20, 40);
}

::testing::AssertionResult red(const SummaryBar& bar, Item item)
{
    // Red means a hue of −10 to 8 degrees, across the wrap at 0.
    return readableHue(bar, item, -10, 8);
}

// The seat is set only when a table is given; an unseated guest keeps no seat.
Guest guestAt(const QString& name, const std::optional<QUuid>& table, qint64 seat)
{
    Guest g;
    g.name = name;
    g.tableID = table;
    if (table)
        g.seat = seat;
    return g;
}

/// Two tables of eight and `n` pairs of guests; each pair sits together at
/// the first table.
Event pairsAtOneTable(int n)
{
    // Table 2 stays empty. Pair i takes seats 2i+1 and 2i+2, so with three pairs they use seats 1
    // to 6.
    Event e;
    SeatTable a, b;
    a.name = QStringLiteral("Table 1");
    b.name = QStringLiteral("Table 2");
    e.tables = {a, b};
    for (int i = 0; i < n; ++i) {
        e.guests << guestAt(QStringLiteral("A%1").arg(i), a.id, 2 * i + 1)
                 << guestAt(QStringLiteral("B%1").arg(i), a.id, 2 * i + 2);
    }
    return e;
}

// One item expected on the bar, with its exact text.
struct Shown
{
    Item item;
    QString text;
};

// Checks the listed items are shown with their texts, and that every other item is hidden. It
// assumes the items are numbered 0 to kItemCount − 1.
void expectOnly(const SummaryBar& bar, const QList<Shown>& shown)
{
    QList<Item> expected;
    for (const Shown& s : shown) {
        expected << s.item;
        EXPECT_TRUE(bar.itemShown(s.item)) << s.text.toStdString();
        EXPECT_EQ(bar.itemText(s.item), s.text);
    }
    for (int i = 0; i < SummaryBar::kItemCount; ++i) {
        if (!expected.contains(Item(i))) {
            EXPECT_FALSE(bar.itemShown(Item(i)))
                << "item " << i << " " << bar.itemText(Item(i)).toStdString();
        }
    }
}

TEST(SummaryBar, EmptyEventShowsTheFourPermanentItems)
{
    SummaryBar bar;
    bar.setEvent(Event{});
    // Meals stays shown even with no text, and the seat count reads "0 seats at 0 tables".
    expectOnly(bar, {{Item::seated, "0 seated"},
                     {Item::notSeated, "0 not seated"},
                     {Item::seats, "0 seats at 0 tables"},
                     {Item::meals, ""}});
    // With no unseated guests, the notSeated item keeps the plain text colour.
    EXPECT_EQ(bar.itemColour(Item::notSeated), bar.palette().color(QPalette::WindowText));
}

TEST(SummaryBar, SampleWeddingAsOpened)
{
    SummaryBar bar;
    bar.setEvent(Demo::event());
    expectOnly(
        bar, {{Item::seated, "6 seated"},
              {Item::notSeated, "68 not seated"},
              {Item::seats, "80 seats at 10 tables"},
              {Item::meals, QString::fromUtf8(
                                "Chicken 30 \u00B7 Fish 22 \u00B7 Vegetarian 16 \u00B7 Vegan 6")}});
    // With 68 guests unseated the item turns orange, while seated stays in the plain colour.
    EXPECT_TRUE(orange(bar, Item::notSeated));
    EXPECT_EQ(bar.itemColour(Item::seated), bar.palette().color(QPalette::WindowText));
}

// Meal names are the user's text: one that looks like a placeholder must not
// take the count meant for the placeholder of the line.
TEST(SummaryBar, MealNamesThatLookLikePlaceholdersStayAsTyped)
{
    Event e;
    // Meal names that contain %1, %2, %L1 and %%, as a user might type them.
    const QStringList names{"Menu %1", "%2", "%L1", "100%% veg"};
    for (const QString& meal : names) {
        Guest g = guestAt(QStringLiteral("Guest ") + meal, std::nullopt, 0);
        g.meal = meal;
        e.guests << g;
    }
    SummaryBar bar;
    bar.setEvent(e);
    QStringList expected;
    // The expected text is built in the order meals() returns, so the test does not depend on how
    // meals are sorted.
    for (const MealCount& m : meals(e))
        expected << m.meal + QStringLiteral(" 1");
    EXPECT_EQ(bar.itemText(Item::meals), expected.join(QString::fromUtf8(" \u00B7 ")));
    // Each name is also looked for as typed, so a name rewritten by a placeholder would fail here.
    for (const QString& meal : names)
        EXPECT_TRUE(bar.itemText(Item::meals).contains(meal + QStringLiteral(" 1")))
            << bar.itemText(Item::meals).toStdString();
}

TEST(SummaryBar, OneReplyBringsTheReplyItem)
{
    Event e = Demo::event();
    SummaryBar bar;
    bar.setEvent(e);
    // With no replies at all, the replies item stays hidden.
    EXPECT_FALSE(bar.itemShown(Item::replies));

    e.guests[10].rsvp = Reply::Kind::maybe;
    bar.setEvent(e);
    EXPECT_TRUE(bar.itemShown(Item::replies));
    // The four counts add up to all 74 guests: 0 + 1 + 0 + 73.
    EXPECT_EQ(bar.itemText(Item::replies),
              QString::fromUtf8("0 coming \u00B7 1 maybe \u00B7 0 not \u00B7 73 no reply"));

    e.guests[11].rsvp = Reply::Kind::yes;
    e.guests[12].rsvp = Reply::Kind::no;
    bar.setEvent(e);
    // The counts still add up to 74: 1 + 1 + 1 + 71.
    EXPECT_EQ(bar.itemText(Item::replies),
              QString::fromUtf8("1 coming \u00B7 1 maybe \u00B7 1 not \u00B7 71 no reply"));
    // A guest who said no is not waiting for a seat.
    EXPECT_EQ(bar.itemText(Item::notSeated), "67 not seated");
}

// The pair count, and the singular or plural text each item should show for it.
struct CountCase
{
    int pairs;
    const char* clashText;
    const char* splitText;
};

class SummaryBarCounts : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(SummaryBarCounts, KeepApartClashesAreRed)
{
    Event e = pairsAtOneTable(GetParam().pairs);
    // Each pair sits at Table 1 and is marked keep-apart, so there are as many clashes as pairs.
    for (int i = 0; i < GetParam().pairs; ++i)
        e.apart << Apart{e.guests[2 * i].id, e.guests[2 * i + 1].id};
    SummaryBar bar;
    bar.setEvent(e);
    EXPECT_TRUE(bar.itemShown(Item::clashes));
    EXPECT_EQ(bar.itemText(Item::clashes), GetParam().clashText);
    EXPECT_TRUE(red(bar, Item::clashes));
    // No sit-together pairs exist here, so the split-pairs item must stay hidden.
    EXPECT_FALSE(bar.itemShown(Item::splitPairs));
}

TEST_P(SummaryBarCounts, SplitSitTogetherPairsAreOrange)
{
    Event e = pairsAtOneTable(GetParam().pairs);
    for (int i = 0; i < GetParam().pairs; ++i) {
        // The second guest of each pair moves to Table 2, keeping its seat number, which splits
        // the pair.
        e.guests[2 * i + 1].tableID = e.tables[1].id;
        e.together << Apart{e.guests[2 * i].id, e.guests[2 * i + 1].id};
    }
    SummaryBar bar;
    bar.setEvent(e);
    EXPECT_TRUE(bar.itemShown(Item::splitPairs));
    EXPECT_EQ(bar.itemText(Item::splitPairs), GetParam().splitText);
    EXPECT_TRUE(orange(bar, Item::splitPairs));
    EXPECT_FALSE(bar.itemShown(Item::clashes));

    // Brought back together, the pairs leave the bar.
    for (int i = 0; i < GetParam().pairs; ++i)
        e.guests[2 * i + 1].tableID = e.tables[0].id;
    // With every pair at Table 1 again, the split count drops to 0 and the item hides.
    bar.setEvent(e);
    EXPECT_FALSE(bar.itemShown(Item::splitPairs));
}

// Counts 1 to 3 check the singular for 1 and the plural above it.
INSTANTIATE_TEST_SUITE_P(
    Counts, SummaryBarCounts,
    ::testing::Values(CountCase{1, "1 keep-apart clash", "1 sit-together pair apart"},
                      CountCase{2, "2 keep-apart clashes", "2 sit-together pairs apart"},
                      CountCase{3, "3 keep-apart clashes", "3 sit-together pairs apart"}));

TEST(SummaryBar, ChildrenArrivalsAndSingularWords)
{
    Event e = pairsAtOneTable(1);
    // Leaves one table with one chair, so the seats text uses the singular throughout.
    e.tables.removeLast();
    e.tables[0].seats = 1;
    SummaryBar bar;
    bar.setEvent(e);
    EXPECT_EQ(bar.itemText(Item::seats), "1 seat at 1 table");
    EXPECT_FALSE(bar.itemShown(Item::children));
    // Both the children and the arrived items hide while their counts are 0.
    EXPECT_FALSE(bar.itemShown(Item::arrived));

    e.guests[0].child = true;
    e.guests[0].arrived = true;
    bar.setEvent(e);
    EXPECT_EQ(bar.itemText(Item::children), "1 child");
    EXPECT_EQ(bar.itemText(Item::arrived), "1 arrived");

    e.guests[1].child = true;
    e.guests[1].arrived = true;
    bar.setEvent(e);
    EXPECT_EQ(bar.itemText(Item::children), "2 children");
    EXPECT_EQ(bar.itemText(Item::arrived), "2 arrived");
    // Two guests count as seated at a one-chair table: the seated count comes from the guests, not
    // from the chairs.
    EXPECT_EQ(bar.itemText(Item::seated), "2 seated");
}

TEST(SummaryBar, ItemsHaveIconsExceptTheMeals)
{
    SummaryBar bar;
    bar.setEvent(Demo::event());
    for (const char* name : {"seatedIcon", "notSeatedIcon", "clashesIcon", "seatsIcon",
                             "repliesIcon", "childrenIcon", "arrivedIcon", "splitPairsIcon"}) {
        // Each icon label is found by its object name and must hold a pixmap.
        auto* icon = bar.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_FALSE(icon->pixmap().isNull()) << name;
    }
    // The meals item has no icon label at all.
    EXPECT_EQ(bar.findChild<QLabel*>("mealsIcon"), nullptr);

    // The orange item paints its icon orange too.
    const QImage icon = bar.findChild<QLabel*>("notSeatedIcon")->pixmap().toImage();
    // The scan looks for one fully opaque pixel exactly in the item's colour; blended edge pixels
    // would not match.
    bool orange = false;
    for (int y = 0; y < icon.height() && !orange; ++y)
        for (int x = 0; x < icon.width() && !orange; ++x)
            orange = icon.pixelColor(x, y).alpha() == 255 &&
                     icon.pixelColor(x, y).rgb() == bar.itemColour(Item::notSeated).rgb();
    EXPECT_TRUE(orange);
}

// On a dark theme the same items turn lighter instead, still orange and red.
TEST(SummaryBar, WarningColoursStayReadableOnLightAndDarkPanels)
{
    Event e = pairsAtOneTable(1);
    // One clash plus one guest with no table, so both the red item and the orange item are shown.
    e.apart << Apart{e.guests[0].id, e.guests[1].id};
    e.guests << guestAt(QStringLiteral("Alone"), std::nullopt, 0);
    // Light and dark window colours, including a mid grey.
    for (const QColor& window : {QColor(239, 239, 239), QColor(Qt::white), QColor(53, 53, 53),
                                 QColor(30, 30, 30), QColor(200, 200, 200)}) {
        SummaryBar bar;
        QPalette pal = bar.palette();
        pal.setColor(QPalette::Window, window);
        // Text is black on windows with a lightness above 128 and white on darker ones, as a light
        // or dark theme would set it.
        pal.setColor(QPalette::WindowText, window.lightness() > 128 ? Qt::black : Qt::white);
        bar.setPalette(pal);
        bar.setEvent(e);
        EXPECT_TRUE(orange(bar, Item::notSeated)) << window.name().toStdString();
        EXPECT_TRUE(red(bar, Item::clashes)) << window.name().toStdString();
    }
}

TEST(SummaryBar, UsesTheFootnoteSizeAndScrollsSidewaysWithoutBars)
{
    SummaryBar bar;
    Event e = Demo::event();
    // Lengthened meal names make the row wider than the 300-pixel bar.
    for (Guest& g : e.guests)
        g.meal += QStringLiteral(" with a long description of the dish");
    bar.setEvent(e);
    bar.resize(300, bar.height());
    bar.show();
    QApplication::processEvents();

    const QFont body = QApplication::font();
    const QFont text = bar.findChild<QLabel*>("mealsText")->font();
    // The labels use a smaller font than the application font.
    EXPECT_LT(text.pointSizeF(), body.pointSizeF());
    // The meals text and the seated text use one font.
    EXPECT_EQ(bar.findChild<QLabel*>("seatedText")->font(), text);

    EXPECT_EQ(bar.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(bar.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QScrollBar* sideways = bar.horizontalScrollBar();
    // A scroll range above zero shows the content is wider than the bar, even with no visible
    // scroll bar.
    ASSERT_GT(sideways->maximum(), 0);
    // Nothing in the row shrinks to fit.
    auto* meals = bar.findChild<QLabel*>("mealsText");
    // Labels keep their full preferred width instead of being squeezed.
    EXPECT_GE(meals->width(), meals->sizeHint().width());

    // One wheel notch downward, −120 in vertical angle delta, sent to the viewport.
    QWheelEvent wheel(QPointF(10, 5), bar.mapToGlobal(QPointF(10, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar.viewport(), &wheel);
    // The vertical wheel turn moves the row sideways.
    EXPECT_GT(sideways->value(), 0);
}

} // namespace
} // namespace tovelin
