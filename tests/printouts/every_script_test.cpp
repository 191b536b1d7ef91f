// Names in every script reach the printouts: drawn in a font that has their
// characters, copied out as the names typed, and a right-to-left name keeps
// the left-to-right layout of the row it stands in.

#include "printouts/charts.h"
#include "printouts/pdf_reader.h"
#include "printouts/sample_events.h"
#include "printouts/text_engine.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tovelin::Charts {
namespace {

using testing::PdfFile;

const QString kChinese = QStringLiteral("王小明");
const QString kJapanese = QStringLiteral("山田太郎"); // 山 shares its glyph with a Kangxi radical
const QString kKorean = QStringLiteral("김민준");
const QString kEmoji = QStringLiteral("🎉");
const QString kEmojiPair = QStringLiteral("🌸🦄");
// 𠮷 lies beyond the first 65,536 characters, like most emoji.
const QString kRareIdeograph = QStringLiteral("𠮷田");
// Only the colour emoji font has it: a picture, no outline.
const QString kColourEmoji = QStringLiteral("🥰");
const QString kArabic = QStringLiteral("محمد");
const QString kHebrew = QStringLiteral("דוד");
const QString kWaiting = QStringLiteral("سارة"); // not seated

Guest guest(const QString& name, const SeatTable* table = nullptr, qint64 seat = 0,
            const QString& meal = QStringLiteral("Fish"))
{
    Guest g;
    g.name = name;
    g.meal = meal;
    g.dietary = QStringLiteral("Nuts");
    if (table) {
        g.tableID = table->id;
        g.seat = seat;
    }
    return g;
}

// The table named "10" gives the right-to-left name only digits to its right,
// which lean to the name's direction unless the name is kept apart.
Event everyScript()
{
    Event e;
    e.name = QStringLiteral("Names");
    SeatTable one;
    one.name = QStringLiteral("Table 1");
    one.seats = 8;
    SeatTable ten;
    ten.name = QStringLiteral("10");
    ten.seats = 8;
    e.tables = {one, ten};
    testing::placeInGrid(e);
    e.guests = {guest(kChinese, &one, 1),
                guest(kJapanese, &one, 2),
                guest(kKorean, &one, 3),
                guest(QStringLiteral("Anna ") + kEmoji + QStringLiteral(" Berg"), &one, 4),
                guest(QStringLiteral("Zoë ") + kEmojiPair, &one, 5),
                guest(kRareIdeograph, &one, 6),
                guest(QStringLiteral("Mia ") + kColourEmoji, &one, 7),
                guest(kArabic, &ten, 1),
                guest(kHebrew + QStringLiteral(" Cohen"), &ten, 2, QString()),
                guest(kWaiting)};
    return e;
}

// A word as poppler gives it, without the direction marks it puts around
// right-to-left text.
QString plain(QString word)
{
    word.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return word;
}

const PdfFile::Word* findWord(const QList<PdfFile::Word>& words, const QString& text)
{
    const auto it = std::find_if(words.cbegin(), words.cend(),
                                 [&](const PdfFile::Word& w) { return plain(w.text) == text; });
    return it == words.cend() ? nullptr : &*it;
}

// Where the emoji between "Anna" and "Berg" stands: copied out as a blank,
// it is no word of its own.
QRectF emojiBox(const QList<PdfFile::Word>& words)
{
    const PdfFile::Word* anna = findWord(words, QStringLiteral("Anna"));
    const PdfFile::Word* berg = findWord(words, QStringLiteral("Berg"));
    if (!anna || !berg)
        return {};
    return QRectF(QPointF(anna->box.right(), anna->box.top()),
                  QPointF(berg->box.left(), berg->box.bottom()));
}

QString allText(const PdfFile& pdf)
{
    QString text;
    for (int n = 1; n <= pdf.pageCount(); ++n)
        text += pdf.pageText(n);
    return text;
}

struct Printout
{
    const char* label;
    QByteArray (*build)(const Event&, const QRectF&);
};

TEST(EveryScript, NamesAreCopiedOutOfEveryPrintoutAsTyped)
{
    const Printout printouts[] = {{"alphabetical", alphabetical}, {"listByTable", listByTable},
                                  {"catering", catering},         {"replies", replies},
                                  {"seatingChart", seatingChart}, {"placeCards", placeCards}};
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.label);
        const QString text = allText(PdfFile(p.build(everyScript(), a4())));
        // A colour emoji is drawn as a picture (below), which has no text:
        // it is copied out as the placeholder for an object, and the name
        // stays one line.
        for (const QString& name :
             {kChinese, kJapanese, kKorean, kArabic, kHebrew, kEmoji, kEmojiPair, kRareIdeograph,
              QStringLiteral("Mia ") + QChar(0xFFFC)})
            EXPECT_TRUE(text.contains(name))
                << name.toStdString() << " not in " << text.toStdString();
    }
}

