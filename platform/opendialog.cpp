#include "opendialog.h"

#include "accessibility.h"
#include "savedialog.h"
#include "storage/savetexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace {

OpenPathsQuestion &TestQuestion()
{
    static OpenPathsQuestion question;
    return question;
}

// The folder and file-type boxes under labels that name them, read by a
// screen reader with their label and value, the folder by its name.
void NameBoxes(QFileDialog &dialog)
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

} // namespace

void SetOpenPathsQuestion(OpenPathsQuestion question)
{
    TestQuestion() = std::move(question);
}

QStringList ChooseOpenPaths(QWidget *parent, const QString &caption, const QString &filter, OpenWhat what)
{
    if (TestQuestion())
        return TestQuestion()(parent, what);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(parent, caption, folder, filter);
#ifndef Q_OS_WIN
    // Qt's own dialog, read well by a screen reader; a desktop's native one
    // (GTK's) keeps a list of recent files of its own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly);
    if (what == OpenWhat::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFiles);
    }
    if (dialog.testOption(QFileDialog::DontUseNativeDialog))
        NameBoxes(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
