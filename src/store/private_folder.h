#pragma once

// Folders that hold the plans or what names them (guests' phone numbers and
// allergies, the event last worked on) are the user's alone, whatever the
// umask.

#include <QString>

namespace tovelin {

/// Makes `folder` when it is missing, readable by this user only; the
/// folders above it are made as usual. One that exists is left as it is.
void makePrivateFolder(const QString& folder);

} // namespace tovelin
