#include "ui/guests/guest_list_model.h"

#include "model/collation.h"
#include "rules/figures.h"
#include "rules/pairs.h"

#include <QCollator>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <utility>
#include <vector>

namespace tovelin {

namespace {

bool blankText(const QString& s)
{
    for (const QChar c : s) {
        if (c != u' ' && c != u'\t')
            return false;
    }
    return true;
}

// The composed form of the text; most texts are already in it.
QString composed(const QString& s)
{
    for (const QChar c : s) {
        // Below the combining marks every character is already composed.
        if (c.unicode() >= 0x300)
            return s.normalized(QString::NormalizationForm_C);
    }
    return s;
}

// Whether the text holds `wanted`, which is already composed, ignoring
// case. Only a text that may not be composed is composed for a second look.
bool holds(const QString& text, const QString& wanted)
{
    if (text.contains(wanted, Qt::CaseInsensitive))
        return true;
    const QString c = composed(text);
    return !c.isSharedWith(text) && c.contains(wanted, Qt::CaseInsensitive);
}

} // namespace

const QList<GuestFilter>& guestFilters()
{
    static const QList<GuestFilter> filters{
        {QStringLiteral("all"), GuestListModel::tr("Everyone")},
        {QStringLiteral("yes"), GuestListModel::tr("Coming")},
        {QStringLiteral("maybe"), GuestListModel::tr("Maybe")},
        {QStringLiteral("no"), GuestListModel::tr("Not coming")},
        {QStringLiteral("none"), GuestListModel::tr("No reply")},
        {QStringLiteral("diet"), GuestListModel::tr("Dietary needs")},
        {QStringLiteral("kids"), GuestListModel::tr("Children")},
        {QStringLiteral("here"), GuestListModel::tr("Arrived")},
    };
    return filters;
}

namespace {

enum class Filter { all, yes, maybe, no, none, diet, kids, here };

// The filter's code read once, rather than compared for every guest.
Filter filterOf(const QString& code)
{
    static const std::pair<const char16_t*, Filter> codes[] = {
        {u"yes", Filter::yes},   {u"maybe", Filter::maybe}, {u"no", Filter::no},
        {u"none", Filter::none}, {u"diet", Filter::diet},   {u"kids", Filter::kids},
        {u"here", Filter::here}};
    for (const auto& [text, filter] : codes) {
        if (code == QStringView(text))
            return filter;
    }
    return Filter::all;
}

bool passes(const Guest& g, Filter filter)
{
    switch (filter) {
    case Filter::yes:
        return g.rsvp == Reply::Kind::yes;
    case Filter::maybe:
        return g.rsvp == Reply::Kind::maybe;
    case Filter::no:
        return g.rsvp == Reply::Kind::no;
    case Filter::none:
        return g.rsvp == Reply::Kind::none;
    case Filter::diet:
        return !blankText(g.dietary);
    case Filter::kids:
        return g.child;
    case Filter::here:
        return g.arrived;
    case Filter::all:
        break;
    }
    return true;
}

} // namespace

bool passes(const Guest& g, const QString& code)
{
    return passes(g, filterOf(code));
}

bool textContains(const QString& text, const QString& search)
{
    return search.isEmpty() || holds(text, composed(search));
}

namespace {

// `wanted` is composed already: a whole list is searched for one text.
bool matchesComposed(const Guest& g, const QString& wanted)
{
    return wanted.isEmpty() || holds(g.name, wanted) || holds(g.group, wanted);
}

} // namespace

bool matchesSearch(const Guest& g, const QString& search)
{
    // Text typed on one system and imported from another may spell "é" as
    // one character or as "e" with a combining accent; both read the same
    // and must find each other, so they are compared composed.
    return matchesComposed(g, composed(search));
}

QString secondaryLine(const Guest& g)
{
    QStringList parts;
    for (const QString* s : {&g.group, &g.side, &g.meal}) {
        if (!s->isEmpty())
            parts << *s;
    }
    if (!g.dietary.isEmpty())
        parts << QStringLiteral("\u26A0\uFE0E ") + g.dietary;
    return parts.join(QStringLiteral(" \u00B7 "));
}

// --- NameRanks ---------------------------------------------------------------

namespace {

// The collator that decides the name order first (case and width ignored,
// digit runs by value), made as the name order makes it.
const QCollator& firstNameCollator()
{
    thread_local const QCollator c = [] {
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator made(locale);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        made.setIgnorePunctuation(false);
        return made;
    }();
    return c;
}

} // namespace

void NameRanks::sortByName(QStringList& names)
{
    // A whole plan's names at once (the first showing of a large event):
    // each name's sort key is made once, and the full name order is asked
    // only where the keys tie, instead of two collations per comparison.
    // The keys order as the collator compares, and different names never
    // tie in the name order, so the result is the same.
    if (names.size() < kKeyedSortFrom) {
        std::sort(names.begin(), names.end(), nameOrderLess);
        return;
    }
    const QCollator& collator = firstNameCollator();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
    keyed.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keyed.emplace_back(collator.sortKey(names.at(i)), i);
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (const int c = a.first.compare(b.first))
            return c < 0;
        return nameOrderLess(names.at(a.second), names.at(b.second));
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto& [key, i] : keyed)
        sorted.append(names.at(i));
    names = std::move(sorted);
}

