/*
 * Builds the question asked when the plans' lock file is held by an app that does not answer.
 * message and details give the translated texts, box puts them in a warning box with "Open anyway"
 * and "Quit" buttons, and openAnyway shows that box modally and reads the choice from the clicked
 * button's object name.
 */
#include "ui/shell/lock_refusal.h"
#include "ui/common/alert.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace tovelin {

QString LockRefusal::message()
{
    return QApplication::translate("LockRefusal", "Tovelin is already open.");
}

QString LockRefusal::details(const QString& lockFile)
{
    // The lock file path is shown with the platform's own separators.
    return QApplication::translate(
               "LockRefusal",
               "Your plans are locked by %1, but no open Tovelin window answered. If Tovelin is "
               "not open with these plans anywhere, on this computer or another, you can open "
               "them anyway. If it is, the window opened first stops saving, and changes made "
               "there from then on are lost.")
        .arg(QDir::toNativeSeparators(lockFile));
}

std::unique_ptr<QMessageBox> LockRefusal::box(const QString& lockFile, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Tovelin"),
                                             message(), QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("alreadyOpenMessage"));
    dressAlert(*box);
    box->setInformativeText(details(lockFile));
    QPushButton* open = box->addButton(QApplication::translate("LockRefusal", "Open anyway"),
                                       QMessageBox::DestructiveRole);
    open->setObjectName(QStringLiteral("openAnyway"));
    open->setAccessibleName(open->text());
    QPushButton* quit =
        box->addButton(QApplication::translate("LockRefusal", "Quit"), QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setAccessibleName(quit->text());
    // Quit is both the default and the Escape button, so Return or Escape leads away from the
    // destructive choice.
    box->setDefaultButton(quit);
    box->setEscapeButton(quit);
    return box;
}

bool LockRefusal::openAnyway(const QString& lockFile)
{
    // Without a parent the box stands alone; the unique_ptr deletes it when this returns.
    const auto question = box(lockFile);
    question->exec();
    // No clicked button counts as not opening anyway.
    return question->clickedButton() &&
           question->clickedButton()->objectName() == QLatin1String("openAnyway");
}

} // namespace tovelin
