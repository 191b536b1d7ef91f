#pragma once

// The printouts: PDF documents built in memory from one event.
//
// Every document is made in two steps. A layout function computes what goes
// on each page (texts already fitted, shapes, positions in points with the
// origin at the top-left corner and y growing downward); `render` paints
// that and nothing else. The layout functions are plain functions of their
// arguments, so the placement of every line can be checked without reading
// a PDF. They measure text, so they need a QGuiApplication.

#include "model/records.h"
#include "rules/chairs.h"

#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>
#include <variant>

class QPagedPaintDevice;
class QPainter;

namespace tovelin::Charts {

// ---- Paper, colours, fonts ------------------------------------------------

/// The paper for a region code (any letter case): US Letter for the regions
/// that use it, A4 for every other region and for none.
QRectF paperForRegion(const QString& regionCode);

/// The region code a locale name carries ("de_DE.UTF-8" gives "DE"), or
/// empty text for a name without one ("C.UTF-8", "en").
QString regionOfLocaleName(const QString& name);

/// The paper for the user's region, read from the user's locale settings.
QRectF page();

inline QRectF a4()
{
    return QRectF(0, 0, 595, 842);
}
inline QRectF letter()
{
    return QRectF(0, 0, 612, 792);
}

const QColor& black();
const QColor& accent();

/// The two faces every printout uses: "Helvetica" and "Helvetica-Bold".
enum class Face { regular, bold };

/// The family the system actually gives for a face; where Helvetica itself
/// is not installed this is a metric-compatible substitute.
QString resolvedFamily(Face face);

/// The typographic width of one line of text at `size` points.
double textWidth(const QString& text, Face face, double size);

/// A line of text ready to draw: the text (possibly cut with "…"), the size
/// it is set in and its width at that size.
struct FittedText
{
    QString text;
    double size = 0;
    double width = 0;

    friend bool operator==(const FittedText&, const FittedText&) = default;
};

/// Fits a line into `maxWidth`: kept at `preferred` when it fits, else shrunk
/// towards `smallest`, then cut at the end with "…" if still too wide.
/// Line breaks inside the text are set as spaces: a printout line is one line.
FittedText fitText(const QString& text, Face face, double maxWidth, double preferred,
                   double smallest);

/// A line set at a fixed size, never shrunk or cut.
FittedText fixedText(const QString& text, Face face, double size);

/// `text` (a name, a table, a meal) as a part of a longer line: a text with
/// right-to-left letters is isolated, so that it keeps its own direction
/// without turning the line around it; any other text is returned as it is.
QString isolated(const QString& text);

// ---- What a page holds ----------------------------------------------------

/// One line of text: `origin` is the left end of its baseline.
struct TextMark
{
    QString text;
    Face face = Face::regular;
    double size = 0;
    QPointF origin;
    QColor color;
};

struct ShapeMark
{
    enum class Kind { ellipse, roundedRect, rect, line };
    Kind kind = Kind::rect;
    /// The shape's bounds (ellipse, rectangles); unused for a line.
    QRectF rect;
    QLineF line;
    double radius = 0;
    std::optional<QColor> fill;
    QColor stroke;
    double lineWidth = 1;
    /// Alternating on and off lengths, in the same units as the shape;
    /// empty for a solid line.
    QList<qreal> dash;
};

/// One thing painted. `transform` maps the mark's own coordinates to page
/// points (the seating chart draws in floor-plan units).
struct Mark
{
    QTransform transform;
    std::variant<TextMark, ShapeMark> item;
};

using Sheet = QList<Mark>;

struct Document
{
    QString title;
    QRectF paper;
    QList<Sheet> pages;
};

/// Told how many of `total` pages are painted before each page and once at
/// the end; answering false stops the painting there.
using PageProgress = std::function<bool(qsizetype painted, qsizetype total)>;

/// The page indexes of a whole document: a document without pages still
/// gives one blank page.
QList<qsizetype> everyPage(const Document& document);

/// Paints the given pages of a laid-out document, in the order given, on a
/// paged device that `painter` is active on: the first on the device's
/// current page, each next one on a new page. Marks are in points and are
/// painted at their size on paper whatever the device's resolution, so a
/// printer shows exactly what the PDF shows. An index past the document's
/// pages gives a blank page. False when the device refused a page or
/// `progress` asked to stop.
bool paintPages(const Document& document, QPainter& painter, QPagedPaintDevice& device,
                const QList<qsizetype>& pages, const PageProgress& progress = {});

/// The PDF of a laid-out document; empty bytes when it cannot be created
/// (an unusable paper size, or no GUI application to give fonts) or when
/// `progress` asked to stop. Safe off the user-interface thread: the fonts
/// it sets type with are the calling thread's own.
QByteArray render(const Document& document, const PageProgress& progress = {});

/// Whether a document on this paper can be made at all: a GUI application
/// must exist to give fonts, and the paper must be one a reader accepts.
bool canRender(const QRectF& paper);

/// What the user chose to show on the printouts that can show seats. The
/// defaults print every document as it always was.
struct PrintOptions
{
    /// The seating chart draws every table with its chairs around it and
    /// each guest's name beside their chair.
    bool chairs = false;
    /// Place cards, the list by table and guests A to Z say each guest's
    /// seat number.
    bool seatNumbers = false;

    friend bool operator==(const PrintOptions&, const PrintOptions&) = default;
};

/// "Table 3 · seat 5": where a guest sits, as the cards and lists write it
/// when seat numbers are asked for; the table name alone without a seat.
QString tableAndSeat(const QString& tableName, std::optional<qint64> seat);

// ---- List documents -------------------------------------------------------

struct ListRow
{
    QString text;
    bool heading = false;