void NameRanks::sort(const QList<Guest>& guests, QList<qsizetype>& rows)
{
    if (rows.size() < 2)
        return;
    // Names change rarely between two rebuilds; when many names have left
    // the event, start afresh rather than carry them for ever.
    if (sorted_.size() > 2 * guests.size() + 1024) {
        sorted_.clear();
        tiedWithPrevious_.clear();
        rank_.clear();
        ++generation_;
    }
    // A guest whose name is the very text it was last time (an edit copies
    // the plan, sharing every untouched text) keeps the rank it had, while
    // no name has come in since: most guests need no look-up at all.
    if (lastGeneration_ != generation_) {
        lastRanks_.fill(-1);
        lastGeneration_ = generation_;
    }
    // A rank is kept by name, not by place: guests that moved up or down
    // the list simply have another name at their index and are looked up.
    lastNames_.resize(guests.size());
    lastRanks_.resize(guests.size(), -1);
    auto known = [&](qsizetype i) {
        return lastRanks_.at(i) >= 0 && lastNames_.at(i).isSharedWith(guests.at(i).name);
    };
    QStringList fresh;
    QSet<QString> seen;
    for (const qsizetype i : rows) {
        if (known(i))
            continue;
        const QString& name = guests.at(i).name;
        if (!rank_.contains(name) && !seen.contains(name)) {
            seen.insert(name);
            fresh << name;
        }
    }
    if (!fresh.isEmpty()) {
        add(std::move(fresh));
        lastRanks_.fill(-1);
        lastGeneration_ = generation_;
    }

    QList<std::pair<int, qsizetype>> keyed;
    keyed.reserve(rows.size());
    for (const qsizetype i : rows) {
        if (!known(i)) {
            lastNames_[i] = guests.at(i).name;
            lastRanks_[i] = rank_.value(guests.at(i).name);
        }
        keyed.append({lastRanks_.at(i), i});
    }
    // Rows come in list order, so an already sorted run needs no sort.
    const bool sorted =
        std::is_sorted(keyed.cbegin(), keyed.cend(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!sorted)
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype k = 0; k < keyed.size(); ++k)
        rows[k] = keyed[k].second;
}

void NameRanks::add(QStringList names)
{
    sortByName(names);

    // Where each new name goes among the known ones; the new names are in
    // order, so each search starts where the last one ended.
    QList<qsizetype> at;
    at.reserve(names.size());
    auto from = sorted_.cbegin();
    for (const QString& n : names) {
        from = std::upper_bound(from, sorted_.cend(), n, nameOrderLess);
        at.append(from - sorted_.cbegin());
    }

    QStringList merged;
    QList<bool> ties;
    QList<bool> isNew;
    merged.reserve(sorted_.size() + names.size());
    ties.reserve(merged.capacity());
    isNew.reserve(merged.capacity());
    qsizetype old = 0;
    for (qsizetype k = 0; k <= names.size(); ++k) {
        const qsizetype until = k < names.size() ? at[k] : sorted_.size();
        for (; old < until; ++old) {
            merged.append(sorted_.at(old));
            ties.append(tiedWithPrevious_.at(old));
            isNew.append(false);
        }
        if (k < names.size()) {
            merged.append(names.at(k));
            ties.append(false);
            isNew.append(true);
        }
    }
    // Only a name beside a new one can have a new neighbour to tie with.
    for (qsizetype i = 0; i < merged.size(); ++i) {
        if (i == 0)
            ties[i] = false;
        else if (isNew[i] || isNew[i - 1])
            ties[i] = nameOrderCompare(merged.at(i - 1), merged.at(i)) == 0;
    }
    sorted_ = std::move(merged);
    tiedWithPrevious_ = std::move(ties);
    rank();
}

