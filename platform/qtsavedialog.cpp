// The save dialog on Linux: Qt's own, every text of it in the interface's
// language, and read well by a screen reader.

#include "savedialog.h"

#include "accessibility.h"
#include "translations.h"
#include "storage/savetexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTreeView>

namespace {

// The "Тип" column of the dialog in the interface's language: Qt's own words
// for folders and drives are missing from its Russian catalogue, and a
// file's type comes in the system's language; files of the filter are named
// by its own words.
class TypeWords : public QFileIconProvider {
public:
    TypeWords(const QString &suffix, const QString &fileType) : m_suffix(suffix), m_fileType(fileType) {}

    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return SaveTexts::tr("Диск");
        if (info.isDir())
            return SaveTexts::tr("Папка");
        if (info.isSymLink() && !info.exists())
            return SaveTexts::tr("Ярлык");
        if (info.suffix().compare(m_suffix, Qt::CaseInsensitive) == 0)
            return m_fileType;
        return info.suffix().isEmpty() ? SaveTexts::tr("Файл") : SaveTexts::tr("Файл %1").arg(info.suffix().toUpper());
    }

private:
    QString m_suffix;
    QString m_fileType;
};

// The size and date columns of the dialog in the interface's language,
// whatever the system's (Qt words them in the system locale's).
class ColumnWords : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QLocale words = InterfaceLocale();
        if (index.column() == DateColumn)
            return words.toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : words.formattedDataSize(files->size(source));
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

// The dialog's folder in its description («Папка: Документы»), which a
// screen reader speaks with the dialog's title as it opens, and again
// whenever the student goes to another folder; the folder box itself comes
// only after four Tabs.
void DescribeFolder(QFileDialog &dialog)
{
    const auto describe = [&dialog](const QString &folder) {
        dialog.setAccessibleDescription(SaveTexts::tr("Папка: %1").arg(FolderName(folder)));
    };
    describe(dialog.directory().absolutePath());
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, describe);
}

// Escape on the buttons of the dialog's two views closes the dialog, as it
// does everywhere else in it. Qt shows the view in use by holding its
// button down, and a button held down takes Escape to let itself up: the
// dialog stayed open, a screen reader said nothing of it, and the next
// Ctrl+S and Enter went to the dialog still open.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QFileDialog &dialog) : QObject(&dialog), m_dialog(dialog)
    {
        for (const char *name : {"listModeButton", "detailModeButton"})
            if (auto *button = dialog.findChild<QAbstractButton *>(QLatin1String(name)))
                button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            m_dialog.reject();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFileDialog &m_dialog;
};

} // namespace

QString AskForSavePath(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter,
                       const QString &suffix)
{
    TypeWords types(suffix, FilterName(filter));
    // Opened at the suggested path, the dialog starts in its folder with its
    // name filled in. Qt's own dialog everywhere: a desktop's native one
    // (GTK's) keeps a list of recent files of its own.
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new ColumnWords(&dialog));
    NameFolderAndType(dialog);
    DescribeFolder(dialog);
    new EscapeCloses(dialog);
    // Room for the words of the size, type and date columns, which in
    // Russian are longer than the English ones Qt sizes them for.
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const QLocale words = InterfaceLocale();
        const QString samples[] = {words.formattedDataSize(999), FilterName(filter),
                                   words.toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)), QLocale::ShortFormat)};
        for (int column = 1; column <= 3; ++column)
            view->header()->resizeSection(
                column, view->fontMetrics().horizontalAdvance(samples[column - 1] + QStringLiteral("    ")));
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
