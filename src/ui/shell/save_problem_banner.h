#pragma once

// The strip across the window while the latest changes are not on the disk:
// a save failed, and every change tries again. It goes as soon as a save
// succeeds.

#include "store/plan_files.h"
#include "ui/shell/warning_strip.h"

namespace tovelin {

class Store;

class SaveProblemBanner final : public WarningStrip
{
    Q_OBJECT

public:
    explicit SaveProblemBanner(Store& store, QWidget* parent = nullptr);

    /// "Your latest changes could not be saved: {reason}. Tovelin tries
    /// again with every change."
    static QString message(const QString& reason);
    /// What the banner says for `failure`: the text above, except when
    /// another program changed the plans file meanwhile and saving stopped.
    static QString message(const WriteOutcome& failure);

private:
    void refresh();

    Store& store_;
};

} // namespace tovelin
