// Saving as the student meets it: the real save dialog with every text in
// Russian, names Windows refuses, paths with Cyrillic letters and spaces,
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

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

} // namespace

class TestSaving : public UiTest {
    Q_OBJECT

    QTemporaryDir m_scratch;

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SetSavePathQuestion({});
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
        for (const char *name : {"a<b.pdf", "a>b.pdf", "a:b.pdf", "a\"b.pdf", "a|b.pdf", "a?b.pdf", "a*b.pdf",
                                 "a\\b.pdf", "a\tb.pdf"})
            QTest::newRow(name) << name << signs;
        QTest::newRow("trailing dot") << "Протокол." << end;
        QTest::newRow("trailing space") << "Протокол.pdf " << end;
        QTest::newRow("empty") << "" << "не указано имя файла";
        for (const char *name : {"Протокол ЛР14.pdf", "CONSOLE.pdf", "COM10.pdf", "LPT.png", "con-1.pdf",
                                 "мой CON.pdf", ".pdf", "График КЗД — Часть I.png"})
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
        runModal([] { click(ResultsMenu::Of(Form1)->ChartWindow()->SaveButton()); }, [] { SaveAs(QStringLiteral("График КЗД")); });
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
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
