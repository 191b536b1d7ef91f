/*
 * Checks how a guest's reply survives a read and a write of a plan file, and how Reply values
 * compare. Each parameterised case splices one JSON value into a fixed single-guest file and
 * decodes it with PlanFile::decode. It then checks the Reply's kind and kept text, encodes the
 * events, and compares the whole output with the same file holding the expected value. Separate
 * tests cover values that must fail the file, a missing reply, equality under canonical
 * equivalence, and a Reply built from a Kind.
 */
#include "model/plan_file.h"
#include "model/reply.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace tovelin;

namespace {

// One guest exactly as the writer writes it, with the reply's JSON value in
// the middle.
QByteArray planWithReply(const QByteArray& value)
{
    // The value is spliced in raw, so a case can make the whole document invalid JSON. The tests
    // compare the encoder's whole output with this text, so the field order and spelling here must
    // match exactly what the writer emits.
    return R"([{"id":"11111111-2222-4333-8444-555555555555","name":"E","guests":[)"
           R"({"id":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE","name":"G","group":"","meal":"",)"
           R"("note":"","locked":false,"rsvp":)" +
           value +
           R"(,"side":"","child":false,"dietary":"","contact":"","arrived":false}],)"
           R"("tables":[],"apart":[],"together":[],"items":[],"venue":""}])";
}

// One parameter of the round-trip test. json and written differ only where the writer normalises,
// as with an escaped known word or null.
struct StoredReply
{
    const char* name;
    QByteArray json;    // the value as a file holds it
    Reply::Kind kind;   // what it means
    QString text;       // the text the record keeps
    QByteArray written; // the value the writer writes back
};

// gtest calls this to print a parameter in failure messages, and only the case name is printed.
void PrintTo(const StoredReply& c, std::ostream* os)
{
    *os << c.name;
}

class ReplyInPlansFile : public ::testing::TestWithParam<StoredReply>
{
};

// After decoding, the first event's first guest holds the reply. The last check compares the whole
// file, so a change to how any other field is written fails every case.
TEST_P(ReplyInPlansFile, ReadsAsItsKindAndWritesBackTheSameText)
{
    const StoredReply& c = GetParam();
    const auto decoded = PlanFile::decode(planWithReply(c.json));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    const Reply& reply = decoded.events->at(0).guests.at(0).rsvp;
    EXPECT_EQ(reply.kind(), c.kind);
    EXPECT_EQ(reply.text(), c.text);
    const auto written = PlanFile::encode(*decoded.events);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->toStdString(), planWithReply(c.written).toStdString());
}

// The last argument names each instance after its name field, so the names must be unique and made
// only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyInPlansFile,
    ::testing::Values(
        StoredReply{"yes", R"("yes")", Reply::Kind::yes, "yes", R"("yes")"},
        StoredReply{"no", R"("no")", Reply::Kind::no, "no", R"("no")"},
        StoredReply{"maybe", R"("maybe")", Reply::Kind::maybe, "maybe", R"("maybe")"},
        StoredReply{"empty", R"("")", Reply::Kind::none, "", R"("")"},
        // Letter case counts: these are texts without a meaning, kept as read.
        StoredReply{"upperCase", R"("YES")", Reply::Kind::other, "YES", R"("YES")"},
        StoredReply{"capitalNo", R"("No")", Reply::Kind::other, "No", R"("No")"},
        StoredReply{"later", R"("later")", Reply::Kind::other, "later", R"("later")"},
        // Near the known words, around the shortcut the reader takes for them.
        StoredReply{"prefix", R"("ye")", Reply::Kind::other, "ye", R"("ye")"},
        StoredReply{"longer", R"("maybes")", Reply::Kind::other, "maybes", R"("maybes")"},
        StoredReply{"trailingSpace", R"("no ")", Reply::Kind::other, "no ", R"("no ")"},
        StoredReply{"nonAscii", R"("Nö")", Reply::Kind::other, "Nö", R"("Nö")"},
        StoredReply{"slash", R"("a\/b")", Reply::Kind::other, "a/b", R"("a\/b")"},
        // Written another way, a known word is still that word.
        StoredReply{"escaped", R"("y\u0065s")", Reply::Kind::yes, "yes", R"("yes")"},
        StoredReply{"null", "null", Reply::Kind::none, "", R"("")"}),
    [](const auto& info) { return std::string(info.param.name); });

// None of these is a string or null: a number, a boolean, an array, an object, and an unterminated
// string that leaves the whole document unparsable. Each must make decode report failure instead
// of dropping or coercing the reply.
TEST(ReplyInPlansFile, AReplyOfAnotherTypeFailsTheFile)
{
    for (const QByteArray value : {"5", "true", "[\"yes\"]", "{}", "\"yes"}) {
        const auto decoded = PlanFile::decode(planWithReply(value));
        EXPECT_FALSE(decoded.ok()) << value.constData();
    }
}

TEST(ReplyInPlansFile, AMissingReplyIsWrittenAsTheEmptyText)
{
    QByteArray json = planWithReply(R"("yes")");
    // Deletes the rsvp key together with its trailing comma, so the rest of the object is still
    // valid JSON. The written file must then gain the key back, holding the empty text.
    json.replace(R"("rsvp":"yes",)", "");
    const auto decoded = PlanFile::decode(json);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.events->at(0).guests.at(0).rsvp.kind(), Reply::Kind::none);
    EXPECT_EQ(PlanFile::encode(*decoded.events)->toStdString(),
              planWithReply(R"("")").toStdString());
}

TEST(Reply, ComparesAsItsStoredTextUnderCanonicalEquivalence)
{
    const struct
    {
        QString a;
        QString b;
        bool equal;
    } cases[] = {
        {"yes", "yes", true},
        {"yes", "no", false},
        {"maybe", "", false},
        {"", QString(), true},
        {"no", "No", false},
        {"YES", "YES", true},
        {"YES", "yes", false},
        {"YES", "Yes", false},
        {"later", "", false},
        {QStringLiteral("Zo\u00EB"), QStringLiteral("Zoe\u0308"), true},
        {QStringLiteral("Zo\u00EB"), QStringLiteral("zo\u00EB"), false},
    };
    // Each pair is checked in both orders so that equality is symmetric. Only the stored text
    // matters, compared under canonical equivalence. The composed and decomposed spellings of Zoë
    // are equal, a null QString equals the empty one, and any difference of letter case makes the
    // replies unequal.
    for (const auto& c : cases) {
        EXPECT_EQ(Reply::fromText(c.a) == Reply::fromText(c.b), c.equal)
            << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(Reply::fromText(c.b) == Reply::fromText(c.a), c.equal)
            << c.b.toStdString() << " / " << c.a.toStdString();
    }
}

TEST(Reply, KnownKindsMatchTheirTexts)
{
    const struct
    {
        Reply::Kind kind;
        const char* text;
    } cases[] = {{Reply::Kind::none, ""},
                 {Reply::Kind::yes, "yes"},
                 {Reply::Kind::no, "no"},
                 {Reply::Kind::maybe, "maybe"}};
    // For each known kind, the Reply built from it must carry the canonical text, equal the Reply
    // parsed from that text, and compare equal to the bare Kind.
    for (const auto& c : cases) {
        const Reply made(c.kind);
        EXPECT_EQ(made.text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(made == Reply::fromText(QString::fromLatin1(c.text))) << c.text;
        EXPECT_TRUE(made == c.kind) << c.text;
    }
    // A default-constructed Reply is none, the same kind that an empty or null value reads as.
    EXPECT_EQ(Reply().kind(), Reply::Kind::none);
}

} // namespace
