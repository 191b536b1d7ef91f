// Every place a name is typed trims it by one rule: the Unicode white space
// that QChar::isSpace knows, so a no-break space pasted around a name goes
// and a name made only of such spaces is no name. The guest panel, the guest
// editor and the events list show it with their widgets; this is the table
// editor's save.

#include "rules/edits.h"
#include "ui/floor/floor_layout.h"

#include <gtest/gtest.h>

namespace tovelin {
namespace {

const QString kPadded = QStringLiteral("\u00A0Top\u2007table\u202F\u3000");
const QString kTrimmed = QStringLiteral("Top\u2007table");
const QString kBlank = QStringLiteral("\u00A0\u2009\u3000\u2028");

TEST(NameEntry, TheTableEditorsSaveTrimsAndKeepsTheOldNameForABlankOne)
{
    Event e;
    SeatTable t;
    t.name = QStringLiteral("Table 1");
    e.tables = {t};

    SeatTable working = e.tables.first();
    working.name = kPadded;
    saveTable(e, working);
    EXPECT_EQ(e.tables.first().name, kTrimmed);

    working.name = kBlank;
    saveTable(e, working);
    EXPECT_EQ(e.tables.first().name, kTrimmed);
}

} // namespace
} // namespace tovelin
