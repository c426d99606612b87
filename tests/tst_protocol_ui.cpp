// The protocol from the exercise windows: the menu's items and their keys,
// the PDF of a whole session read back with pdftotext, the question before a
// file is replaced (also for the chart picture), a failed save, and printing
// with no printer.

#include "uitest.h"

#include "help/helpwindow.h"
#include "platform/resultsgrid.h"
#include "platform/savedialog.h"
#include "report/chartwindow.h"
#include "report/protocoloutput.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/resultsmenu.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

namespace {

QString PdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QLatin1Char(' ') + QString::fromUtf8(process.readAllStandardOutput()).simplified() + QLatin1Char(' ');
}

// A key as the student presses it: to the window that has the keyboard.
void Press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, QString(), modifiers);
}

QList<QStringList> Rows(ResultsGrid *grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < ResultsGrid::Rows; ++r) {
        QStringList row;
        for (int c = 0; c < ResultsGrid::Columns; ++c)
            row << grid->Cell(c, r);
        rows << row;
    }
    return rows;
}

} // namespace

class TestProtocolUi : public UiTest {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QString m_chosen;      // what the save dialog answers
    QString m_suggested;   // what it was offered
    QStringList m_choices; // its answers in turn, before m_chosen
    QStringList m_offered; // every path it was offered

