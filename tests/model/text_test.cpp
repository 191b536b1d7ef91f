/*
 * Pins the behaviour of the text helpers and the sort orders with fixed input and output pairs.
 * sameText, trimText, trimBlanks, cleanImportedName and the folding functions are driven through
 * Unicode edge cases: canonical versus compatibility equivalence, unusual white space, controls,
 * lone surrogates, and surrogate pairs at a cut. The collation tests check nameOrderLess and
 * nameOrderCompare for natural digit order, case-insensitivity and locale order. Over all pairs
 * and triples of tricky texts they also verify that the order is antisymmetric and transitive, as
 * sorting algorithms need. listOrderLess is checked for digits compared as characters and for ties
 * on case.
 */
#include "model/collation.h"
#include "model/text.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tovelin;

TEST(Text, SameTextIsExactUpToCanonicalEquivalence)
{
    struct Case
    {
        QString a, b;
        bool same;
    } cases[] = {
        {QStringLiteral("Zoë"), QStringLiteral("Zoe\u0308"), true},
        {QStringLiteral("Å"), QStringLiteral("\u212B"), true}, // Angstrom sign
        {QStringLiteral("é"), QStringLiteral("e"), false},
        {QStringLiteral("Fish"), QStringLiteral("fish"), false},
        {QStringLiteral("a "), QStringLiteral("a"), false},
        {QString(), QStringLiteral(""), true},
        {QStringLiteral("ﬁ"), QStringLiteral("fi"), false}, // compatibility only
    };
    // Canonical equivalence joins composed and decomposed forms, and the Angstrom sign with Å. It
    // does not join a letter with its unaccented base, case variants, compatibility forms such as
    // the fi ligature, or texts that differ by a trailing space. A null QString counts as the
    // empty text.
    for (const auto& c : cases)
        EXPECT_EQ(sameText(c.a, c.b), c.same) << c.a.toStdString() << " / " << c.b.toStdString();
}

