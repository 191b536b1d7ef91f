#include "ui/shell/translations.h"

#include <QCoreApplication>
#include <QDir>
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

// Only the plain C locale (or none at all) makes gettext ignore LANGUAGE:
// "C.UTF-8", the default of minimal systems and containers, is a real
// locale, and a user there who sets LANGUAGE means it.
bool isPlainC(const QString& value)
{
    return value.isEmpty() || value == u"C" || value == u"POSIX";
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
    if (isPlainC(messages.trimmed()))
        return {};
    QStringList wanted;
    for (const QString& item : env("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
        const QString name = localeName(item);
        if (!isEnglishSource(name) && !wanted.contains(name))
            wanted.append(name);
    }
    const QString fromLocale = localeName(messages);
    if (!isEnglishSource(fromLocale) && !wanted.contains(fromLocale))
        wanted.append(fromLocale);
    return wanted;
}

QStringList Translations::fromEnvironment()
{
    return preferredLanguages([](const char* name) { return qEnvironmentVariable(name); });
}

QStringList Translations::defaultFolders()
{
    // Found from the program, not from a fixed prefix, so that a tree
    // installed anywhere reads its own files, and a build folder none.
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/tovelin/translations")),
            QStringLiteral(":/i18n")};
}

namespace {

// The translation of `name` ("de_AT"), or of its language ("de"), from the
// first folder that has either.
std::unique_ptr<QTranslator> loaded(const QString& name, const QString& language,
                                    const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(QStringLiteral("tovelin_") + name, folder) ||
            translator->load(QStringLiteral("tovelin_") + language, folder))
            return translator;
    }
    return nullptr;
}

} // namespace

Translations::Translations(const QStringList& preferred, const QStringList& folders)
{
    for (const QString& name : preferred) {
        // "de_AT" falls back to "de"; English is the source and needs no file.
        const QString language = name.section(u'_', 0, 0);
        if (language == u"en")
            return;
        std::unique_ptr<QTranslator> ours = loaded(name, language, folders);
        if (!ours)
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
