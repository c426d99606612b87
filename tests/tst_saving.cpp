// Saving as the student meets it: the real save dialog with every text in
// Russian, names Windows refuses, paths with Cyrillic letters and spaces,
// names as long as a disk takes (also on exFAT, as on a USB stick), links,
// and a whole session that writes nothing but the files the student saved
// (the test runs with a home folder of its own, made before the application,
// and lists it at the end).

#include "uitest.h"

#include "platform/resultsgrid.h"
#include "platform/savefile.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/resultsmenu.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeView>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <memory>

namespace {

// The home of the test run, with the desktop's usual user folders inside it
// (Documents, Desktop and the rest), made before the application.
QTemporaryDir *Home = nullptr;
// What it held before the application was made.
QStringList Initial;

// Every file and folder under the home, by its path inside it.
QStringList Listing()
{
    QStringList entries;
    QDirIterator it(Home->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(Home->path()).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QFileDialog *OpenDialog()
{
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// Types the name into the open save dialog and presses its «Сохранить».
void SaveAs(const QString &name)
{
    QFileDialog *dialog = OpenDialog();
    QVERIFY(dialog);
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Every text the dialog shows or gives a screen reader.
QStringList DialogTexts(QFileDialog *dialog)
{
    QStringList texts{dialog->windowTitle()};
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription()
              << widget->whatsThis();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *box = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int c = 0; c < model->columnCount(root); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(root); ++r)
                for (int c = 0; c < model->columnCount(root); ++c)
                    texts << model->index(r, c, root).data().toString()
                          << model->index(r, c, root).data(Qt::ToolTipRole).toString();
        }
    }
    for (const QAction *action : dialog->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Whether the program ran and succeeded.
bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

// A small exFAT disk, as USB sticks come formatted: no anonymous temporary
// files, names of up to 255 UTF-16 units, no permissions. An image on a loop
// device, made by mkfs.exfat and mounted through FUSE (exfatprogs,
// exfat-fuse); root on Linux only, else skipReason says why not.
class ExFatDisk {
public:
    explicit ExFatDisk(const QString &scratch)
        : m_image(scratch + QStringLiteral("/exfat.img")), m_mountPoint(scratch + QStringLiteral("/exfat"))
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0) {
            skipReason = QStringLiteral("only root can mount a disk");
            return;
        }
        for (const char *tool : {"losetup", "mkfs.exfat", "mount.exfat-fuse"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                skipReason = QStringLiteral("%1 is not installed (exfatprogs, exfat-fuse)").arg(tool);
                return;
            }
        QDir().mkpath(m_mountPoint);
        QFile image(m_image);
        if (!image.open(QIODevice::WriteOnly) || !image.resize(8 << 20))
            return;
        image.close();
        if (!Run(QStringLiteral("mkfs.exfat"), {m_image})
            || !Run(QStringLiteral("losetup"), {QStringLiteral("--find"), QStringLiteral("--show"), m_image}, &m_device)
            || !Run(QStringLiteral("mount.exfat-fuse"), {m_device, m_mountPoint}))
            skipReason = QStringLiteral("an exFAT disk cannot be mounted here (no loop device or no FUSE)");
#else
        skipReason = QStringLiteral("the exFAT disk is made on Linux only");
#endif
    }

    ~ExFatDisk()
    {
        if (QStorageInfo(m_mountPoint).rootPath() == m_mountPoint)
            Run(QStringLiteral("umount"), {m_mountPoint});
        if (!m_device.isEmpty())
            Run(QStringLiteral("losetup"), {QStringLiteral("--detach"), m_device});
    }

    QString path() const
    {
        return m_mountPoint;
    }

    // Whether the disk is mounted yet.
    bool mounted() const
    {
        QStorageInfo disk(m_mountPoint);
        disk.refresh();
        return disk.rootPath() == m_mountPoint;
    }

    QString skipReason;

private:
    QString m_image;
    QString m_mountPoint;
    QString m_device;
};

enum class Disk { Scratch, ExFat };

} // namespace

class TestSaving : public UiTest {
    Q_OBJECT

    QTemporaryDir m_scratch;
    std::unique_ptr<ExFatDisk> m_exFat;

    // A folder of its own for the current row, on the disk asked for; an
    // empty text when there is no such disk here (then skipReason says why).
    QString rowFolder(Disk disk, QString *skipReason)
    {
        QString root = m_scratch.path();
        if (disk == Disk::ExFat) {
            if (!m_exFat)
                m_exFat = std::make_unique<ExFatDisk>(m_scratch.filePath(QStringLiteral("exFAT")));
            *skipReason = m_exFat->skipReason;
            if (!skipReason->isEmpty())
                return QString();
            // Mounted, through FUSE, and so not the scratch folder's disk.
            if (!QTest::qWaitFor([this] { return m_exFat->mounted(); })
                || QStorageInfo(m_exFat->path()).fileSystemType() != "fuseblk")
                return QString();
            root = m_exFat->path();
        }
        const QString folder = root + QLatin1Char('/') + QString::fromUtf8(QTest::currentDataTag());
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SetSavePathQuestion({});
    }

    void cleanupTestCase() { m_exFat.reset(); }

    // From the start, before any save dialog is made (so first of the
    // tests), Qt's user settings in either format lead nowhere: what the
    // dialog would keep of its folder and view can be neither read nor
    // written.
    void noSettingsFromTheStart_data()
    {
        QTest::addColumn<QSettings::Format>("format");
        QTest::newRow("native") << QSettings::NativeFormat;
        QTest::newRow("INI") << QSettings::IniFormat;
    }

    void noSettingsFromTheStart()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog, which keeps no settings of Qt's");
#endif
        QFETCH(QSettings::Format, format);
        QSettings settings(format, QSettings::UserScope, QStringLiteral("QtProject"));
        QVERIFY2(settings.fileName().startsWith(QStringLiteral("/dev/null/")), qPrintable(settings.fileName()));
        settings.setValue(QStringLiteral("probe"), 1);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::AccessError);
        QCOMPARE(Listing(), Initial);
    }

