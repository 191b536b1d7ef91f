#include "ui/shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace tovelin {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString localeName(QString value)
{
    value = value.section(u'@', 0, 0).section(u'.', 0, 0);
    return value.trimmed();
}

bool isEnglishSource(const QString& name)
{
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

} // namespace

QStringList preferredLanguages(const std::function<QString(const char*)>& env)
{
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = env(variable);
        if (!messages.isEmpty())
            break;
    }
    // Like gettext: with the C locale the program speaks its own language,
    // whatever LANGUAGE asks.
    if (isEnglishSource(localeName(messages)))
        return {};
    QStringList wanted;
    for (const QString& item : env("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        const QString name = localeName(item);
        if (!isEnglishSource(name) && !wanted.contains(name))
            wanted.append(name);
    }
    const QString fromLocale = localeName(messages);
    if (!wanted.contains(fromLocale))
        wanted.append(fromLocale);
    return wanted;
}

QStringList Translations::fromEnvironment()
{
    return preferredLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

Translations::Translations(const QStringList& preferred)
{
    for (const QString& name : preferred) {
        // "de_AT" falls back to "de"; English is the source and needs no file.
        const QString language = name.section(u'_', 0, 0);
        if (language == u"en")
            return;
        auto ours = std::make_unique<QTranslator>();
        if (!ours->load(QStringLiteral("tovelin_") + name, QStringLiteral(":/i18n")) &&
            !ours->load(QStringLiteral("tovelin_") + language, QStringLiteral(":/i18n")))
            continue;
        language_ = language;
        ours_ = std::move(ours);
        QCoreApplication::installTranslator(ours_.get());
        auto qts = std::make_unique<QTranslator>();
        if (qts->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qts_ = std::move(qts);
            QCoreApplication::installTranslator(qts_.get());
        }
        return;
    }
}

Translations::~Translations()
{
    if (qts_)
        QCoreApplication::removeTranslator(qts_.get());
    if (ours_)
        QCoreApplication::removeTranslator(ours_.get());
}

} // namespace tovelin
