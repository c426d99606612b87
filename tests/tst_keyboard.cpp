// Both halves of the exercise done with the keyboard alone: every key goes to
// the window that has the keyboard, as a real key press does, through the
// shortcut map (Alt + accelerator letter), the focus chain (Tab) and the
// focused control.

#include "uitest.h"

#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWindow>

#include <set>

class TestKeyboard : public UiTest {
    Q_OBJECT

    static QWidget *focus() { return QApplication::focusWidget(); }

    static bool hasKeyboard(QWidget *window)
    {
        return QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == window->windowHandle();
    }

    // One key press on the keyboard: it goes to the window that has the keyboard.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
    {
        QWindow *window = QGuiApplication::focusWindow();
        QVERIFY2(window, "no window has the keyboard");
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
    }

    static void alt(QChar letter)
    {
        press(Qt::Key(letter.toUpper().unicode()), Qt::AltModifier, QString(letter.toLower()));
    }

    static void typeKeys(const QString &text)
    {
        for (QChar ch : text)
            press(Qt::Key(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
    }

    static void selectAll() { press(Qt::Key_A, Qt::ControlModifier); }

    // Tab from the current focus visits the controls in this order, and
    // Shift+Tab goes back the same way.
    static void expectTabOrder(const QList<QWidget *> &order)
    {
        for (int i = 0; i < 2 * order.size() && focus() != order.first(); ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focus(), order.first());
        for (int i = 1; i <= order.size(); ++i) {
            press(Qt::Key_Tab);
            QCOMPARE(focus(), order[i % order.size()]);
        }
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focus(), order.last());
        press(Qt::Key_Tab);
        QCOMPARE(focus(), order.first());
    }

    // Buttons whose captions share an accelerator letter: each Alt+letter
    // moves the focus on to the next of them and presses none.
    static void expectSharedAccelerator(QChar letter, const std::set<QWidget *> &buttons)
    {
        std::set<QWidget *> visited;
        for (size_t i = 0; i < buttons.size(); ++i) {
            alt(letter);
            visited.insert(focus());
        }
        QCOMPARE(visited, buttons);
    }

    // Alt+letter until the button has the focus.
    static void altTo(QChar letter, QWidget *button)
    {
        for (int i = 0; i < 4 && focus() != button; ++i)
            alt(letter);
        QCOMPARE(focus(), button);
    }

    // Types a value into the entry dialog that has the keyboard and presses Enter.
    static void enterByKeys(EntryDialog *dialog, const QString &text)
    {
        QTRY_VERIFY(hasKeyboard(dialog));
        typeKeys(text);
        press(Qt::Key_Return);
    }

    // Runs f as soon as the window's modal run is under way and it has the keyboard.
    static void inRunOf(BaseForm *form, std::function<void()> f)
    {
        auto *poll = new QTimer(qApp);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, qApp, [poll, form, f] {
            if (!form->InModalRun() || !hasKeyboard(form))
                return;
            poll->stop();
            poll->deleteLater();
            f();
        });
        poll->start();
    }

private slots:
    // Where the focus waits when an entry dialog closes: on the cable box
    // once the five values are in, on the button that opened the dialog
    // after Escape or «Отмена»; never on «Выход».
    void focusAfterEntry_data()
    {
        QTest::addColumn<bool>("partII");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("closing");
        QTest::newRow("Part I, Escape at once") << false << 0 << "Escape";
        QTest::newRow("Part I, «Отмена» after two values") << false << 2 << "Отмена";
        QTest::newRow("Part I, five values") << false << 5 << "";
        QTest::newRow("Part II, Escape after one value") << true << 1 << "Escape";
        QTest::newRow("Part II, «Отмена» at once") << true << 0 << "Отмена";
        QTest::newRow("Part II, five values") << true << 5 << "";
    }

