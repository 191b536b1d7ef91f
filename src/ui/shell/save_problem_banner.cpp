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

QString SaveProblemBanner::message(const WriteOutcome& failure)
{
    // Another program's changes are on the disk: writing now would undo
    // them, so nothing more is tried.
    if (failure.problem == WriteOutcome::Problem::changedElsewhere)
        return tr("Your latest changes could not be saved: %1. Tovelin leaves the file as it is "
                  "and saves nothing more; open Tovelin again to see what is in it.")
            .arg(failure.reason());
    return message(failure.reason());
}

void SaveProblemBanner::refresh()
{
    const auto& failure = store_.saveFailure();
    // Empty while hidden, so that what the banner says is what is shown.
    setText(failure ? message(*failure) : QString());
    setVisible(failure.has_value());
}

} // namespace tovelin
