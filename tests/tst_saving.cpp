// Saving as the student meets it: the real save dialog with every text in
// Russian, its folder and boxes as a screen reader reads them, Escape
// closing it wherever the keyboard is, what a screen reader hears after a
// save, and a whole session that writes nothing but the files the student
// saved (the test runs with a home folder of its own, made before the
// application, and lists it at the end). Writing the file itself is
// tst_storage's.

#include "uitest.h"

#include "platform/resultsgrid.h"
#include "platform/savedialog.h"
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
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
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
    QStringList texts{dialog->windowTitle(), dialog->accessibleDescription()};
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

    // The dialog tells a screen reader its folder as it opens, in its
    // description («Папка: Документы»), which Orca speaks with its title,
    // and again after the student has gone to another folder (Alt+Up).
    void dialogTellsItsFolder_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("told");

        QTest::newRow("a folder of the student's")
            << "занятие 14/Протокол ЛР14.pdf"
            << QStringList{"Папка: занятие 14", "Папка: " + QFileInfo(m_scratch.path()).fileName()};
        QTest::newRow("the root folder") << "/Протокол ЛР14.pdf" << QStringList{"Папка: /", "Папка: /"};
    }

    void dialogTellsItsFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog");
#endif
        QFETCH(QString, suggested);
        QFETCH(QStringList, told);
        if (!suggested.startsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(QFileInfo(m_scratch.filePath(suggested)).absolutePath()));
            suggested = m_scratch.filePath(suggested);
        }

        QStringList heard;
        Form1->show();
        runModal(
            [&] {
                AskForSavePath(Form1, QStringLiteral("Сохранить протокол в PDF"), suggested,
                               QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
            },
            [&] {
                QFileDialog *dialog = OpenDialog();
                QVERIFY(dialog);
                const auto close = qScopeGuard([dialog] { dialog->reject(); });
                QAccessibleInterface *window = QAccessible::queryAccessibleInterface(dialog);
                QVERIFY(window);
                heard << window->text(QAccessible::Description);
                QTRY_VERIFY(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::AltModifier);
                QTRY_COMPARE(window->text(QAccessible::Description), told.constLast());
                heard << window->text(QAccessible::Description);
            });

        QCOMPARE(heard, told);
    }

    // Escape closes the dialog wherever the keyboard is in it, in either of
    // its views, as a student going round it with Tab finds: also on the
    // buttons of the two views, one of which Qt holds down to show the view
    // in use. The dialog then gives no path.
    void escapeClosesTheDialog_data()
    {
        QTest::addColumn<QFileDialog::ViewMode>("view");
        QTest::newRow("detail view") << QFileDialog::Detail;
        QTest::newRow("list view") << QFileDialog::List;
    }

    void escapeClosesTheDialog()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own save dialog");
#endif
        QFETCH(QFileDialog::ViewMode, view);
        const QString suggested = m_scratch.filePath(QStringLiteral("Протокол ЛР14.pdf"));
        Form1->show();
        QStringList stops;
        QStringList leftOpen;
        for (bool round = false; !round && stops.size() < 30;) {
            QString stop;
            QString chosen = QStringLiteral("not closed");
            runModal(
                [&] {
                    chosen = AskForSavePath(Form1, QStringLiteral("Сохранить протокол в PDF"), suggested,
                                            QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral("pdf"));
                },
                [&] {
                    QFileDialog *dialog = OpenDialog();
                    QVERIFY(dialog);
                    const auto close = qScopeGuard([dialog] {
                        if (dialog->isVisible())
                            dialog->reject();
                    });
                    dialog->setViewMode(view);
                    QTRY_VERIFY(QApplication::focusWidget());
                    QWidget *first = QApplication::focusWidget();
                    for (qsizetype tab = 0; tab < stops.size(); ++tab)
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QWidget *focused = QApplication::focusWidget();
                    round = !stops.isEmpty() && focused == first;
                    const auto *button = qobject_cast<const QAbstractButton *>(focused);
                    stop = !focused->objectName().isEmpty() ? focused->objectName()
                           : button                         ? button->text()
                                                            : QString::fromLatin1(focused->metaObject()->className());
                    QTest::keyClick(focused, Qt::Key_Escape);
                    if (dialog->isVisible())
                        leftOpen << stop;
                });
            QCOMPARE(chosen, QString());
            if (!round)
                stops << stop;
        }
        QVERIFY2(leftOpen.isEmpty(), qPrintable(leftOpen.join(QStringLiteral(", "))));
        QVERIFY2(stops.contains(QStringLiteral("listModeButton")) && stops.contains(QStringLiteral("detailModeButton")),
                 qPrintable(stops.join(QStringLiteral(", "))));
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
