#include "ui/common/spoken_value.h"

#include "ui/common/announce.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace tovelin {

void speakComboValue(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setAccessibleDescription(combo->currentText());
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo](const QString& text) {
        combo->setAccessibleDescription(text);
        // Stepped through with the arrows while closed, the list changes
        // under the keyboard without a word from Qt; an open list reads its
        // rows itself.
        if (combo->hasFocus() && !combo->view()->isVisible())
            announce(combo, text);
    });
}

} // namespace tovelin
