/*
 * Tests ExportName::safe, which turns free text into a base file name, and ExportName::fileName,
 * which adds a dot and an extension to that base. Each parameterised case carries a `what` text
 * that its PrintTo overload hands to GoogleTest, so a failing case is reported by that text. The
 * Safe cases set the rules. Refused characters, controls, format characters, line breaks and lone
 * surrogates become hyphens. Runs of hyphens collapse, and spaces, dots and hyphens are trimmed
 * from the ends. The result is cut to 200 user-perceived characters, and an empty result gives the
 * fallback. The Fit cases add a byte limit that base, dot and extension must meet together.
 */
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

// GoogleTest calls this overload to print a parameter. Printing only `what` keeps the case name
// readable instead of dumping the name field.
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

// In "Smith/:Seating" the slash and colon sit side by side, so their two hyphens collapse to one.
// In "a--b---c - - d" only hyphens that touch merge, so hyphens with spaces between them stay
// apart.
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

// Trimming takes dots and hyphens off the ends as well as white space, including no-break and
// ideographic spaces. When nothing is left, the fallback is returned.
INSTANTIATE_TEST_SUITE_P(Trimming, Safe,
                         ::testing::Values(SafeCase{"ends", u" .-Wedding-. "_qs, u"Wedding"_qs},
                                           SafeCase{"unicode spaces at the ends",
                                                    u"\u00A0\u3000Wedding\u2003"_qs, u"Wedding"_qs},
                                           SafeCase{
                                               "only refused characters, hyphens, dots and spaces",
                                               u" /:*?. -- . \u00A0"_qs, u"Fallback"_qs},
                                           SafeCase{"empty", u""_qs, u"Fallback"_qs}));

// The cut counts clusters. "e" with a combining acute is two code units but one character, so 250
// of them keep 200. After the cut only spaces are trimmed, so a dot or hyphen that ends the 200
// stays, although at the end of a whole name it would go.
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

// The fallback comes back exactly as given, without being cleaned and even when empty.
TEST(Safe, ReturnsTheFallbackAsGiven)
{
    EXPECT_EQ(ExportName::safe(u"///"_qs, u"Guest list"_qs), u"Guest list"_qs);
    EXPECT_EQ(ExportName::safe(u"///"_qs, u""_qs), u""_qs);
}

// Linux takes at most 255 bytes of UTF-8 for a file name, extension
// included; the 200-character rule alone lets names through that are longer.
struct FitCase
{
    const char* what;
    QString name;
    QString extension;
    QString expected; // without the extension
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.what;
}

class Fit : public ::testing::TestWithParam<FitCase>
{
};

// The three-argument safe must give the same base that fileName puts before the dot. Both must
// agree on how much room the extension takes.
TEST_P(Fit, ShortensAtACharacterBoundaryToFitWithTheExtension)
{
    const FitCase& c = GetParam();
    const QString base = ExportName::safe(c.name, u"Fallback"_qs, c.extension);
    EXPECT_EQ(base, c.expected);
    const QString file = ExportName::fileName(c.name, u"Fallback"_qs, c.extension);
    EXPECT_EQ(file, base + u'.' + c.extension);
    // The 255 counts the UTF-8 bytes of the whole name, dot and extension included.
    EXPECT_LE(file.toUtf8().size(), 255);
    // Whatever was cut, the rest is whole text: it survives a round trip.
    EXPECT_EQ(QString::fromUtf8(file.toUtf8()), file);
}

const QString kWave = u"\U0001F44B\U0001F3FD"_qs; // a hand with a skin tone: 8 bytes
const QString kFlag = u"\U0001F1EB\U0001F1F7"_qs; // 8 bytes

// With ".csv" or ".pdf" the base has 251 bytes. 125 two-byte é make 250, and a 126th would reach
// 252. "e" plus an acute is 3 bytes, so 83 make 249. A 4-byte emoji fits 62 times (248), and the
// 8-byte wave or flag fits 31 times. A 41-letter extension leaves 213 bytes, so 106 é (212). 250 é
// are first cut to 200, then to 125. In the white-space case the space still fits at 251 and is
// then trimmed. The last name is one 601-byte cluster that cannot be cut.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Fit,
    ::testing::Values(
        FitCase{"short names are left alone", u"Summer Wedding plan"_qs, u"csv"_qs,
                u"Summer Wedding plan"_qs},
        FitCase{"exactly 255 bytes with the extension", QString(251, u'a').left(200), u"csv"_qs,
                QString(200, u'a')},
        FitCase{"150 accented letters: two bytes each", QString(150, QChar(0x00E9)), u"csv"_qs,
                QString(125, QChar(0x00E9))},
        FitCase{"a combining accent stays with its letter", u"e\u0301"_qs.repeated(100), u"csv"_qs,
                u"e\u0301"_qs.repeated(83)},
        FitCase{"80 emoji: a surrogate pair is never split", u"\U0001F389"_qs.repeated(80),
                u"pdf"_qs, u"\U0001F389"_qs.repeated(62)},
        FitCase{"an emoji with its modifier stays whole", kWave.repeated(40), u"pdf"_qs,
                kWave.repeated(31)},
        FitCase{"flags stay whole", kFlag.repeated(40), u"pdf"_qs, kFlag.repeated(31)},
        FitCase{"the 200-character rule comes first", QString(250, QChar(0x00E9)), u"csv"_qs,
                QString(125, QChar(0x00E9))},
        FitCase{"white space at the cut is trimmed",
                QString(125, QChar(0x00E9)) + u" "_qs + QString(10, QChar(0x00E9)), u"csv"_qs,
                QString(125, QChar(0x00E9))},
        FitCase{"a longer extension leaves less room", QString(150, QChar(0x00E9)),
                QString(41, u'x'), QString(106, QChar(0x00E9))},
        FitCase{"nothing usable gives the fallback", u" /:*?. "_qs, u"csv"_qs, u"Fallback"_qs},
        FitCase{"one character longer than a file name gives the fallback",
                u"e"_qs + QString(300, QChar(0x0301)), u"csv"_qs, u"Fallback"_qs}));

} // namespace