void NameRanks::rank()
{
    ++generation_;
    rank_.clear();
    rank_.reserve(sorted_.size());
    int r = 0;
    for (qsizetype i = 0; i < sorted_.size(); ++i) {
        if (!tiedWithPrevious_.at(i))
            r = int(i);
        rank_.insert(sorted_.at(i), r);
    }
}

// --- GuestListModel ----------------------------------------------------------

GuestListModel::GuestListModel(QObject* parent) : QAbstractListModel(parent) {}

QString GuestListModel::sectionTitle(Section s, int count)
{
    switch (s) {
    case Section::notSeated:
        return tr("Not seated (%1)").arg(count);
    case Section::seated:
        return tr("Seated (%1)").arg(count);
    case Section::notComing:
        return tr("Not coming (%1)").arg(count);
    }
    return {};
}

bool GuestListModel::rebuild(const std::optional<Event>& event, const QString& search,
                             const QString& filterCode, bool checkIn)
{
    QList<Row> rows;
    QHash<QUuid, QString> tableNames;
    int counts[3] = {0, 0, 0};
    if (event) {
        const QList<Guest>& guests = event->guests;
        for (const SeatTable& t : event->tables) {
            if (!tableNames.contains(t.id))
                tableNames.insert(t.id, t.name);
        }
        const QSet<QUuid> clashing = clashingGuests(*event);
        const Filter filter = filterOf(filterCode);
        const QString wanted = composed(search);
        QList<qsizetype> sections[3];
        for (QList<qsizetype>& members : sections)
            members.reserve(guests.size());
        for (qsizetype i = 0; i < guests.size(); ++i) {
            const Guest& g = guests.at(i);
            if (!passes(g, filter) || !matchesComposed(g, wanted))
                continue;
            const bool declined = g.rsvp == Reply::Kind::no;
            if (!g.tableID && !declined)
                sections[int(Section::notSeated)].append(i);
            if (g.tableID)
                sections[int(Section::seated)].append(i);
            if (declined)
                sections[int(Section::notComing)].append(i);
        }
        ranks_.sort(guests, sections[int(Section::seated)]);
        ranks_.sort(guests, sections[int(Section::notComing)]);

        rows.reserve(sections[0].size() + sections[1].size() + sections[2].size() + 3);
        for (const Section s : {Section::notSeated, Section::seated, Section::notComing}) {
            const QList<qsizetype>& members = sections[int(s)];
            counts[int(s)] = int(members.size());
            if (s == Section::notComing && members.isEmpty())
                continue;
            rows.append(Row{Kind::header, s, -1, QUuid(), false});
            for (const qsizetype i : members) {
                const QUuid& id = guests.at(i).id;
                rows.append(
                    Row{Kind::guest, s, i, id,
                        s != Section::notComing && !clashing.isEmpty() && clashing.contains(id)});
            }
        }
    }

    const bool sameRows = checkIn == checkIn_ && rows.size() == rows_.size() &&
                          std::equal(rows.cbegin(), rows.cend(), rows_.cbegin(),
                                     [](const Row& a, const Row& b) { return a.sameSlot(b); });
    if (sameRows) {
        event_ = event;
        rows_ = std::move(rows);
        tableNames_ = std::move(tableNames);
        std::copy(std::begin(counts), std::end(counts), counts_);
        if (!rows_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
        return false;
    }
    beginResetModel();
    event_ = event;
    rows_ = std::move(rows);
    tableNames_ = std::move(tableNames);
    std::copy(std::begin(counts), std::end(counts), counts_);
    checkIn_ = checkIn;
    endResetModel();
    return true;
}

int GuestListModel::headerRow(Section s) const
{
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        if (rows_[r].kind == Kind::header && rows_[r].section == s)
            return int(r);
    }
    return -1;
}

int GuestListModel::rowOf(const QUuid& guestId, Section s) const
{
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        if (rows_[r].kind == Kind::guest && rows_[r].section == s && rows_[r].id == guestId)
            return int(r);
    }
    return -1;
}

const Guest* GuestListModel::guestOf(const Row& r) const
{
    if (r.kind != Kind::guest || !event_ || r.guest < 0 || r.guest >= event_->guests.size())
        return nullptr;
    return &event_->guests.at(r.guest);
}

std::optional<Guest> GuestListModel::guestAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return std::nullopt;
    const Guest* g = guestOf(rows_.at(index.row()));
    if (!g)
        return std::nullopt;
    return *g;
}

bool GuestListModel::isGuestRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() < rows_.size() &&
           rows_.at(index.row()).kind == Kind::guest;
}

int GuestListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QString GuestListModel::accessibleText(const Row& r) const
{
    const Guest* g = guestOf(r);
    if (!g)
        return {};
    QStringList parts{g->name};
    const QString secondary = secondaryLine(*g);
    if (!secondary.isEmpty())
        parts << secondary;
    parts << rsvpLabel(*g);
    if (r.clash)
        parts << tr("Keep-apart clash");
    if (const QString place = placeOf(*g); !place.isEmpty())
        parts << place;
    // The row's icon shows only one of child, lock and arrival; a screen
    // reader hears every one of them that holds.
    if (g->child)
        parts << tr("child");
    if (checkIn_) {
        parts << (g->arrived ? tr("arrived") : tr("not arrived"));
    } else {
        if (g->locked)
            parts << tr("locked");
        if (g->arrived)
            parts << tr("arrived");
    }
    return parts.join(QStringLiteral(", "));
}

QVariant GuestListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row& r = rows_.at(index.row());
    if (r.kind == Kind::header) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return sectionTitle(r.section, counts_[int(r.section)]);
        case KindRole:
            return int(Kind::header);
        case SectionRole:
            return int(r.section);
        case CheckInRole:
            return checkIn_;
        default:
            return {};
        }
    }
    const Guest* g = guestOf(r);
    if (!g)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return g->name;
    case Qt::AccessibleTextRole:
        return accessibleText(r);
    case KindRole:
        return int(Kind::guest);
    case SectionRole:
        return int(r.section);
    case GuestIdRole:
        return g->id;
    case SecondaryRole:
        return secondaryLine(*g);
    case ReplyRole:
        return int(g->rsvp.kind());
    case ReplyLabelRole:
        return rsvpLabel(*g);
    case TableNameRole:
        if (g->tableID) {
            const auto name = tableNames_.constFind(*g->tableID);
            if (name != tableNames_.cend())
                return *name;
        }
        return {};
    case PlaceRole:
        if (const QString place = placeOf(*g); !place.isEmpty())
            return place;
        return {};
    case ClashRole:
        return r.clash;
    case LockedRole:
        return g->locked;
    case ChildRole:
        return g->child;
    case ArrivedRole:
        return g->arrived;
    case CheckInRole:
        return checkIn_;
    default:
        return {};
    }
}

Qt::ItemFlags GuestListModel::flags(const QModelIndex& index) const
{
    if (!isGuestRow(index))
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList GuestListModel::mimeTypes() const
{
    return {QStringLiteral("text/plain")};
}

QString GuestListModel::placeText(const QString& tableName, const std::optional<qint64>& seat)
{
    if (!seat)
        return tableName;
    // The name goes in whole: "%1" inside a table's name is no placeholder.
    return tr("%1 · seat %2").arg(tableName, QString::number(*seat));
}

QString GuestListModel::placeOf(const Guest& g) const
{
    if (!g.tableID)
        return {};
    const auto name = tableNames_.constFind(*g.tableID);
    if (name == tableNames_.cend())
        return {};
    return placeText(*name, g.seat);
}

QList<QUuid> GuestListModel::sectionGuests(Section s) const
{
    QList<QUuid> out;
    for (const Row& r : rows_) {
        if (r.kind == Kind::guest && r.section == s)
            out.append(r.id);
    }
    return out;
}

bool GuestListModel::anySeated(const QList<QUuid>& guestIds) const
{
    if (!event_ || guestIds.isEmpty())
        return false;
    const QSet<QUuid> wanted(guestIds.cbegin(), guestIds.cend());
    return std::any_of(event_->guests.cbegin(), event_->guests.cend(),
                       [&](const Guest& g) { return g.tableID && wanted.contains(g.id); });
}

QMimeData* GuestListModel::mimeFor(const QList<QUuid>& guestIds)
{
    // A table on the floor plan takes guest ids as plain text, one a line.
    QStringList lines;
    QSet<QUuid> seen;
    for (const QUuid& id : guestIds) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        lines.append(idText(id));
    }
    if (lines.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setText(lines.join(QLatin1Char('\n')));
    return mime;
}

QMimeData* GuestListModel::mimeData(const QModelIndexList& indexes) const
{
    // The selection comes in the order it was made; the drop seats the
    // guests in the list's order, so a household keeps its order round
    // the table.
    QList<int> rows;
    for (const QModelIndex& i : indexes) {
        if (isGuestRow(i))
            rows.append(i.row());
    }
    std::sort(rows.begin(), rows.end());
    QList<QUuid> ids;
    for (const int r : std::as_const(rows))
        ids.append(rows_.at(r).id);
    return mimeFor(ids);
}

Qt::DropActions GuestListModel::supportedDragActions() const
{
    return Qt::CopyAction;
}

} // namespace tovelin
