// «Копировать все измерения» taken in by the real LibreOffice Calc, as a
// student in a Russian lab pastes it to chart it: the copied text and HTML,
// as the program put them on the clipboard, converted by Calc (headless, in
// the Russian locale) to CSV with every text cell quoted. The header row
// comes in as texts, every other cell as a number of the value shown.
// So too the table of «Проверка протоколов»: its texts as texts, the
// variants as numbers and the times as Calc's dates and times.
// LibreOffice Calc is Debian's libreoffice-calc-nogui (make test installs
// it); without it the test is skipped.

#include "protocolsamples.h"
#include "uitest.h"

#include "model/screening.h"
#include "model/sheath.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "platform/opendialog.h"
#include "windows/protocolcheckwindow.h"
#include "windows/resultsmenu.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QString Calc()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// One CSV line of Calc's, ";" between cells, texts in quotes (the program's
// texts hold no quote and no ";").
struct Cell {
    QString text;
    bool quoted;
};

QList<Cell> CsvCells(const QString &line)
{
    QList<Cell> cells;
    for (const QString &field : line.split(QLatin1Char(';'))) {
        const bool quoted = field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')) && field.size() >= 2;
        cells << Cell{quoted ? field.mid(1, field.size() - 2) : field, quoted};
    }
    return cells;
}

// A CSV line of Calc's whose texts may hold ";" and doubled quotes.
QList<Cell> QuotedCsvCells(const QString &line)
{
    QList<Cell> cells;
    Cell cell{QString(), false};
    bool inside = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inside && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
            cell.text += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            inside = !inside;
            cell.quoted = true;
        } else if (c == QLatin1Char(';') && !inside) {
            cells << cell;
            cell = {QString(), false};
        } else {
            cell.text += c;
        }
    }
    return cells << cell;
}

} // namespace

class TestSpreadsheet : public UiTest {
    Q_OBJECT

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    void inPartII(const std::function<void()> &inside)
    {
        runModal([] { click(Form1->BitBtn2); }, inside);
    }

