#pragma once

// Asks which event of a plans file with several events to import: one row
// per event with its guest count, "Import" and "Cancel".

#include "model/records.h"

#include <QDialog>
#include <QList>

#include <optional>

class QDialogButtonBox;
class QListWidget;
class QPushButton;

namespace tovelin {

class EventPicker final : public QDialog
{
    Q_OBJECT

public:
    EventPicker(const QList<Event>& events, const QString& fileName, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* importButton() const { return import_; }
    /// The row chosen, while one is.
    std::optional<qsizetype> chosen() const;

    /// Shows the picker and waits; the index of the event picked, or nothing
    /// when the user cancelled.
    static std::optional<qsizetype> pick(QWidget* parent, const QList<Event>& events,
                                         const QString& fileName);

private:
    QListWidget* list_;
    QPushButton* import_;
};

} // namespace tovelin
