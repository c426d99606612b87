// The Part II window with the voltage dialog, and the switch between the parts.

#include "uitest.h"

#include "model/variants.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/translations.h"
#include "report/chartdescription.h"
#include "report/chartwindow.h"
#include "report/protocol.h"
#include "report/variants.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/controls.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"

#include <QAbstractSeries>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

class TestPartII : public UiTest {
    Q_OBJECT

    static void enterVoltages(const QStringList &texts)
    {
        click(Form3->BitBtn1);
        QVERIFY(Form4->isVisible());
        enterAll(Form4, texts);
    }

    // "&2 часть" from a visible Part I window; `inside` runs in Part II's
    // modal run and ends it.
    void inPartII(const std::function<void()> &inside)
    {
        Form1->show();
        runModal([] { click(Form1->BitBtn2); }, inside);
    }

private slots:
    void measureEnabledOnlyWhenAllThreeAreThere_data()
    {
        QTest::addColumn<QString>("order"); // v: voltages, a: affected, i: influencing
        for (const char *order : {"vai", "via", "avi", "aiv", "iva", "iav"})
            QTest::newRow(order) << order;
    }

    void measureEnabledOnlyWhenAllThreeAreThere()
    {
        QFETCH(QString, order);
        QVERIFY(!Form3->Bb1->isEnabled());
        for (int step = 0; step < order.size(); ++step) {
            switch (order[step].toLatin1()) {
            case 'v': enterVoltages({"5", "7", "12", "13", "25"}); break;
            case 'a': choose(Form3->cb1, "МКСАБп-1Х4"); break;
            case 'i': choose(Form3->cb2, "МКСБ-4Х4"); break;
            }
            waitForTicks();
            QCOMPARE(Form3->Bb1->isEnabled(), step == order.size() - 1);
            QVERIFY(Form3->cb1->isEnabled() && Form3->cb2->isEnabled());
        }
    }

    void measure_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("affected");
        QTest::addColumn<QStringList>("voltages");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("sheath");