    // The dialog in detail view over a folder with a folder and a protocol:
    // no word of another language, whatever the system's language (here
    // that of the C locale). Names of files and folders are the student's
    // own and are left out, as are "PDF" and the folders' paths.
    void dialogInRussian()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog, in the system's language");
#endif
        const QString folder = m_scratch.filePath(QStringLiteral("занятие 14"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/черновики")));
        QFile old(folder + QStringLiteral("/прошлый протокол.pdf"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4");
        old.close();

        QStringList texts;
        Form1->show();
        runModal(
            [&] {
                AskForSavePath(Form1, QStringLiteral("Сохранить протокол в PDF"),
                               folder + QStringLiteral("/Протокол ЛР14.pdf"), QStringLiteral("Документ PDF (*.pdf)"),
                               QStringLiteral("pdf"));
            },
            [&] {
                QFileDialog *dialog = OpenDialog();
                QVERIFY(dialog);
                dialog->findChild<QAbstractButton *>(QStringLiteral("detailModeButton"))->click();
                auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
                QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
                texts = DialogTexts(dialog);
                dialog->reject();
            });

        const QStringList ownNames{QDir::toNativeSeparators(folder), folder, QStringLiteral("прошлый протокол.pdf"),
                                   QFileInfo(QDir::homePath()).fileName(), QStringLiteral("Протокол ЛР14.pdf")};
        static const QRegularExpression foreign(QStringLiteral("[A-Za-z]{2,}"));
        QStringList notRussian;
        for (QString text : texts) {
            // A folder the dialog names (its path, a place of the side bar).
            if (QFileInfo::exists(text))
                continue;
            for (const QString &name : ownNames)
                text.remove(name);
            text.remove(QStringLiteral("PDF")).remove(QStringLiteral("*.pdf"));
            if (text.contains(foreign))
                notRussian << text;
        }
        QVERIFY2(notRussian.isEmpty(), qPrintable(notRussian.join(QStringLiteral(" | "))));
        for (const QString &russian : {QStringLiteral("Тип"), QStringLiteral("Папка"), QStringLiteral("Документ PDF")})
            QVERIFY2(texts.contains(russian), qPrintable(russian));
    }

    // The dialog's folder and file-type boxes, as a screen reader reads
    // them: by their labels, with the folder's name and the file type
    // without its pattern as their values, which Orca takes from their text.
    void dialogBoxesNamed_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("folder");

        QTest::newRow("a folder of the student's") << "занятие 14/Протокол ЛР14.pdf"
                                                   << "занятие 14";
        QTest::newRow("the root folder") << "/Протокол ЛР14.pdf"
                                         << "/";
    }

    void dialogBoxesNamed()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog");
#endif
        QFETCH(QString, suggested);
        QFETCH(QString, folder);
        if (!suggested.startsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(m_scratch.filePath(folder)));
            suggested = m_scratch.filePath(suggested);
        }

        QMap<QString, QStringList> read;
        Form1->show();
        runModal(
            [&] {
                AskForSavePath(Form1, QStringLiteral("Сохранить протокол в PDF"), suggested,
                               QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
            },
            [&] {
                QFileDialog *dialog = OpenDialog();
                QVERIFY(dialog);
                for (const char *name : {"lookInCombo", "fileTypeCombo"}) {
                    QAccessibleInterface *box =
                        QAccessible::queryAccessibleInterface(dialog->findChild<QComboBox *>(QLatin1String(name)));
                    QVERIFY(box && box->textInterface());
                    const QAccessibleTextInterface *text = box->textInterface();
                    read[QLatin1String(name)] = {box->text(QAccessible::Name), box->text(QAccessible::Value),
                                                 text->text(0, text->characterCount())};
                }
                read[QStringLiteral("labels")] = {dialog->labelText(QFileDialog::LookIn),
                                                  dialog->labelText(QFileDialog::FileType)};
                dialog->reject();
            });

        QCOMPARE(read.value(QStringLiteral("labels")), (QStringList{"&Папка:", "&Тип файла:"}));
        QCOMPARE(read.value(QStringLiteral("lookInCombo")), (QStringList{"Папка:", folder, folder}));
        QCOMPARE(read.value(QStringLiteral("fileTypeCombo")),
                 (QStringList{"Тип файла:", "Документ PDF", "Документ PDF"}));
    }

    // What a screen reader is told after a save: the folder, then the file.
    void savedMessage_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");

        QTest::newRow("the protocol in the documents") << "Протокол сохранён"
                                                       << "/home/student/Документы/Протокол ЛР14.pdf"
                                                       << "Протокол сохранён в папке «Документы»: Протокол ЛР14.pdf";
        QTest::newRow("a picture in a folder with a space")
            << "Изображение сохранено"
            << "/home/student/ЛР 14/График КЗД — Часть I.png"
            << "Изображение сохранено в папке «ЛР 14»: График КЗД — Часть I.png";
        QTest::newRow("the root folder") << "Протокол сохранён"
                                         << QDir::rootPath() + QStringLiteral("Протокол ЛР14.pdf")
                                         << QStringLiteral("Протокол сохранён в папке «%1»: Протокол ЛР14.pdf")
                                                .arg(QDir::toNativeSeparators(QDir::rootPath()));
    }

