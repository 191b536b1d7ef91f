#pragma once

// The plan toolbar shows words beside its pictures while they fit; in a
// narrow window or a wordier language it shows the pictures alone (names
// stay in tooltips and for screen readers) rather than hiding the last
// buttons behind an overflow arrow.

#include <QToolBar>

namespace tovelin {

class FittingToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit FittingToolBar(const QString& title, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void fit();
    /// The width the buttons take with their words, measured in that style.
    int wordsWidth();
};

} // namespace tovelin