        const QStringList voltages{"5", "7", "12", "13", "25"};
        const QStringList header{"5 ,В", "7 ,В", "12 ,В", "13 ,В", "25 ,В"};
        QTest::newRow("group 1") << "C"
                                 << "МКСАБп-1Х4" << voltages << header
                                 << QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"};
        QTest::newRow("group 1, Russian comma")
            << "ru_RU"
            << "МКСАБп-1Х4" << voltages << header << QStringList{"0,06", "0,084", "0,144", "0,156", "0,3"};
        QTest::newRow("group 0") << "C"
                                 << "ТГ-30Х2Х0.5" << voltages << header
                                 << QStringList{"1.6", "2.24", "3.84", "4.16", "8"};
        QTest::newRow("group 2") << "C"
                                 << "МКССтШп-7Х4" << voltages << header
                                 << QStringList{"0.6", "0.84", "1.44", "1.56", "3"};
        QTest::newRow("typed forms kept, read as whole numbers")
            << "C"
            << "МКТАБ-4" << QStringList{"$A", "012", "0x19", "+5", "X14"}
            << QStringList{"$A ,В", "012 ,В", "0x19 ,В", "+5 ,В", "X14 ,В"}
            << QStringList{"0.12", "0.144", "0.3", "0.06", "0.24"};
    }

    void measure()
    {
        QFETCH(QString, locale);
        QFETCH(QString, affected);
        QFETCH(QStringList, voltages);
        QFETCH(QStringList, header);
        QFETCH(QStringList, sheath);
        QLocale::setDefault(QLocale(locale));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        click(Form3->BitBtn1);
        QVERIFY(!Form3->BitBtn1->isEnabled());
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        enterAll(Form4, voltages.mid(0, 4));
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Введите 5-ое значение"));
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
        enter(Form4, voltages[4]);
        QVERIFY(!Form4->isVisible());
        QCOMPARE(row(Form3->sg1, 0), header);
        QVERIFY(!Form3->BitBtn1->isEnabled());

        choose(Form3->cb1, affected);
        for (const char *influencing : {"МКСБ-4Х4", "МКССтШп-4Х4", "ТГ-30Х2Х0.5"}) {
            choose(Form3->cb2, influencing);
            clickEnabled(Form3->Bb1);
            QCOMPARE(row(Form3->sg1, 1), sheath);
        }
    }

    void refusedVoltage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ShownBox>("box");
        const ShownBox range = errorBox("Напряжение должно быть не меньше 5 В и не больше 25 В");
        QTest::newRow("4") << "4" << range;
        QTest::newRow("26") << "26" << range;
        QTest::newRow("hex 26") << "$1A" << range;
        QTest::newRow("empty") << "" << standardError("'' is not a valid integer value.");
        QTest::newRow("fraction") << "12.5" << standardError("'12.5' is not a valid integer value.");
        QTest::newRow("with unit") << "12 В" << standardError("'12 В' is not a valid integer value.");
    }

    void refusedVoltage()
    {
        QFETCH(QString, text);
        QFETCH(ShownBox, box);
        enterVoltages({"5", "25"});
        enter(Form4, text);
        QCOMPARE(takeBoxes(), QList<ShownBox>{box});
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form3->ListBox1.Count(), 2);
        QCOMPARE(Form4->e1->text(), text);
        enterAll(Form4, {"6", "7", "8"});
        QCOMPARE(row(Form3->sg1, 0), (QStringList{"5 ,В", "25 ,В", "6 ,В", "7 ,В", "8 ,В"}));
    }

    void cancelAndReopen_data()
    {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("Отмена") << false;
        QTest::newRow("window manager close") << true;
    }

    void cancelAndReopen()
    {
        QFETCH(bool, fromOutside);
        enterVoltages({"10", "11", "12"});
        if (fromOutside)
            requestClose(Form4);
        else
            click(Form4->BitBtn2);
        QVERIFY(!Form4->isVisible());
        QCOMPARE(Form3->ListBox1.Count(), 0);
        QVERIFY(Form3->BitBtn1->isEnabled());

        click(Form3->BitBtn1);
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Введите 1-ое значение"));
        QCOMPARE(Form4->e1->text(), QStringLiteral("12"));
    }

    // Either box may hold a text that names no cable: "&Измерить" refuses it
    // and writes nothing, then measures once both name cables.
    void unknownCable_data()
    {
        QTest::addColumn<bool>("affected");
        QTest::newRow("affected cable") << true;
        QTest::newRow("influencing cable") << false;
    }

    void unknownCable()
    {
        QFETCH(bool, affected);
        QComboBox *unknown = affected ? Form3->cb1 : Form3->cb2;
        QComboBox *known = affected ? Form3->cb2 : Form3->cb1;
        enterVoltages({"5", "7", "12", "13", "25"});
        type(unknown, "Кабель");
        choose(known, "МКТАБ-4");
        clickEnabled(Form3->Bb1);
        QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox("Выберите марку кабеля из списка")});
        QCOMPARE(row(Form3->sg1, 1), QStringList(5, QString()));

        ClearCableBox(unknown);
        choose(unknown, "МКТАБ-4");
        clickEnabled(Form3->Bb1);
        QCOMPARE(takeBoxes(), QList<ShownBox>{});
        QCOMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"}));
    }

    // Emptying a cable box disables "&Измерить" at once, so a click that
    // follows before the next tick measures nothing.
    void queuedClickAfterEmptyingACableBox()
    {
        enterVoltages({"5", "7", "12", "13", "25"});
        choose(Form3->cb1, "МКТАБ-4");
        choose(Form3->cb2, "МКСБ-4Х4");
        QTRY_VERIFY(Form3->Bb1->isEnabled());
        // No tick comes to the rescue: the handlers alone keep the enabling right.
        Form3->Timer1->stop();

        QMetaObject::invokeMethod(Form3->cb1->lineEdit(), &QLineEdit::clear, Qt::QueuedConnection);
        QMetaObject::invokeMethod(Form3->Bb1, &QAbstractButton::click, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QVERIFY(!Form3->Bb1->isEnabled());
        QCOMPARE(takeBoxes(), QList<ShownBox>());
        QCOMPARE(row(Form3->sg1, 1), QStringList(5, QString()));
    }

    void deleteDoesNothing_data()
    {
        QTest::addColumn<bool>("affected");
        QTest::newRow("affected cable") << true;
        QTest::newRow("influencing cable") << false;
    }

    void deleteDoesNothing()
    {
        QFETCH(bool, affected);
        QComboBox *box = affected ? Form3->cb1 : Form3->cb2;
        choose(box, "МКСАШп-4Х4");
        box->lineEdit()->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->currentText(), QStringLiteral("МКСАШп-4Х4"));
        box->lineEdit()->end(false);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->currentText(), QStringLiteral("МКСАШп-4Х"));
    }

    // The Part I reset empties Part II's results and cable boxes but keeps
    // its voltages, which measure again once both cables are chosen.
    void resetInPartI()
    {
        enterVoltages({"5", "7", "12", "13", "25"});
        choose(Form3->cb1, "МКСАБп-1Х4");
        choose(Form3->cb2, "МКСБ-4Х4");
        clickEnabled(Form3->Bb1);

        click(Form1->BitBtn1);
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
        QCOMPARE(row(Form3->sg1, 1), QStringList(5, QString()));
        QCOMPARE(Form3->cb1->currentText(), QString());
        QCOMPARE(Form3->cb2->currentText(), QString());
        QCOMPARE(Form3->ListBox1.Count(), 5);
        QVERIFY(!Form3->BitBtn1->isEnabled());
        waitForTicks();
        QVERIFY(!Form3->Bb1->isEnabled());

        choose(Form3->cb1, "МКСАБп-1Х4");
        waitForTicks();
        QVERIFY(!Form3->Bb1->isEnabled());
        choose(Form3->cb2, "МКТСБ-4");
        clickEnabled(Form3->Bb1);
        QCOMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"}));
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
    }

    void roundTripsKeepBothWindows()
    {
        Form1->show();
        click(Form1->BitBtn3);
        enterAll(Form2, {"100", "200", "300", "400", "500"});
        choose(Form1->cb1, "МКСБ-4Х4");
        clickEnabled(Form1->bb2);
        const QStringList factors = row(Form1->sg1, 1);

        for (int trip = 0; trip < 3; ++trip) {
            inPartII([trip] {
                QVERIFY(Form3->isVisible());
                QVERIFY(!Form1->isVisible());
                if (trip == 0) {
                    click(Form3->BitBtn1);
                    enterAll(Form4, {"5", "7", "12", "13", "25"});
                    choose(Form3->cb1, "МКСАБп-1Х4");
                    choose(Form3->cb2, "МКСБ-4Х4");
                    clickEnabled(Form3->Bb1);
                }
                QCOMPARE(Form3->ListBox1.Count(), 5);
                QCOMPARE(Form3->cb1->currentText(), QStringLiteral("МКСАБп-1Х4"));
                QCOMPARE(Form3->cb2->currentText(), QStringLiteral("МКСБ-4Х4"));
                QCOMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"}));
                click(Form3->BitBtn2);
            });
            QVERIFY(Form1->isVisible());
            QVERIFY(!Form3->isVisible());
            QCOMPARE(Form1->lb1.Count(), 5);
            QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКСБ-4Х4"));
            QCOMPARE(row(Form1->sg1, 0), (QStringList{"100Гц", "200Гц", "300Гц", "400Гц", "500Гц"}));
            QCOMPARE(row(Form1->sg1, 1), factors);
        }
        QVERIFY(!IsTerminated());
    }

    // A frequency dialog open during Part II is inert there and usable again
    // after the return.
    void frequencyDialogAcrossTheSwitch()
    {
        Form1->show();
        click(Form1->BitBtn3);
        enterAll(Form2, {"100", "200"});
        inPartII([] {
            QVERIFY(Form2->isVisible());
            QVERIFY(!Form2->isEnabled());
            requestClose(Form2);
            QVERIFY(Form2->isVisible());
            QCOMPARE(Form1->lb1.Count(), 2);
            click(Form3->BitBtn2);
        });
        QVERIFY(Form2->isEnabled());
        enterAll(Form2, {"300", "400", "500"});
        QCOMPARE(row(Form1->sg1, 0), (QStringList{"100Гц", "200Гц", "300Гц", "400Гц", "500Гц"}));
    }

    // A voltage dialog open at the return stays usable over Part I and goes on
    // filling Part II; back in Part II while it is open, it is inert there.
    void voltageDialogAcrossTheSwitch()
    {
        inPartII([] {
            click(Form3->BitBtn1);
            enterAll(Form4, {"5", "6"});
            QVERIFY(Form4->isEnabled());
            click(Form3->BitBtn2);
        });
        QVERIFY(Form4->isVisible());
        QVERIFY(Form4->isEnabled());
        enter(Form4, "7");
        QCOMPARE(Form3->ListBox1.Count(), 3);

        inPartII([] {
            QVERIFY(Form4->isVisible());
            QVERIFY(!Form4->isEnabled());
            requestClose(Form4);
            QCOMPARE(Form3->ListBox1.Count(), 3);
            click(Form3->BitBtn2);
        });
        QVERIFY(Form4->isEnabled());
        enterAll(Form4, {"8", "9"});
        QVERIFY(!Form4->isVisible());
        QCOMPARE(row(Form3->sg1, 0), (QStringList{"5 ,В", "6 ,В", "7 ,В", "8 ,В", "9 ,В"}));
    }

    void pairOrder_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }

    // A pair is named in one order in every text that names it: the
    // affected cable first, then the influencing one, as the keyboard meets
    // their boxes. Variant 1 assigns ТГ-30Х2Х0.5 (affected) with
    // МКССтШп-4Х4, measured here as assigned, and МКТАБ-4 with МКСАБп-4Х4,
    // not measured.
    void pairOrder()
    {
        QFETCH(bool, english);
        const auto restore = qScopeGuard([] { SetLanguage(Language::Russian); });
        const QString affected = QStringLiteral("ТГ-30Х2Х0.5");
        const QString influencing = QStringLiteral("МКССтШп-4Х4");
        const Variant &variant = *FindVariant(1);
        Session->SetStudent({QString(), QString(), 1});

        // Where each text is shown or told, the text, and its pair.
        struct Named {
            QString where, text, affected, influencing;
        };
        QList<Named> texts;
        inPartII([&] {
            if (english)
                QVERIFY(SetLanguage(Language::English));
            Form3->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form3));
            click(Form3->BitBtn1);
            enterAll(Form4, {"7", "12", "14", "17", "19"});
            // The boxes as the keyboard meets them: «подверженный», then «влияющий».
            QTRY_COMPARE(QApplication::focusWidget(), Form3->cb1);
            choose(Form3->cb1, affected);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Form3->cb2);
            choose(Form3->cb2, influencing);
            clickEnabled(Form3->Bb1);

            ResultsMenu *menu = ResultsMenu::Of(Form3);
            const report::MeasurementLog &log = menu->Measurements();
            QCOMPARE(log.AllSeries().size(), std::size_t(1));
            const auto add = [&](const QString &where, const QString &text) {
                texts << Named{where, text, affected, influencing};
            };
            add("the grid's name", QAccessible::queryAccessibleInterface(Form3->sg1)->text(QAccessible::Name));
            add("the notification", report::MeasuredDescription(log, *log.Latest()));
            menu->CopyTable();
            add("the copied table's title", QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0));
            menu->CopyAllMeasurements();
            add("the head of all measurements", QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0));
            menu->OpenChart();
            report::ChartWindow *chart = menu->ChartWindow();
            add("the chart's legend", chart->Chart()->series().value(0)->name());
            add("the chart's description",
                QAccessible::queryAccessibleInterface(chart->View())->text(QAccessible::Description));
            const report::ProtocolContent protocol = Session->Protocol();
            const report::ProtocolPart &part = protocol.parts.value(1);
            add("the protocol's series", part.series.value(0).caption);
            add("the protocol's legend", part.chartLegend.value(0));
            add("the protocol's assignment", part.assignment.value(1).rows.value(0).value(1));
            const QStringList lines = report::AssignmentLines(variant);
            add("the variant's assignment", lines.value(1));
            texts << Named{"the variant's other pair", lines.value(1), "МКТАБ-4", "МКСАБп-4Х4"};
            texts << Named{"what differs from the variant", protocol.variantLines.value(1), "МКТАБ-4", "МКСАБп-4Х4"};
            click(Form3->BitBtn2);
        });
        QCOMPARE(texts.size(), 12);
        for (const Named &named : texts) {
            const qsizetype first = named.text.indexOf(named.affected);
            const qsizetype second = named.text.indexOf(named.influencing, first + 1);
            QVERIFY2(first >= 0 && second > first, qPrintable(named.where + QStringLiteral(": ") + named.text));
        }
    }

    void exitFromPartII_data()
    {
        QTest::addColumn<bool>("fromOutside");
        QTest::newRow("Выход") << false;
        QTest::newRow("window manager close") << true;
    }

    void exitFromPartII()
    {
        QFETCH(bool, fromOutside);
        inPartII([fromOutside] {
            if (fromOutside)
                requestClose(Form3);
            else
                click(Form3->BitBtn4);
        });
        QVERIFY(IsTerminated());
        QCOMPARE(Form3->ModalResult(), int(mrAbort));
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form1->isVisible());
    }
};

LAB14_UI_TEST_MAIN(TestPartII)
#include "tst_part2.moc"
