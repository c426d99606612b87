#include "translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

Language current = Language::Russian;
// Qt's own catalogue of the language in use, if it has one, and the
// program's translation while the interface is in English.
QTranslator *qtTexts = nullptr;
QTranslator *programTexts = nullptr;
// The language items of the menus, which show the language on.
QList<QPointer<QAction>> languageActions;

// Qt's catalogue of the language ("ru", "en"), loaded: compiled into the
// program (the Windows build), else where Qt is installed (Debian:
// qt6-translations-l10n), else beside the program, where a deployed Windows
// folder carries them; windeployqt merges the catalogues it deploys into
// qt_<language>.qm. Null when there is none.
QTranslator *LoadQtTexts(const QString &language)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    const QStringList folders = {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString &folder : folders)
        for (const QString &name : {QStringLiteral("qtbase_"), QStringLiteral("qt_")})
            if (translator->load(name + language, folder))
                return translator.release();
    return nullptr;
}

// Puts translator in the place of the one in slot, removing and deleting
// that one; either may be null.
void Replace(QTranslator *&slot, QTranslator *translator)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
    slot = translator;
    if (slot)
        QCoreApplication::installTranslator(slot);
}

} // namespace

bool InstallQtTranslations()
{
    if (!qtTexts)
        Replace(qtTexts, LoadQtTexts(QStringLiteral("ru")));
    return qtTexts != nullptr;
}

Language CurrentLanguage()
{
    return current;
}

bool SetLanguage(Language language)
{
    if (language == current)
        return true;
    if (language == Language::English) {
        auto english = std::make_unique<QTranslator>(QCoreApplication::instance());
        if (!english->load(QStringLiteral(":/i18n/lab14_en.qm")))
            return false;
        Replace(qtTexts, LoadQtTexts(QStringLiteral("en")));
        Replace(programTexts, english.release());
    } else {
        Replace(programTexts, nullptr);
        Replace(qtTexts, LoadQtTexts(QStringLiteral("ru")));
    }
    current = language;
    for (const QPointer<QAction> &action : languageActions)
        if (action)
            action->setChecked(language == Language::English);
    return true;
}

QLocale InterfaceLocale()
{
    return current == Language::English ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                        : QLocale(QLocale::Russian, QLocale::Russia);
}

QAction *NewLanguageAction(QObject *parent)
{
    // Not translated: the same words in either language.
    auto *action = new QAction(QStringLiteral("English interface / Русский интерфейс"), parent);
    action->setCheckable(true);
    action->setChecked(current == Language::English);
    // Checkable, the item has changed its check mark by the time it is
    // triggered; the language follows it, and a failed switch puts it back.
    QObject::connect(action, &QAction::triggered, action, [action](bool english) {
        if (!SetLanguage(english ? Language::English : Language::Russian))
            action->setChecked(current == Language::English);
    });
    languageActions.removeAll(nullptr);
    languageActions << action;
    return action;
}
