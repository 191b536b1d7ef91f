#include "ui/common/window_title.h"

namespace tovelin {

QString windowTitleText(const QString& name)
{
    QString title = name;
    if (title.size() > kTitleLimit) {
        // A title bar shows a few dozen characters; the cut never splits a
        // surrogate pair.
        qsizetype cut = kTitleLimit - 1;
        if (title.at(cut - 1).isHighSurrogate())
            --cut;
        title = title.left(cut) + QChar(0x2026);
    }
    // Doubled, the modified-marker stands for itself.
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return title;
}

} // namespace tovelin
