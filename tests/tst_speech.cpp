// What a screen reader is told beyond the controls' captions: the names of
// the cable boxes and of their edit fields, before and after a choice; the
// results grids' names; the notifications that confirm a step (the values
// entered, the pairs measured, the table copied, the results cleared), each
// made after the focus moved, so that presenting the focus does not cut it
// off; and no more at once than a screen reader takes in.

#include "uitest.h"

#include "help/helpwindow.h"
#include "platform/accessibility.h"
#include "platform/qtprivate.h"
#include "platform/resultsgrid.h"
#include "platform/translations.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/admissiondialog.h"
#include "windows/controls.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"
#include "windows/studentdialog.h"

#include <QAccessible>
#include <QRadioButton>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace {

QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("(no interface)");
}

// What a screen reader was told, in order: "focus: NAME" for a focus event,
// "announced: TEXT" for a notification shown; and how many events it got.
QStringList heard;
int eventsTold = 0;
// The program's own handler, which hands the events on to the screen readers.
QAccessible::UpdateHandler programHandler = nullptr;

void hear(QAccessibleEvent *event)
{
    programHandler(event);
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (!accessible || !ReachesScreenReaders(event))
        return;
    ++eventsTold;
    if (event->type() == QAccessible::Focus)
        heard.append(QStringLiteral("focus: ") + accessible->text(QAccessible::Name));
    else if (event->type() == QAccessible::ObjectShow && accessible->role() == QAccessible::Notification)
        heard.append(QStringLiteral("announced: ") + accessible->text(QAccessible::Name));
}

// How many connections watch the object's destruction.
int destructionWatchers(const QObject *object)
{
    // QObject::receivers() is protected; named through a class of our own,
    // it is called on any object.
    struct Counter : QObject {
        using QObject::receivers;
    };
    return (object->*(&Counter::receivers))(SIGNAL(destroyed(QObject *)));
}

} // namespace

