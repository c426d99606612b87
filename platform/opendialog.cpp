#include "opendialog.h"

#include "accessibility.h"
#include "savedialog.h"
#include "storage/savetexts.h"

#include "translations.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTreeView>

namespace {

OpenPathsQuestion &TestQuestion()
{
    static OpenPathsQuestion question;
    return question;
}

// The "Тип" column in the interface's language, with the save dialog's
// words (Qt's Russian catalogue has none for folders, and gives a file's
// type in the system's language); files of the filter by its own name.
class TypeWords : public QFileIconProvider {
public:
    explicit TypeWords(const QString &fileType) : m_fileType(fileType) {}

    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return SaveTexts::tr("Диск");
        if (info.isDir())
            return SaveTexts::tr("Папка");
        if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
            return m_fileType;
        return info.suffix().isEmpty() ? SaveTexts::tr("Файл") : SaveTexts::tr("Файл %1").arg(info.suffix().toUpper());
    }

private:
    QString m_fileType;
};

// The date column in the interface's language, whatever the system's.
class DateWords : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() != DateColumn)
            return QIdentityProxyModel::data(index, role);
        return InterfaceLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }

    static constexpr int DateColumn = 3;
};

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
    TypeWords types(FilterName(filter));
    if (dialog.testOption(QFileDialog::DontUseNativeDialog)) {
        dialog.setIconProvider(&types);
        dialog.setProxyModel(new DateWords(&dialog));
        NameFolderAndType(dialog);
        // Room for the type's and the date's words.
        if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
            const QString samples[] = {
                FilterName(filter),
                InterfaceLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
            for (int column = 2; column <= 3; ++column)
                view->header()->resizeSection(
                    column, view->fontMetrics().horizontalAdvance(samples[column - 2] + QStringLiteral("    ")));
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}
