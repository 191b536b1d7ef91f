#pragma once

// What the user is told after "Improve seating", wherever it was started.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace tovelin {

/// "Moved 12 guests; score 71 → 94".
inline QString improveMessage(qint64 moved, int scoreBefore, int scoreAfter)
{
    // English has no translation file to pick the plural, so one guest has
    // a text of its own.
    const QString text =
        moved == 1 ? QCoreApplication::translate("Seating", "Moved 1 guest; score %1 → %2")
                   : QCoreApplication::translate("Seating", "Moved %n guests; score %1 → %2",
                                                 nullptr, int(moved));
    return text.arg(QString::number(scoreBefore), QString::number(scoreAfter));
}

} // namespace tovelin