bool rightToLeft(const QString& word)
{
    return std::any_of(word.cbegin(), word.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// The line that holds the letter `letter`, left to right, as poppler cuts a
// right-to-left name into words of a letter or a few: those come as one
// entry "RTL", whose box is `rtlBox`.
QStringList lineWith(const QList<PdfFile::Word>& words, const QString& letter,
                     double* left = nullptr, QRectF* rtlBox = nullptr)
{
    const PdfFile::Word* found = findWord(words, letter);
    if (!found)
        return {};
    QList<PdfFile::Word> line;
    for (const auto& w : words) {
        if (std::abs(w.box.center().y() - found->box.center().y()) < 3)
            line.append(w);
    }
    std::sort(line.begin(), line.end(),
              [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    if (left)
        *left = line.first().box.left();
    QStringList texts;
    QRectF box;
    for (const auto& w : line) {
        const QString text = plain(w.text);
        if (!rightToLeft(text)) {
            texts.append(text);
            continue;
        }
        box = box.isNull() ? w.box : box.united(w.box);
        if (texts.isEmpty() || texts.last() != QLatin1String("RTL"))
            texts.append(QStringLiteral("RTL"));
    }
    if (rtlBox)
        *rtlBox = box;
    return texts;
}

const QString kArabicLetter = QStringLiteral("ح");
const QString kHebrewLetter = QStringLiteral("ו");
const QString kWaitingLetter = QStringLiteral("س");

// How many pixels inside a box of the page (in points) are `wanted`.
template <typename Wanted>
int pixelsIn(const QImage& page, const QRectF& box, double dpi, Wanted wanted)
{
    const double scale = dpi / 72;
    const QRect pixels = QRectF(box.topLeft() * scale, box.bottomRight() * scale).toAlignedRect();
    int count = 0;
    for (int y = std::max(0, pixels.top()); y <= std::min(page.height() - 1, pixels.bottom()); ++y)
        for (int x = std::max(0, pixels.left()); x <= std::min(page.width() - 1, pixels.right());
             ++x)
            count += wanted(page.pixelColor(x, y)) ? 1 : 0;
    return count;
}

int inkIn(const QImage& page, const QRectF& box, double dpi)
{
    return pixelsIn(page, box, dpi, [](const QColor& c) { return qGray(c.rgb()) < 128; });
}

// Pixels far from any grey.
int colourIn(const QImage& page, const QRectF& box, double dpi)
{
    return pixelsIn(page, box, dpi, [](const QColor& c) {
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) >
               80;
    });
}

TEST(EveryScript, EveryNameIsDrawnNotLeftBlank)
{
    const PdfFile pdf(alphabetical(everyScript(), a4()));
    constexpr int kDpi = 144;
    const QImage page = pdf.rendered(1, kDpi);
    ASSERT_FALSE(page.isNull());
    const auto words = pdf.words(1);
    for (const QString& name : {kChinese, kJapanese, kKorean, kRareIdeograph}) {
        SCOPED_TRACE(name.toStdString());
        const PdfFile::Word* word = findWord(words, name);
        ASSERT_NE(word, nullptr);
        // A blank glyph still has an advance, so its box is there but empty.
        EXPECT_GT(inkIn(page, word->box, kDpi), 20);
    }
    for (const QString& letter : {kArabicLetter, kHebrewLetter}) {
        SCOPED_TRACE(letter.toStdString());
        QRectF box;
        lineWith(words, letter, nullptr, &box);
        ASSERT_FALSE(box.isEmpty());
        EXPECT_GT(inkIn(page, box, kDpi), 20);
    }
    const QRectF emoji = emojiBox(words);
    ASSERT_FALSE(emoji.isEmpty());
    EXPECT_GT(inkIn(page, emoji, kDpi), 20) << "the emoji";

    // The colour emoji stands between "Mia" and the dots that lead to her
    // table, in colour.
    const PdfFile::Word* mia = findWord(words, QStringLiteral("Mia"));
    ASSERT_NE(mia, nullptr);
    const PdfFile::Word* dots = nullptr;
    for (const auto& w : words) {
        if (w.text == QLatin1String("...") &&
            std::abs(w.box.center().y() - mia->box.center().y()) < 3)
            dots = &w;
    }
    ASSERT_NE(dots, nullptr);
    const QRectF colourBox(QPointF(mia->box.right(), mia->box.top()),
                           QPointF(dots->box.left(), mia->box.bottom()));
    EXPECT_GT(colourIn(page, colourBox, kDpi), 20) << "the colour emoji";
}

// Embedding a colour emoji font's glyph in a PDF made Qt measure that emoji
// at a third of its width for the rest of the run, so the next printout set
// it over the letters after it.
TEST(EveryScript, AColourEmojiMeasuresTheSameAfterAPrintout)
{
    const double before = textWidth(kColourEmoji, Face::regular, 11);
    EXPECT_GT(before, 11 * 0.9);
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(alphabetical(everyScript(), a4()).isEmpty());
    EXPECT_EQ(textWidth(kColourEmoji, Face::regular, 11), before);
}

TEST(EveryScript, MeasuringSeesTheFallbackFontsTheDrawingUses)
{
    const PdfFile pdf(alphabetical(everyScript(), a4()));
    const auto words = pdf.words(1);
    for (const QString& name : {kChinese, kJapanese, kKorean}) {
        SCOPED_TRACE(name.toStdString());
        const PdfFile::Word* word = findWord(words, name);
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(textWidth(name, Face::regular, 11), word->box.width(), 0.05);
    }
    // The blanks on both sides of the emoji are Helvetica's.
    EXPECT_NEAR(textWidth(QStringLiteral(" ") + kEmoji + QStringLiteral(" "), Face::regular, 11),
                emojiBox(words).width(), 0.05);
}

TEST(EveryScript, ARightToLeftNameKeepsItsRowLeftToRight)
{
    const struct
    {
        const char* label;
        QByteArray (*build)(const Event&, const QRectF&);
        QString letter;
        QStringList line;
        bool indented = false;
    } cases[] = {
        {"A to Z", alphabetical, kArabicLetter, {"RTL", "...", "10"}},
        // Inside its isolate the name reads right to left, its Latin part too.
        {"A to Z, mixed", alphabetical, kHebrewLetter, {"Cohen", "RTL", "...", "10"}},
        {"A to Z, not seated", alphabetical, kWaitingLetter, {"RTL", "...", "Not", "seated"}},
        {"list by table", listByTable, kArabicLetter, {"1.", "RTL", "-", "Fish"}, true},
        // Nothing but the seat number outside the name.
        {"list by table, no meal", listByTable, kHebrewLetter, {"2.", "Cohen", "RTL"}, true},
        {"list by table, not seated", listByTable, kWaitingLetter, {"RTL"}, true},
        {"replies", replies, kHebrewLetter, {"Cohen", "RTL"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const PdfFile pdf(c.build(everyScript(), a4()));
        double left = 0;
        EXPECT_EQ(lineWith(pdf.words(1), c.letter, &left), c.line);
        const double indent = c.indented ? textWidth(QStringLiteral("    "), Face::regular, 11) : 0;
        EXPECT_NEAR(left, 50 + indent, 1) << "the row starts at the margin";
    }
}

// Characters beyond the first 65,536 get their text map entries by the
// shape of their glyphs; look-alikes (faces that differ in the eyes, clocks
// that differ in the hands, mirror images) must each come back as typed, in
// both faces.
TEST(TextMaps, LookAlikesBeyondTheFirstPlaneAreEachCopiedOutAsTyped)
{
    QList<char32_t> characters;
    for (char32_t c = 0x1F600; c <= 0x1F64F; ++c) // faces and gestures
        characters.append(c);
    for (char32_t c = 0x1F550; c <= 0x1F567; ++c) // clock faces
        characters.append(c);
    characters += {0x1F446, 0x1F447, 0x1F448, 0x1F449, 0x1F598, 0x1F599,
                   0x1F59A, 0x1F59B, 0x1D49C, 0x1D4B6, 0x20BB7};
    QList<ListRow> rows;
    for (const char32_t c : characters) {
        const QString text = QStringLiteral("Row ") + QString::fromUcs4(&c, 1);
        rows.append(ListRow{text, false});
        rows.append(ListRow{text, true});
    }
    const PdfFile pdf(listPDF(QStringLiteral("Look-alikes"), rows, a4()));
    EXPECT_EQ(pdf.qpdfProblems(), QString());
    QStringList lines = allText(pdf).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    for (const char32_t c : characters) {
        const QString text = QStringLiteral("Row ") + QString::fromUcs4(&c, 1);
        EXPECT_EQ(lines.count(text), 2) << text.toStdString();
    }
}

// The text maps are added to the writer's own file, but whatever that file
// holds, damaged anywhere or cut short, they are only ever added after it,
// and reading it never goes astray.
TEST(TextMaps, ADamagedFileIsOnlyEverAddedTo)
{
    QList<ListRow> rows;
    for (char32_t c = 0x1F600; c < 0x1F640; ++c)
        rows.append(ListRow{QStringLiteral("Row ") + QString::fromUcs4(&c, 1), c % 2 == 0});
    const Document document = listDocument(QStringLiteral("Damaged"), rows, a4());
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        ASSERT_TRUE(paintPages(document, painter, writer, everyPage(document)));
    }
    const QByteArray whole = buffer.data();
    ASSERT_NE(withSupplementaryCharacters(whole, document), whole) << "nothing to add at all";

    QList<QByteArray> damaged;
    for (qsizetype at = 1; at < whole.size(); at += whole.size() / 97) {
        damaged.append(whole.left(at));                              // cut short
        damaged.append(QByteArray(whole).replace(at, 8, "9999999")); // numbers gone wrong
        QByteArray noise = whole;
        for (qsizetype i = at; i < std::min(at + 64, noise.size()); ++i)
            noise[i] = char(noise[i] ^ 0x5A);
        damaged.append(noise);
    }
    for (const QByteArray& file : damaged)
        EXPECT_TRUE(withSupplementaryCharacters(file, document).startsWith(file));
}

// The writer reads a glyph that several characters share as the lowest of
// them; such entries become the ideograph or letter, at the same length.
TEST(TextMaps, SharedGlyphsAreReadAsTheCharacterTheyStandFor)
{
    const QByteArray cmap = "begincmap\n2 beginbfrange\n<0001> <0003> [<2F2D> <FEE3> <0041>]\n"
                            "<0004> <0004> <2F65>\nendbfrange\n1 beginbfchar\n<0005> <FB8A>\n"
                            "endbfchar\nendcmap\n";
    const QByteArray expected = "begincmap\n2 beginbfrange\n<0001> <0003> [<5C71> <0645> <0041>]\n"
                                "<0004> <0004> <7530>\nendbfrange\n1 beginbfchar\n<0005> <0698>\n"
                                "endbfchar\nendcmap\n";
    EXPECT_EQ(withSpacesInTextMaps(cmap), expected);
}

} // namespace
} // namespace tovelin::Charts
