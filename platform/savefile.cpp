#include "savefile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString SaveFailureReason(const QString &path, const QString &stage, const QString &systemText)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    QString reason;
    if (!folder.exists())
        reason = QStringLiteral("папка «%1» не существует").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (!folder.isDir())
        reason = QStringLiteral("«%1» — не папка").arg(QDir::toNativeSeparators(folder.filePath()));
    else if (file.isDir())
        reason = QStringLiteral("под этим именем уже есть папка");
    else if (!folder.isWritable())
        reason = QStringLiteral("в папку «%1» нельзя записывать").arg(QDir::toNativeSeparators(folder.filePath()));
    else
        reason = stage;
    if (!systemText.isEmpty())
        reason += QStringLiteral(" (") + systemText + QLatin1Char(')');
    return reason;
}

QString SaveAtomically(const QString &path, const std::function<QString(QSaveFile &file)> &write,
                       const std::function<QString(const QFileDevice &file)> &commitStage)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailureReason(path, QStringLiteral("файл не удалось создать"), file.errorString());
    QString stage = write(file);
    if (stage.isEmpty() && !file.commit())
        stage = commitStage ? commitStage(file) : QStringLiteral("не удалось записать файл, возможно, диск заполнен");
    if (stage.isEmpty())
        return QString();
    const QString reason = SaveFailureReason(path, stage, file.errorString());
    file.cancelWriting();
    return reason;
}

QString SuggestedSavePath(const QString &fileName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileName);
}

QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
    // Opened at the suggested path, the dialog starts in its folder with its
    // name filled in.
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