    friend bool operator==(const ListRow&, const ListRow&) = default;
};

using ListPage = QList<ListRow>;

/// Splits rows into pages of at most `perPage` (at least 2) rows. A heading
/// never ends a page, and a section broken by a page starts the next page
/// with "{heading}, continued". No rows give one empty page.
QList<ListPage> paginate(const QList<ListRow>& rows, int perPage);

/// How many rows fit on one page of a list on this paper.
int rowsPerPage(const QRectF& paper);

Document listDocument(const QString& title, const QList<ListRow>& rows, const QRectF& paper);
QByteArray listPDF(const QString& title, const QList<ListRow>& rows, const QRectF& paper);

/// Guests sorted stably by name, case-insensitively in the user's locale,
/// digits compared as characters: the order of every list printout.
QList<Guest> inListOrder(QList<Guest> guests);

QList<ListRow> listByTableRows(const Event& e, const PrintOptions& options = {});
QList<ListRow> alphabeticalRows(const Event& e, const PrintOptions& options = {});
QList<ListRow> cateringRows(const Event& e);
QList<ListRow> repliesRows(const Event& e);

/// The four list documents laid out; the builders below render them.
Document listByTableDocument(const Event& e, const QRectF& paper, const PrintOptions& options = {});
Document alphabeticalDocument(const Event& e, const QRectF& paper,
                              const PrintOptions& options = {});
Document cateringDocument(const Event& e, const QRectF& paper);
Document repliesDocument(const Event& e, const QRectF& paper);

QByteArray listByTable(const Event& e, const QRectF& paper);
QByteArray listByTable(const Event& e, const QRectF& paper, const PrintOptions& options);
QByteArray alphabetical(const Event& e, const QRectF& paper);
QByteArray alphabetical(const Event& e, const QRectF& paper, const PrintOptions& options);
QByteArray catering(const Event& e, const QRectF& paper);
QByteArray replies(const Event& e, const QRectF& paper);

// ---- Seating chart --------------------------------------------------------

struct NameLayout
{
    int columns = 1;
    int rows = 1;
    /// Height of one name line, in floor-plan units.
    double lineH = 13;

    friend bool operator==(const NameLayout&, const NameLayout&) = default;
};

/// How the names of `count` seated guests are arranged inside a table.
NameLayout nameLayout(qint64 count);

/// The box of guest `index` among `count` guests, in floor-plan units
/// relative to the table's centre.
QRectF nameBox(qint64 index, qint64 count, bool round);

struct ChartPage
{
    /// The plan point drawn at the top-left corner of the drawing area.
    QPointF origin;
    QList<SeatTable> tables;
};

struct ChartLayout
{
    /// Page points per floor-plan unit.
    double scale = 1;
    bool centred = false;
    QList<ChartPage> pages;
};

/// One centred page when every guest name prints at 6 points or more;
/// otherwise the scale that makes the smallest names 6 points, with the plan
/// cut into pages along the gaps between tables. With chairs, the names are
/// those beside the chairs.
ChartLayout chartLayout(const Event& e, const QRectF& paper, const PrintOptions& options = {});

/// The first name and the initial of the last ("Chloe M."): what a chair
/// shows when the whole name does not fit. A name of one word (or written
/// without spaces, as many are in Chinese or Japanese) stays whole.
QString shortName(const QString& name);

/// One chair of a table drawn with its chairs, in floor-plan units from the
/// table's centre.
struct ChairSpot
{
    qint64 number = 0;
    QPointF centre;
    /// Index of the guest on this chair among the table's guests, or -1.
    qsizetype guest = -1;
    /// Maps the name's own line to the table: the line starts at x = 0 and
    /// runs along x for at most `nameRoom`, centred on y = 0, away from the
    /// chair (for a line that would read upside down it is turned round, so
    /// it ends at x = 0 and starts at -`nameRoom`).
    QTransform nameLine;
    bool endsAtChair = false;
    double nameRoom = 0;
};

/// A table with its chairs and who sits on each.
struct ChairPlan
{
    /// The table's figure and chairs, numbered as on the floor plan.
    ChairRing ring;
    QList<ChairSpot> chairs;
    /// The size of every name beside a chair, in floor-plan units: as large
    /// as neighbouring names allow without touching.
    double nameSize = 0;
};

/// The chairs of `t` with `guests` (the table's guests in seat order) on
/// them: each on the chair of their seat number; a guest without a valid or
/// free number on the lowest free chair, and chairs added where there are
/// more guests than seats, so that every guest is drawn.
ChairPlan chairPlan(const SeatTable& t, const QList<Guest>& guests);

Document seatingChartDocument(const Event& e, const QRectF& paper,
                              const PrintOptions& options = {});
/// Without chairs or seat numbers, as it always was.
QByteArray seatingChart(const Event& e, const QRectF& paper);
QByteArray seatingChart(const Event& e, const QRectF& paper, const PrintOptions& options);

// ---- Cards ----------------------------------------------------------------

/// Where place card `k` (0 to 7) of a page lies.
QRectF cardRect(int k, const QRectF& paper);

/// The guests who get a place card, in the order the cards are printed:
/// attending guests with a table, by table name (case-insensitive, numbers
/// by value), then by seat.
QList<Guest> placeCardGuests(const Event& e);

/// The meal and dietary notes of a card, or empty text for none.
QString cardNotes(const Guest& g);

Document placeCardsDocument(const Event& e, const QRectF& paper, const PrintOptions& options = {});
/// Without chairs or seat numbers, as it always was.
QByteArray placeCards(const Event& e, const QRectF& paper);
QByteArray placeCards(const Event& e, const QRectF& paper, const PrintOptions& options);

Document tableCardsDocument(const Event& e, const QRectF& paper);
QByteArray tableCards(const Event& e, const QRectF& paper);

} // namespace tovelin::Charts
