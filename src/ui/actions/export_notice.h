#pragma once

// The short note over the bottom of the window after an export was saved:
// what was saved, "Open" (the desktop's program for the file) and "Show in
// Folder". It is no dialog: it takes no focus from the plan, asks nothing,
// and goes away by itself.

#include <QFrame>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace tovelin {

class ExportNotice final : public QFrame
{
    Q_OBJECT

public:
    /// Long enough to read the line and reach a button.
    static constexpr int kShownMs = 10000;

    explicit ExportNotice(QWidget* window);

    /// Shows the note for the file at `path`, replacing any earlier one.
    void showFor(const QString& path);

    /// How files and folders are opened: the desktop's handler by default.
    void setOpener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }

    /// How long the note stays when left alone.
    void setShownTime(int ms) { shownMs_ = ms; }

    QString path() const { return path_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* folderButton() const { return folder_; }
    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();
    void openFile();
    void openFolder();
    /// Has the screen reader read the note once.
    void tell();

    QLabel* label_;
    QPushButton* open_;
    QPushButton* folder_;
    QPushButton* close_;
    QTimer* timer_;
    QString path_;
    // What the screen reader is still to hear of the note.
    QString toTell_;
    int shownMs_ = kShownMs;
    std::function<bool(const QUrl&)> opener_;
};

} // namespace tovelin