    void savedMessage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QCOMPARE(SavedMessage(saved, path), message);
    }

    // The names Windows refuses, and names it takes; saving checks them on
    // Windows only, where the reason comes before anything is written.
    void windowsNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");

        const QString device = QStringLiteral("имя «%1» занято системой Windows, выберите другое");
        const QString signs = QStringLiteral("в имени файла нельзя использовать знаки < > : \" / \\ | ? *");
        const QString end = QStringLiteral("имя файла не может кончаться точкой или пробелом");
        QTest::newRow("CON") << "CON" << device.arg("CON");
        QTest::newRow("con.pdf") << "con.pdf" << device.arg("con");
        QTest::newRow("CON .pdf") << "CON .pdf" << device.arg("CON");
        QTest::newRow("NUL.txt.pdf") << "NUL.txt.pdf" << device.arg("NUL");
        QTest::newRow("PRN.png") << "PRN.png" << device.arg("PRN");
        QTest::newRow("AUX") << "aux" << device.arg("aux");
        QTest::newRow("COM1.pdf") << "COM1.pdf" << device.arg("COM1");
        QTest::newRow("LPT9.png") << "LPT9.png" << device.arg("LPT9");
        QTest::newRow("LPT0") << "LPT0" << device.arg("LPT0");
        QTest::newRow("COM¹.pdf") << "COM¹.pdf" << device.arg("COM¹");
        for (const char *name :
             {"a<b.pdf", "a>b.pdf", "a:b.pdf", "a\"b.pdf", "a|b.pdf", "a?b.pdf", "a*b.pdf", "a\\b.pdf", "a\tb.pdf"})
            QTest::newRow(name) << name << signs;
        QTest::newRow("trailing dot") << "Протокол." << end;
        QTest::newRow("trailing space") << "Протокол.pdf " << end;
        QTest::newRow("empty") << ""
                               << "не указано имя файла";
        for (const char *name : {"Протокол ЛР14.pdf", "CONSOLE.pdf", "COM10.pdf", "LPT.png", "con-1.pdf", "мой CON.pdf",
                                 ".pdf", "График КЗД — Часть I.png"})
            QTest::newRow(name) << name << "";
    }

    void windowsNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(WindowsNameProblem(name), reason);
