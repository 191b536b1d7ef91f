#pragma once

// How the plan actions put a save dialog and a message on screen, behind a
// small interface so that tests can answer them without any dialog.

#include "ui/actions/data_file.h"
#include "ui/actions/export_notice.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QPrintDialog;
class QWidget;

namespace tovelin {

/// Where a save dialog opens: the folder of the last save while it is
/// there, else the documents folder, else home.
QString saveFolderAfter(const QString& lastFolder);

/// What the save dialog is asked to offer.
struct SaveRequest
{
    /// The folder it opens in.
    QString folder;
    /// The proposed file name, extension included.
    QString fileName;
    FileType type = FileType::pdf;
};

/// Puts the dialogs on screen. The window uses real ones; tests answer them
/// without any dialog.
class SheetPresenter
{
public:
    virtual ~SheetPresenter() = default;

    /// Asks where to save. `done` runs once: with the chosen path, or with
    /// nothing when the user cancelled.
    virtual void askSavePath(QWidget* window, const SaveRequest& request,
                             std::function<void(std::optional<QString>)> done) = 0;

    /// Shows a one-line message with a single "OK". `dismissed` runs once,
    /// when the user closes it in any way. A message still shown is
    /// replaced, and its `dismissed` never runs.
    virtual void showMessage(QWidget* window, const QString& text,
                             std::function<void()> dismissed) = 0;

    /// Asks which printer, paper, copies and pages to print `pageCount`
    /// pages with, and sets `printer` up as chosen. `done` runs once: true
    /// to print, false when the user cancelled. Nothing is printed by
    /// default.
    virtual void askPrinter(QWidget* window, QPrinter& printer, const QString& title, int pageCount,
                            std::function<void(bool)> done);

    /// Tells that an export was saved at `path`, offering to open the file
    /// and its folder; goes away by itself.
    virtual void showSaved(QWidget* window, const QString& path);
};

/// Qt's own file dialog (not the desktop's, so that it is the same
/// everywhere and reachable through accessibility) and a message box.
class DialogPresenter final : public QObject, public SheetPresenter
{
    Q_OBJECT

public:
    explicit DialogPresenter(QObject* parent = nullptr) : QObject(parent) {}
    ~DialogPresenter() override;

    void askSavePath(QWidget* window, const SaveRequest& request,
                     std::function<void(std::optional<QString>)> done) override;
    void showMessage(QWidget* window, const QString& text,
                     std::function<void()> dismissed) override;
    /// The desktop's print dialog (Qt's, on CUPS).
    void askPrinter(QWidget* window, QPrinter& printer, const QString& title, int pageCount,
                    std::function<void(bool)> done) override;
    void showSaved(QWidget* window, const QString& path) override;

    /// The dialogs while they are open, otherwise null.
    QFileDialog* saveDialog() const { return saveDialog_; }
    QMessageBox* messageBox() const { return messageBox_; }
    QPrintDialog* printDialog() const;
    /// The note after a saved export, once there has been one.
    ExportNotice* notice() const { return notice_; }

private:
    QPointer<QFileDialog> saveDialog_;
    QPointer<QMessageBox> messageBox_;
    QPointer<QDialog> printDialog_;
    QPointer<ExportNotice> notice_;
};

} // namespace tovelin
