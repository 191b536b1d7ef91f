// The window speaks the language the user's locale asks for, with Qt's own
// buttons in the same language, and English under the C locale.

#include "shell_fixture.h"

#include "printouts/charts.h"
#include "rules/seat_everyone_message.h"
#include "ui/shell/translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace tovelin::testing {
namespace {

// The map plays the environment for preferredLanguages: each variable name is looked up in it, and
// a name that is missing reads as an empty string.
QStringList preferred(const QMap<QString, QString>& vars)
{
    return preferredLanguages(
        [&vars](const char* name) { return vars.value(QString::fromLatin1(name)); });
}

TEST(PreferredLanguages, FollowTheLocaleVariablesLikeGettext)
{
    struct Case
    {
        QMap<QString, QString> vars;
        QStringList wanted;
    };
    // The cases trace these rules. LC_ALL overrides LC_MESSAGES, which overrides LANG. A locale
    // that is plain C or POSIX, or no locale at all, gives an empty list whatever LANGUAGE says.
    // Otherwise LANGUAGE's colon-separated entries come first and the locale comes last. "C"
    // entries are dropped, and encodings and "@" modifiers are stripped from every entry. For
    // example, LANG=es_ES.UTF-8 with LANGUAGE=fr:de gives fr, de, es_ES.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANG", "C.UTF-8"}}, {}},
        // C.UTF-8 is a locale of its own, not plain C: LANGUAGE counts there.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr:de"}}, {"fr", "de"}},
        {{{"LC_ALL", "C.utf8"}, {"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "C:de_AT.UTF-8"}}, {"de_AT"}},
        // Plain C or POSIX, or no locale at all, ignores LANGUAGE.
        {{{"LANG", "C"}, {"LANGUAGE", "fr:de"}}, {}},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_MESSAGES", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, {}},
        {{}, {}},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "fr:de"}}, {"fr", "de", "es_ES"}},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "es_MX.UTF-8@x"}}, {"es_MX"}},
        {{{"LANG", "POSIX"}, {"LC_MESSAGES", "de_DE"}}, {"de_DE"}},
    };
    // On failure, each case is reported as its variables, written out as NAME=value.
    for (const Case& c : cases) {
        QStringList described;
        for (auto v = c.vars.begin(); v != c.vars.end(); ++v)
            described << v.key() + u'=' + v.value();
        EXPECT_EQ(preferred(c.vars), c.wanted) << described.join(u' ').toStdString();
    }
}

// The first language in the list that has a translation wins. A region falls back to its base
// language, so de_AT gives de. English is the source, so en_GB is chosen before de_DE. An unknown
// pt_BR, or an empty list, ends in en.
TEST(Translations, PickTheFirstLanguageThatHasOne)
{
    struct Case
    {
        QStringList preferred;
        QString language;
    };
    const Case cases[] = {
        {{"fr", "de"}, "fr"},       {{"de_AT"}, "de"}, {{"pt_BR", "es_ES"}, "es"},
        {{"en_GB", "de_DE"}, "en"}, {{"pt_BR"}, "en"}, {{}, "en"},
    };
    for (const Case& c : cases) {
        const Translations t(c.preferred);
        EXPECT_EQ(t.language(), c.language) << c.preferred.join(u':').toStdString();
    }
}

