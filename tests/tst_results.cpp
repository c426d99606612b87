// What a student takes from the exercise windows into a lab report: the
// results table on the clipboard, the context menu and its shortcuts, the
// chart windows, and Qt's own texts in Russian.

#include "uitest.h"

#include "platform/resultsgrid.h"
#include "report/chart.h"
#include "report/chartwindow.h"
#include "report/protocol.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/resultsmenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QValueAxis>
#include <QWindow>

namespace {

// What the clipboard held before a copy.
const QString HeldBefore = QStringLiteral("(copied before)");

QStringList seriesNames(const ExerciseForm *form)
{
    QStringList names;
    for (const QAbstractSeries *series : ResultsMenu::Of(form)->ChartWindow()->Chart()->series())
        names.append(series->name());
    return names;
}

QList<QPointF> seriesPoints(const ExerciseForm *form, int index)
{
    return static_cast<const QLineSeries *>(ResultsMenu::Of(form)->ChartWindow()->Chart()->series().at(index))
        ->points();
}

} // namespace

class TestResults : public UiTest {
    Q_OBJECT

    // Gives the window the keyboard, as window shortcuts need. (A window
    // whose transient child has it already counts as active for Qt Test.)
    static void activate(QWidget *window)
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // A right-button click as the window system delivers it, which is what
    // raises a context-menu request.
    static void rightClick(QWidget *widget, QPoint position)
    {
        QWindow *window = widget->window()->windowHandle();
        const QPoint at = window->mapFromGlobal(widget->mapToGlobal(position));
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    }

    static void measurePartI(const QStringList &frequencies, const QString &cable)
    {
        click(Form1->BitBtn3);
        enterAll(Form2, frequencies);
        choose(Form1->cb1, cable);
        clickEnabled(Form1->bb2);
    }

    static void measurePartII(const QString &influencing, const QString &affected)
    {
        if (Form3->ListBox1.Count() < 5) {
            click(Form3->BitBtn1);
            enterAll(Form4, {"5", "7", "12", "13", "25"});
        }
        choose(Form3->cb2, influencing);
        choose(Form3->cb1, affected);
        clickEnabled(Form3->Bb1);
    }

    // "&2 часть" from a visible Part I window; `inside` runs in Part II's
    // modal run and ends it.
    void inPartII(const std::function<void()> &inside)
    {
        runModal([] { click(Form1->BitBtn2); }, inside);
    }

    // The tooltip shown when the mouse rests over cell (column, row).
    static QString tooltipOver(ResultsGrid *grid, int column, int row)
    {
        const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
            return {};
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }

    static void pressCtrl(QWidget *widget, Qt::Key key) { QTest::keyClick(widget, key, Qt::ControlModifier); }

private slots:
    void copyTable_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("htmlRow");

