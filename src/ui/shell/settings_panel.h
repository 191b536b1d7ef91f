#pragma once

// The settings sheet. The plan has no settings; the sheet is where the user
// finds the way to ask for a feature.

#include <QDialog>

class QPushButton;

namespace tovelin {

class SettingsPanel final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 320;

    explicit SettingsPanel(QWidget* parent = nullptr);

    QPushButton* requestButton() const { return request_; }
    QPushButton* doneButton() const { return done_; }

private:
    QPushButton* request_;
    QPushButton* done_;
};

} // namespace tovelin
