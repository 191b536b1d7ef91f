#include "store/settings_store.h"

#include <QSettings>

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

void QtSettingsStore::setText(const QString& key, const std::optional<QString>& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tovelin"),
                       QStringLiteral("Tovelin"));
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
