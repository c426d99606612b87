// The Part I window with the frequency dialog, driven with clicks and keys.

#include "uitest.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

class TestPartI : public UiTest {
    Q_OBJECT

    // "&Ввести частоты" and five accepted frequencies.
    void enterFrequencies(const QStringList &texts)
    {
        click(Form1->BitBtn3);
        QVERIFY(Form2->isVisible());
        enterAll(Form2, texts);
    }

private slots:
    // As the windows are created, before the timer's first tick.
    void startState()
    {
        QCOMPARE(Form1->sg1->Cell(0, 0), QStringLiteral("Параметр"));
        QCOMPARE(Form1->sg1->Cell(0, 1), QStringLiteral("     КЗД"));
        QCOMPARE(row(Form1->sg1, 0), QStringList(5, QString()));
        QCOMPARE(row(Form1->sg1, 1), QStringList(5, QString()));
        QVERIFY(!Form1->cb1->isEnabled());
        QVERIFY(!Form1->bb2->isEnabled());
        QVERIFY(Form1->BitBtn3->isEnabled());
        QCOMPARE(Form1->cb1->count(), 9);
        QCOMPARE(Form1->cb1->currentText(), QString());
    }

    void measure_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QStringList>("frequencies");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("factors");

        QTest::newRow("МКСБ-4Х4 band 1 and 2") << "C"
                                               << "МКСБ-4Х4" << QStringList{"50", "51", "65", "80", "81"}
                                               << QStringList{"50Гц", "51Гц", "65Гц", "80Гц", "81Гц"}
                                               << QStringList{"0.76", "0.759333333333333", "0.75", "0.74", "0.7365"};
        QTest::newRow("typed forms kept, read as whole numbers")
            << "C"
            << "МКСБ-4Х4" << QStringList{"075", "$64", "150", "500", "501"}
            << QStringList{"075Гц", "$64Гц", "150Гц", "500Гц", "501Гц"}
            << QStringList{"0.743333333333333", "0.67", "0.61", "0.41", "0.4"};
        QTest::newRow("duplicates and any order") << "C"
                                                  << "ТГ-30Х2Х0.5" << QStringList{"1000", "90", "1000", "50", "700"}
                                                  << QStringList{"1000Гц", "90Гц", "1000Гц", "50Гц", "700Гц"}
                                                  << QStringList{"0.7", "0.935", "0.7", "0.98", "0.7"};
        QTest::newRow("Russian decimal comma") << "ru_RU"
                                               << "МКСБ-4Х4" << QStringList{"100", "200", "300", "400", "500"}
                                               << QStringList{"100Гц", "200Гц", "300Гц", "400Гц", "500Гц"}
                                               << QStringList{"0,67", "0,55", "0,44", "0,35", "0,41"};
    }

    void measure()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cable);
        QFETCH(QStringList, frequencies);
        QFETCH(QStringList, header);
        QFETCH(QStringList, factors);
        QLocale::setDefault(QLocale(locale));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        click(Form1->BitBtn3);
        QVERIFY(!Form1->BitBtn3->isEnabled());
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        for (int i = 0; i < 4; ++i) {
            enter(Form2, frequencies[i]);
            QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите %1-ое значение").arg(i + 2));
            QCOMPARE(Form2->Edit1->selectedText(), frequencies[i]);
            waitForTicks();
            QVERIFY(!Form1->cb1->isEnabled());
        }
        QCOMPARE(row(Form1->sg1, 0), QStringList(5, QString()));
        enter(Form2, frequencies[4]);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(row(Form1->sg1, 0), header);

        QTRY_VERIFY(Form1->cb1->isEnabled());
        QVERIFY(!Form1->bb2->isEnabled());
        choose(Form1->cb1, cable);
        QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД ") + cable);
        QTRY_VERIFY(Form1->bb2->isEnabled());
        click(Form1->bb2);
        QCOMPARE(row(Form1->sg1, 1), factors);
        QVERIFY(!Form1->BitBtn3->isEnabled());

        // Another cable keeps the factors until the next measurement.
        choose(Form1->cb1, "МКТАБ-4");
        QCOMPARE(row(Form1->sg1, 1), factors);
    }

    void refusedValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ShownBox>("box");

        const ShownBox range = errorBox("Частота должна быть не меньше 50 Гц и не больше 1000 Гц");
        QTest::newRow("49") << "49" << range;
        QTest::newRow("1001") << "1001" << range;
        QTest::newRow("negative") << "-100" << range;
        QTest::newRow("hex 1001") << "$3E9" << range;
        QTest::newRow("empty") << "" << standardError("'' is not a valid integer value.");
        QTest::newRow("letters") << "сто" << standardError("'сто' is not a valid integer value.");
        QTest::newRow("fraction") << "75.5" << standardError("'75.5' is not a valid integer value.");
        QTest::newRow("trailing blank") << "75 " << standardError("'75 ' is not a valid integer value.");
        QTest::newRow("too long") << "99999999999" << standardError("'99999999999' is not a valid integer value.");
    }

    void refusedValue()
    {
        QFETCH(QString, text);
        QFETCH(ShownBox, box);

        enterFrequencies({"50", "1000"});
        QVERIFY(QTest::qWaitForWindowActive(Form2));
        enter(Form2, text);
        QCOMPARE(takeBoxes(), QList<ShownBox>{box});
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 3-ое значение"));
        QCOMPARE(Form2->Edit1->text(), text);
        QCOMPARE(Form2->Edit1->selectedText(), text);
        QCOMPARE(Form1->lb1.Count(), 2);

        // The dialog goes on accepting values.
        enterAll(Form2, {"60", "70", "80"});
        QVERIFY(!Form2->isVisible());
        QCOMPARE(row(Form1->sg1, 0), (QStringList{"50Гц", "1000Гц", "60Гц", "70Гц", "80Гц"}));
    }

    // An edit box keeps what was typed into it for undo as long as it
    // lives; a value taken or given up is forgotten, so that a long session
    // does not pile it up.
    void finalEditsForgotten_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("a value entered") << "value";
        QTest::newRow("the entry cancelled") << "cancel";
    }

    void finalEditsForgotten()
    {
        QFETCH(QString, step);
        enterFrequencies({"100", "200"});
        QLineEdit *edit = Form2->Edit1;
        type(edit, QStringLiteral("300"));
        QVERIFY(edit->isUndoAvailable());
        if (step == QLatin1String("value")) {
            QTest::keyClick(edit, Qt::Key_Return);
            QCOMPARE(Form1->lb1.Count(), 3);
            QCOMPARE(edit->selectedText(), QStringLiteral("300"));
        } else {
            QTest::keyClick(edit, Qt::Key_Escape);
            QVERIFY(!Form2->isVisible());
        }
        QVERIFY(!edit->isUndoAvailable());
    }

    void cancel_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Отмена button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window manager close") << 2;
    }

    void cancel()
    {
        QFETCH(int, how);
        enterFrequencies({"100", "200", "300"});
        if (how == 0)
            click(Form2->BitBtn2);
        else if (how == 1)
            QTest::keyClick(Form2->Edit1, Qt::Key_Escape);
        else
            requestClose(Form2);

        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form1->lb1.Count(), 0);
        QVERIFY(Form1->BitBtn3->isEnabled());
        QCOMPARE(row(Form1->sg1, 0), QStringList(5, QString()));
        waitForTicks();
        QVERIFY(!Form1->cb1->isEnabled());

        // Reopened, the dialog starts again at value 1 with an empty box.
        click(Form1->BitBtn3);
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        QCOMPARE(Form2->Edit1->text(), QString());
        enterAll(Form2, {"400", "500", "600", "700", "800"});
        QCOMPARE(row(Form1->sg1, 0), (QStringList{"400Гц", "500Гц", "600Гц", "700Гц", "800Гц"}));
    }

    void reset()
    {
        enterFrequencies({"100", "200", "300", "400", "500"});
        choose(Form1->cb1, "МКСБ-4Х4");
        choose(Form3->cb1, "МКТАБ-4");
        choose(Form3->cb2, "МКТСБ-4");
        Form3->sg1->SetCell(3, 0, "12 ,В");
        Form3->sg1->SetCell(3, 1, "0.144");
        clickEnabled(Form1->bb2);

        click(Form1->BitBtn1);
        for (ResultsGrid *grid : {Form1->sg1, Form3->sg1}) {
            QCOMPARE(row(grid, 0), QStringList(5, QString()));
            QCOMPARE(row(grid, 1), QStringList(5, QString()));
        }
        QCOMPARE(Form1->sg1->Cell(0, 1), QStringLiteral("     КЗД"));
        QCOMPARE(Form3->sg1->Cell(0, 0), QStringLiteral("U вых, В"));
        for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2})
            QCOMPARE(box->currentText(), QString());
        QCOMPARE(Form1->lb1.Count(), 0);
        QVERIFY(Form1->BitBtn3->isEnabled());
        QVERIFY(!Form1->bb2->isEnabled());
        waitForTicks();
        QVERIFY(!Form1->cb1->isEnabled());
        QVERIFY(!Form1->bb2->isEnabled());

        // New frequencies, the same cable chosen again, measured again.
        enterFrequencies({"1000", "900", "800", "700", "600"});
        choose(Form1->cb1, "МКСБ-4Х4");
        clickEnabled(Form1->bb2);
        QCOMPARE(row(Form1->sg1, 1), QStringList(5, "0.4"));
    }

    // Reset while the dialog is open: the entry starts over at value 1 and
    // completes once five values are in the list, with no error.
    void resetDuringEntry()
    {
        enterFrequencies({"100", "200", "300"});
        click(Form1->BitBtn1);
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        QCOMPARE(Form2->Edit1->accessibleName(), QStringLiteral("Введите 1-ое значение"));
        QCOMPARE(EntryCounter, 0);

        enterAll(Form2, {"50", "60"});
        QVERIFY(Form2->isVisible());
        QCOMPARE(row(Form1->sg1, 0), QStringList(5, QString()));
        enterAll(Form2, {"70", "80", "90"});
        QVERIFY(!Form2->isVisible());
        QCOMPARE(row(Form1->sg1, 0), (QStringList{"50Гц", "60Гц", "70Гц", "80Гц", "90Гц"}));
        QCOMPARE(EntryCounter, 5);
        QTRY_VERIFY(Form1->cb1->isEnabled());
    }

    // The reset during an entry leaves "&Ввести частоты" usable after that
    // entry completes; a new entry then empties the list while the cable box
    // keeps its cable, and "&Измерить" waits for five frequencies again
    // instead of reading past the end of the list.
    void newEntryKeepingTheCable()
    {
        enterFrequencies({"100", "200"});
        click(Form1->BitBtn1);
        enterAll(Form2, {"100", "200", "300", "400", "500"});
        choose(Form1->cb1, "МКСБ-4Х4");
        QTRY_VERIFY(Form1->bb2->isEnabled());
        QVERIFY(Form1->BitBtn3->isEnabled());

        click(Form1->BitBtn3);
        enter(Form2, "600");
        waitForTicks();
        QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКСБ-4Х4"));
        QVERIFY(!Form1->cb1->isEnabled());
        QVERIFY(!Form1->bb2->isEnabled());
        click(Form1->bb2);
        QCOMPARE(takeBoxes(), QList<ShownBox>());

        enterAll(Form2, {"700", "800", "900", "1000"});
        QTRY_VERIFY(Form1->bb2->isEnabled());
        click(Form1->bb2);
        QCOMPARE(row(Form1->sg1, 1), QStringList(5, "0.4"));
    }

    // Input queued faster than the timer ticks: "&Ввести частоты" and
    // "&Измерить" reach the window in one pass of the event loop. The list
    // is empty by the time "&Измерить" arrives, so it measures nothing.
    void queuedClicksBeforeTheTick()
    {
        enterFrequencies({"100", "200"});
        click(Form1->BitBtn1);
        enterAll(Form2, {"100", "200", "300", "400", "500"});
        choose(Form1->cb1, "МКСБ-4Х4");
        QTRY_VERIFY(Form1->bb2->isEnabled());
        // No tick comes to the rescue: the handlers alone keep the enabling right.
        Form1->Timer1->stop();

        QMetaObject::invokeMethod(Form1->BitBtn3, &QAbstractButton::click, Qt::QueuedConnection);
        QMetaObject::invokeMethod(Form1->bb2, &QAbstractButton::click, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->bb2->isEnabled());
        QCOMPARE(takeBoxes(), QList<ShownBox>());
        QCOMPARE(row(Form1->sg1, 1), QStringList(5, QString()));
    }

    void unknownCable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("typed name") << "Кабель";
        QTest::newRow("Latin X look-alike") << "МКСБ-4X4";
        QTest::newRow("name with a blank") << "МКСБ-4Х4 ";
    }

    void unknownCable()
    {
        QFETCH(QString, text);
        enterFrequencies({"100", "200", "300", "400", "500"});
        QTRY_VERIFY(Form1->cb1->isEnabled());
        type(Form1->cb1, text);
        QCOMPARE(Form1->cb1->currentText(), text);
        QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД ") + text);
        clickEnabled(Form1->bb2);
        QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox("Выберите марку кабеля из списка")});
        QCOMPARE(row(Form1->sg1, 1), QStringList(5, QString()));
        QCOMPARE(Form1->cb1->count(), 9);
    }

    // Typing the start of a name completes it to the cable's exact name,
    // whatever the case typed, the completed part selected; typing on past
    // every name keeps the letters completed so far.
    void cableBoxCompletesExactName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("lower case") << "мкт"
                                    << "МКТСБ-4"
                                    << "СБ-4";
        QTest::newRow("next letter") << "мкта"
                                     << "МКТАБ-4"
                                     << "Б-4";
        QTest::newRow("Kha typed in lower case") << "тг-30х2"
                                                 << "ТГ-30Х2Х0.5"
                                                 << "Х0.5";
        QTest::newRow("whole name in capitals") << "МКСАШП-4Х4"
                                                << "МКСАШп-4Х4"
                                                << "";
        QTest::newRow("no such cable") << "мкз"
                                       << "МКз"
                                       << "";
    }

    void cableBoxCompletesExactName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        enterFrequencies({"100", "200", "300", "400", "500"});
        QTRY_VERIFY(Form1->cb1->isEnabled());
        Form1->cb1->setFocus();
        type(Form1->cb1, typed);
        QCOMPARE(Form1->cb1->currentText(), text);
        QCOMPARE(Form1->cb1->lineEdit()->selectedText(), selected);
        QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД ") + text);
    }

    void deleteDoesNothingBackspaceDeletes()
    {
        enterFrequencies({"100", "200", "300", "400", "500"});
        choose(Form1->cb1, "МКТАБ-4");
        QLineEdit *edit = Form1->cb1->lineEdit();
        edit->setCursorPosition(0);
        QTest::keyClick(Form1->cb1, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКТАБ-4"));
        edit->end(false);
        QTest::keyClick(Form1->cb1, Qt::Key_Backspace);
        QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКТАБ-"));
        QCOMPARE(Form1->gb2->title(), QStringLiteral("Результаты измерения КЗД МКТАБ-"));
    }

    // Enter presses the default button while no button has the keyboard:
    // the keyboard is put on the window itself, away from "&Ввести частоты",
    // where it waits when the window opens.
    void acceleratorsAndDefaultButton()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->setFocus();
        QCOMPARE(Form1->focusWidget(), Form1);
        QTest::keyClick(Form1, Qt::Key_Return);
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form1->BitBtn3->isEnabled());
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::sendKeyEvent(QTest::Click, Form1, Qt::Key(0x0421), QStringLiteral("с"), Qt::AltModifier);
        QTRY_VERIFY(Form1->BitBtn3->isEnabled());
        Form1->hide();
    }
};

LAB14_UI_TEST_MAIN(TestPartI)
#include "tst_part1.moc"
