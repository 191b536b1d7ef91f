/*
 * Creates a missing folder readable only by its owner, with parent folders made normally first; an
 * existing folder is left unchanged.
 */
#include "store/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace tovelin {

void makePrivateFolder(const QString& folder)
{
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    const QByteArray name = QFile::encodeName(folder);
    // The umask can narrow mkdir's mode, so chmod then sets exactly owner-only access.
    if (::mkdir(name.constData(), S_IRWXU) == 0)
        ::chmod(name.constData(), S_IRWXU);
}

} // namespace tovelin
