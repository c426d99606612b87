// «Проверка протоколов» driven by keys as a teacher drives it: reached
// from the start screen's and the help's context menus, a group's
// protocols chosen as files or a folder, the table read, copied and saved
// as PDF, the variant cards and the answer key saved, the window in
// English and closed.

#include "protocolsamples.h"
#include "uitest.h"

#include "help/helpwindow.h"
#include "platform/opendialog.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/protocolcheck.h"
#include "windows/Unit5.h"
#include "windows/protocolcheckwindow.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>

Q_DECLARE_METATYPE(OpenWhat)

namespace {

void Activate(QWidget *window)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QString PdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QStringList RowOf(QTableWidget *table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << table->item(row, c)->text();
    return cells;
}

} // namespace

class TestProtocolCheckUi : public UiTest {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QStringList m_protocols; // the group's, as the sample tool writes them
    QList<OpenWhat> m_asked; // what the open dialog was asked for
    QStringList m_opened;    // its answer
    QStringList m_saved;     // the save dialog's answers in turn
    QStringList m_offered;   // what it offered

    // The window, opened from the start screen's menu by its key.
    ProtocolCheckWindow *openFromStartScreen(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        m_asked.clear();
        m_offered.clear();
        m_saved.clear();
        Form5->show();
        Activate(Form5);
        QTest::keyClick(Form5->BitBtn1, key, modifiers);
        QMenu *menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))); }();
        if (!menu)
            return nullptr;
        const QList<QAction *> items = menu->actions();
        [&] {
            QCOMPARE(items.size(), 1);
            QCOMPARE(items[0]->text(), QStringLiteral("Проверка протоколов…"));
            // Opened from the keyboard, its item chosen (and spoken).
            QTRY_COMPARE(menu->activeAction(), items[0]);
        }();
        QTest::keyClick(menu, Qt::Key_Return);
        ProtocolCheckWindow *window = nullptr;
        [&] { QTRY_VERIFY((window = ExistingProtocolCheck()) && window->isVisible() && window->isActiveWindow()); }();
        return window;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        m_protocols = WriteSampleProtocols(m_scratch.filePath(QStringLiteral("ИКТ-21")), 20);
        QCOMPARE(m_protocols.size(), 20);
        SetOpenPathsQuestion([this](QWidget *, OpenWhat what) {
            m_asked << what;
            return m_opened;
        });
        SetSavePathQuestion([this](QWidget *, const QString &suggested) {
            m_offered << suggested;
            return m_saved.isEmpty() ? QString() : m_saved.takeFirst();
        });
    }

    void cleanupTestCase()
    {
        SetOpenPathsQuestion({});
        SetSavePathQuestion({});
    }

    // Where the teacher finds it: the start screen's context menu, by the
    // Menu key or Shift+F10; the keyboard then on «Выбрать файлы…».
    void fromTheStartScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void fromTheStartScreen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ProtocolCheckWindow *window = openFromStartScreen(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Проверка протоколов"));
        QCOMPARE(QApplication::focusWidget(), window->FilesButton);
        QCOMPARE(window->Summary->text(), QStringLiteral("Протоколы не выбраны."));
        // The start screen is as it was, and still the way into Part I.
        QVERIFY(Form5->isVisible() && Form5->isEnabled());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }

    // And the help's context menu, after its language item.
    void fromTheHelp()
    {
        Form5->show();
        Activate(Form5);
        QTest::keyClick(Form5->BitBtn1, Qt::Key_F1);
        QTRY_VERIFY(ExistingHelpWindow() && ExistingHelpWindow()->isVisible());
        Activate(ExistingHelpWindow());
        QTest::keyClick(ExistingHelpWindow()->Text, Qt::Key_Menu);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.constLast()->text(), QStringLiteral("Проверка протоколов…"));
        QCOMPARE(items[items.size() - 2]->text(), QStringLiteral("English interface / Русский интерфейс"));
        // Opened from the keyboard, its first usable item chosen; Up goes
        // round to the last.
        QTRY_VERIFY(menu->activeAction());
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), items.constLast());
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(ExistingProtocolCheck() && ExistingProtocolCheck()->isActiveWindow());
    }

    // The group's protocols chosen as files (Ctrl+O) or as their folder
    // (Tab to «Выбрать папку…», Space): a row a file, each as the check
    // judges it, the keyboard in the table's first cell.
    void check_data()
    {
        QTest::addColumn<OpenWhat>("what");
        QTest::newRow("the files, Ctrl+O") << OpenWhat::Files;
        QTest::newRow("the folder") << OpenWhat::Folder;
    }

    void check()
    {
        QFETCH(OpenWhat, what);
        ProtocolCheckWindow *window = openFromStartScreen(Qt::Key_Menu, Qt::NoModifier);
        QVERIFY(window);
        m_opened = what == OpenWhat::Files ? m_protocols : QStringList{QFileInfo(m_protocols[0]).absolutePath()};
        if (what == OpenWhat::Files) {
            QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->FolderButton);
            QTest::keyClick(window->FolderButton, Qt::Key_Space);
        }
        QCOMPARE(m_asked, QList<OpenWhat>{what});
        QTableWidget *table = window->Table;
        QTRY_COMPARE(table->rowCount(), 20);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->currentColumn(), 0);
        QCOMPARE(window->Summary->text(),
                 QStringLiteral("Файлов: 20; в порядке: 15, не в порядке: 4, не проверено: 1."));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Файл"));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("Данные"));

        // Rows in the order of the files' names; the cases of the group.
        const QStringList first = RowOf(table, 0);
        QCOMPARE(first.mid(0, 7),
                 (QStringList{"Протокол ЛР14 Алексеев Артём Игоревич.pdf", "в порядке", "Алексеев Артём Игоревич",
                              "ИКТ-21", "1", "Вариант 1: соответствует варианту 1.", "данные верны"}));
        QVERIFY(RowOf(table, 2)[7].startsWith(QStringLiteral("копия «Протокол ЛР14 Григорьева")));
        QVERIFY(RowOf(table, 3)[7].startsWith(QStringLiteral("копия «Протокол ЛР14 Васильев")));
        QVERIFY(RowOf(table, 4)[6].contains(QStringLiteral("в протоколе 0,57, установка даёт 0,56")));
        QVERIFY(RowOf(table, 5)[5].startsWith(QStringLiteral("Вариант 6: не соответствует варианту 6.")));
        QCOMPARE(RowOf(table, 6)[5], QStringLiteral("вариант не указан"));
        QCOMPARE(RowOf(table, 7).mid(1, 6),
                 (QStringList{"не проверен", "", "", "", "",
                              "данные протокола не найдены (файл пересохранён другой программой?)"}));
        // A text cut by the row's height is whole in its tool tip.
        QCOMPARE(table->item(3, 5)->toolTip(), table->item(3, 5)->text());

        // The arrow keys go from cell to cell.
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->currentColumn(), 1);
    }

    // Ctrl+C anywhere in the window copies the whole table, as text and
    // as HTML; Ctrl+S saves it as PDF through the save dialog.
    void copyAndSave()
    {
        ProtocolCheckWindow *window = openFromStartScreen(Qt::Key_Menu, Qt::NoModifier);
        QVERIFY(window);
        // Nothing to copy yet: the clipboard stays as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("прежнее"));
        m_opened = m_protocols.mid(0, 8);
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(window->Table->rowCount(), 8);

        QTest::keyClick(window->Table, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasText() && copied->hasHtml());
        const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[0].startsWith(QStringLiteral("Файл\tИтог\tФ.И.О.\tГруппа\tВариант\t")));
        QVERIFY(lines[1].startsWith(QStringLiteral("Протокол ЛР14 Алексеев Артём Игоревич.pdf\tв порядке\t")));
        QVERIFY(copied->html().contains(QStringLiteral("<td sdval=\"1\" sdnum=\"1033;0;General\">1</td>")));

        const QString path = m_scratch.filePath(QStringLiteral("Проверка ИКТ-21.pdf"));
        m_saved = {path};
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(QFileInfo(m_offered[0]).fileName(), QStringLiteral("Проверка протоколов ЛР14.pdf"));
        QTRY_VERIFY(QFileInfo::exists(path));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian's poppler-utils) is not installed");
        const QString text = PdfText(path);
        for (const QString &expected :
             {QStringLiteral("Файлов: 8; в порядке: 3, не в порядке: 4, не проверено: 1."),
              QStringLiteral("Зайцева Полина Денисовна.pdf"), QStringLiteral("установка даёт 0,56")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }

    // The teacher's documents from the window's buttons, through the save
    // dialog.
    void documents_data()
    {
        QTest::addColumn<bool>("cards");
        QTest::addColumn<QString>("offered");
        QTest::newRow("the variant cards") << true << "Карточки вариантов ЛР14.pdf";
        QTest::newRow("the answer key") << false << "Ключ ответов ЛР14.pdf";
    }

    void documents()
    {
        QFETCH(bool, cards);
        QFETCH(QString, offered);
        ProtocolCheckWindow *window = openFromStartScreen(Qt::Key_Menu, Qt::NoModifier);
        QVERIFY(window);
        const QString path = m_scratch.filePath(offered);
        QFile::remove(path);
        m_saved = {path};
        QPushButton *button = cards ? window->CardsButton : window->KeyButton;
        // Tab by Tab from «Выбрать файлы…», past the table, to the button.
        for (int i = 0; i < 8 && QApplication::focusWidget() != button; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(m_offered.size(), 1);
        QCOMPARE(QFileInfo(m_offered[0]).fileName(), offered);
        QTRY_VERIFY(QFileInfo(path).size() > 0);
    }

    // Switched to English, the window and its table speak English; the
    // files' names, the students' and the values stay as they are.
    void inEnglish()
    {
        ProtocolCheckWindow *window = openFromStartScreen(Qt::Key_Menu, Qt::NoModifier);
        QVERIFY(window);
        m_opened = m_protocols.mid(0, 5);
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(window->Table->rowCount(), 5);
        QVERIFY(SetLanguage(Language::English));
        const auto back = qScopeGuard([] { SetLanguage(Language::Russian); });
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("Protocol check"));
        QCOMPARE(window->FilesButton->text(), QStringLiteral("Choose &files…"));
        QCOMPARE(window->Table->horizontalHeaderItem(1)->text(), QStringLiteral("Outcome"));
        QCOMPARE(RowOf(window->Table, 0).mid(0, 7),
                 (QStringList{"Протокол ЛР14 Алексеев Артём Игоревич.pdf", "OK", "Алексеев Артём Игоревич", "ИКТ-21",
                              "1", "Variant 1: matches variant 1.", "data correct"}));
        QVERIFY(RowOf(window->Table, 4)[6].contains(QStringLiteral("the protocol has 0,57, the bench gives 0,56")));
        QCOMPARE(window->Summary->text(), QStringLiteral("Files: 5; OK: 2, not OK: 3, not checked: 0."));
    }
};

LAB14_UI_TEST_MAIN(TestProtocolCheckUi)
#include "tst_protocolcheck_ui.moc"