// The installed translations come before those built in, so that what the
// package installs (and AppStream counts) is what the window shows; without
// them the built-in ones serve. A French file planted under the German name
// tells which one was read.
TEST(Translations, InstalledFilesComeBeforeTheBuiltInOnes)
{
    // The planted folder holds the French file under the German name; the empty folder holds
    // nothing.
    QTemporaryDir planted;
    QTemporaryDir empty;
    ASSERT_TRUE(planted.isValid() && empty.isValid());
    ASSERT_TRUE(QFile::copy(":/i18n/tovelin_fr.qm", planted.filePath("tovelin_de.qm")));
    struct Case
    {
        QStringList folders;
        QString language, file;
    };
    // The folders are searched in the order given. Planted first shows "&Fichier" while the
    // language still reads "de". With the empty folder first, the built-in German serves. With the
    // built-in folder first, it wins over the planted file. With only the empty folder, the choice
    // falls back to en.
    const Case cases[] = {
        {{planted.path(), ":/i18n"}, "de", "&Fichier"},
        {{empty.path(), ":/i18n"}, "de", "&Datei"},
        {{":/i18n", planted.path()}, "de", "&Datei"},
        {{empty.path()}, "en", "&File"},
    };
    for (const Case& c : cases) {
        // Each case's Translations object ends with its loop step. The next case expects only its
        // own file's text.
        const Translations t({"de_DE"}, c.folders);
        EXPECT_EQ(t.language(), c.language) << c.folders.join(u' ').toStdString();
        EXPECT_EQ(QCoreApplication::translate("tovelin::TovelinApp", "&File"), c.file)
            << c.folders.join(u' ').toStdString();
    }
}

class TranslatedShell : public ShellTest
{
protected:
    // Collects the texts of the menu bar's top-level menus, in the order they appear.
    static QStringList menus(TovelinApp& app)
    {
        QStringList texts;
        for (QAction* a : app.window().menuBar()->actions())
            texts << a->text();
        return texts;
    }
};

TEST_F(TranslatedShell, GermanLocaleGivesGermanMenusButtonsAndPrintouts)
{
    // The Translations object must outlive start() and every check below. The window and the boxes
    // are built while it is in effect.
    const Translations german(preferred({{"LANG", "de_DE.UTF-8"}}));
    ASSERT_EQ(german.language(), "de");
    TovelinApp& app = start();
    EXPECT_EQ(menus(app), QStringList({"&Datei", "&Plan", "&Ansicht", "&Hilfe"}));

    // Qt's own buttons come from Qt's translation, loaded with ours.
    QMessageBox box(QMessageBox::Question, "t", "t",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Qt's own standard button texts, which come from Qt's German translation.
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text(), "Schließen");

    Event e;
    e.name = "Hochzeit";
    // The printouts are translated as well: the title of the list by table is in German.
    const Charts::Document doc = Charts::listByTableDocument(e, Charts::page());
    EXPECT_TRUE(doc.title.startsWith("Hochzeit: Tische")) << doc.title.toStdString();
    // A count of 3 takes the German plural form.
    EXPECT_EQ(seatEveryoneMessage(3),
              "3 Gäste haben keinen Platz bekommen: Fügen Sie Plätze oder Tische hinzu.");
}

TEST_F(TranslatedShell, CLocaleKeepsTheEnglishSource)
{
    // LANG=C makes LANGUAGE=de count for nothing, so every text stays in the English source.
    const Translations none(preferred({{"LANG", "C"}, {"LANGUAGE", "de"}}));
    TovelinApp& app = start();
    EXPECT_EQ(menus(app), QStringList({"&File", "&Plan", "&View", "&Help"}));
    QMessageBox box(QMessageBox::Question, "t", "t", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Yes");
    // The source has separate plural forms: 3 takes "guests" and 1 takes "guest".
    EXPECT_EQ(seatEveryoneMessage(3), "3 guests could not be seated: add seats or tables.");
    EXPECT_EQ(seatEveryoneMessage(1), "1 guest could not be seated: add seats or tables.");
}

TEST_F(TranslatedShell, LanguageListPicksFrenchBeforeGerman)
{
    // LANGUAGE lists French before German, and both come before LANG's de_DE, so French is chosen.
    const Translations french(preferred({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}));
    TovelinApp& app = start();
    EXPECT_EQ(menus(app), QStringList({"&Fichier", "&Plan", "&Affichage", "&Aide"}));
    QMessageBox box(QMessageBox::Question, "t", "t", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Oui");
    // The French singular form is expected exactly as written, with its typographic apostrophe and
    // the space before the colon.
    EXPECT_EQ(seatEveryoneMessage(1),
              "1 invité n’a pas pu être placé : ajoutez des places ou des tables.");
}

} // namespace
} // namespace tovelin::testing