class TestSpeech : public UiTest {
    Q_OBJECT

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // Steps in one exercise window: "f …" enters the values given (five
    // complete the entry), "x" cancels the entry, "c CABLE" chooses the
    // (affected) cable, "i CABLE" the influencing one, "m" measures, "C"
    // presses Ctrl+C, "A" Ctrl+Shift+C, "M" copies from the results menu
    // opened with the Menu key, "r" resets, "b" goes to Part II and back;
    // "-" forgets what was told so far.
    void play(ExerciseForm *form, const QStringList &steps)
    {
        const bool partI = form == Form1;
        EntryDialog *dialog = partI ? static_cast<EntryDialog *>(Form2) : static_cast<EntryDialog *>(Form4);
        for (const QString &step : steps) {
            const QString what = step.section(QLatin1Char(' '), 0, 0);
            const QStringList args = step.section(QLatin1Char(' '), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (what == QLatin1String("f")) {
                click(partI ? static_cast<QWidget *>(Form1->BitBtn3) : Form3->BitBtn1);
                activate(dialog);
                enterAll(dialog, args);
            } else if (what == QLatin1String("x")) {
                click(dialog->BitBtn2);
            } else if (what == QLatin1String("c")) {
                choose(partI ? Form1->cb1 : Form3->cb1, args.value(0));
            } else if (what == QLatin1String("i")) {
                choose(Form3->cb2, args.value(0));
            } else if (what == QLatin1String("m")) {
                clickEnabled(partI ? static_cast<QWidget *>(Form1->bb2) : Form3->Bb1);
            } else if (what == QLatin1String("C")) {
                QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
            } else if (what == QLatin1String("A")) {
                QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (what == QLatin1String("M")) {
                QTest::keyClick(form->focusWidget(), Qt::Key_Menu);
                QVERIFY(ResultsMenu::Of(form)->Menu());
                QTRY_VERIFY(ResultsMenu::Of(form)->Menu()->activeAction());
                QTest::keyClick(ResultsMenu::Of(form)->Menu(), Qt::Key_Return);
            } else if (what == QLatin1String("r")) {
                click(Form1->BitBtn1);
            } else if (what == QLatin1String("b")) {
                runModal([] { click(Form1->BitBtn2); }, [] { click(Form3->BitBtn2); });
            } else if (what == QLatin1String("-")) {
                activate(form);
                // A confirmation waiting for the window's activation comes
                // from the event queue; it belongs to what was told before.
                QCoreApplication::sendPostedEvents();
                heard.clear();
            }
            activate(dialog->isVisible() ? static_cast<QWidget *>(dialog) : form);
        }
    }

    // Lets what the last step set going reach the screen reader, so that
    // what it was told is all it is told: a confirmation waiting in the
    // event queue for its window's activation, and what the windows' 10 ms
    // timers do at their next tick (a control they disable hands the focus
    // on). Two ticks: when the second comes, what the first did has been
    // handled.
    static void letItBeTold()
    {
        QCoreApplication::sendPostedEvents();
        waitForTicks();
        waitForTicks();
    }

private slots:
    void initTestCase()
    {
        // As when a screen reader listens: the program's accessibility
        // events come here.
        programHandler = QAccessible::installUpdateHandler(hear);
        QVERIFY(programHandler);
        QVERIFY(SetPlatformAccessibilityActive(true));
    }

    void cleanupTestCase()
    {
        SetPlatformAccessibilityActive(false);
        QAccessible::installUpdateHandler(programHandler);
    }

    void confirmations_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("steps");
        // What was told last, in order; each notification after the last
        // "-" is among them.
        QTest::addColumn<QStringList>("last");

        const QStringList partI{"f 50 75 100 500 501", "c МКСБ-4Х4"};
        const QStringList partII{"f 5 7 12 13 25", "i МКСБ-4Х4", "c МКСАБп-1Х4"};
        QTest::newRow("five frequencies") << 1 << "C" << QStringList{"f 50 75 100 500 501"}
                                          << QStringList{"focus: Марка кабеля", "announced: Частоты введены"};
        QTest::newRow("five voltages") << 2 << "C" << QStringList{"f 5 7 12 13 25"}
                                       << QStringList{"focus: подверженный", "announced: Напряжения введены"};
        QTest::newRow("four frequencies")
            << 1 << "C" << QStringList{"f 50 75 100 500"} << QStringList{"focus: Введите 5-ое значение"};
        QTest::newRow("entry cancelled") << 1 << "C" << QStringList{"f 50 75", "x"}
                                         << QStringList{"focus: Ввести частоты"};
        QTest::newRow("Part I measured")
            << 1 << "C" << partI + QStringList{"-", "m"}
            << QStringList{"focus: 0.76",
                           "announced: МКСБ-4Х4: 50 Гц — 0.76; 75 Гц — 0.743333333333333; 100 Гц — 0.67; "
                           "500 Гц — 0.41; 501 Гц — 0.4"};
        QTest::newRow("Part I measured, Russian comma")
            << 1 << "ru_RU" << partI + QStringList{"-", "m"}
            << QStringList{"focus: 0,76",
                           "announced: МКСБ-4Х4: 50 Гц — 0,76; 75 Гц — 0,743333333333333; 100 Гц — 0,67; "
                           "500 Гц — 0,41; 501 Гц — 0,4"};
        QTest::newRow("Part II measured")
            << 2 << "ru_RU" << partII + QStringList{"-", "m"}
            << QStringList{
                   "focus: 0,06",
                   "announced: МКСАБп-1Х4 (влияющий МКСБ-4Х4): 5 В — 0,06; 7 В — 0,084; 12 В — 0,144; 13 В — 0,156; "
                   "25 В — 0,3"};
        // A second influencing cable against the same affected cable gives
        // the same voltages: the student is told so.
        QTest::newRow("Part II, a second pair on one affected cable")
            << 2 << "ru_RU" << QStringList{"f 5 7 12 13 25", "i МКСБ-4Х4", "c МКТАБ-4", "m", "i ТГ-30Х2Х0.5", "-", "m"}
            << QStringList{"focus: 0,06",
                           "announced: МКТАБ-4 (влияющий ТГ-30Х2Х0.5): 5 В — 0,06; 7 В — 0,084; 12 В — 0,144; "
                           "13 В — 0,156; 25 В — 0,3. Во всех точках совпадает с МКТАБ-4 (влияющий МКСБ-4Х4)"};
        QTest::newRow("Part I, cables that meet")
            << 1 << "C" << partI + QStringList{"m", "c МКСАБп-1Х4", "-", "m"}
            << QStringList{"focus: 0.42",
                           "announced: МКСАБп-1Х4: 50 Гц — 0.42; 75 Гц — 0.361666666666667; 100 Гц — 0.26; "
                           "500 Гц — 0.41; 501 Гц — 0.4. При 500 и 501 Гц совпадает с МКСБ-4Х4"};
        QTest::newRow("Ctrl+Shift+C") << 2 << "C" << partII + QStringList{"m", "-", "A"}
                                      << QStringList{"announced: Все измерения скопированы"};
        QTest::newRow("Ctrl+Shift+C before a measurement")
            << 1 << "C" << QStringList{"A"} << QStringList{"announced: Нечего копировать: результатов измерения нет"};
        QTest::newRow("Ctrl+C") << 1 << "C" << partI + QStringList{"m", "-", "C"}
                                << QStringList{"announced: Таблица скопирована"};
        const QString nothingToCopy = QStringLiteral("announced: Нечего копировать: результатов измерения нет");
        QTest::newRow("Ctrl+C before a measurement") << 1 << "C" << QStringList{"C"} << QStringList{nothingToCopy};
        QTest::newRow("Ctrl+C after «Сброс»")
            << 1 << "C" << partI + QStringList{"m", "r", "-", "C"} << QStringList{nothingToCopy};
        QTest::newRow("Part II, Ctrl+C before a measurement")
            << 2 << "C" << partII + QStringList{"-", "C"} << QStringList{nothingToCopy};
        QTest::newRow("nothing to copy from the menu")
            << 1 << "C" << QStringList{"f 50 75 100 500 501", "-", "M"} << QStringList{nothingToCopy};
        QTest::newRow("Part II, Ctrl+C") << 2 << "C" << partII + QStringList{"m", "-", "C"}
                                         << QStringList{"announced: Таблица скопирована"};
        QTest::newRow("copied from the menu")
            << 1 << "C" << partI + QStringList{"m", "-", "M"} << QStringList{"announced: Таблица скопирована"};
        QTest::newRow("reset") << 1 << "C" << partI + QStringList{"m", "-", "r"}
                               << QStringList{"focus: Сброс", "announced: Результаты измерения очищены"};
        // A window shown again says nothing it said before.
        QTest::newRow("back from Part II")
            << 1 << "C" << partI + QStringList{"m", "-", "b"} << QStringList{"focus: 2 часть"};
    }

    void confirmations()
    {
        QFETCH(int, part);
        QFETCH(QString, locale);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, last);
        QLocale::setDefault(QLocale(locale));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        Form1->show();
        activate(Form1);
        heard.clear();
        QStringList told;
        if (part == 1) {
            play(Form1, steps);
            letItBeTold();
            told = heard;
        } else {
            runModal([] { click(Form1->BitBtn2); },
                     [&] {
                         activate(Form3);
                         heard.clear();
                         play(Form3, steps);
                         letItBeTold();
                         told = heard;
                         click(Form3->BitBtn2);
                     });
        }
        QVERIFY2(told.size() >= last.size(), qPrintable(told.join(QLatin1String(" | "))));
        QCOMPARE(told.mid(told.size() - last.size()), last);
        QCOMPARE(told.filter(QStringLiteral("announced: ")), last.filter(QStringLiteral("announced: ")));
    }