        QTest::newRow("Part I") << 1 << "C" << true
                                << "Результаты измерения КЗД МКСБ-4Х4\n"
                                   "Параметр\t50Гц\t075Гц\t$64Гц\t500Гц\t501Гц\n"
                                   "КЗД\t0.76\t0.743333333333333\t0.67\t0.41\t0.4\n"
                                << "<tr><th>КЗД</th><td>0.76</td><td>0.743333333333333</td>";
        QTest::newRow("Part I, Russian comma") << 1 << "ru_RU" << true
                                               << "Результаты измерения КЗД МКСБ-4Х4\n"
                                                  "Параметр\t50Гц\t075Гц\t$64Гц\t500Гц\t501Гц\n"
                                                  "КЗД\t0,76\t0,743333333333333\t0,67\t0,41\t0,4\n"
                                               << "<tr><th>КЗД</th><td>0,76</td><td>0,743333333333333</td>";
        // Nothing to copy: the clipboard keeps what it held.
        QTest::newRow("Part I, nothing measured") << 1 << "C" << false << HeldBefore << "";
        QTest::newRow("Part II") << 2 << "C" << true
                                 << "Результаты измерения взаимного влияния между цепями: подверженный "
                                    "МКСАБп-1Х4, влияющий МКСБ-4Х4\n"
                                    "U вых, В\t5 ,В\t7 ,В\t12 ,В\t13 ,В\t25 ,В\n"
                                    "U об, В\t0.06\t0.084\t0.144\t0.156\t0.3\n"
                                 << "<tr><th>U об, В</th><td>0.06</td><td>0.084</td>";
        QTest::newRow("Part II, Russian comma")
            << 2 << "ru_RU" << true
            << "Результаты измерения взаимного влияния между цепями: подверженный МКСАБп-1Х4, влияющий МКСБ-4Х4\n"
               "U вых, В\t5 ,В\t7 ,В\t12 ,В\t13 ,В\t25 ,В\n"
               "U об, В\t0,06\t0,084\t0,144\t0,156\t0,3\n"
            << "<tr><th>U об, В</th><td>0,06</td><td>0,084</td>";
        // The reset empties the voltages' row and keeps the voltages; the
        // next measurement is copied with them, as the protocol shows it.
        QTest::newRow("Part II after «Сброс»")
            << 2 << "C" << true
            << "Результаты измерения взаимного влияния между цепями: подверженный МКСАБп-1Х4, влияющий МКСБ-4Х4\n"
               "U вых, В\t5 ,В\t7 ,В\t12 ,В\t13 ,В\t25 ,В\n"
               "U об, В\t0.06\t0.084\t0.144\t0.156\t0.3\n"
            << "<tr><th>U вых, В</th><th>5 ,В</th><th>7 ,В</th>";
        QTest::newRow("Part I after «Сброс»") << 1 << "C" << true
                                              << "Результаты измерения КЗД МКСБ-4Х4\n"
                                                 "Параметр\t50Гц\t075Гц\t$64Гц\t500Гц\t501Гц\n"
                                                 "КЗД\t0.76\t0.743333333333333\t0.67\t0.41\t0.4\n"
                                              << "<tr><th>Параметр</th><th>50Гц</th>";
        QTest::newRow("Part II, nothing measured") << 2 << "C" << false << HeldBefore << "";
    }

    void copyTable()
    {
        QFETCH(int, part);
        QFETCH(QString, locale);
        QFETCH(bool, measured);
        QFETCH(QString, text);
        QFETCH(QString, htmlRow);
        QLocale::setDefault(QLocale(locale));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QGuiApplication::clipboard()->setText(HeldBefore);

        const bool afterReset = QString::fromUtf8(QTest::currentDataTag()).contains(QStringLiteral("Сброс"));
        Form1->show();
        activate(Form1);
        if (afterReset) {
            // Both parts measured before, then «Сброс» in Part I.
            measurePartI({"100", "200", "300", "400", "500"}, QStringLiteral("МКТАБ-4"));
            inPartII([] {
                activate(Form3);
                measurePartII(QStringLiteral("МКТАБ-4"), QStringLiteral("ТГ-30Х2Х0.5"));
                click(Form3->BitBtn2);
            });
            activate(Form1);
            click(Form1->BitBtn1);
            QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
        }
        if (part == 1) {
            if (measured)
                measurePartI({"50", "075", "$64", "500", "501"}, QStringLiteral("МКСБ-4Х4"));
            // Ctrl+C wherever the focus is in the window: here on a button.
            Form1->BitBtn2->setFocus();
            pressCtrl(Form1->BitBtn2, Qt::Key_C);
        } else {
            inPartII([&] {
                activate(Form3);
                if (measured)
                    measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКСАБп-1Х4"));
                Form3->BitBtn2->setFocus();
                pressCtrl(Form3->BitBtn2, Qt::Key_C);
                click(Form3->BitBtn2);
            });
        }
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), text);
        if (htmlRow.isEmpty()) {
            QVERIFY2(!data->hasHtml(), qPrintable(data->html()));
            return;
        }
        QVERIFY2(data->html().contains(htmlRow), qPrintable(data->html()));
        QVERIFY2(data->html().contains(QStringLiteral("<b>") + text.section(QLatin1Char('\n'), 0, 0).toHtmlEscaped()),
                 qPrintable(data->html()));
    }

    void ctrlCInCableBox_data()
    {
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("copied");

        QTest::newRow("selected text is copied as usual") << true << "МКТАБ-4";
        QTest::newRow("no selection: the table") << false << "Результаты измерения КЗД МКТАБ-4\n";
    }

    void ctrlCInCableBox()
    {
        QFETCH(bool, selection);
        QFETCH(QString, copied);

        Form1->show();
        activate(Form1);
        measurePartI({"100", "200", "300", "400", "500"}, QStringLiteral("МКТАБ-4"));
        Form1->cb1->setFocus();
        if (selection)
            Form1->cb1->lineEdit()->selectAll();
        else
            Form1->cb1->lineEdit()->deselect();
        QGuiApplication::clipboard()->clear();
        pressCtrl(Form1->cb1, Qt::Key_C);
        QVERIFY2(QGuiApplication::clipboard()->text().startsWith(copied),
                 qPrintable(QGuiApplication::clipboard()->text()));
        QCOMPARE(Form1->cb1->currentText(), QStringLiteral("МКТАБ-4"));
    }

    void menu_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        // Opened from the keyboard, the first item is chosen (and spoken).
        QTest::addColumn<bool>("firstChosen");

        QTest::newRow("right button over the grid") << "grid" << true << false;
        QTest::newRow("right button over the group's caption") << "group" << true << false;
        QTest::newRow("right button over a button") << "button" << false << false;
        QTest::newRow("Menu key") << "menu" << true << true;
        QTest::newRow("Shift+F10") << "shift+f10" << true << true;
    }

    void menu()
    {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        QFETCH(bool, firstChosen);

        Form1->show();
        activate(Form1);
        Form1->bb2->setFocus();
        if (how == QLatin1String("grid"))
            rightClick(Form1->sg1->viewport(), QPoint(150, 20));
        else if (how == QLatin1String("group"))
            rightClick(Form1->gb2, QPoint(200, 8));
        else if (how == QLatin1String("button"))
            rightClick(Form1->BitBtn4, QPoint(10, 10));
        else if (how == QLatin1String("menu"))
            QTest::keyClick(Form1->bb2, Qt::Key_Menu);
        else
            QTest::keyClick(Form1->bb2, Qt::Key_F10, Qt::ShiftModifier);

        QMenu *menu = ResultsMenu::Of(Form1)->Menu();
        QCOMPARE(menu && menu->isVisible(), opens);
        if (!opens)
            return;
        QCOMPARE(QApplication::activePopupWidget(), menu);
        const QList<QAction *> items = menu->actions();
        // The protocol's items and "Справка" follow these three (tst_protocol_ui).
        QVERIFY(items.size() >= 3);
        QCOMPARE(items[0]->text(), QStringLiteral("Копировать таблицу"));
        QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(items[1]->text(), QStringLiteral("Копировать все измерения"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(items[2]->text(), QStringLiteral("График…"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        if (firstChosen)
            QTRY_COMPARE(menu->activeAction(), items[0]);
        else
            QCOMPARE(menu->activeAction(), nullptr);
        // Choosing "График…" opens the chart window.
        QVERIFY(!ResultsMenu::Of(Form1)->ChartWindow());
        if (!firstChosen)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QVERIFY(ResultsMenu::Of(Form1)->ChartWindow() && ResultsMenu::Of(Form1)->ChartWindow()->isVisible());
    }

    // A keyboard opening closed at once chooses nothing in the menu that
    // the mouse opens next.
    void menuReopenedByMouse()
    {
        Form1->show();
        activate(Form1);
        Form1->bb2->setFocus();
        QTest::keyClick(Form1->bb2, Qt::Key_Menu);
        QMenu *menu = ResultsMenu::Of(Form1)->Menu();
        QVERIFY(menu && menu->isVisible());
        // The timer that chooses the first item a moment after a keyboard
        // opening: it is what would choose one in the mouse's menu too.
        auto *chooser = menu->findChild<QTimer *>(QStringLiteral("lab14-first-item"));
        QVERIFY(chooser && chooser->isActive());
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        rightClick(Form1->sg1->viewport(), QPoint(150, 20));
        QVERIFY(menu->isVisible());
        // Until that timer has run, if it still runs.
        QTRY_VERIFY(!chooser->isActive());
        QCOMPARE(menu->activeAction(), nullptr);
        menu->hide();
    }

    void tooltip()
    {
        for (ResultsGrid *grid : {Form1->sg1, Form3->sg1}) {
            QVERIFY(grid->toolTip().contains(QStringLiteral("Правая кнопка мыши")));
            QVERIFY(grid->toolTip().contains(QStringLiteral("Копировать таблицу")));
            QVERIFY(grid->toolTip().contains(QStringLiteral("«Копировать все измерения» (Ctrl+Shift+C)")));
            QVERIFY(grid->toolTip().contains(QStringLiteral("График…")));
        }
        // Shown though the grid takes no input.
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QHelpEvent help(QEvent::ToolTip, QPoint(150, 20), Form1->sg1->viewport()->mapToGlobal(QPoint(150, 20)));
        QApplication::sendEvent(Form1->sg1->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), Form1->sg1->toolTip());
        QToolTip::hideText();
    }

    void cutCellTooltip_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // The whole text, or empty where the grid's own tooltip shows.
        QTest::addColumn<QString>("tooltip");

        // МКСБ-4Х4 at 50, 75, 100, 500 and 501 Hz; Part II at 5 to 25 V.
        QTest::newRow("15 digits, cut") << 1 << 2 << 1 << "0.743333333333333";
        QTest::newRow("short result") << 1 << 1 << 1 << "";
        QTest::newRow("frequency") << 1 << 2 << 0 << "";
        QTest::newRow("row label") << 1 << 0 << 0 << "";
        QTest::newRow("Part II result") << 2 << 1 << 1 << "";
        QTest::newRow("Part II row label") << 2 << 0 << 0 << "";
    }

    void cutCellTooltip()
    {
        QFETCH(int, part);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, tooltip);

        Form1->show();
        activate(Form1);
        measurePartI({"50", "075", "100", "500", "501"}, QStringLiteral("МКСБ-4Х4"));
        QString shown;
        if (part == 1) {
            shown = tooltipOver(Form1->sg1, column, row);
        } else {
            inPartII([&] {
                activate(Form3);
                measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКСАБп-1Х4"));
                shown = tooltipOver(Form3->sg1, column, row);
                click(Form3->BitBtn2);
            });
        }
        QCOMPARE(shown, tooltip.isEmpty() ? Form1->sg1->toolTip() : tooltip);
    }

    void noneInDialogsAndStartScreen()
    {
        Form1->show();
        activate(Form1);
        click(Form1->BitBtn3);
        activate(Form2);
        QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
        Form2->Edit1->clear();
        pressCtrl(Form2->Edit1, Qt::Key_G);
        pressCtrl(Form2->Edit1, Qt::Key_C);
        QVERIFY(!ResultsMenu::Of(Form1)->ChartWindow());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
        QVERIFY(Form2->actions().isEmpty());
        QVERIFY(Form5->actions().isEmpty());
    }

    void series_data()
    {
        // Steps: "f …" enters five frequencies, "c …" chooses a cable, "m"
        // measures, "r" resets.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("legend");
        QTest::addColumn<QList<QPointF>>("firstSeries");

        const QList<QPointF> mksb{{50, 0.76}, {75, 0.743333333333333}, {100, 0.67}, {500, 0.41}, {501, 0.4}};
        const QStringList first{"f 50 075 $64 500 501", "c МКСБ-4Х4", "m"};
        QTest::newRow("measure") << first << QStringList{"МКСБ-4Х4"} << mksb;
        QTest::newRow("another cable in the box afterwards renames nothing")
            << first + QStringList{"c МКТАБ-4"} << QStringList{"МКСБ-4Х4"} << mksb;
        QTest::newRow("a second cable is overlaid")
            << first + QStringList{"c МКТАБ-4", "m"} << QStringList{"МКСБ-4Х4", "МКТАБ-4"} << mksb;
        QTest::newRow("the same cable again replaces its series")
            << first + QStringList{"c МКТАБ-4", "m", "c МКСБ-4Х4", "m"} << QStringList{"МКСБ-4Х4", "МКТАБ-4"} << mksb;
        QTest::newRow("reset empties the chart") << first + QStringList{"r"} << QStringList{} << QList<QPointF>{};
        QTest::newRow("a new entry keeps the chart empty until measured")
            << first + QStringList{"r", "f 1000 80 80 1000 200"} << QStringList{} << QList<QPointF>{};
        QTest::newRow("measured after a new entry")
            << first + QStringList{"r", "f 1000 80 80 1000 200", "c МКТАБ-4", "m"} << QStringList{"МКТАБ-4"}
            << QList<QPointF>{{80, 0.15}, {200, 0.08}, {1000, 0.1}};
    }

    void series()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, legend);
        QFETCH(QList<QPointF>, firstSeries);

        Form1->show();
        activate(Form1);
        QVERIFY(!ResultsMenu::Of(Form1)->ChartWindow());
        // Open from the start, so it follows every step.
        pressCtrl(Form1, Qt::Key_G);
        QVERIFY(ResultsMenu::Of(Form1)->ChartWindow());
        QVERIFY(ResultsMenu::Of(Form1)->ChartWindow()->isVisible());
        for (const QString &step : steps) {
            const QString argument = step.mid(2);
            switch (step[0].toLatin1()) {
            case 'f':
                click(Form1->BitBtn3);
                enterAll(Form2, argument.split(QLatin1Char(' ')));
                break;
            case 'c': choose(Form1->cb1, argument); break;
            case 'm': clickEnabled(Form1->bb2); break;
            case 'r': click(Form1->BitBtn1); break;
            }
        }
        QCOMPARE(seriesNames(Form1), legend);
        if (!legend.isEmpty())
            QCOMPARE(seriesPoints(Form1, 0), firstSeries);
        QCOMPARE(int(ResultsMenu::Of(Form1)->Measurements().AllSeries().size()), legend.size());
    }

    void partIIChart()
    {
        Form1->show();
        activate(Form1);
        inPartII([] {
            measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКСАБп-1Х4"));
            measurePartII(QStringLiteral("МКСАБп-1Х4"), QStringLiteral("ТГ-30Х2Х0.5"));
            activate(Form3);
            pressCtrl(Form3, Qt::Key_G);
            QVERIFY(ResultsMenu::Of(Form3)->ChartWindow());
            QCOMPARE(seriesNames(Form3),
                     (QStringList{"МКСАБп-1Х4 (влияющий МКСБ-4Х4)", "ТГ-30Х2Х0.5 (влияющий МКСАБп-1Х4)"}));
            QCOMPARE(seriesPoints(Form3, 1), (QList<QPointF>{{5, 1.6}, {7, 2.24}, {12, 3.84}, {13, 4.16}, {25, 8}}));
            auto *y =
                qobject_cast<QValueAxis *>(ResultsMenu::Of(Form3)->ChartWindow()->Chart()->axes(Qt::Vertical).value(0));
            QVERIFY(y);
            // Labelled up to the largest value, 8 V, a tick at every volt.
            QCOMPARE(y->tickAnchor(), 0.0);
            QCOMPARE(y->tickInterval(), 1.0);
            QVERIFY(y->max() >= 8.0 && y->max() < 8.5);
            click(Form3->BitBtn2);
        });
        // The reset in Part I empties the Part II chart too.
        click(Form1->BitBtn1);
        QCOMPARE(seriesNames(Form3), QStringList());
    }

    void chartFollowsItsWindow()
    {
        Form1->show();
        activate(Form1);
        QVERIFY(!ResultsMenu::Of(Form1)->ChartWindow());
        QVERIFY(!ResultsMenu::Of(Form3)->ChartWindow());
        pressCtrl(Form1, Qt::Key_G);
        report::ChartWindow *chartI = ResultsMenu::Of(Form1)->ChartWindow();
        QVERIFY(chartI->isVisible());
        QCOMPARE(chartI->windowType(), Qt::Dialog);
        QCOMPARE(chartI->windowHandle()->transientParent(), Form1->windowHandle());
        QCOMPARE(chartI->windowTitle(), QStringLiteral("График КЗД — Часть I"));
        // Ctrl+G again raises the same window.
        activate(Form1);
        pressCtrl(Form1, Qt::Key_G);
        QCOMPARE(ResultsMenu::Of(Form1)->ChartWindow(), chartI);

        report::ChartWindow *chartII = nullptr;
        inPartII([&] {
            QVERIFY(!chartI->isVisible());
            activate(Form3);
            pressCtrl(Form3, Qt::Key_G);
            chartII = ResultsMenu::Of(Form3)->ChartWindow();
            QVERIFY(chartII && chartII->isVisible() && chartII->isEnabled());
            QCOMPARE(chartII->windowHandle()->transientParent(), Form3->windowHandle());
            click(Form3->BitBtn2);
        });
        QVERIFY(chartI->isVisible());
        QVERIFY(chartI->isEnabled());
        QVERIFY(!chartII->isVisible());

        // Back in Part II its chart comes back with it, usable; Part I's goes.
        inPartII([&] {
            QVERIFY(chartII->isVisible());
            QVERIFY(chartII->isEnabled());
            QVERIFY(!chartI->isVisible());
            click(Form3->BitBtn2);
        });
        QVERIFY(chartI->isVisible());

        // Closed with Escape, it stays closed across the switch.
        QTest::keyClick(chartI, Qt::Key_Escape);
        QVERIFY(!chartI->isVisible());
        inPartII([] { click(Form3->BitBtn2); });
        QVERIFY(!chartI->isVisible());
    }

    void chartGivesKeyboardBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close request") << false;
    }

    // Closed, the chart gives the keyboard back to its exercise window, also
    // where no window manager would.
    void chartGivesKeyboardBack()
    {
        QFETCH(bool, escape);
        Form1->show();
        activate(Form1);
        pressCtrl(Form1, Qt::Key_G);
        report::ChartWindow *chart = ResultsMenu::Of(Form1)->ChartWindow();
        QTRY_VERIFY(chart->isActiveWindow());
        if (escape)
            QTest::keyClick(chart, Qt::Key_Escape);
        else
            requestClose(chart);
        QVERIFY(!chart->isVisible());
        QTRY_VERIFY(Form1->isActiveWindow());
    }

    void chartWindowFollowsModalRun()
    {
        // A chart open when a modal run starts is disabled by it, like every
        // other visible window, and usable again when the run ends.
        Form1->show();
        activate(Form1);
        pressCtrl(Form1, Qt::Key_G);
        report::ChartWindow *chart = ResultsMenu::Of(Form1)->ChartWindow();
        runModal([] { Form4->ShowModal(); },
                 [&] {
                     QVERIFY(!chart->isEnabled());
                     requestClose(chart);
                     QVERIFY(chart->isVisible());
                     Form4->SetModalResult(mrCancel);
                 });
        QVERIFY(chart->isEnabled());
        QVERIFY(chart->isVisible());
    }

    void accessibleDescription()
    {
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        Form1->show();
        activate(Form1);
        measurePartI({"50", "075", "50", "$64", "1000"}, QStringLiteral("МКСБ-4Х4"));
        pressCtrl(Form1, Qt::Key_G);
        // The plot, where the keyboard is, carries the description; the
        // window only its name, so that a screen reader speaks it once.
        report::ChartWindow *window = ResultsMenu::Of(Form1)->ChartWindow();
        QTRY_COMPARE(QApplication::focusWidget(), window->View());
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Description), QString());
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(window->View());
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График КЗД — Часть I"));
        QCOMPARE(chart->text(QAccessible::Description),
                 QStringLiteral("МКСБ-4Х4: 50 Гц — 0,76; 075 Гц — 0,743333333333333; $64 Гц — 0,67; 1000 Гц — 0,4"));
        activate(Form1);
        choose(Form1->cb1, QStringLiteral("МКТАБ-4"));
        clickEnabled(Form1->bb2);
        QVERIFY(chart->text(QAccessible::Description)
                    .endsWith(QStringLiteral("\nМКТАБ-4: 50 Гц — 0,21; 075 Гц — 0,16; $64 Гц — 0,1; 1000 Гц — 0,1")));
    }

    // Part II with a second influencing cable against one affected cable:
    // the log, the chart and its legend, the protocol and both copied tables
    // keep both pairs; the first pair measured again replaces its own.
    void twoPairsOnOneAffectedCable()
    {
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        Form1->show();
        activate(Form1);
        QString table;
        QString all;
        inPartII([&] {
            activate(Form3);
            measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКТАБ-4"));
            measurePartII(QStringLiteral("ТГ-30Х2Х0.5"), QStringLiteral("МКТАБ-4"));
            measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКТАБ-4"));
            activate(Form3);
            pressCtrl(Form3, Qt::Key_G);
            activate(Form3);
            pressCtrl(Form3, Qt::Key_C);
            table = QGuiApplication::clipboard()->text();
            QTest::keyClick(Form3, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            all = QGuiApplication::clipboard()->text();
            click(Form3->BitBtn2);
        });
        QStringList logged;
        for (const report::Series &s : ResultsMenu::Of(Form3)->Measurements().AllSeries())
            logged << s.influencingCable + QStringLiteral(" → ") + s.cable;
        QCOMPARE(logged, (QStringList{"МКСБ-4Х4 → МКТАБ-4", "ТГ-30Х2Х0.5 → МКТАБ-4"}));
        const QStringList names{"МКТАБ-4 (влияющий МКСБ-4Х4)", "МКТАБ-4 (влияющий ТГ-30Х2Х0.5)"};
        QCOMPARE(seriesNames(Form3), names);
        const report::ChartGeometry legend = report::GeometryOf(ResultsMenu::Of(Form3)->ChartWindow()->Chart());
        QCOMPARE(legend.legendNames, names);
        QCOMPARE(legend.legendNotes,
                 QStringList{"Совпадают во всех точках: МКТАБ-4 (влияющий МКСБ-4Х4 и ТГ-30Х2Х0.5)"});

        const report::ProtocolContent protocol =
            report::ProtocolOf({&ResultsMenu::Of(Form1)->Measurements(), &ResultsMenu::Of(Form3)->Measurements()},
                               QDateTime::currentDateTime());
        QStringList captions;
        for (const report::ProtocolSeries &series : protocol.parts[1].series)
            captions << series.caption;
        QCOMPARE(captions, (QStringList{"Подверженный кабель: МКТАБ-4, влияющий кабель: МКСБ-4Х4",
                                        "Подверженный кабель: МКТАБ-4, влияющий кабель: ТГ-30Х2Х0.5"}));
        QCOMPARE(protocol.parts[1].chartLegend, names);

        // «Копировать таблицу»: the pair measured last.
        QVERIFY2(table.startsWith(QStringLiteral("Результаты измерения взаимного влияния между цепями: подверженный "
                                                 "МКТАБ-4, влияющий МКСБ-4Х4\n")),
                 qPrintable(table));
        QCOMPARE(all, QStringLiteral("U вых, В\tМКТАБ-4 (влияющий МКСБ-4Х4)\tМКТАБ-4 (влияющий ТГ-30Х2Х0.5)\n"
                                     "5\t0,06\t0,06\n7\t0,084\t0,084\n12\t0,144\t0,144\n13\t0,156\t0,156\n"
                                     "25\t0,3\t0,3\n"));
    }

    void copyAllMeasurements_data()
    {
        QTest::addColumn<int>("part");
        // "key", "menu", or "box": Ctrl+Shift+C in the cable box, its text selected.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("htmlRow");

        const QString partI = "f, Гц\tМКСБ-4Х4\tМКСАБп-1Х4\n"
                              "50\t0,76\t0,42\n"
                              "75\t0,743333333333333\t0,361666666666667\n"
                              "100\t0,67\t0,26\n"
                              "500\t0,41\t0,41\n"
                              "1000\t0,4\t0,4\n";
        const QString row = "<tr><th sdval=\"75\" sdnum=\"1033;0;General\">75</th><td sdval=\"0.743333333333333\" "
                            "sdnum=\"1033;0;General\">0,743333333333333</td>";
        QTest::newRow("Part I by the key") << 1 << "key" << true << partI << row;
        QTest::newRow("Part I from the menu") << 1 << "menu" << true << partI << row;
        QTest::newRow("Part I, in the cable box with its text selected") << 1 << "box" << true << partI << row;
        QTest::newRow("Part II by the key")
            << 2 << "key" << true
            << "U вых, В\tМКСАБп-1Х4 (влияющий МКСБ-4Х4)\tТГ-30Х2Х0.5 (влияющий МКСАБп-1Х4)\n"
               "5\t0,06\t1,6\n7\t0,084\t2,24\n12\t0,144\t3,84\n13\t0,156\t4,16\n25\t0,3\t8\n"
            << "<tr><th sdval=\"25\" sdnum=\"1033;0;General\">25</th>";
        QTest::newRow("nothing measured: the clipboard as it was") << 1 << "key" << false << "before"
                                                                   << "";
        QTest::newRow("nothing measured, from the menu") << 2 << "menu" << false << "before"
                                                         << "";
    }

    // «Копировать все измерения» (Ctrl+Shift+C anywhere in the window, and
    // the menu's second item) read back from the clipboard, text and HTML.
    void copyAllMeasurements()
    {
        QFETCH(int, part);
        QFETCH(QString, how);
        QFETCH(bool, measured);
        QFETCH(QString, text);
        QFETCH(QString, htmlRow);
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));

        const auto copy = [&](ExerciseForm *form, QComboBox *box) {
            activate(form);
            if (how == QLatin1String("menu")) {
                QTest::keyClick(form->focusWidget(), Qt::Key_Menu);
                QMenu *menu = ResultsMenu::Of(form)->Menu();
                QVERIFY(menu && menu->isVisible());
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Down);
                QCOMPARE(menu->activeAction()->text(), QStringLiteral("Копировать все измерения"));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QWidget *target = form->focusWidget();
                if (how == QLatin1String("box")) {
                    box->setFocus();
                    box->lineEdit()->selectAll();
                    QVERIFY(box->lineEdit()->hasSelectedText());
                    target = box;
                }
                QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            }
        };
        Form1->show();
        activate(Form1);
        if (part == 1) {
            if (measured) {
                measurePartI({"50", "75", "100", "500", "1000"}, QStringLiteral("МКСБ-4Х4"));
                choose(Form1->cb1, QStringLiteral("МКСАБп-1Х4"));
                clickEnabled(Form1->bb2);
            }
            copy(Form1, Form1->cb1);
        } else {
            inPartII([&] {
                if (measured) {
                    measurePartII(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКСАБп-1Х4"));
                    measurePartII(QStringLiteral("МКСАБп-1Х4"), QStringLiteral("ТГ-30Х2Х0.5"));
                }
                copy(Form3, Form3->cb1);
                click(Form3->BitBtn2);
            });
        }
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(), text);
        if (measured)
            QVERIFY2(data->html().contains(htmlRow), qPrintable(data->html()));
        else
            QVERIFY(!data->hasHtml());
    }

    void qtTextsInRussian()
    {
        std::unique_ptr<QMenu> menu(Form1->cb1->lineEdit()->createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        const QString all = texts.join(QLatin1Char('|'));
        QVERIFY2(all.contains(QStringLiteral("&Копировать")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("&Copy")), qPrintable(all));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    }
};

LAB14_UI_TEST_MAIN(TestResults)
#include "tst_results.moc"
