#pragma once

// What the detail area shows while no event is selected: a short welcome
// with the two ways to begin.

#include <QWidget>

class QPushButton;

namespace tovelin {

class Store;

class NoEventView final : public QWidget
{
    Q_OBJECT

public:
    explicit NoEventView(Store& store, QWidget* parent = nullptr);

    QPushButton* createButton() const { return create_; }
    QPushButton* sampleButton() const { return sample_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void paintAccent();

    QWidget* icon_;
    QPushButton* create_;
    QPushButton* sample_;
};

} // namespace tovelin