    // The grid is named after what it holds, the cable (Part II the pair) of
    // the latest measurement, whatever the results group's caption says.
    void gridNames_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("name");

        const QStringList partI{"f 50 75 100 500 501", "c МКСБ-4Х4", "m"};
        const QStringList partII{"f 5 7 12 13 25", "i МКСБ-4Х4", "c МКСАБп-1Х4", "m"};
        const QString kzd = QStringLiteral("Результаты измерения КЗД");
        const QString influence = QStringLiteral("Результаты измерения взаимного влияния между цепями");
        QTest::newRow("Part I, nothing measured") << 1 << QStringList{"f 50 75 100 500 501", "c МКСБ-4Х4"} << kzd;
        QTest::newRow("Part I, measured") << 1 << partI << kzd + " МКСБ-4Х4";
        QTest::newRow("Part I, another cable chosen") << 1 << partI + QStringList{"c МКСАШп-4Х4"} << kzd + " МКСБ-4Х4";
        QTest::newRow("Part I, another cable measured")
            << 1 << partI + QStringList{"c МКСАШп-4Х4", "m"} << kzd + " МКСАШп-4Х4";
        QTest::newRow("Part I, reset") << 1 << partI + QStringList{"r"} << kzd;
        QTest::newRow("Part II, measured") << 2 << partII << influence + ": подверженный МКСАБп-1Х4, влияющий МКСБ-4Х4";
        QTest::newRow("Part II, other cables chosen") << 2 << partII + QStringList{"i МКТАБ-4", "c ТГ-30Х2Х0.5"}
                                                      << influence + ": подверженный МКСАБп-1Х4, влияющий МКСБ-4Х4";
    }

    void gridNames()
    {
        QFETCH(int, part);
        QFETCH(QStringList, steps);
        QFETCH(QString, name);

        Form1->show();
        activate(Form1);
        QString read;
        if (part == 1) {
            play(Form1, steps);
            read = accessibleText(Form1->sg1, QAccessible::Name);
            // The caption follows the cable box, as before.
            QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД ") + Form1->cb1->currentText());
        } else {
            runModal([] { click(Form1->BitBtn2); },
                     [&] {
                         activate(Form3);
                         play(Form3, steps);
                         read = accessibleText(Form3->sg1, QAccessible::Name);
                         click(Form3->BitBtn2);
                     });
        }
        QCOMPARE(read, name);
    }

    // Ctrl+Home and Ctrl+End in the help are heard with the line they lead
    // to. A screen reader takes in the caret's move a moment after the keys,
    // and reads the line only when Ctrl is still down by then; a Ctrl let go
    // before the program gets the key (it reaches the program only after the
    // screen reader has heard it) or just after makes it read one character,
    // so the program tells the line itself, as the screen reader reads it for
    // a move to another line. With Ctrl held, and for Home alone, it tells
    // nothing.
    void helpLineAtAnEnd_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("ctrl"); // "up before", "up just after", "held", "none"
        QTest::addColumn<bool>("told");
        QTest::newRow("Ctrl+Home, Ctrl up before") << Qt::Key_Home << "up before" << true;
        QTest::newRow("Ctrl+End, Ctrl up before") << Qt::Key_End << "up before" << true;
        QTest::newRow("Ctrl+Home, Ctrl up just after") << Qt::Key_Home << "up just after" << true;
        QTest::newRow("Ctrl+Home, Ctrl held") << Qt::Key_Home << "held" << false;
        QTest::newRow("Ctrl+End, Ctrl held") << Qt::Key_End << "held" << false;
        QTest::newRow("Home alone") << Qt::Key_Home << "none" << false;
    }

    void helpLineAtAnEnd()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, ctrl);
        QFETCH(bool, told);
        Form5->show();
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        activate(help);
        QWindow *window = help->windowHandle();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Right);
        // The keyboard as the window system last told it: Ctrl up, or down.
        const auto ctrlKey = [window](QEvent::Type type) {
            TellWindowSystemKey(window, type, Qt::Key_Control,
                                type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
        };
        ctrlKey(QEvent::KeyRelease);
        heard.clear();
        if (ctrl == QLatin1String("none")) {
            QTest::keyClick(window, key);
        } else if (ctrl == QLatin1String("up before")) {
            // The key as it comes after the screen reader heard it, the
            // keyboard without Ctrl by then. Handed to the text itself: on
            // its way through the application, a key's modifiers are taken
            // for the keyboard's, which the offscreen platform reports.
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            static_cast<QObject *>(help->Text)->event(&press);
        } else {
            ctrlKey(QEvent::KeyPress);
            QTest::keyPress(window, key, Qt::ControlModifier);
            if (ctrl == QLatin1String("up just after")) {
                ctrlKey(QEvent::KeyRelease);
            } else {
                const auto *check = help->Text->findChild<QTimer *>(QStringLiteral("lab14-line-check"));
                QVERIFY(check);
                QTRY_VERIFY(!check->isActive());
                QCoreApplication::sendPostedEvents();
            }
        }
        QCOMPARE(help->Text->textCursor().atStart(), key == Qt::Key_Home && ctrl != QLatin1String("none"));
        QCOMPARE(help->Text->textCursor().atEnd(), key == Qt::Key_End);
        // The line a screen reader reads for a move to another line.
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(help->Text)->textInterface();
        int start = 0;
        int end = 0;
        const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QVERIFY(!line.trimmed().isEmpty());
        if (told) {
            QTRY_COMPARE(heard.filter(QStringLiteral("announced: ")),
                         QStringList{QStringLiteral("announced: ") + line.trimmed()});
        } else {
            QCOMPARE(heard.filter(QStringLiteral("announced: ")), QStringList());
        }
        if (key == Qt::Key_Home && told)
            QCOMPARE(line.trimmed(), QStringLiteral("Лабораторная работа №14"));
        ctrlKey(QEvent::KeyRelease);
    }

    // Row 0 of a grid, the values entered, read as a screen reader reads
    // them: each cell of it, and each the header of the result under it.
    // Part II's cells show " ,В" after the value, whose comma, apart from
    // any word, a reader would read out: it hears the unit alone.
    void spokenValues_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("spoken");

        QTest::newRow("Part I") << 1 << false << QStringList{"50", "075", " 100", "$1F4", "1000"}
                                << QStringList{"50Гц", "075Гц", " 100Гц", "$1F4Гц", "1000Гц"}
                                << QStringList{"50Гц", "075Гц", "100Гц", "$1F4Гц", "1000Гц"};
        QTest::newRow("Part II") << 2 << false << QStringList{"5", "07", " 12", "$D", "25"}
                                 << QStringList{"5 ,В", "07 ,В", " 12 ,В", "$D ,В", "25 ,В"}
                                 << QStringList{"5 В", "07 В", "12 В", "$D В", "25 В"};
        QTest::newRow("Part II, in English") << 2 << true << QStringList{"5", "07", " 12", "$D", "25"}
                                             << QStringList{"5 V", "07 V", " 12 V", "$D V", "25 V"}
                                             << QStringList{"5 V", "07 V", "12 V", "$D V", "25 V"};
    }

    void spokenValues()
    {
        QFETCH(int, part);
        QFETCH(bool, english);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, spoken);
        const auto restore = qScopeGuard([] { SetLanguage(Language::Russian); });

        ResultsGrid *grid = part == 1 ? Form1->sg1 : Form3->sg1;
        QStringList cells, heard, headers;
        const auto read = [&] {
            if (english) {
                QVERIFY(SetLanguage(Language::English));
                // Every window words itself anew as the change reaches it.
                QTRY_COMPARE(row(grid, 0), shown);
            }
            cells = row(grid, 0);
            QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
            QVERIFY(table);
            for (int column = 1; column <= 5; ++column) {
                heard << table->cellAt(0, column)->text(QAccessible::Name);
                const QList<QAccessibleInterface *> above =
                    table->cellAt(1, column)->tableCellInterface()->columnHeaderCells();
                headers << (above.isEmpty() ? QStringLiteral("(none)") : above.first()->text(QAccessible::Name));
                // Qt makes the header cells anew for each call and leaves them to the caller.
                for (QAccessibleInterface *header : above)
                    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
            }
        };
        Form1->show();
        if (part == 1) {
            click(Form1->BitBtn3);
            enterAll(Form2, typed);
            read();
        } else {
            runModal([] { click(Form1->BitBtn2); },
                     [&] {
                         click(Form3->BitBtn1);
                         enterAll(Form4, typed);
                         read();
                         click(Form3->BitBtn2);
                     });
        }
        QCOMPARE(cells, shown);
        QCOMPARE(heard, spoken);
        QCOMPARE(headers, spoken);
    }

    // A text pasted into «Студент и вариант» past what its field takes: the
    // note below the fields is told, once, while the focus stays in the
    // field.
    void cutEntryTold()
    {
        Form1->show();
        activate(Form1);
        QStringList told;
        runModal([] { QTest::keyClick(Form1, Qt::Key_I, Qt::ControlModifier); },
                 [&] {
                     QTRY_VERIFY(Session->StudentWindow() && Session->StudentWindow()->isActiveWindow());
                     StudentDialog *dialog = Session->StudentWindow();
                     heard.clear();
                     QGuiApplication::clipboard()->setText(QString(130, u'б'));
                     QTest::keyClick(dialog->NameEdit, Qt::Key_V, Qt::ControlModifier);
                     QTRY_VERIFY(!heard.filter(QStringLiteral("announced: ")).isEmpty());
                     told = heard.filter(QStringLiteral("announced: "));
                     QCOMPARE(QApplication::focusWidget(), dialog->NameEdit);
                     QTest::keyClick(dialog->NameEdit, Qt::Key_Escape);
                 });
        QCOMPARE(told, QStringList{"announced: Вставлено не всё: в поле «Ф.И.О.» не больше 100 знаков."});
    }

    // A window that has never been on screen tells a screen reader nothing;
    // once shown, everything, also while it is hidden again, when a screen
    // reader may still hold its names.
    void toldOnceShown_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("told");

        QTest::newRow("never shown") << 0 << false;
        QTest::newRow("on screen") << 1 << true;
        QTest::newRow("hidden again") << 2 << true;
    }

    void toldOnceShown()
    {
        QFETCH(int, shown);
        QFETCH(bool, told);

        QWidget window;
        auto *label = new QLabel(QStringLiteral("Введите 1-ое значение"), &window);
        if (shown > 0)
            window.show();
        if (shown > 1)
            window.hide();
        QAccessibleEvent renamed(label, QAccessible::NameChanged);
        QCOMPARE(ReachesScreenReaders(&renamed), told);
    }

    // Orca takes more than fifty events waiting as a flood, and may fall
    // silent for seconds; each save dialog, the second one too, stays below.
    void saveDialogEvents()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows' own save dialog tells screen readers itself, not through Qt");
