/*
 * Builds a fixed-size settings dialog holding one group with a button that starts a feature
 * request, and a Done button that accepts the dialog. The stretch between them keeps the group at
 * the top and the buttons at the bottom.
 */
#include "ui/shell/settings_panel.h"

#include "ui/shell/support.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovelin {

SettingsPanel::SettingsPanel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("settingsPanel"));
    setWindowTitle(tr("Settings"));
    // At 420 by 320 the sheet cannot be resized, so the stretch below takes all the room the group
    // does not need.
    setFixedSize(kWidth, kHeight);

    auto* section = new QGroupBox(tr("Tovelin"), this);
    section->setObjectName(QStringLiteral("settingsSection"));
    request_ = new QPushButton(tr("Request a feature"), section);
    request_->setObjectName(QStringLiteral("requestFeatureButton"));
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->addWidget(request_, 0, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(this);
    done_ = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done_->setObjectName(QStringLiteral("settingsDone"));
    // As the default button, Done is pressed by Enter.
    done_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(section);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // The sheet is passed as the parent, so a "no mail program" message opens over the sheet
    // rather than over the main window.
    connect(request_, &QPushButton::clicked, this, [this] { Support::requestFeature(this); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Escape rejects a dialog, which closes the sheet just as "Done" does.
}

} // namespace tovelin
