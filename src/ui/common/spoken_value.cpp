#include "ui/common/spoken_value.h"

#include <QComboBox>

namespace tovelin {

void speakComboValue(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setAccessibleDescription(combo->currentText());
    QObject::connect(combo, &QComboBox::currentTextChanged, combo,
                     [combo](const QString& text) { combo->setAccessibleDescription(text); });
}

} // namespace tovelin
