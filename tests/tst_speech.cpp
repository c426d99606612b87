// What a screen reader is told beyond the controls' captions: the names of
// the cable boxes and of their edit fields, before and after a choice; the
// results grids' names; the notifications that confirm a step (the values
// entered, the pairs measured, the table copied, the results cleared), each
// made after the focus moved, so that presenting the focus does not cut it
// off; and no more at once than a screen reader takes in.

#include "uitest.h"

#include "platform/accessibility.h"
#include "platform/qtprivate.h"
#include "platform/resultsgrid.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/controls.h"
#include "windows/resultsmenu.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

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
            QTest::qWait(50);
            told = heard;
        } else {
            runModal([] { click(Form1->BitBtn2); },
                     [&] {
                         activate(Form3);
                         heard.clear();
                         play(Form3, steps);
                         QTest::qWait(50);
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
        QTest::newRow("Part II, measured") << 2 << partII << influence + ": влияющий МКСБ-4Х4, подверженный МКСАБп-1Х4";
        QTest::newRow("Part II, other cables chosen") << 2 << partII + QStringList{"i МКТАБ-4", "c ТГ-30Х2Х0.5"}
                                                      << influence + ": влияющий МКСБ-4Х4, подверженный МКСАБп-1Х4";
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
};

LAB14_UI_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
