// The product's parser against a reader built on Qt's JSON parser: on
// thousands of damaged files both must agree on whether the file reads and,
// when it does, on what it holds.

#include "model/plan_file.h"
#include "model/plan_testing.h"
#include "model/reference_reader.h"

#include <gtest/gtest.h>

#include <random>

using namespace tovelin;

namespace {

// Each text has 0 to 3 pieces. The pieces include quotes, backslash, slash, a control character,
// line separators, accents and an emoji, so the encoder's escaping is exercised.
QString randomText(std::mt19937& rng)
{
    static const QString pieces[] = {
        QStringLiteral("Ann"), QStringLiteral(" "),      QStringLiteral("/"),
        QStringLiteral("\""),  QStringLiteral("\\"),     QStringLiteral("\n"),
        QStringLiteral("é"),   QStringLiteral("😀"),      QStringLiteral("\t"),
        QStringLiteral("Zoë"), QStringLiteral("\u2028"), QStringLiteral("yes"),
        QString(QChar(0x01))};
    QString s;
    const int n = int(rng() % 4);
    for (int i = 0; i < n; ++i)
        s += pieces[rng() % std::size(pieces)];
    return s;
}

Event randomEvent(std::mt19937& rng)
{
    Event e;
    e.name = randomText(rng);
    const int tables = int(rng() % 3);
    for (int i = 0; i < tables; ++i) {
        SeatTable t;
        t.name = randomText(rng);
        t.seats = qint64(rng() % 45);
        t.round = rng() % 2;
        // x takes quarters from -125 to 374.75. y takes sevenths up to 99999/7, which have no
        // short decimal form and so test how numbers are written and read.
        t.x = double(int(rng() % 2000) - 500) / 4;
        t.y = double(rng() % 100000) / 7;
        // Reserved and shape are only set on half the tables, so files both contain and omit those
        // keys.
        if (rng() % 2)
            t.reserved = rng() % 2;
        if (rng() % 2)
            t.shape = randomText(rng);
        e.tables.append(t);
    }
    const int guests = int(rng() % 4);
    for (int i = 0; i < guests; ++i) {
        Guest g;
        g.name = randomText(rng);
        g.group = randomText(rng);
        g.note = randomText(rng);
        // The known replies take a shortcut in the reader; other texts do not.
        static const QString replies[] = {QStringLiteral("yes"), QStringLiteral("no"),
                                          QStringLiteral("maybe"), QString()};
        g.rsvp = Reply::fromText(rng() % 2 ? randomText(rng) : replies[rng() % 4]);
        // The seat is 0 to 9 whatever the table's size, so it may lie outside the table.
        if (!e.tables.isEmpty() && rng() % 2) {
            g.tableID = e.tables[int(rng() % e.tables.size())].id;
            g.seat = qint64(rng() % 10);
        }
        g.locked = rng() % 2;
        g.child = rng() % 2;
        e.guests.append(g);
    }
    // Keeping the first two guests apart needs at least two guests. With fewer, no Apart entry is
    // written.
    if (e.guests.size() >= 2)
        e.apart.append(Apart{e.guests[0].id, e.guests[1].id});
    if (rng() % 2) {
        VenueItem item;
        item.label = randomText(rng);
        item.w = double(rng() % 1000);
        e.items.append(item);
    }
    if (rng() % 2)
        e.date = double(int(rng())) / 3;
    return e;
}

// Applies 1 to 3 edits. Each edit overwrites a byte, removes up to 8 bytes, inserts one byte, or
// inserts a copy of up to 12 bytes taken from elsewhere. The loop stops early if the bytes run
// out.
QByteArray mutate(QByteArray bytes, std::mt19937& rng)
{
    static const char alphabet[] = "[]{}\",:\\/0123456789.eE+-tfnul ablrsxyz\x01\xc3\xa9\xff";
    const int edits = 1 + int(rng() % 3);
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i) {
        const qsizetype at = qsizetype(rng() % bytes.size());
        switch (rng() % 4) {
        case 0:
            // Subtracting one leaves out the array's terminating zero.
            bytes[at] = alphabet[rng() % (sizeof alphabet - 1)];
            break;
        case 1:
            bytes.remove(at, 1 + qsizetype(rng() % 8));
            break;
        case 2:
            bytes.insert(at, alphabet[rng() % (sizeof alphabet - 1)]);
            break;
        default: {
            const qsizetype len = 1 + qsizetype(rng() % 12);
            // mid stops at the end of the bytes, so a copy taken near the end can be shorter than
            // len.
            bytes.insert(at, bytes.mid(qsizetype(rng() % bytes.size()), len));
        }
        }
    }
    return bytes;
}

} // namespace