#endif
        Form1->show();
        for (int save = 1; save <= 2; ++save) {
            activate(Form1);
            int told = -1;
            eventsTold = 0;
            runModal([] { QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier); },
                     [&] {
                         QFileDialog *dialog = nullptr;
                         QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                                     && dialog->focusWidget() && dialog->focusWidget()->hasFocus());
                         told = eventsTold;
                         dialog->reject();
                     });
            QVERIFY2(told >= 0 && told < 50, qPrintable(QStringLiteral("save %1: %2 events").arg(save).arg(told)));
        }
    }

    // The box is named by its group or label whatever it shows; its edit
    // field, where the focus is and which "where am I" reads, is named so
    // once it shows a cable. While empty it has no name, which a reader
    // would read as its text.
    // Each prompt spoken anew makes the edit box a new accessible object;
    // the old ones leave nothing behind that watches the box, however long
    // the session.
    void spokenAgainLeavesNoWatchers()
    {
        Form1->show();
        activate(Form1);
        int watchers = -1;
        for (int entry = 0; entry < 3; ++entry) {
            click(Form1->BitBtn3);
            activate(Form2);
            enterAll(Form2, {"50", "75", "100", "500", "501"});
            activate(Form1);
            click(Form1->BitBtn1);
            if (entry == 0)
                watchers = destructionWatchers(Form2->Edit1);
        }
        QVERIFY(watchers > 0);
        QCOMPARE(destructionWatchers(Form2->Edit1), watchers);
    }

    void cableBoxNames_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("affected");
        QTest::addColumn<QString>("label");

        QTest::newRow("Part I") << 1 << true << "Марка кабеля";
        QTest::newRow("Part II, influencing") << 2 << false << "влияющий";
        QTest::newRow("Part II, affected") << 2 << true << "подверженный";
    }

    void cableBoxNames()
    {
        QFETCH(int, part);
        QFETCH(bool, affected);
        QFETCH(QString, label);
        QComboBox *box = part == 1 ? Form1->cb1 : affected ? Form3->cb1 : Form3->cb2;
        QLineEdit *edit = box->lineEdit();
        const QString cable = QStringLiteral("МКТАБ-4");

        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Name), QString());

        choose(box, cable);
        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(box, QAccessible::Value), cable);
        QCOMPARE(accessibleText(edit, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Value), cable);

        ClearCableBox(box);
        QCOMPARE(accessibleText(box, QAccessible::Name), label);
        QCOMPARE(accessibleText(edit, QAccessible::Name), QString());
    }

    // The admission dialog: its first question told with the pass mark, the
    // first choice told when the arrow chooses it where the focus already
    // is; and no text of the dialog read as a label that labels nothing,
    // which Orca would read, the whole dialog, before every announcement.
    void admission()
    {
        Session->SetStudent({QStringLiteral("Иванова"), QStringLiteral("ИКТ-21"), 7});
        Form1->show();
        runModal(
            [] {
                Form1->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(Form1));
                QTest::keyClick(Form1, Qt::Key_D, Qt::ControlModifier);
            },
            [] {
                whenShown(
                    [] { return Session->AdmissionWindow(); },
                    [] {
                        AdmissionDialog *dialog = Session->AdmissionWindow();
                        QTRY_VERIFY(dialog->isActiveWindow());
                        letItBeTold();
                        QVERIFY(
                            heard.contains(QStringLiteral("announced: Проходной балл — 6 из 8. Вопрос 1 из 8. ")
                                           + dialog->QuestionText->text() + QLatin1Char(' ')
                                           + QStringLiteral("Вариантов ответа: %1, выбор — стрелками, ответ — Enter.")
                                                 .arg(dialog->CurrentAttempt()->At(0).order.size())));
                        const std::function<void(QAccessibleInterface *)> noLooseLabel =
                            [&](QAccessibleInterface *node) {
                                for (int i = 0; i < node->childCount(); ++i) {
                                    QAccessibleInterface *child = node->child(i);
                                    if (!child || child->state().invisible)
                                        continue;
                                    const bool loose =
                                        child->role() == QAccessible::StaticText && child->relations().isEmpty()
                                        && child->text(QAccessible::Name).split(QLatin1Char(' ')).size() >= 3;
                                    QVERIFY2(!loose, qPrintable(child->text(QAccessible::Name)));
                                    noLooseLabel(child);
                                }
                            };
                        noLooseLabel(QAccessible::queryAccessibleInterface(dialog));
                        heard.clear();
                        QTest::keyClick(dialog->Choices[0], Qt::Key_Down);
                        letItBeTold();
                        QCOMPARE(heard, QStringList{
                                            QStringLiteral("announced: %1 — выбрано").arg(dialog->Choices[0]->text())});
                        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                    });
            });
    }
};

LAB14_UI_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
