#include "model/collation.h"

#include "model/text.h"

#include <QCollator>
#include <QLocale>

namespace tovelin {

namespace {

QLocale collationLocale()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QCollator makeCollator(Qt::CaseSensitivity cs, bool numeric)
{
    QCollator c(collationLocale());
    c.setCaseSensitivity(cs);
    c.setNumericMode(numeric);
    c.setIgnorePunctuation(false);
    return c;
}

// One collator per order and thread: building an ICU collator is far
// dearer than a comparison.
const QCollator& nameCollator()
{
    thread_local const QCollator c = makeCollator(Qt::CaseInsensitive, true);
    return c;
}

const QCollator& nameTieCollator()
{
    thread_local const QCollator c = makeCollator(Qt::CaseSensitive, true);
    return c;
}

const QCollator& listCollator()
{
    thread_local const QCollator c = makeCollator(Qt::CaseInsensitive, false);
    return c;
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

int nameOrderCompare(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    if (int r = nameCollator().compare(a, b))
        return sign(r);
    if (int r = nameTieCollator().compare(a, b))
        return sign(r);
    // Canonically equivalent texts are the same name, whatever their form.
    // The last resort goes by the decomposed forms to agree with that tie:
    // by stored code points, a name the collators tie with both forms (one
    // with a soft hyphen, say) could sort between them.
    if (sameText(a, b))
        return 0;
    return sign(QString::compare(a.normalized(QString::NormalizationForm_D),
                                 b.normalized(QString::NormalizationForm_D), Qt::CaseSensitive));
}

int listOrderCompare(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    return sign(listCollator().compare(a, b));
}

bool nameOrderLess(const QString& a, const QString& b)
{
    return nameOrderCompare(a, b) < 0;
}

bool listOrderLess(const QString& a, const QString& b)
{
    return listOrderCompare(a, b) < 0;
}

} // namespace tovelin
