#include "ui/shell/save_problem_banner.h"

#include "store/store.h"

namespace tovelin {

SaveProblemBanner::SaveProblemBanner(Store& store, QWidget* parent)
    : WarningStrip(parent), store_(store)
{
    setObjectName(QStringLiteral("saveProblemBanner"));
    connect(&store_, &Store::saveFailureChanged, this, &SaveProblemBanner::refresh);
    refresh();
}

QString SaveProblemBanner::message(const QString& reason)
{
    return tr("Your latest changes could not be saved: %1. Tovelin tries again with every change.")
        .arg(reason);
}

void SaveProblemBanner::refresh()
{
    const auto& failure = store_.saveFailure();
    // Empty while hidden, so that what the banner says is what is shown.
    setText(failure ? message(failure->reason()) : QString());
    setVisible(failure.has_value());
}

} // namespace tovelin
