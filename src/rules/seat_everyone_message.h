#pragma once

// What the user is told after "Seat everyone", wherever it was started.

#include <QString>
#include <QtGlobal>

namespace tovelin {

/// The message for `left` guests who could not be seated.
inline QString seatEveryoneMessage(qint64 left)
{
    if (left == 0)
        return QStringLiteral("Everyone is seated.");
    return QStringLiteral("%1 guest%2 could not be seated: add seats or tables.")
        .arg(QString::number(left), left == 1 ? QString() : QStringLiteral("s"));
}

} // namespace tovelin