    void focusAfterEntry()
    {
        QFETCH(bool, partII);
        QFETCH(int, values);
        QFETCH(QString, closing);
        BaseForm *window = partII ? static_cast<BaseForm *>(Form3) : Form1;
        EntryDialog *dialog = partII ? static_cast<EntryDialog *>(Form4) : Form2;
        QWidget *entryButton = partII ? static_cast<QWidget *>(Form3->BitBtn1) : Form1->BitBtn3;
        QWidget *cableBox = partII ? Form3->cb1 : Form1->cb1;
        QWidget *exitButton = partII ? Form3->BitBtn4 : Form1->BitBtn4;
        bool finished = false;
        runModal([window] { window->ShowModal(); },
                 [&] {
                     QTRY_VERIFY(hasKeyboard(window));
                     QCOMPARE(focus(), entryButton);
                     press(Qt::Key_Return);
                     QTRY_VERIFY(hasKeyboard(dialog));
                     // The button that opened the dialog is disabled now, and hands
                     // the focus on to a step, not to «Выход».
                     QVERIFY(window->focusWidget() != exitButton);
                     for (int i = 0; i < values; ++i)
                         enterByKeys(dialog, partII ? "10" : "100");
                     if (closing == QStringLiteral("Escape"))
                         press(Qt::Key_Escape);
                     else if (closing == QStringLiteral("Отмена"))
                         for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space})
                             press(key);
                     QVERIFY(!dialog->isVisible());
                     QTRY_VERIFY(hasKeyboard(window));
                     QCOMPARE(focus(), closing.isEmpty() ? cableBox : entryButton);
                     finished = true;
                     Terminate();
                 });
        QVERIFY(finished);
    }

    void partIByKeys()
    {
        Form5->show();
        QVERIFY(QTest::qWaitForWindowActive(Form5));
        QCOMPARE(focus(), Form5->BitBtn1);

        bool finished = false;
        runModal(
            [] { press(Qt::Key_Return); },
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(Form1));
                // The focus waits on the first step, not on "&2 часть".
                QCOMPARE(focus(), Form1->BitBtn3);
                QTRY_VERIFY(!Form1->cb1->isEnabled() && !Form1->bb2->isEnabled());
                // The cable box and "&Измерить" are disabled, so Tab skips them;
                // the grid has its group's place.
                expectTabOrder({Form1->sg1, Form1->BitBtn2, Form1->BitBtn3, Form1->BitBtn4, Form1->BitBtn1});
                expectSharedAccelerator(QChar(0x0412), {Form1->BitBtn3, Form1->BitBtn4}); // В
                QVERIFY(!Form2->isVisible());

                altTo(QChar(0x0412), Form1->BitBtn3);
                press(Qt::Key_Space);
                QVERIFY(Form2->isVisible());
                QTRY_VERIFY(hasKeyboard(Form2));
                QCOMPARE(focus(), Form2->Edit1);

                // A refused value: after the message the dialog has the keyboard
                // again, the value selected, so typing replaces it.
                enterByKeys(Form2, "49");
                QCOMPARE(takeBoxes(),
                         QList<ShownBox>{errorBox("Частота должна быть не меньше 50 Гц и не больше 1000 Гц")});
                QTRY_VERIFY(hasKeyboard(Form2));
                QCOMPARE(focus(), Form2->Edit1);
                QCOMPARE(Form2->Edit1->selectedText(), QStringLiteral("49"));
                enterByKeys(Form2, "100");
                QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 2-ое значение"));
                QCOMPARE(Form2->Edit1->accessibleName(), QStringLiteral("Введите 2-ое значение"));

                // Escape cancels, and the keyboard is back in Part I, on the
                // button that opened the dialog.
                press(Qt::Key_Escape);
                QVERIFY(!Form2->isVisible());
                QTRY_VERIFY(hasKeyboard(Form1));
                QCOMPARE(focus(), Form1->BitBtn3);
                QCOMPARE(Form1->lb1.Count(), 0);

                altTo(QChar(0x0412), Form1->BitBtn3);
                press(Qt::Key_Return);
                QTRY_VERIFY(hasKeyboard(Form2));
                QCOMPARE(Form2->Edit1->accessibleName(), QStringLiteral("Введите 1-ое значение"));
                for (const char *text : {"075", "$64", "150", "500"}) {
                    selectAll();
                    enterByKeys(Form2, text);
                }
                QCOMPARE(Form2->Edit1->accessibleName(), QStringLiteral("Введите 5-ое значение"));
                enterByKeys(Form2, "501");
                QVERIFY(!Form2->isVisible());
                QTRY_VERIFY(hasKeyboard(Form1));
                QCOMPARE(focus(), Form1->cb1);
                QCOMPARE(row(Form1->sg1, 0), (QStringList{"075Гц", "$64Гц", "150Гц", "500Гц", "501Гц"}));

                // The cable box: arrows go through the list, typing edits the text.
                QTRY_VERIFY(Form1->cb1->isEnabled() && !Form1->bb2->isEnabled());
                expectTabOrder({Form1->cb1, Form1->sg1, Form1->BitBtn2, Form1->BitBtn4, Form1->BitBtn1});
                press(Qt::Key_Down);
                QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКСБ-4Х4"));
                press(Qt::Key_Down);
                press(Qt::Key_Down);
                press(Qt::Key_Up);
                QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКСАШп-4Х4"));
                QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД МКСАШп-4Х4"));
                QTRY_VERIFY(Form1->bb2->isEnabled());
                expectTabOrder({Form1->cb1, Form1->sg1, Form1->bb2, Form1->BitBtn2, Form1->BitBtn4, Form1->BitBtn1});
                selectAll();
                typeKeys("МКСБ-4Х4");
                QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКСБ-4Х4"));
                QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД МКСБ-4Х4"));

                alt(QChar(0x0418)); // И: "&Измерить"
                QTRY_COMPARE(row(Form1->sg1, 1), (QStringList{"0.743333333333333", "0.67", "0.61", "0.41", "0.4"}));
                // The focus is on the first result; the arrows move through
                // the cells and change none of them.
                QCOMPARE(focus(), Form1->sg1);
                QCOMPARE(Form1->sg1->currentIndex(), Form1->sg1->model()->index(1, 1));
                press(Qt::Key_Right);
                press(Qt::Key_Up);
                QCOMPARE(Form1->sg1->currentIndex(), Form1->sg1->model()->index(0, 2));
                typeKeys("9");
                press(Qt::Key_Return);
                QCOMPARE(row(Form1->sg1, 1), (QStringList{"0.743333333333333", "0.67", "0.61", "0.41", "0.4"}));
                QCOMPARE(row(Form1->sg1, 0), (QStringList{"075Гц", "$64Гц", "150Гц", "500Гц", "501Гц"}));

                alt(QChar(0x0421)); // С: "&Сброс"
                QTRY_COMPARE(row(Form1->sg1, 1), QStringList(5, QString()));
                QCOMPARE(Form1->cb1->currentText(), QString());
                QVERIFY(Form1->BitBtn3->isEnabled());

                altTo(QChar(0x0412), Form1->BitBtn4);
                finished = true;
                press(Qt::Key_Return);
            });
        QVERIFY(finished);
        QVERIFY(IsTerminated());
    }

    // A key pressed with Alt that no button takes types nothing: Alt and
    // the key of «И» while the English layout is active is Alt+B, which
    // would have made the cable «МКСБ-4Х4b». Alt+И itself measures; AltGr
    // (on Linux a key of its own, on Windows Ctrl+Alt) types as usual.
    void altTypesNothing_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("measured");

        const int alt = Qt::AltModifier;
        QTest::newRow("cable box, Alt+B") << false << int(Qt::Key_B) << alt << "b"
                                          << "МКСБ-4Х4" << false;
        QTest::newRow("cable box, Alt+Ы") << false << 0x042B << alt << "ы"
                                          << "МКСБ-4Х4" << false;
        QTest::newRow("cable box, Alt+И measures") << false << 0x0418 << alt << "и"
                                                   << "МКСБ-4Х4" << true;
        QTest::newRow("cable box, AltGr on Linux")
            << false << int(Qt::Key_Apostrophe) << int(Qt::GroupSwitchModifier) << "’"
            << "МКСБ-4Х4’" << false;
        QTest::newRow("cable box, AltGr on Windows")
            << false << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier) << "@"
            << "МКСБ-4Х4@" << false;
        QTest::newRow("entry dialog, Alt+B") << true << int(Qt::Key_B) << alt << "b"
                                             << "50" << false;
        QTest::newRow("entry dialog, Alt+Ы") << true << 0x042B << alt << "ы"
                                             << "50" << false;
    }

    void altTypesNothing()
    {
        QFETCH(bool, inDialog);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, measured);

        QString typed;
        bool finished = false;
        runModal([] { Form1->ShowModal(); },
                 [&] {
                     QTRY_VERIFY(hasKeyboard(Form1));
                     press(Qt::Key_Return);
                     QTRY_VERIFY(hasKeyboard(Form2));
                     QLineEdit *edit = Form2->Edit1;
                     if (inDialog) {
                         typeKeys(QStringLiteral("50"));
                     } else {
                         for (const char *value : {"50", "75", "100", "500", "501"})
                             enterByKeys(Form2, value);
                         QTRY_VERIFY(hasKeyboard(Form1));
                         QTRY_COMPARE(focus(), static_cast<QWidget *>(Form1->cb1));
                         press(Qt::Key_Down);
                         edit = Form1->cb1->lineEdit();
                         edit->end(false);
                     }
                     press(Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
                     typed = edit->text();
                     // A button's letter presses it down at once, and clicks it a
                     // moment later.
                     if (measured)
                         QTRY_VERIFY(!Form1->sg1->Cell(1, 1).isEmpty());
                     else
                         QVERIFY(!Form1->bb2->isDown() && Form1->sg1->Cell(1, 1).isEmpty());
                     finished = true;
                     Terminate();
                 });
        QVERIFY(finished);
        QCOMPARE(typed, after);
    }

    void partIIByKeys()
    {
        bool returned = false;
        bool finished = false;
        runModal(
            [] { Form1->ShowModal(); },
            [&] {
                QVERIFY(QTest::qWaitForWindowActive(Form1));
                inRunOf(Form3, [&] {
                    QCOMPARE(focus(), Form3->BitBtn1);
                    QTRY_VERIFY(!Form3->Bb1->isEnabled());
                    // "&Измерить" is disabled, so Tab skips it.
                    expectTabOrder(
                        {Form3->cb1, Form3->cb2, Form3->sg1, Form3->BitBtn2, Form3->BitBtn4, Form3->BitBtn1});
                    expectSharedAccelerator(QChar(0x0412), {Form3->BitBtn1, Form3->BitBtn2, Form3->BitBtn4});
                    QVERIFY(!Form4->isVisible());

                    altTo(QChar(0x0412), Form3->BitBtn1);
                    press(Qt::Key_Return);
                    QTRY_VERIFY(hasKeyboard(Form4));
                    QCOMPARE(focus(), Form4->e1);
                    QCOMPARE(Form4->e1->accessibleName(), QStringLiteral("Введите 1-ое значение"));
                    enterByKeys(Form4, "26");
                    QCOMPARE(takeBoxes(),
                             QList<ShownBox>{errorBox("Напряжение должно быть не меньше 5 В и не больше 25 В")});
                    QTRY_VERIFY(hasKeyboard(Form4));
                    for (const char *text : {"5", "7", "12", "13", "25"})
                        enterByKeys(Form4, text);
                    QVERIFY(!Form4->isVisible());
                    QTRY_VERIFY(hasKeyboard(Form3));
                    QCOMPARE(focus(), Form3->cb1);
                    QCOMPARE(row(Form3->sg1, 0), (QStringList{"5 ,В", "7 ,В", "12 ,В", "13 ,В", "25 ,В"}));

                    for (int i = 0; i < 6; ++i)
                        press(Qt::Key_Down);
                    QCOMPARE(Form3->cb1->currentText(), QStringLiteral("МКСАБп-1Х4"));
                    press(Qt::Key_Tab);
                    QCOMPARE(focus(), Form3->cb2);
                    typeKeys("МКТСБ-4");
                    QCOMPARE(Form3->cb2->currentText(), QStringLiteral("МКТСБ-4"));
                    QTRY_VERIFY(Form3->Bb1->isEnabled());
                    expectTabOrder({Form3->cb1, Form3->cb2, Form3->sg1, Form3->BitBtn2, Form3->BitBtn4, Form3->Bb1});

                    alt(QChar(0x0418)); // И: "&Измерить"
                    QTRY_COMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"}));
                    QCOMPARE(focus(), Form3->sg1);
                    QCOMPARE(Form3->sg1->currentIndex(), Form3->sg1->model()->index(1, 1));

                    altTo(QChar(0x0412), Form3->BitBtn2); // "&Возврат к 1 части"
                    returned = true;
                    press(Qt::Key_Space);
                });
                alt(QLatin1Char('2')); // "&2 часть"
                QTRY_VERIFY_WITH_TIMEOUT(returned && !Form3->InModalRun(), 8000);
                QVERIFY(Form1->isVisible());
                QTRY_VERIFY(hasKeyboard(Form1));
                // Back where it was when Part II was opened.
                QCOMPARE(focus(), Form1->BitBtn3);
                QCOMPARE(Form3->ListBox1.Count(), 5);

                altTo(QChar(0x0412), Form1->BitBtn4);
                finished = true;
                press(Qt::Key_Space);
            });
        QVERIFY(returned);
        QVERIFY(finished);
        QVERIFY(IsTerminated());
    }
};

LAB14_UI_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
