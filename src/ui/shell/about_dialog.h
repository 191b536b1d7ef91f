#pragma once

// "About Tovelin": the version of this build, the licence, where the plans
// are kept (with a way to that folder) and where to write.

#include <QDialog>
#include <QUrl>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace tovelin {

class AboutDialog final : public QDialog
{
    Q_OBJECT

public:
    /// Hands a folder's link to the desktop's file manager; false when none took it.
    using FolderOpener = std::function<bool(const QUrl&)>;

    /// `plansFile` is the store's file; absent when the plans are not kept
    /// anywhere (then there is no folder to open).
    explicit AboutDialog(const std::optional<QString>& plansFile, QWidget* parent = nullptr);

    /// What opens the folder from now on (tests put a stand-in in place);
    /// an empty one restores the desktop's.
    void setFolderOpener(FolderOpener opener);

    QLabel* versionLabel() const { return version_; }
    QLabel* licenceLabel() const { return licence_; }
    QLabel* plansLabel() const { return plans_; }
    QLabel* supportLabel() const { return support_; }
    QPushButton* openFolderButton() const { return openFolder_; }
    QPushButton* closeButton() const { return close_; }

private:
    void openFolder();

    std::optional<QString> folder_;
    FolderOpener opener_;
    QLabel* version_;
    QLabel* licence_;
    QLabel* plans_;
    QLabel* support_;
    QPushButton* openFolder_;
    QPushButton* close_;
};

} // namespace tovelin
