#pragma once

// The seating score put into words: one line per kind of fault with its
// count, weight and points, and under it each fault naming its guests and,
// where it helps, their tables. The window's score view and the companion's
// `score` command both show this, so they say the same.

#include "model/records.h"
#include "rules/score.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tovelin {

struct ScoreItem
{
    QString text;
    QList<QUuid> guests;
};

struct ScoreReportLine
{
    ScoreLine line = ScoreLine::unseated;
    qint64 count = 0;
    qint64 weight = 0;
    QList<ScoreItem> items;

    qint64 points() const { return count * weight; }
};

struct ScoreReport
{
    /// Every kind, in `kScoreLines` order, also those without a fault.
    QList<ScoreReportLine> lines;
    qint64 penalty = 0;
    int value = 100;
};

ScoreReport scoreReport(const Event& e);

/// What a line counts ("Partners not side by side").
QString scoreLineTitle(ScoreLine line);
/// "Partners not side by side: 2 × 20 = 40".
QString scoreLineSummary(const ScoreReportLine& line);
/// "Score 87 of 100 (penalty 120)".
QString scoreTotalText(const ScoreReport& report);

} // namespace tovelin