TEST(Text, TrimmingKeepsOrDropsLineBreaksAsAsked)
{
    // trimText treats line breaks at both ends as white space, so the CR LF after the name goes
    // too.
    EXPECT_EQ(trimText(QStringLiteral(" \n\tAnn Lee \r\n")), QStringLiteral("Ann Lee"));
    // trimBlanks removes spaces and tabs but keeps the final line break. As the next line shows,
    // it also removes no-break and ideographic spaces.
    EXPECT_EQ(trimBlanks(QStringLiteral(" \tAnn\n ")), QStringLiteral("Ann\n"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\u00A0 x \u3000")), QStringLiteral("x"));
    EXPECT_TRUE(trimBlanks(QStringLiteral(" \t ")).isEmpty());
}

// Names are trimmed by this rule wherever they are typed: a no-break space
// pasted from a word processor is white space like any other, while
// characters that only look empty are kept.
TEST(Text, TrimTextRemovesEveryUnicodeWhiteSpace)
{
    struct Case
    {
        const char* what;
        QString text;
        QString trimmed;
    } cases[] = {
        {"no-break", QStringLiteral("\u00A0Ann\u00A0"), QStringLiteral("Ann")},
        {"narrow no-break", QStringLiteral("\u202FAnn Lee\u202F"), QStringLiteral("Ann Lee")},
        {"figure and thin", QStringLiteral("\u2007\u2009Ann\u200A"), QStringLiteral("Ann")},
        {"ideographic", QStringLiteral("\u3000Ann\u3000"), QStringLiteral("Ann")},
        {"ogham", QStringLiteral("\u1680Ann"), QStringLiteral("Ann")},
        {"medium mathematical", QStringLiteral("Ann\u205F"), QStringLiteral("Ann")},
        {"line and paragraph separators", QStringLiteral("\u2028Ann\u2029"), QStringLiteral("Ann")},
        {"next line and form feed", QStringLiteral("\u0085\fAnn\v"), QStringLiteral("Ann")},
        {"only spaces", QStringLiteral("\u00A0\u2003\u3000 \t"), QString()},
        {"inner spaces stay", QStringLiteral(" Ann\u00A0Lee "), QStringLiteral("Ann\u00A0Lee")},
        {"zero-width space is no white space", QStringLiteral("\u200BAnn"),
         QStringLiteral("\u200BAnn")},
    };
    // Only leading and trailing white space goes. The inner no-break space stays, and U+200B
    // survives because Unicode does not class it as white space.
    for (const auto& c : cases)
        EXPECT_EQ(trimText(c.text), c.trimmed) << c.what;
}

// A name from someone else's file is shown in lists, titles and printouts:
// nothing in it may hide, reorder or overrun the text around it.
TEST(Text, ImportedNamesLoseControlsAndAreCut)
{
    const QString emoji = QStringLiteral("\U0001F600");
    struct Case
    {
        const char* label;
        QString in, out;
    } cases[] = {
        {"controls go", QStringLiteral("An\u0000n\u0007 \u001B[31mLee\u007F\u0085"),
         QStringLiteral("Ann [31mLee")},
        {"breaks are spaces", QStringLiteral(" Ann\tLee\r\nJr\u2028 "),
         QStringLiteral("Ann Lee  Jr")},
        {"direction overrides go", QStringLiteral("Ann \u202Eeel\u202C\u2066x\u2069"),
         QStringLiteral("Ann eelx")},
        {"joiners stay", QStringLiteral("\u0646\u200C\u0627 \U0001F468\u200D\U0001F469"),
         QStringLiteral("\u0646\u200C\u0627 \U0001F468\u200D\U0001F469")},
        {"broken halves go", QString(QChar(0xD800)) + QStringLiteral("Bo") + QChar(0xDC00),
         QStringLiteral("Bo")},
        {"only controls", QStringLiteral("\u0001\u0002 \t"), QString()},
        {"cut", QString(250, u'x'), QString(kImportedNameLength, u'x')},
        {"leading blanks do not count", QString(500, u' ') + QString(250, u'y'),
         QString(kImportedNameLength, u'y')},
        {"blank at the cut trimmed",
         QString(kImportedNameLength - 1, u'z') + QStringLiteral(" tail"),
         QString(kImportedNameLength - 1, u'z')},
        {"never halves a character", QString(kImportedNameLength - 1, u'e') + emoji + emoji,
         QString(kImportedNameLength - 1, u'e')},
        {"whole character at the end", QString(kImportedNameLength - 2, u'e') + emoji + u'f',
         QString(kImportedNameLength - 2, u'e') + emoji},
    };
    // Controls are removed outright, including ESC (which leaves "[31m"), DEL and U+0085. Tab, CR,
    // LF and the line separator each become one space, so CR LF yields two spaces, and inner runs
    // are not collapsed. Direction overrides, isolates and lone surrogate halves are removed,
    // while joiners are kept. The limit counts UTF-16 units left after leading blanks and removed
    // characters are gone. The cut never splits a surrogate pair, so with one unit free a two-unit
    // emoji is dropped, and a blank left at the cut is trimmed.
    for (const Case& c : cases)
        EXPECT_EQ(cleanImportedName(c.in), c.out) << c.label;

    // Two hundred thousand units, half of them BEL. The controls vanish before the cut, so exactly
    // kImportedNameLength letters remain.
    const QString huge = QString(100'000, QChar(0x0007)) + QString(100'000, u'n');
    EXPECT_EQ(cleanImportedName(huge), QString(kImportedNameLength, u'n'));
}

TEST(Text, FoldingsRemoveCaseDiacriticsAndWidth)
{
    // Full case folding turns ß and capital ẞ into ss, and the ligatures into their letters.
    // U+0390 becomes iota followed by two combining marks.
    EXPECT_EQ(foldCase(QStringLiteral("STRASSE Straße")), QStringLiteral("strasse strasse"));
    // Full folding: one character may become several.
    EXPECT_EQ(foldCase(QStringLiteral("\uFB01nn \uFB00 \u1E9E \u0390")),
              QStringLiteral("finn ff ss \u03B9\u0308\u0301"));
    // A lone surrogate passes through unchanged, as does text already folded.
    EXPECT_EQ(foldCase(QString(QChar(0xD800)) + QStringLiteral("É")),
              QString(QChar(0xD800)) + QStringLiteral("é"));
    EXPECT_EQ(foldCase(QStringLiteral("anna")), QStringLiteral("anna"));
    // Accents that decompose into a base letter and a combining mark are removed, so í, ë, ó, ź
    // and ñ lose them. Ł has no such decomposition and stays.
    EXPECT_EQ(stripDiacritics(QStringLiteral("Smíth Zoë Łódź ñ")),
              QStringLiteral("Smith Zoe Łodz n"));
    // Fullwidth Latin letters, fullwidth digits and the ideographic space become their ASCII
    // forms, and halfwidth katakana become fullwidth.
    EXPECT_EQ(foldWidth(QStringLiteral("ＡＢＣ１２３　ｶ")), QStringLiteral("ABC123 カ"));
}

TEST(Collation, NameOrderComparesDigitRunsByValueAndIgnoresCase)
{
    QStringList names{QStringLiteral("Guest 10"), QStringLiteral("guest 2"),
                      QStringLiteral("Guest 1")};
    // Digit runs compare by value, so 1 < 2 < 10. The lowercase guest 2 still falls between them
    // because case is ignored here.
    std::stable_sort(names.begin(), names.end(), nameOrderLess);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Guest 1"), QStringLiteral("guest 2"),
                                  QStringLiteral("Guest 10")}));
}

