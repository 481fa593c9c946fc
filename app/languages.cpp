// SPDX-License-Identifier: MIT
// Choosing the program's language at start-up and loading its catalogues.
#include "app/languages.h"

#include "exercises/exercisewindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// Where lrelease's catalogues are built into the resources.
const QString kCatalogueDir = QStringLiteral(":/i18n");
const QString kCataloguePrefix = QStringLiteral("voltaro4_");

// The installed catalogues, owned by the application and kept here so that a
// later choice can take them out.
QPointer<QTranslator> programCatalogue;
QPointer<QTranslator> qtCatalogue;

void removeCatalogues()
{
    for (QPointer<QTranslator>* catalogue : {&programCatalogue, &qtCatalogue}) {
        if (*catalogue) {
            QCoreApplication::removeTranslator(*catalogue);
            delete catalogue->data();
        }
    }
}

} // namespace

QStringList ProgramLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueDir).entryList({kCataloguePrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(kCataloguePrefix.size()).chopped(3);
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    const QStringList ours = ProgramLanguages();
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = wanted.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en"))
            return QString();
        if (ours.contains(wanted))
            return wanted;
        for (const QString& catalogue : ours) {
            if (catalogue.section(QLatin1Char('_'), 0, 0) == language)
                return catalogue;
        }
    }
    return QString();
}

bool SetLanguage(const QString& language)
{
    removeCatalogues();
    SetExerciseLanguage(QString());
    if (language.isEmpty())
        return true;
    if (!ProgramLanguages().contains(language))
        return false;

    QCoreApplication* app = QCoreApplication::instance();
    auto* ours = new QTranslator(app);
    if (!ours->load(kCataloguePrefix + language, kCatalogueDir)) {
        delete ours;
        return false;
    }
    programCatalogue = ours;
    QCoreApplication::installTranslator(ours);
    // The exercise sets carry their texts in every language themselves.
    SetExerciseLanguage(language);

    // Qt's own catalogue is a separate package; without it the toolkit's few
    // texts stay English and everything of ours is still translated.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtCatalogue = qt;
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return true;
}

QString UseSystemLanguage()
{
    const QString language = ChooseLanguage(QLocale::system().uiLanguages());
    SetLanguage(language);
    return language;
}
