#pragma once

// Reads our PDFs back with readers nobody here wrote: qpdf and poppler.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tovelin::testing {

struct ToolResult
{
    int exitCode = -1;
    QString out;
};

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
        return r.exitCode == 0 ? QString() : r.out;
    }

    QString info() const { return runTool(QStringLiteral("pdfinfo"), {path_}).out; }

    int pageCount() const
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info());
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    /// The media box size in points, as poppler reads it.
    QSizeF pageSize() const
    {
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                           .match(info());
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    /// The text of page n (from 1), in reading order.
    QString pageText(int n) const
    {
        return runTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), QStringLiteral("-layout"), path_, QStringLiteral("-")})
            .out;
    }

    /// The text inside a rectangle (in points) of page n.
    QString regionText(int n, const QRectF& area) const
    {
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
        const QString html =
            runTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                     QString::number(n), QStringLiteral("-bbox"), path_, QStringLiteral("-")})
                .out;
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

    QString allText() const
    {
        return runTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), path_, QStringLiteral("-")})
            .out;
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

} // namespace tovelin::testing
