#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations()
{
    // Qt's translations compiled into the program (the Windows build), else
    // where Qt is installed (Debian: qt6-translations-l10n), else beside the
    // program, where a deployed Windows folder carries them; windeployqt
    // merges the catalogues it deploys into qt_ru.qm.
    static QTranslator *translator = nullptr;
    if (translator)
        return true;
    auto *candidate = new QTranslator(QCoreApplication::instance());
    const QStringList folders = {QStringLiteral(":/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString &folder : folders) {
        for (const QString &name : {QStringLiteral("qtbase_ru"), QStringLiteral("qt_ru")}) {
            if (candidate->load(name, folder)) {
                QCoreApplication::installTranslator(candidate);
                translator = candidate;
                return true;
            }
        }
    }
    delete candidate;
    return false;
}
