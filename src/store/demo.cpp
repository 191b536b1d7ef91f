/*
 * Builds the sample event: 74 guests made from fixed lists of households, circles of friends and
 * ungrouped people, then ten tables of eight chairs, 80 in all. Guests and tables must both exist
 * before the top table is seated and kept-apart pairs are added, because those steps look guests
 * up by name and need the first table's id.
 */
#include "store/demo.h"

#include "rules/edits.h"
#include "rules/seating.h"

#include <QStringList>

#include <array>
#include <vector>

namespace tovelin::Demo {

namespace {

// One block of guests who share a group text and a meal.
struct Circle
{
    const char* group;
    const char* meal;
    // For the households: the family name shared by every member; the
    // members are then given by first name only.
    const char* familyName;
    std::vector<const char*> members;
};

// The households come first, then circles of friends; the family names of
// groups 3 to 14 double as their group texts.
const std::array<Circle, 18>& circles()
{
    // Built on the first call and returned by reference afterwards. The member counts add up to
    // 60, so the ungrouped guests that follow are numbered 61 to 74.
    static const std::array<Circle, 18> list{{
        {"Bride's family", "Fish", "Hartley", {"Emma", "Richard", "Susan", "Olivia"}},
        {"Groom's family", "Chicken", "Okafor", {"James", "Daniel", "Grace", "Samuel", "Ruth"}},
        {"Bennett", "Vegetarian", "Bennett", {"Thomas", "Claire", "Lucy"}},
        {"Moreau", "Fish", "Moreau", {"Luc", "Amélie"}},
        {"Castellano", "Chicken", "Castellano", {"Marco", "Giulia", "Paolo"}},
        {"Novak", "Vegan", "Novak", {"Petra", "Jan", "Eva", "Tomáš"}},
        {"Fitzgerald", "Chicken", "Fitzgerald", {"Seán", "Niamh"}},
        {"Andersen", "Fish", "Andersen", {"Freja", "Mikkel", "Ida"}},
        {"Patel", "Vegetarian", "Patel", {"Anika", "Rohan", "Meera", "Dev"}},
        {"Kowalski", "Chicken", "Kowalski", {"Marta", "Piotr"}},
        {"Brennan", "Fish", "Brennan", {"Aoife", "Conor", "Maeve"}},
        {"Duarte", "Vegan", "Duarte", {"Inês", "Rui"}},
        {"Whitfield", "Chicken", "Whitfield", {"George", "Helen", "Alice"}},
        {"Nakamura", "Vegetarian", "Nakamura", {"Kenji", "Yuki"}},
        {"Work friends",
         "Chicken",
         nullptr,
         {"Priya Shah", "Tom Rivers", "Hannah Cole", "Felix Wagner", "Nora Lind", "Ben Adler"}},
        {"University friends",
         "Fish",
         nullptr,
         {"Chloe Martin", "Oscar Reid", "Leah Goldberg", "Sam Turner", "Isabel Cruz"}},
        {"Neighbours",
         "Chicken",
         nullptr,
         {"Frank Dunn", "Rosa Alvarez", "Walter Price", "June Holloway"}},
        {"Book club", "Vegetarian", nullptr, {"Agnes Porter", "Vivian Hale", "Mabel Quinn"}},
    }};
    return list;
}

// Guests 61 to 74; the first four are the couple's aunt, uncle, priest and
// doctor.
constexpr std::array<const char*, 14> kUngrouped{
    "Aunt Beatrice Hartley",
    "Uncle Harold Okafor",
    "Father Michael Doyle",
    "Dr. Amara Singh",
    "Lily Chen",
    "Victor Hughes",
    "Sofia Rossi",
    "Adam Kerr",
    "Zoe Palmer",
    "Ethan Brooks",
    "Mia Larsen",
    "Noah Fischer",
    "Ava Morgan",
    "Liam O'Neill",
};

// Meals go round in turn by index modulo 3. Index 0, Aunt Beatrice, gets Chicken; index 3, Dr.
// Amara Singh, gets Chicken again; index 4, Lily Chen, gets Fish.
constexpr std::array<const char*, 3> kUngroupedMeals{"Chicken", "Fish", "Vegetarian"};

// Seated at the top table in this order, each taking the lowest free seat:
// guests 1, 5, 2, 3, 6 and 7.
constexpr std::array<const char*, 6> kTopTable{"Emma Hartley",  "James Okafor",  "Richard Hartley",
                                               "Susan Hartley", "Daniel Okafor", "Grace Okafor"};

// Guest 62 with guest 61, and guest 65 with guest 45.
constexpr std::array<std::array<const char*, 2>, 2> kKeptApart{{
    {"Uncle Harold Okafor", "Aunt Beatrice Hartley"},
    {"Lily Chen", "Hannah Cole"},
}};

Guest makeGuest(const QString& name, const QString& group, const QString& meal)
{
    Guest g;
    g.name = name;
    g.group = group;
    g.meal = meal;
    return g;
}

// Gives the id of the first guest whose name matches exactly, or nullopt if none does. The demo
// names are all distinct, so the first match is the only one.
std::optional<QUuid> guestNamed(const Event& e, const QString& name)
{
    for (const Guest& g : e.guests) {
        if (g.name == name)
            return g.id;
    }
    return std::nullopt;
}

} // namespace

Event event()
{
    Event e;
    e.name = QString::fromUtf8(kName);

    for (const Circle& c : circles()) {
        const QString group = QString::fromUtf8(c.group);
        const QString meal = QString::fromUtf8(c.meal);
        for (const char* member : c.members) {
            QString name = QString::fromUtf8(member);
            // "Emma" with family name "Hartley" becomes "Emma Hartley", which is the form
            // kTopTable and kKeptApart look up.
            if (c.familyName)
                name += QLatin1Char(' ') + QString::fromUtf8(c.familyName);
            e.guests.append(makeGuest(name, group, meal));
        }
    }
    for (std::size_t i = 0; i < kUngrouped.size(); ++i) {
        // Ungrouped guests get an empty group text.
        e.guests.append(makeGuest(QString::fromUtf8(kUngrouped[i]), QString(),
                                  QString::fromUtf8(kUngroupedMeals[i % kUngroupedMeals.size()])));
    }

    // All ten tables start at the same position, and arrangeTables is called only once every table
    // is in the list.
    for (int n = 1; n <= 10; ++n) {
        SeatTable t;
        t.seats = 8;
        t.x = 100;
        t.y = 100;
        // Only table 1 is rectangular and reserved. The others are round and named "Table 2" to
        // "Table 10".
        if (n == 1) {
            t.name = QStringLiteral("Top table");
            t.round = false;
            t.reserved = true;
        } else {
            t.name = QStringLiteral("Table %1").arg(n);
            t.round = true;
        }
        e.tables.append(t);
    }
    arrangeTables(e, 1000);

    // The top table was appended first, so it is the first in the list.
    const QUuid topTable = e.tables.first().id;
    for (const char* name : kTopTable) {
        const auto id = guestNamed(e, QString::fromUtf8(name));
        // A guest is skipped if the name is not found or `seat` returns false. Only guests who
        // were actually seated get locked.
        if (!id || !seat(e, *id, topTable))
            continue;
        // The record is found again by id and the first match is locked.
        for (Guest& g : e.guests) {
            if (g.id == *id) {
                g.locked = true;
                break;
            }
        }
    }

    for (const auto& pair : kKeptApart) {
        const auto first = guestNamed(e, QString::fromUtf8(pair[0]));
        const auto second = guestNamed(e, QString::fromUtf8(pair[1]));
        // A kept-apart pair is added only when both names resolve to guests.
        if (first && second)
            e.apart.append(Apart{*first, *second});
    }
    return e;
}

} // namespace tovelin::Demo