#ifdef Q_OS_WIN
        if (reason.isEmpty() || name.isEmpty() || name.contains(QRegularExpression(QStringLiteral("[\\\\:]"))))
            return;
        const QString path = m_scratch.filePath(name);
        const QStringList before = QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(SaveAtomically(path, QByteArray("%PDF-1.4")), reason);
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
#endif
    }

    // Windows' save dialog failing instead of being cancelled: its extended
    // error code, in Russian words, for the standard error box.
    void saveDialogFailures_data()
    {
        QTest::addColumn<qulonglong>("code");
        QTest::addColumn<QString>("message");

        const QString failure = QStringLiteral("Ошибка окна сохранения файла: %1 (код 0x%2)");
        QTest::newRow("FNERR_INVALIDFILENAME")
            << 0x3002ull << failure.arg(QStringLiteral("недопустимое имя файла «Протокол ЛР14.pdf»"), "3002");
        QTest::newRow("FNERR_BUFFERTOOSMALL") << 0x3003ull << failure.arg("слишком длинный путь к файлу", "3003");
        QTest::newRow("CDERR_MEMALLOCFAILURE") << 0x0009ull << failure.arg("не хватает памяти", "0009");
        QTest::newRow("CDERR_DIALOGFAILURE") << 0xFFFFull << failure.arg("Windows не смогла открыть окно", "FFFF");
        QTest::newRow("CDERR_STRUCTSIZE") << 0x0001ull << failure.arg("сбой системного окна сохранения", "0001");
    }

    void saveDialogFailures()
    {
        QFETCH(qulonglong, code);
        QFETCH(QString, message);
        QCOMPARE(SaveDialogFailure(code, QStringLiteral("Протокол ЛР14.pdf")), message);
    }

