#pragma once

// What an export in progress and a one-line result message look like to the
// window: the bytes waiting for the save dialog, their type and proposed
// name, and the message to show. Views follow it through its signals.

#include "ui/actions/data_file.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tovelin {

class PlanActionState final : public QObject
{
    Q_OBJECT

public:
    explicit PlanActionState(QObject* parent = nullptr);

    /// True while the save dialog is shown.
    bool exporting() const { return exporting_; }
    const std::optional<DataFile>& file() const { return file_; }
    FileType type() const { return type_; }
    /// The proposed file name, without extension.
    const QString& fileName() const { return fileName_; }
    /// Shown while not empty.
    const QString& message() const { return message_; }

    void setExporting(bool exporting);
    void setFile(std::optional<DataFile> file);
    void setType(FileType type);
    void setFileName(const QString& name);
    void setMessage(const QString& message);

Q_SIGNALS:
    void exportingChanged(bool exporting);
    void messageChanged(const QString& message);
    /// Any field changed.
    void changed();

private:
    bool exporting_ = false;
    std::optional<DataFile> file_;
    FileType type_ = FileType::pdf;
    QString fileName_;
    QString message_;
};

} // namespace tovelin
