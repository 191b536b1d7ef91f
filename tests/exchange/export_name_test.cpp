#include "exchange/export_name.h"
#include "exchange/qt_printers.h"

#include <gtest/gtest.h>

using namespace tovelin;

namespace {

struct SafeCase
{
    const char* what;
    QString name;
    QString expected;
};

void PrintTo(const SafeCase& c, std::ostream* os)
{
    *os << c.what;
}

class Safe : public ::testing::TestWithParam<SafeCase>
{
};

TEST_P(Safe, GivesAFileNameOrTheFallback)
{
    EXPECT_EQ(ExportName::safe(GetParam().name, u"Fallback"_qs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replacing, Safe,
    ::testing::Values(
        SafeCase{"plain", u"Summer Wedding"_qs, u"Summer Wedding"_qs},
        SafeCase{"slash and colon become one hyphen; inner dots stay; end dot goes",
                 u"Mr. & Mrs. Smith/:Seating chart."_qs, u"Mr. & Mrs. Smith-Seating chart"_qs},
        SafeCase{"every refused character", u"a/b:c\\d?e*f|g\"h<i>j%k"_qs,
                 u"a-b-c-d-e-f-g-h-i-j-k"_qs},
        SafeCase{"line breaks", u"a\nb\u000Bc\u000Cd\re\u0085f\u2028g\u2029h"_qs,
                 u"a-b-c-d-e-f-g-h"_qs},
        SafeCase{"controls and format characters", u"a\tb\u0007c\u200Bd\u00ADe"_qs,
                 u"a-b-c-d-e"_qs},
        SafeCase{"format character outside the basic plane", u"a\U000E0001b"_qs, u"a-b"_qs},
        SafeCase{"a surrogate without its partner", u"a"_qs + QChar(0xD83D) + u"b"_qs, u"a-b"_qs},
        SafeCase{"characters outside the basic plane are kept", u"Party \U0001F389"_qs,
                 u"Party \U0001F389"_qs},
        SafeCase{"runs of hyphens collapse", u"a--b---c - - d"_qs, u"a-b-c - - d"_qs},
        SafeCase{"refused characters next to hyphens", u"a-/-b"_qs, u"a-b"_qs}));

INSTANTIATE_TEST_SUITE_P(Trimming, Safe,
                         ::testing::Values(SafeCase{"ends", u" .-Wedding-. "_qs, u"Wedding"_qs},
                                           SafeCase{"unicode spaces at the ends",
                                                    u"\u00A0\u3000Wedding\u2003"_qs, u"Wedding"_qs},
                                           SafeCase{
                                               "only refused characters, hyphens, dots and spaces",
                                               u" /:*?. -- . \u00A0"_qs, u"Fallback"_qs},
                                           SafeCase{"empty", u""_qs, u"Fallback"_qs}));

INSTANTIATE_TEST_SUITE_P(
    Length, Safe,
    ::testing::Values(
        SafeCase{"200 characters are kept whole", QString(200, u'a'), QString(200, u'a')},
        SafeCase{"spaces at the cut are trimmed", QString(198, u'a') + u"  "_qs + QString(50, u'b'),
                 QString(198, u'a')},
        SafeCase{"a full stop at the cut stays", QString(199, u'a') + u"."_qs + QString(50, u'b'),
                 QString(199, u'a') + u"."_qs},
        SafeCase{"a hyphen at the cut stays", QString(199, u'a') + u"/"_qs + QString(50, u'b'),
                 QString(199, u'a') + u"-"_qs},
        SafeCase{"user-perceived characters, not code units", u"e\u0301"_qs.repeated(250),
                 u"e\u0301"_qs.repeated(200)},
        SafeCase{"characters outside the basic plane count once", u"\U0001F389"_qs.repeated(201),
                 u"\U0001F389"_qs.repeated(200)}));

TEST(Safe, ReturnsTheFallbackAsGiven)
{
    EXPECT_EQ(ExportName::safe(u"///"_qs, u"Guest list"_qs), u"Guest list"_qs);
    EXPECT_EQ(ExportName::safe(u"///"_qs, u""_qs), u""_qs);
}

} // namespace
