/*
 * Shows a warning strip with the copies-folder message while the store reports an unusable copies
 * folder, and hides it otherwise. It refreshes once at construction and again on every
 * copiesFolderChanged signal.
 */
#include "ui/shell/copies_folder_banner.h"

#include "store/store.h"

#include <QDir>

namespace tovelin {

CopiesFolderBanner::CopiesFolderBanner(Store& store, QWidget* parent)
    : WarningStrip(parent), store_(store)
{
    setObjectName(QStringLiteral("copiesFolderBanner"));
    connect(&store_, &Store::copiesFolderChanged, this, &CopiesFolderBanner::refresh);
    refresh();
}

QString CopiesFolderBanner::message(const QString& folder)
{
    return tr("No daily copies of your plans can be kept: %1 is not a folder of yours. Your "
              "plans are still saved; once it is moved away, the next change keeps a copy.")
        .arg(QDir::toNativeSeparators(folder));
}

void CopiesFolderBanner::refresh()
{
    const auto& folder = store_.unusableCopiesFolder();
    // Text and visibility both follow the same optional, so a hidden strip never keeps an old
    // message.
    setText(folder ? message(*folder) : QString());
    setVisible(folder.has_value());
}

} // namespace tovelin
