/*
 * Writes a PDF's bytes to a file in its own temporary directory and answers the tests' questions
 * by running the qpdf and poppler command-line tools on that file and parsing their text output.
 * Every query goes through runTool, which starts one process, waits for it and merges its output
 * streams. PdfFile owns the directory, so the PDF and any images or expanded copies written beside
 * it exist only as long as the object does. Page numbers given to the queries count from 1, as the
 * tools count them. copiedLines rewrites the file with qpdf and then reads the fonts' text maps
 * and the page contents with regular expressions.
 */
#pragma once

// Reads our PDFs back with readers nobody here wrote: qpdf and poppler.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tovelin::testing {

// An exitCode of -1 marks a process that could not start, ran past the timeout or crashed; out
// then holds Qt's error text instead of tool output.
struct ToolResult
{
    int exitCode = -1;
    QString out;
};

// Waits at most 60 seconds. Standard output comes first, with standard error appended, so a caller
// parsing out may also meet any warnings the tool printed.
inline ToolResult runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return ToolResult{-1, process.errorString()};
    return ToolResult{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                            process.readAllStandardError())};
}

/// One PDF written to a temporary file, with the questions the tests ask.
class PdfFile
{
public:
    // path_ is built from dir_, which works because dir_ is declared first and members are
    // initialised in declaration order. If the file cannot be opened, the bytes are dropped
    // without any error, and later queries find no file.
    explicit PdfFile(const QByteArray& bytes) : path_(dir_.filePath(QStringLiteral("doc.pdf")))
    {
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    const QString& path() const { return path_; }

    /// qpdf's verdict: empty when the file is sound, else what qpdf said.
    QString qpdfProblems() const
    {
        const ToolResult r = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path_});
        // A failure to run qpdf also counts as a problem, with runTool's error text as the answer.
        return r.exitCode == 0 ? QString() : r.out;
    }

    // Runs pdfinfo afresh on every call, so pageCount and pageSize each start their own process.
    QString info() const { return runTool(QStringLiteral("pdfinfo"), {path_}).out; }

    int pageCount() const
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info());
        // -1 when pdfinfo printed no "Pages:" line, for example because it could not read the
        // file.
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    /// The media box size in points, as poppler reads it.
    QSizeF pageSize() const
    {
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                           .match(info());
        // Only the first "Page size" match is used; without a match the result is an invalid
        // QSizeF.
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    /// The text of page n (from 1), in reading order.
    QString pageText(int n) const
    {
        // The same number goes to -f and -l, so only that page is read; "-" sends the text to
        // standard output.
        return runTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), QStringLiteral("-layout"), path_, QStringLiteral("-")})
            .out;
    }

    /// Page n as poppler paints it, `dpi` pixels per inch.
    QImage rendered(int n, int dpi) const
    {
        const QString stem = dir_.filePath(QStringLiteral("page%1").arg(n));
        // With -singlefile, pdftoppm names its output after the stem without adding a page suffix,
        // so page 2 becomes page2.png. If the tool fails, the returned QImage is null.
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n),
                 QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), path_, stem});
        return QImage(stem + QStringLiteral(".png"));
    }

    /// The text inside a rectangle (in points) of page n.
    QString regionText(int n, const QRectF& area) const
    {
        // Each coordinate is rounded to a whole number before it is passed to the tool, so 10.6
        // becomes 11.
        const auto number = [](double v) { return QString::number(qRound(v)); };
        return runTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), QStringLiteral("-x"), number(area.x()),
                        QStringLiteral("-y"), number(area.y()), QStringLiteral("-W"),
                        number(area.width()), QStringLiteral("-H"), number(area.height()), path_,
                        QStringLiteral("-")})
            .out;
    }

    struct Word
    {
        QString text;
        QRectF box;
    };

    /// The words of page n with their boxes in points, as poppler places
    /// them from the font's advances.
    QList<Word> words(int n) const
    {
        // -bbox makes pdftotext write an HTML page with one word element per word, carrying that
        // word's box as attributes.
        const QString html =
            runTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                     QString::number(n), QStringLiteral("-bbox"), path_, QStringLiteral("-")})
                .out;
        // The attributes must appear in exactly this order. The captured text is not unescaped, so
        // a word containing an ampersand keeps its HTML entity.
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QList<Word> words;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
            const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
            words.append(Word{m.captured(5), QRectF(topLeft, bottomRight)});
        }
        return words;
    }

    /// The lines a reader copies out of the document: every text object
    /// (one drawn line) decoded through the fonts' own text maps, read from
    /// the file that qpdf writes out uncompressed. Unlike pdftotext, this
    /// shows exactly which character each glyph is copied as.
    QStringList copiedLines() const
    {
        // --qdf writes every object uncompressed, and disabling object streams keeps each object
        // at the top level where the object pattern below can find it. The tool's result is not
        // checked; if it fails, the file cannot be opened and the list is empty.
        const QString expanded = dir_.filePath(QStringLiteral("expanded.pdf"));
        runTool(
            QStringLiteral("qpdf"),
            {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path_, expanded});
        QFile file(expanded);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Latin-1 turns each byte into exactly one character, so binary stream data keeps its
        // length and its offsets.
        const QString pdf = QString::fromLatin1(file.readAll());

        // Only generation-0 objects are matched. Each body runs from the header to the next
        // "\nendobj". If an object number appears twice, the later body replaces the earlier one.
        QMap<int, QString> objects;
        static const QRegularExpression objectRe(QStringLiteral("\\n(\\d+) 0 obj\\n"));
        for (auto it = objectRe.globalMatch(pdf); it.hasNext();) {
            const auto m = it.next();
            const qsizetype end = pdf.indexOf(QStringLiteral("\nendobj"), m.capturedEnd());
            objects.insert(m.captured(1).toInt(), pdf.mid(m.capturedEnd(), end - m.capturedEnd()));
        }
        const auto streamOf = [&](int number) {
            const QString& body = objects.value(number);
            // Skips the 7 characters of "stream\n" and stops at the last "endstream". An unknown
            // object number gives an empty body and therefore an empty string.
            const qsizetype start = body.indexOf(QStringLiteral("stream\n"));
            const qsizetype end = body.lastIndexOf(QStringLiteral("endstream"));
            return start < 0 || end < 0 ? QString() : body.mid(start + 7, end - start - 7);
        };
        // Reads 4 hex digits per UTF-16 unit, so "00410042" gives "AB"; a trailing group shorter
        // than 4 digits is dropped.
        const auto decode = [](const QString& hex) {
            QString text;
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                text.append(QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16))));
            return text;
        };

        // Font resource name -> the font's map from glyph code to text.
        QMap<QString, QMap<int, QString>> maps;
        static const QRegularExpression fontsRe(QStringLiteral("/Font\\s*<<([^>]*)>>"));
        static const QRegularExpression entryRe(QStringLiteral("/(\\w+)\\s+(\\d+) 0 R"));
        static const QRegularExpression toUnicodeRe(QStringLiteral("/ToUnicode (\\d+) 0 R"));
        static const QRegularExpression rangeRe(QStringLiteral(
            "<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(\\[[^\\]]*\\]|<[0-9A-Fa-f]+>)"));
        static const QRegularExpression charRe(
            QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
        static const QRegularExpression hexRe(QStringLiteral("<([0-9A-Fa-f]*)>"));
        // Joins every block between open and the next close, because a map may spread its entries
        // over several blocks.
        const auto section = [](const QString& cmap, const QString& open, const QString& close) {
            QString all;
            for (qsizetype at = cmap.indexOf(open); at >= 0; at = cmap.indexOf(open, at + 1))
                all += cmap.mid(at + open.size(), cmap.indexOf(close, at) - at - open.size());
            return all;
        };
        // Only font dictionaries written inline as << >> are matched. Fonts without a ToUnicode
        // entry are skipped. When the same resource name appears in two dictionaries, the later
        // map replaces the earlier one.
        for (const QString& body : objects) {
            for (auto fonts = fontsRe.globalMatch(body); fonts.hasNext();) {
                for (auto e = entryRe.globalMatch(fonts.next().captured(1)); e.hasNext();) {
                    const auto entry = e.next();
                    const auto tu = toUnicodeRe.match(objects.value(entry.captured(2).toInt()));
                    if (!tu.hasMatch())
                        continue;
                    const QString cmap = streamOf(tu.captured(1).toInt());
                    QMap<int, QString> map;
                    const QString ranges =
                        section(cmap, QStringLiteral("beginbfrange"), QStringLiteral("endbfrange"));
                    for (auto r = rangeRe.globalMatch(ranges); r.hasNext();) {
                        const auto m = r.next();
                        const int lo = m.captured(1).toInt(nullptr, 16);
                        const int hi = m.captured(2).toInt(nullptr, 16);
                        // In the array form, each listed string goes to the next code counting up
                        // from lo, and hi is not used.
                        if (m.captured(3).startsWith(u'[')) {
                            int code = lo;
                            for (auto d = hexRe.globalMatch(m.captured(3)); d.hasNext();)
                                map.insert(code++, decode(d.next().captured(1)));
                        } else {
                            // In the other form, the last unit of the destination is raised by the
                            // code's offset from lo: <0003> <0005> <0041> maps 3, 4 and 5 to A, B
                            // and C.
                            const QString first = decode(m.captured(3).mid(1).chopped(1));
                            for (int code = lo; code <= hi; ++code) {
                                QString text = first;
                                text.back() = QChar(char16_t(text.back().unicode() + code - lo));
                                map.insert(code, text);
                            }
                        }
                    }
                    const QString chars =
                        section(cmap, QStringLiteral("beginbfchar"), QStringLiteral("endbfchar"));
                    // Single entries are read after the ranges, so one of them overrides a range
                    // entry for the same code.
                    for (auto c = charRe.globalMatch(chars); c.hasNext();) {
                        const auto m = c.next();
                        map.insert(m.captured(1).toInt(nullptr, 16), decode(m.captured(2)));
                    }
                    maps.insert(entry.captured(1), map);
                }
            }
        }

        // Pages in document order (qpdf numbers them so), then their text.
        static const QRegularExpression contentsRe(QStringLiteral("/Contents (\\d+) 0 R"));
        // Recognises font selection (Tf), hex strings shown by Tj, TJ arrays, and the BT and ET
        // that open and close a text object. Kerning numbers inside a TJ array are skipped,
        // because only the hex strings are read out of it.
        static const QRegularExpression opRe(
            QStringLiteral("/(\\w+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>\\s*Tj|\\[([^\\]]*)\\]\\s*TJ|"
                           "\\bBT\\b|\\bET\\b"));
        QStringList lines;
        for (const QString& body : objects) {
            // The trailing newline stops the pattern from also matching the /Pages tree node. Only
            // a single /Contents reference is read.
            if (!body.contains(QStringLiteral("/Type /Page\n")))
                continue;
            const auto contents = contentsRe.match(body);
            if (!contents.hasMatch())
                continue;
            const QString content = streamOf(contents.captured(1).toInt());
            QString font;
            QString line;
            // Reads 4 hex digits per glyph code. A code missing from the current font's map
            // becomes U+FFFD, so an unmapped glyph stays visible in the result.
            const auto show = [&](const QString& hex) {
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                    line += maps.value(font).value(hex.mid(i, 4).toInt(nullptr, 16),
                                                   QStringLiteral("\uFFFD"));
            };
            for (auto it = opRe.globalMatch(content); it.hasNext();) {
                const auto m = it.next();
                // Each BT starts a line and each ET appends it, so every text object gives exactly
                // one entry, even an empty one. font carries over from one text object to the next
                // within the same page.
                if (m.captured(0) == QLatin1String("BT")) {
                    line.clear();
                } else if (m.captured(0) == QLatin1String("ET")) {
                    lines.append(line);
                } else if (m.hasCaptured(1) && !m.captured(1).isEmpty()) {
                    font = m.captured(1);
                } else if (m.hasCaptured(2) && m.capturedLength(2) > 0) {
                    show(m.captured(2));
                } else if (m.hasCaptured(3)) {
                    for (auto h = hexRe.globalMatch(m.captured(3)); h.hasNext();)
                        show(h.next().captured(1));
                }
            }
        }
        return lines;
    }

    // The whole document with layout kept, with no page range given.
    QString allText() const
    {
        return runTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), path_, QStringLiteral("-")})
            .out;
    }

private:
    // With QTemporaryDir's default autoRemove, the directory and everything written into it are
    // deleted along with the PdfFile.
    QTemporaryDir dir_;
    QString path_;
};

} // namespace tovelin::testing
