/*
 * Keeps the watched window from closing while the store still holds unsaved changes. The
 * constructor installs an event filter on the window, and each Close event asks mayClose. mayClose
 * first lets pending writes finish, then keeps asking for as long as changes stay unsaved: try the
 * save again, quit without saving, or stay. box_ points at the question only while it is shown.
 */
#include "ui/shell/quit_question.h"

#include "store/store.h"
#include "ui/common/alert.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace tovelin {

QuitQuestion::QuitQuestion(Store& store, QWidget* window)
    : QObject(window), store_(store), window_(window)
{
    window_->installEventFilter(this);
}

bool QuitQuestion::eventFilter(QObject* watched, QEvent* event)
{
    // Ignoring the Close event and reporting it as handled keeps the window open; every other
    // event passes on unchanged.
    if (watched == window_ && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool QuitQuestion::mayClose()
{
    // Writes still on their way decide whether anything is unsaved.
    store_.finishWrites();
    // Asked again after each failed try, with the reason of that try.
    while (store_.hasUnsavedChanges()) {
        // A second close that arrives while the question is already up, inside its exec loop, is
        // refused rather than stacking another question.
        if (box_)
            return false;
        QMessageBox box(
            QMessageBox::Warning, tr("Unsaved changes"),
            tr("Your latest changes could not be saved: %1.").arg(store_.saveFailure()->reason()),
            QMessageBox::NoButton, window_);
        box.setObjectName(QStringLiteral("quitQuestion"));
        dressAlert(box);
        box.setInformativeText(tr("If you quit now, they are lost."));
        QPushButton* retry = box.addButton(tr("Try again"), QMessageBox::AcceptRole);
        retry->setObjectName(QStringLiteral("tryAgain"));
        QPushButton* discard =
            box.addButton(tr("Quit without saving"), QMessageBox::DestructiveRole);
        discard->setObjectName(QStringLiteral("quitWithoutSaving"));
        QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancelQuit"));
        box.setDefaultButton(retry);
        box.setEscapeButton(cancel);
        box_ = &box;
        box.exec();
        box_ = nullptr;

        if (box.clickedButton() == discard)
            return true;
        if (box.clickedButton() != retry)
            return false;
        store_.save();
        store_.finishWrites();
    }
    return true;
}

} // namespace tovelin