    // Calc reads the file, in the Russian locale, as a paste of that format
    // reads the clipboard, and writes it back as CSV; the CSV's lines.
    QStringList convertedByCalc(const QString &file, bool html)
    {
        QProcess calc;
        QStringList environment =
            QProcess::systemEnvironment().filter(QRegularExpression(QStringLiteral("^(?!LANG=|LC_|LANGUAGE=)")));
        environment << QStringLiteral("LANG=ru_RU.UTF-8") << QStringLiteral("LC_ALL=ru_RU.UTF-8");
        calc.setEnvironment(environment);
        calc.start(Calc(), {QStringLiteral("-env:UserInstallation=")
                                + QUrl::fromLocalFile(m_scratch.filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("--infilter=")
                                + (html ? QStringLiteral("HTML (StarCalc)")
                                        : QStringLiteral("Text - txt - csv (StarCalc):9,34,76,1")),
                            // ";" apart, texts quoted, numbers as stored.
                            QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,true,true,false"),
                            QStringLiteral("--outdir"), m_scratch.filePath(QStringLiteral("out")), file});
        if (!calc.waitForFinished(180000) || calc.exitCode() != 0) {
            qWarning().noquote() << calc.readAllStandardError();
            return {};
        }
        QFile csv(m_scratch.filePath(QStringLiteral("out/")) + QFileInfo(file).completeBaseName()
                  + QStringLiteral(".csv"));
        if (!csv.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        FillScreeningTable();
    }

    void calcTakesNumbers_data()
    {
        QTest::addColumn<int>("part");
        // The program's locale: its grids and the copied text show its separator.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("html");

        QTest::newRow("Part I, HTML") << 1 << "ru_RU" << true;
        QTest::newRow("Part I, text") << 1 << "ru_RU" << false;
        // The values with a full stop: Calc in Russian reads the HTML's
        // own numbers still.
        QTest::newRow("Part I, HTML, the program in the C locale") << 1 << "C" << true;
        QTest::newRow("Part II, HTML") << 2 << "ru_RU" << true;
        QTest::newRow("Part II, text") << 2 << "ru_RU" << false;
    }

    // Three cables (Part II three pairs, two on one affected cable),
    // measured in the windows, copied at once and taken in by Calc: the
    // header row as texts, the first column the frequencies or voltages as
    // numbers, every value the number shown.
    void calcTakesNumbers()
    {
        QFETCH(int, part);
        QFETCH(QString, locale);
        QFETCH(bool, html);
        if (Calc().isEmpty())
            QSKIP("LibreOffice Calc (Debian's libreoffice-calc-nogui) is not installed");
        QLocale::setDefault(QLocale(locale));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

        const QStringList entered =
            part == 1 ? QStringList{"50", "075", "$64", "500", "1000"} : QStringList{"5", "7", "12", "13", "25"};
        const QList<QStringList> pairs =
            part == 1
                ? QList<QStringList>{{"МКСБ-4Х4"}, {"МКСАБп-1Х4"}, {"МКТАБ-4"}}
                : QList<QStringList>{{"МКСБ-4Х4", "МКТАБ-4"}, {"ТГ-30Х2Х0.5", "МКТАБ-4"}, {"МКСБ-4Х4", "МКССтШп-7Х4"}};
        Form1->show();
        activate(Form1);
        const auto measure = [&](ExerciseForm *form, QWidget *entry, EntryDialog *dialog, QComboBox *affected,
                                 QWidget *measureButton) {
            click(entry);
            enterAll(dialog, entered);
            for (const QStringList &pair : pairs) {
                if (pair.size() > 1)
                    choose(Form3->cb2, pair[0]);
                choose(affected, pair.last());
                clickEnabled(measureButton);
            }
            activate(form);
            QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        };
        if (part == 1)
            measure(Form1, Form1->BitBtn3, Form2, Form1->cb1, Form1->bb2);
        else
            inPartII([&] {
                measure(Form3, Form3->BitBtn1, Form4, Form3->cb1, Form3->Bb1);
                click(Form3->BitBtn2);
            });
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasHtml() && data->hasText());

        const QString file = m_scratch.filePath(html ? QStringLiteral("copied.html") : QStringLiteral("copied.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((html ? data->html() : data->text()).toUtf8());
        out.close();
        const QStringList lines = convertedByCalc(file, html);
        QCOMPARE(lines.size(), 1 + entered.size());

        QStringList header{part == 1 ? QStringLiteral("f, Гц") : QStringLiteral("U вых, В")};
        for (const QStringList &pair : pairs)
            header << (pair.size() == 1 ? pair[0] : QStringLiteral("%1 (влияющий %2)").arg(pair[1], pair[0]));
        QStringList headerCells;
        for (const Cell &cell : CsvCells(lines[0])) {
            QVERIFY2(cell.quoted, qPrintable(lines[0]));
            headerCells << cell.text;
        }
        QCOMPARE(headerCells, header);

        // The rows in increasing order: 50, 75, 100, 500, 1000 Hz.
        const QList<int> xs = part == 1 ? QList<int>{50, 75, 100, 500, 1000} : QList<int>{5, 7, 12, 13, 25};
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        for (int r = 0; r < xs.size(); ++r) {
            const QList<Cell> cells = CsvCells(lines[r + 1]);
            QCOMPARE(cells.size(), header.size());
            for (const Cell &cell : cells)
                QVERIFY2(!cell.quoted, qPrintable(QStringLiteral("a text in a number's place: ") + lines[r + 1]));
            QCOMPARE(cells[0].text, QString::number(xs[r]));
            for (int c = 1; c < cells.size(); ++c) {
                const QString cable = pairs[c - 1].last();
                const double expected =
                    part == 1 ? ScreeningFactor(FrequencyBand(xs[r]), xs[r], CableIndex(cable.toStdString()))
                              : SheathVoltage(CableGroup(cable.toStdString()), QString::number(xs[r]).toStdString());
                bool number = false;
                const double taken = russian.toDouble(cells[c].text, &number);
                QVERIFY2(number, qPrintable(cells[c].text));
                QVERIFY2(qAbs(taken - expected) <= 1e-14 * qAbs(expected),
                         qPrintable(QStringLiteral("%1 at %2: %3").arg(header[c]).arg(xs[r]).arg(cells[c].text)));
            }
        }
    }

    void checkTableTakenByCalc_data()
    {
        QTest::addColumn<bool>("html");
        QTest::newRow("HTML") << true;
        QTest::newRow("text") << false;
    }

    // The table of «Проверка протоколов», copied with Ctrl+C and taken in by
    // Calc: a cell of text as that text, the variant a number, each time
    // Calc's date and time shown as the table shows it, a cell left empty
    // empty.
    void checkTableTakenByCalc()
    {
        QFETCH(bool, html);
        if (Calc().isEmpty())
            QSKIP("LibreOffice Calc (Debian's libreoffice-calc-nogui) is not installed");
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        const QString group = m_scratch.filePath(QStringLiteral("ИКТ-21"));
        QStringList files = WriteSampleProtocols(group, 8);
        QCOMPARE(files.size(), 8);
        files << m_scratch.filePath(QStringLiteral("нет такого.pdf"));
        SetOpenPathsQuestion([&files](QWidget *, OpenWhat) { return files; });
        auto noQuestion = qScopeGuard([] { SetOpenPathsQuestion({}); });

        ShowProtocolCheck();
        ProtocolCheckWindow *window = ExistingProtocolCheck();
        activate(window);
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(window->Table->rowCount(), 9);
        QTest::keyClick(window->Table, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasHtml() && data->hasText());

        const QString file = m_scratch.filePath(html ? QStringLiteral("checked.html") : QStringLiteral("checked.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((html ? data->html() : data->text()).toUtf8());
        out.close();
        const QStringList lines = convertedByCalc(file, html);
        QCOMPARE(lines.size(), 10);

        constexpr int VariantColumn = 4;
        const QList<int> times{9, 10, 11};
        for (int r = 0; r < lines.size(); ++r) {
            const QList<Cell> cells = QuotedCsvCells(lines[r]);
            QCOMPARE(cells.size(), window->Table->columnCount());
            for (int c = 0; c < cells.size(); ++c) {
                const QString shown =
                    r == 0 ? window->Table->horizontalHeaderItem(c)->text() : window->Table->item(r - 1, c)->text();
                const QString where = QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(lines[r]);
                QVERIFY2(cells[c].text == shown, qPrintable(where));
                const bool number = r > 0 && !shown.isEmpty() && (c == VariantColumn || times.contains(c));
                QVERIFY2(cells[c].quoted == (!number && !shown.isEmpty()), qPrintable(where));
            }
        }
        // The times are the protocol's, to the second: 10.03.2026 10:02:53.
        QCOMPARE(QuotedCsvCells(lines[1])[9].text, QStringLiteral("10.03.2026 10:02:53"));
    }

private:
    QTemporaryDir m_scratch;
};

LAB14_UI_TEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