TEST(PlanFileDifferential, DamagedFilesReadTheSameAsWithQtsParser)
{
    std::mt19937 rng(20261216);
    int bothRead = 0;
    int bothFailed = 0;
    for (int round = 0; round < 6000; ++round) {
        QList<Event> events;
        const int n = 1 + int(rng() % 2);
        for (int i = 0; i < n; ++i)
            events.append(randomEvent(rng));
        const auto encoded = PlanFile::encode(events);
        ASSERT_TRUE(encoded);
        // Every tenth round reads the unchanged encoding, so both readers must accept a valid
        // file.
        const QByteArray bytes = round % 10 == 0 ? *encoded : mutate(*encoded, rng);

        const auto ours = PlanFile::decode(bytes);
        const auto theirs = reference::decode(bytes);
        // Qt's parser takes some text that JSON does not allow ("3.E25", a
        // backslash before any character); ours may refuse such a file, but
        // never reads a file that Qt refuses, and never reads one differently.
        if (!ours.ok() && theirs.ok()) {
            // A file only Qt accepts is allowed only if ours refuses it with a "not JSON" error.
            // Any other refusal fails the test.
            ASSERT_TRUE(ours.error.startsWith(QLatin1String("not JSON")))
                << ours.error.toStdString();
            continue;
        }
        // In every other case both readers must give the same verdict. The message shows both
        // errors and the bytes.
        ASSERT_EQ(ours.ok(), theirs.ok()) << "ours: " << ours.error.toStdString()
                                          << "\ntheirs: " << theirs.error.toStdString() << "\n"
                                          << bytes.toStdString();
        if (ours.ok()) {
            ++bothRead;
            // Both results go through withoutOwnIds before sameEvents compares them.
            ASSERT_TRUE(sameEvents(plan_testing::withoutOwnIds(*ours.events),
                                   plan_testing::withoutOwnIds(*theirs.events)))
                << bytes.toStdString();
        } else {
            ++bothFailed;
        }
    }
    // The mutations must exercise both outcomes to mean anything.
    EXPECT_GT(bothRead, 600);
    // Each outcome must occur in more than 600 of the 6000 rounds.
    EXPECT_GT(bothFailed, 600);
}

TEST(PlanFileReader, KeysWithEscapesAreTheSameKeys)
{
    const auto d = PlanFile::decode(R"([{"\u006eame":"Gala","guests":[{"n\u0061me":"Ann"}]}])");
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    EXPECT_EQ(d.events->at(0).name, QStringLiteral("Gala"));
    EXPECT_EQ(d.events->at(0).guests.at(0).name, QStringLiteral("Ann"));
}

TEST(PlanFileReader, ForgivesRawControlCharactersAndUnknownEscapesInTexts)
{
    // A raw tab and the escapes \] and \', which JSON does not define, are accepted. Each such
    // escape yields the character after the backslash.
    const auto d = PlanFile::decode("[{\"name\":\"Ann\tLee \\] \\'\"}]");
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    EXPECT_EQ(d.events->at(0).name, QStringLiteral("Ann\tLee ] '"));
}

TEST(PlanFileReader, ALaterDuplicateKeyWins)
{
    // For both keys the last value counts. A null venue leaves the venue empty rather than "x".
    const auto d = PlanFile::decode(R"([{"name":"A","name":"B","venue":"x","venue":null}])");
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    EXPECT_EQ(d.events->at(0).name, QStringLiteral("B"));
    EXPECT_TRUE(d.events->at(0).venue.isEmpty());
}
