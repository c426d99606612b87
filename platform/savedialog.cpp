#include "savedialog.h"

#include "accessibility.h"
#include "messagebox.h"
#include "storage/savetexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

void KeepNoDialogSettings()
{
#ifndef Q_OS_WIN
    // Qt's own file dialog keeps its last folder, view and history in the
    // user's configuration (QSettings(UserScope, "QtProject")), read when a
    // dialog is made and written when it is destroyed. Its native format is
    // an INI file on Unix, found through the user-scope paths of QSettings:
    // they are pointed at /dev/null, which is no folder, so that the file
    // can neither be read nor created, not even by root. (Windows uses its
    // own dialog instead, see AskForSavePath.)
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
#endif
}

QString SuggestedSavePath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString FolderName(const QString &folder)
{
    const QString name = QFileInfo(QDir::fromNativeSeparators(folder)).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
}

QString FilterName(const QString &filter)
{
    return filter.section(QStringLiteral(" ("), 0, 0);
}

QString ReplaceQuestion(const QString &path)
{
    return SaveTexts::tr("Файл «%1» уже есть. Заменить его?").arg(QFileInfo(path).fileName());
}

namespace {
SavePathQuestion &TestQuestion()
{
    static SavePathQuestion question;
    return question;
}
} // namespace

void SetSavePathQuestion(SavePathQuestion question)
{
    TestQuestion() = std::move(question);
}

QString ChooseSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
    QString offered = suggested;
    for (;;) {
        const QString path =
            TestQuestion() ? TestQuestion()(parent, offered) : AskForSavePath(parent, caption, offered, filter, suffix);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return path;
        QMessageBox question(QMessageBox::Question, SaveTexts::tr("Замена файла"), ReplaceQuestion(path),
                             QMessageBox::Yes | QMessageBox::No, parent);
        question.setDefaultButton(QMessageBox::No);
        question.setEscapeButton(QMessageBox::No);
        if (RunMessageBox(question) == QMessageBox::Yes)
            return path;
        offered = path;
    }
}

QString SavedMessage(const QString &saved, const QString &path)
{
    const QFileInfo file(path);
    return SaveTexts::tr("%1 в папке «%2»: %3").arg(saved, FolderName(file.absolutePath()), file.fileName());
}

void AnnounceSaved(QWidget *parent, const QString &saved, const QString &path)
{
    if (parent)
        Announce(parent->window(), SavedMessage(saved, path));
}

void NameFolderAndType(QFileDialog &dialog)
{
    dialog.setLabelText(QFileDialog::LookIn, SaveTexts::tr("&Папка:"));
    dialog.setLabelText(QFileDialog::FileType, SaveTexts::tr("&Тип файла:"));
    const struct {
        const char *label;
        const char *box;
        QString (*value)(const QString &shown);
    } boxes[] = {
        {"lookInLabel", "lookInCombo", FolderName},
        {"fileTypeLabel", "fileTypeCombo", FilterName},
    };
    for (const auto &row : boxes) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(row.label));
        auto *box = dialog.findChild<QComboBox *>(QLatin1String(row.box));
        if (!label || !box)
            continue;
        label->setBuddy(box);
        PresentValueAs(box, row.value);
    }
}
