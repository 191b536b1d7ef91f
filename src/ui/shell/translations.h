#pragma once

// The window speaks the user's language: ours and Qt's own texts, chosen from
// the locale the user set. The command-line companion installs none and stays
// in English.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

namespace tovelin {

/// The languages the user asked for, most wanted first, as gettext reads them:
/// LANGUAGE (a colon list) before the messages locale of LC_ALL, LC_MESSAGES or
/// LANG; none for the plain C or POSIX locale (or none set), which means the
/// English source. C.UTF-8 is not plain C: there LANGUAGE counts.
QStringList preferredLanguages(const std::function<QString(const char*)>& env);

/// Installs the translation of the first preferred language that has one
/// (English needs none) for as long as it lives, from the first of `folders`
/// that holds it.
class Translations final
{
public:
    explicit Translations(const QStringList& preferred,
                          const QStringList& folders = defaultFolders());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    /// The language in use, "en" for the English source.
    QString language() const { return language_; }

    /// Preferred languages from this process's environment.
    static QStringList fromEnvironment();

    /// Where the translations are looked for: the installed ones beside the
    /// program (share/tovelin/translations next to its bin/), then those built
    /// into it, which an uninstalled build and the tests use.
    static QStringList defaultFolders();

private:
    QString language_ = QStringLiteral("en");
    std::unique_ptr<QTranslator> ours_;
    std::unique_ptr<QTranslator> qts_;
};

} // namespace tovelin