#ifdef Q_OS_WIN
    // A drive that is not there, and a file marked read-only.
    void windowsRefusals()
    {
        QString drive;
        for (char letter = 'Z'; letter >= 'D' && drive.isEmpty(); --letter)
            if (!QFileInfo::exists(QStringLiteral("%1:/").arg(QLatin1Char(letter))))
                drive = QStringLiteral("%1:").arg(QLatin1Char(letter));
        if (!drive.isEmpty())
            QCOMPARE(SaveAtomically(drive + QStringLiteral("/Протокол ЛР14.pdf"), "%PDF-1.4"),
                     QStringLiteral("диска %1 нет").arg(drive));

        const QString path = m_scratch.filePath(QStringLiteral("только чтение.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("прошлое");
        file.close();
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
        QCOMPARE(SaveAtomically(path, "%PDF-1.4"),
                 QStringLiteral("файл «только чтение.pdf» доступен только для чтения"));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("прошлое"));
    }
#endif

    // Folders and names with Cyrillic letters and spaces.
    void cyrillicPaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces and brackets") << "Мои документы/Протокол ЛР14 (копия).pdf";
        QTest::newRow("dash and a dot") << "Отчёты ЛР-14/График КЗД — Часть I.png";
        QTest::newRow("deep") << "Группа 3/Иванов И. И./итог.pdf";
    }

    void cyrillicPaths()
    {
        QFETCH(QString, name);
        const QString path = m_scratch.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray contents = QStringLiteral("содержимое %1").arg(name).toUtf8();
        QCOMPARE(SaveAtomically(path, contents), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    }

    // Names as long as the disk takes are saved, new or over an old file:
    // the temporary file beside the target has a short name of its own. On
    // the scratch folder's disk a name is up to 255 bytes; on exFAT up to 255
    // UTF-16 units, so 255 Cyrillic letters (510 bytes). A file replaced
    // keeps its permissions; a new one gets what any new file there gets.
    // Nothing else is left in the folder.
    void longNames_data()
    {
        QTest::addColumn<int>("disk");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("reason");

        const QString latin = QString(251, QLatin1Char('a')) + QStringLiteral(".pdf");
        QTest::newRow("255 letters") << int(Disk::Scratch) << latin << false << "";
        QTest::newRow("255 letters over an old file") << int(Disk::Scratch) << latin << true << "";
        const QString cyrillic = QString(251, QChar(u'я')) + QStringLiteral(".pdf");
        QTest::newRow("255 Cyrillic letters on exFAT") << int(Disk::ExFat) << cyrillic << false << "";
        QTest::newRow("255 Cyrillic letters on exFAT over an old file") << int(Disk::ExFat) << cyrillic << true << "";
#ifndef Q_OS_WIN
        // One more than the disk takes: nothing is written.
        const QString tooLong = QStringLiteral("слишком длинное имя файла");
        QTest::newRow("256 letters") << int(Disk::Scratch) << QLatin1Char('a') + latin << false << tooLong;
        QTest::newRow("256 Cyrillic letters on exFAT")
            << int(Disk::ExFat) << QChar(u'я') + cyrillic << false << tooLong;
#endif
    }

    void longNames()
    {
        QFETCH(int, disk);
        QFETCH(QString, name);
        QFETCH(bool, replacing);
        QFETCH(QString, reason);

        QString skipReason;
        const QString folder = rowFolder(Disk(disk), &skipReason);
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        QVERIFY(!folder.isEmpty());
        const QString path = folder + QLatin1Char('/') + name;
        QFile::Permissions expected;
        if (replacing) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("протокол прошлого занятия");
            file.close();
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
            expected = QFileInfo(path).permissions();
        } else {
            QFile sample(folder + QStringLiteral("/образец"));
            QVERIFY(sample.open(QIODevice::WriteOnly));
            sample.close();
            expected = sample.permissions();
            QVERIFY(sample.remove());
        }
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QStringList before = QDir(folder).entryList(all);
        const QByteArray contents = "%PDF-1.4 " + name.toUtf8();

        QCOMPARE(SaveAtomically(path, contents), reason);

        QFile file(path);
        if (reason.isEmpty()) {
            QCOMPARE(QDir(folder).entryList(all), QStringList{name});
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), contents);
            QCOMPARE(file.permissions(), expected);
        } else {
            QCOMPARE(QDir(folder).entryList(all), before);
        }
    }