    QString answerDialog(const QString &suggested)
    {
        m_suggested = suggested;
        m_offered << suggested;
        return m_choices.isEmpty() ? m_chosen : m_choices.takeFirst();
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Part I: two cables at the same frequencies; Part II: one measurement.
    // Returns the grids' value cells, as shown after each measurement.
    QStringList measureSession()
    {
        QStringList shown;
        Form1->show();
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "075", "$64", "500", "1000"});
        for (const char *cable : {"МКСБ-4Х4", "ТГ-30Х2Х0.5"}) {
            choose(Form1->cb1, QString::fromUtf8(cable));
            clickEnabled(Form1->bb2);
            for (const QStringList &row : Rows(Form1->sg1))
                shown << row.mid(1);
        }
        Form3->show();
        click(Form3->BitBtn1);
        enterAll(Form4, {"5", "7", "12", "13", "25"});
        choose(Form3->cb2, QStringLiteral("МКСБ-4Х4"));
        choose(Form3->cb1, QStringLiteral("МКСАБп-1Х4"));
        clickEnabled(Form3->Bb1);
        for (const QStringList &row : Rows(Form3->sg1))
            shown << row.mid(1);
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SetSavePathQuestion([this](QWidget *, const QString &suggested) { return answerDialog(suggested); });
    }

    void cleanupTestCase() { SetSavePathQuestion({}); }

    // A name of a file that is there already: the program's own question
    // (spoken by a screen reader, unlike the dialog's); "Да" replaces the
    // file, "Нет" brings the dialog back at that name, where the student
    // gives another or cancels.
    void replace_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("then"); // the dialog's second answer after "Нет"

        for (const bool chart : {false, true}) {
            const char *what = chart ? "chart picture" : "protocol";
            QTest::addRow("%s: Да", what) << chart << true << QString();
            QTest::addRow("%s: Нет, another name", what) << chart << false << QStringLiteral("другое имя");
            QTest::addRow("%s: Нет, cancelled", what) << chart << false << QString();
        }
    }

    void replace()
    {
        QFETCH(bool, chart);
        QFETCH(bool, replace);
        QFETCH(QString, then);

        const QString extension = chart ? QStringLiteral(".png") : QStringLiteral(".pdf");
        const QString path = m_scratch.filePath(QStringLiteral("мой файл") + extension);
        const QString other = then.isEmpty() ? QString() : m_scratch.filePath(then + extension);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("прошлое занятие");
        file.close();
        QFile::remove(other);

        Form1->show();
        m_offered.clear();
        m_choices = replace ? QStringList{path} : QStringList{path, other};
        if (!replace)
            answerNext(QMessageBox::No);
        if (chart) {
            ResultsMenu::Of(Form1)->OpenChart();
            click(ResultsMenu::Of(Form1)->ChartWindow()->SaveButton());
        } else {
            Press(Form1, Qt::Key_S, Qt::ControlModifier);
        }

        const ShownBox question{QStringLiteral("Замена файла"),
                                QStringLiteral("Файл «мой файл%1» уже есть. Заменить его?").arg(extension),
                                QMessageBox::Question};
        QCOMPARE(takeBoxes(), QList<ShownBox>{question});
        QCOMPARE(m_offered.size(), replace ? 1 : 2);
        if (!replace)
            QCOMPARE(m_offered.last(), path);
        QCOMPARE(contents(path) == "прошлое занятие", !replace);
        if (!other.isEmpty())
            QVERIFY(contents(other).startsWith(chart ? QByteArray("\x89PNG") : QByteArray("%PDF-")));
        QVERIFY(m_choices.isEmpty());
    }

    // The results group's menu: the two protocol items after the tables and
    // the chart, "Справка" last; their keys work anywhere in the window.
    void menu_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("Part I") << 1;
        QTest::newRow("Part II") << 2;
    }

    void menu()
    {
        QFETCH(int, part);
        ExerciseForm *form = part == 1 ? static_cast<ExerciseForm *>(Form1) : static_cast<ExerciseForm *>(Form3);
        form->show();
        Press(form, Qt::Key_Menu);
        QMenu *menu = ResultsMenu::Of(form)->Menu();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QStringList items;
        for (const QAction *action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("—")
                                            : action->text() + QLatin1Char(' ') + action->shortcut().toString());
        QCOMPARE(items, (QStringList{"Копировать таблицу Ctrl+C", "Копировать все измерения Ctrl+Shift+C",
                                     "График… Ctrl+G", "—", "Студент и вариант… Ctrl+I", "Допуск к работе… Ctrl+D",
                                     "Печать протокола… Ctrl+P", "Сохранить протокол в PDF… Ctrl+S", "—",
                                     "English interface / Русский интерфейс ", "Справка F1"}));
        menu->actions().last()->trigger();
        QVERIFY(ExistingHelpWindow() && ExistingHelpWindow()->isVisible());
        menu->hide();

        // Ctrl+S anywhere in the window asks where to save.
        m_suggested.clear();
        m_chosen.clear();
        Press(form, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QFileInfo(m_suggested).fileName(), QStringLiteral("Протокол ЛР14.pdf"));
    }

    void session_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("C") << "C"
                           << ".";
        QTest::newRow("ru_RU") << "ru_RU"
                               << ",";
    }

    // Ctrl+S from Part II: the PDF holds every cable and every value exactly
    // as the grids showed them, the chart's axis numbers (0,8 of the factor)
    // and the factors in decibels (0,76 at 50 Hz as 2,38) in the locale's
    // form, both parts' schemes and the conclusions; the measurements stay as
    // they were.
    void session()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian's poppler-utils) is not installed");
        QLocale::setDefault(QLocale(locale));
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        const QStringList shown = measureSession();
        QVERIFY(shown.contains("0" + separator + "759333333333333") || shown.contains("0" + separator + "76"));
        const QList<QStringList> partI = Rows(Form1->sg1);
        const QList<QStringList> partII = Rows(Form3->sg1);
        const int partISeries = int(ResultsMenu::Of(Form1)->Measurements().AllSeries().size());

        m_chosen = m_scratch.filePath(QStringLiteral("Протокол ЛР14 %1.pdf").arg(locale));
        Press(Form3, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(m_chosen));

        const QString text = PdfText(m_chosen);
        for (const QString &cell : shown)
            QVERIFY2(text.contains(QLatin1Char(' ') + cell.trimmed() + QLatin1Char(' ')), qPrintable(cell));
        for (const QString &words :
             {QStringLiteral("Кабель: МКСБ-4Х4"), QStringLiteral("Кабель: ТГ-30Х2Х0.5"),
              QStringLiteral("Подверженный кабель: МКСАБп-1Х4, влияющий кабель: МКСБ-4Х4"), " 0" + separator + "8 ",
              " 2" + separator + "38 ", QStringLiteral("Схема измерения КЗД"),
              QStringLiteral("Схема измерения влияния между цепями"), QStringLiteral(" Выводы "),
              QStringLiteral("Работу принял: ____________ (подпись, дата)")})
            QVERIFY2(text.contains(words), qPrintable(words));
        QVERIFY(!text.contains(QStringLiteral("не выполнялась")));

        QCOMPARE(Rows(Form1->sg1), partI);
        QCOMPARE(Rows(Form3->sg1), partII);
        QCOMPARE(int(ResultsMenu::Of(Form1)->Measurements().AllSeries().size()), partISeries);
    }

    // Before any measurement, and after "&Сброс": both parts "не выполнялась".
    void nothingMeasured_data()
    {
        QTest::addColumn<bool>("afterReset");
        QTest::newRow("at start") << false;
        QTest::newRow("after reset") << true;
    }

    void nothingMeasured()
    {
        QFETCH(bool, afterReset);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian's poppler-utils) is not installed");
        if (afterReset) {
            measureSession();
            click(Form1->BitBtn1);
        }
        Form1->show();
        m_chosen = m_scratch.filePath(QStringLiteral("пустой %1.pdf").arg(QTest::currentDataTag()));
        Press(Form1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(PdfText(m_chosen).count(QStringLiteral("не выполнялась")), 2);
    }

    // A failed save shows the message with the path and the reason; nothing
    // cancelled is written.
    void failedSave()
    {
        Form1->show();
        m_chosen = m_scratch.path();
        Press(Form1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox(QStringLiteral("Не удалось сохранить протокол в файл «%1»: "
                                                                      "под этим именем уже есть папка.")
                                                           .arg(QDir::toNativeSeparators(m_scratch.path())))});

        m_chosen.clear();
        const QStringList before = QDir(m_scratch.path()).entryList(QDir::Files);
        Press(Form1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::Files), before);
        QVERIFY(takeBoxes().isEmpty());
    }

    void printWithoutPrinter()
    {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        Form3->show();
        Press(Form3, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(takeBoxes(), QList<ShownBox>{errorBox(report::NoPrinterMessage)});
    }
};

LAB14_UI_TEST_MAIN(TestProtocolUi)

#include "tst_protocol_ui.moc"