TEST(Collation, NameOrderNeverTiesDifferentTexts)
{
    const QStringList texts{QStringLiteral("anna"), QStringLiteral("Anna"),
                            QStringLiteral("ＡＮＮＡ"), QStringLiteral("Änna"),
                            QStringLiteral("Anna ")};
    // For every distinct pair exactly one direction must be less, so case, width, diacritics and a
    // trailing space all break ties in the end. A text is never less than itself.
    for (const QString& a : texts) {
        EXPECT_FALSE(nameOrderLess(a, a));
        for (const QString& b : texts) {
            if (a == b)
                continue;
            EXPECT_NE(nameOrderLess(a, b), nameOrderLess(b, a))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}

TEST(Collation, NameOrderTiesOnlyCanonicallyEquivalentTexts)
{
    const QString composed = QStringLiteral("Zo\u00EB");
    const QString decomposed = QStringLiteral("Zoe\u0308");
    // Canonically equivalent spellings are the only texts that compare equal; a case difference
    // alone does not.
    EXPECT_EQ(nameOrderCompare(composed, decomposed), 0);
    EXPECT_NE(nameOrderCompare(composed, QStringLiteral("zo\u00EB")), 0);
}

TEST(Collation, NameOrderIsAConsistentOrderOverEquivalentAndIgnorableTexts)
{
    // A soft hyphen or a zero-width space is ignored by the collator, so
    // such a name falls through to the last tie-break; that tie-break must
    // agree with treating canonically equivalent names as one, or a sort
    // sees b < c < a with a equal to b.
    const QStringList texts{QStringLiteral("Zo\u00EB"),       QStringLiteral("Zoe\u0308"),
                            QStringLiteral("Zo\u00AD\u00EB"), QStringLiteral("Zo\u00ADe\u0308"),
                            QStringLiteral("Zo\u200B\u00EB"), QStringLiteral("zo\u00EB"),
                            QStringLiteral("ZOE\u0308"),      QStringLiteral("Zoe"),
                            QStringLiteral("\uFF3Aoe\u0308")};
    // Checks antisymmetry for every pair, and transitivity over all 9 × 9 × 9 = 729 ordered
    // triples of the nine texts.
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const int ab = nameOrderCompare(a, b);
            ASSERT_EQ(ab, -nameOrderCompare(b, a)) << a.toStdString() << " / " << b.toStdString();
            for (const QString& c : texts) {
                const int bc = nameOrderCompare(b, c);
                const int ac = nameOrderCompare(a, c);
                const auto where =
                    a.toStdString() + " / " + b.toStdString() + " / " + c.toStdString();
                // If a <= b and b <= c, then a <= c must hold, and it must be strict when either
                // step is strict.
                if (ab <= 0 && bc <= 0) {
                    EXPECT_LE(ac, 0) << where;
                }
                if ((ab < 0 && bc <= 0) || (ab <= 0 && bc < 0)) {
                    EXPECT_LT(ac, 0) << where;
                }
            }
        }
    }
}

TEST(Collation, NameOrderIsLocaleAwareNotCodePoints)
{
    // Code-point order would put "Zoe" after "Émile" and "zoë" after "Zz".
    EXPECT_TRUE(nameOrderLess(QStringLiteral("Émile"), QStringLiteral("Zoe")));
    EXPECT_TRUE(nameOrderLess(QStringLiteral("zoë"), QStringLiteral("Zz")));
    EXPECT_TRUE(nameOrderLess(QStringLiteral("apple"), QStringLiteral("Banana")));
}

TEST(Collation, ListOrderComparesDigitsAsCharactersAndTiesOnCase)
{
    // Unlike name order, digits compare one character at a time, so the 1 of 10 sorts before 2.
    // Texts that differ only in case tie, with neither one less.
    EXPECT_TRUE(listOrderLess(QStringLiteral("Guest 10"), QStringLiteral("Guest 2")));
    EXPECT_FALSE(listOrderLess(QStringLiteral("anna"), QStringLiteral("Anna")));
    EXPECT_FALSE(listOrderLess(QStringLiteral("Anna"), QStringLiteral("anna")));
    EXPECT_TRUE(listOrderLess(QStringLiteral("apple"), QStringLiteral("Banana")));
}
