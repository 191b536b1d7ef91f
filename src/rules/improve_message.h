#pragma once

// What the user is told after "Improve seating", wherever it was started.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace tovelin {

/// "Moved 12 guests; score 71 → 94".
inline QString improveMessage(qint64 moved, int scoreBefore, int scoreAfter)
{
    return QCoreApplication::translate("Seating", "Moved %n guest(s); score %1 → %2", nullptr,
                                       int(moved))
        .arg(scoreBefore)
        .arg(scoreAfter);
}

} // namespace tovelin
