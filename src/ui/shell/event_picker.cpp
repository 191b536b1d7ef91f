/*
 * Builds a modal dialog that lists the events of one file, each row showing the event's name and
 * guest count, with Import and Cancel buttons. Rows are added in the order of events, so the
 * current row number is the event's index. pick shows the dialog with exec() and returns that
 * index only when the dialog is accepted, through the Import button or by activating a row.
 */
#include "ui/shell/event_picker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovelin {

EventPicker::EventPicker(const QList<Event>& events, const QString& fileName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("eventPicker"));
    setWindowTitle(tr("Import Event"));
    setAccessibleName(windowTitle());

    auto* prompt = new QLabel(tr("%1 holds %2 events. Which one do you want to import?")
                                  .arg(fileName, QString::number(events.size())),
                              this);
    prompt->setWordWrap(true);
    prompt->setAccessibleName(prompt->text());

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("eventPickerList"));
    list_->setAccessibleName(tr("Events in the file"));
    for (const Event& e : events) {
        // A separate string keeps "1 guest" singular; with four guests a row reads "Dinner (4
        // guests)".
        list_->addItem(e.guests.size() == 1
                           ? tr("%1 (1 guest)").arg(e.name)
                           : tr("%1 (%2 guests)").arg(e.name, QString::number(e.guests.size())));
    }
    // The first row starts selected, so Import works at once.
    list_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import_->setObjectName(QStringLiteral("eventPickerImport"));
    import_->setAccessibleName(import_->text());
    import_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(cancel->text().remove(QLatin1Char('&')));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row accepts the dialog, with that row as the choice.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { import_->setEnabled(row >= 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

std::optional<qsizetype> EventPicker::chosen() const
{
    const int row = list_->currentRow();
    // -1 means no row is current, so nothing was chosen.
    if (row < 0)
        return std::nullopt;
    return row;
}

std::optional<qsizetype> EventPicker::pick(QWidget* parent, const QList<Event>& events,
                                           const QString& fileName)
{
    EventPicker picker(events, fileName, parent);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosen();
}

} // namespace tovelin
