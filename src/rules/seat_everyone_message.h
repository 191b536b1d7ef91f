#pragma once

// What the user is told after "Seat everyone", wherever it was started.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace tovelin {

/// The message for `left` guests who could not be seated.
inline QString seatEveryoneMessage(qint64 left)
{
    if (left == 0)
        return QCoreApplication::translate("Seating", "Everyone is seated.");
    if (left == 1)
        return QCoreApplication::translate("Seating",
                                           "1 guest could not be seated: add seats or tables.");
    return QCoreApplication::translate(
        "Seating", "%n guests could not be seated: add seats or tables.", nullptr, int(left));
}

} // namespace tovelin
