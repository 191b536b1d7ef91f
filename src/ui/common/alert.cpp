#include "ui/common/alert.h"

#include <QMessageBox>

namespace tovelin {

void dressAlert(QMessageBox& box)
{
    // Without the customize hint the window manager is told nothing and
    // adds its minimise and maximise buttons.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
}

} // namespace tovelin
