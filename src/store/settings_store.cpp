#include "store/settings_store.h"

#include "store/private_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin {

std::optional<QString> QtSettingsStore::text(const QString& key) const
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("Tovelin"), QStringLiteral("Tovelin"));
    const QVariant value = settings.value(key);
    // A hand-edited settings file may hold a list or a number here; only
    // text counts.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

namespace {

// The settings name the event last worked on; like the plans they are the
// user's alone, whatever the umask. The file is made here, empty, so that
// it never exists with wider permissions; later writes keep its mode.
void makePrivateFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    makePrivateFolder(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
}

} // namespace

void QtSettingsStore::setText(const QString& key, const std::optional<QString>& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovelin"),
                       QStringLiteral("Tovelin"));
    makePrivateFile(settings.fileName());
    if (value)
        settings.setValue(key, *value);
    else
        settings.remove(key);
}

std::optional<QString> MemorySettingsStore::text(const QString& key) const
{
    const auto it = values_.constFind(key);
    if (it == values_.cend())
        return std::nullopt;
    return *it;
}

void MemorySettingsStore::setText(const QString& key, const std::optional<QString>& value)
{
    if (value)
        values_.insert(key, *value);
    else
        values_.remove(key);
}

} // namespace tovelin
