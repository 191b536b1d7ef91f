#pragma once

// The per-user settings the store keeps (only the selected event), behind a
// small interface so tests can use an in-memory one.

#include <QHash>
#include <QString>

#include <optional>

namespace tovelin {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> text(const QString& key) const = 0;
    /// nullopt removes the key.
    virtual void setText(const QString& key, const std::optional<QString>& value) = 0;
};

/// The user's real settings: QSettings, organisation and application "Tovelin".
class QtSettingsStore final : public SettingsStore
{
public:
    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const std::optional<QString>& value) override;
};

class MemorySettingsStore final : public SettingsStore
{
public:
    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const std::optional<QString>& value) override;

private:
    QHash<QString, QString> values_;
};

} // namespace tovelin
