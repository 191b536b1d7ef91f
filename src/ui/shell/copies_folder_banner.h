#pragma once

// The strip across the window while no daily copy of the plans can be kept:
// something that is not a folder of the user's (a link, a file) sits where
// the copies go. The plans themselves are saved as ever, so it says so once,
// here, and goes as soon as a copy is kept again.

#include "ui/shell/warning_strip.h"

namespace tovelin {

class Store;

class CopiesFolderBanner final : public WarningStrip
{
    Q_OBJECT

public:
    explicit CopiesFolderBanner(Store& store, QWidget* parent = nullptr);

    /// What the banner says about the copies folder at `folder`.
    static QString message(const QString& folder);

private:
    void refresh();

    Store& store_;
};

} // namespace tovelin
