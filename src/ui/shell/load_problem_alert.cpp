#include "ui/shell/load_problem_alert.h"

#include "store/store.h"
#include "ui/common/alert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tovelin {

SavingOffBanner::SavingOffBanner(QWidget* parent) : WarningStrip(parent)
{
    setObjectName(QStringLiteral("savingOffBanner"));
    setText(message());
}

QString SavingOffBanner::message()
{
    return tr("Changes are not being saved: your saved plans could not be opened. Quit and open "
              "the app again to try again; your saved plans are left as they are.");
}

LoadProblemAlert::LoadProblemAlert(Store& store, QWidget* window)
    : QObject(window), store_(store), window_(window), banner_(new SavingOffBanner(window))
{
    connect(&store_, &Store::changed, this, &LoadProblemAlert::refresh);
    refresh();
}

void LoadProblemAlert::refresh()
{
    // Blocking is decided when the store is made and never lifted, but the
    // banner follows the store all the same.
    banner_->setVisible(store_.savingBlocked());
}

void LoadProblemAlert::showMessage()
{
    const auto problem = store_.loadProblem();
    if (!problem || box_)
        return;
    box_ = new QMessageBox(QMessageBox::Warning, tr("Saved plans"), *problem, QMessageBox::NoButton,
                           window_);
    box_->setObjectName(QStringLiteral("savedPlansMessage"));
    dressAlert(*box_);
    box_->addButton(tr("OK"), QMessageBox::AcceptRole);
    box_->setAttribute(Qt::WA_DeleteOnClose);
    // OK, Escape and the window's close button all end here.
    connect(box_, &QDialog::finished, this, [this] { store_.setLoadProblem(std::nullopt); });
    box_->open();
}

} // namespace tovelin