#ifdef Q_OS_UNIX
    // A link is saved through: the file it leads to gets the contents (a
    // link to nothing makes that file), and the link stays a link.
    void throughLinks_data()
    {
        QTest::addColumn<bool>("targetThere");
        QTest::newRow("link to a file") << true;
        QTest::newRow("link to nothing") << false;
    }

    void throughLinks()
    {
        QFETCH(bool, targetThere);
        const QString folder = rowFolder(Disk::Scratch, nullptr);
        const QString target = folder + QStringLiteral("/прошлый протокол.pdf");
        const QString link = folder + QStringLiteral("/ссылка.pdf");
        if (targetThere) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("протокол прошлого занятия");
        }
        QVERIFY(QFile::link(QFileInfo(target).fileName(), link));

        QCOMPARE(SaveAtomically(link, "%PDF-1.4"), QString());

        QVERIFY(QFileInfo(link).isSymLink());
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("%PDF-1.4"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 2);
    }

    // No descriptor left for the temporary file: the system's own reason,
    // not a full disk, though Qt calls both a resource error.
    void tooManyOpenFiles()
    {
        const QString folder = m_scratch.filePath(QStringLiteral("без дескрипторов"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Протокол ЛР14.pdf");
        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &limit) == 0);
        // The lowest descriptor free now is the one the save would take.
        const int next = ::dup(0);
        QVERIFY(next >= 0);
        ::close(next);
        rlimit lowered = limit;
        lowered.rlim_cur = rlim_t(next);
        QVERIFY(setrlimit(RLIMIT_NOFILE, &lowered) == 0);
        const QString reason = SaveAtomically(path, "%PDF-1.4");
        setrlimit(RLIMIT_NOFILE, &limit);

        QCOMPARE(reason, QStringLiteral("открыто слишком много файлов"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }
#endif

    // A session as a student has it, with the real save dialog for the
    // protocol and for the chart picture (the other cases opened it too):
    // afterwards the home holds what it held before the application was
    // made and the two files, nothing else (no settings of the dialog, no
    // recent-files list). The listing is taken again once the application is
    // gone (main).
    void sessionWritesNothingElse()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog, which a test cannot answer");
#endif
        Form1->show();
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "100", "200", "500", "1000"});
        // The window's shortcuts work while it has the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        choose(Form1->cb1, QStringLiteral("МКСБ-4Х4"));
        clickEnabled(Form1->bb2);
        QVERIFY(!Form1->sg1->Cell(1, 1).isEmpty());

        runModal([] { QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier); },
                 [] { SaveAs(QStringLiteral("Протокол ЛР14.pdf")); });
        ResultsMenu::Of(Form1)->OpenChart();
        runModal([] { click(ResultsMenu::Of(Form1)->ChartWindow()->SaveButton()); },
                 [] { SaveAs(QStringLiteral("График КЗД")); });
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("МКСБ-4Х4")));

        QStringList expected = Initial;
        expected << QStringLiteral("Протокол ЛР14.pdf") << QStringLiteral("График КЗД.png");
        expected.sort();
        QCOMPARE(Listing(), expected);
    }
};

// The home of its own, set before the application exists; the listing again
// after the application is gone. So not QTEST_MAIN, which does neither.
int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    Home = &home;
    QDir(home.path()).mkdir(QStringLiteral("run"));
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("run"))));
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Initial = Listing();

    int status = 0;
    QStringList during;
    {
        auto app = std::make_unique<Application>(argc, argv);
        SetUpApplication();
        QLocale::setDefault(QLocale::c());
        TestSaving test;
        status = QTest::qExec(&test, argc, argv);
        during = Listing();
    }
    const QStringList after = Listing();
    if (after != during) {
        qWarning() << "written as the program ended:" << after << "instead of" << during;
        return 1;
    }
    return status;
}

#include "tst_saving.moc"
