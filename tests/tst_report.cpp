// The report library on its own: the measured series and their log, the
// tables for the clipboard, the charts and the chart window, fed plain values
// as the exercise windows feed them.

#include "boxanswerer.h"

#include "platform/placement.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/chart.h"
#include "report/chartdescription.h"
#include "report/chartwindow.h"
#include "report/measurements.h"
#include "report/seriesstyle.h"
#include "report/table.h"

#include "model/convert.h"
#include "model/screening.h"
#include "model/sheath.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGraphicsScene>
#include <QImageReader>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

using namespace report;

Q_DECLARE_METATYPE(Characteristic)
Q_DECLARE_METATYPE(Series)

namespace {

// A Part I series of a cable at the five frequencies, with these factors.
Series screening(const QString &cable, const QStringList &frequencies, const std::vector<double> &factors)
{
    return Series::Measured(Characteristic::ScreeningFactor, cable, frequencies, factors);
}

// A Part II series of the pair at 5, 7, 12, 13 and 25 V, with these sheath
// voltages.
Series sheath(const QString &influencing, const QString &affected, const std::vector<double> &voltages)
{
    return Series::Measured(Characteristic::SheathVoltage, affected, {"5", "7", "12", "13", "25"}, voltages,
                            influencing);
}

// A series as the models give it: Part I of the cable at the frequencies,
// Part II of the pair at the voltages (5, 7, 12, 13 and 25 V unless given).
Series measuredI(const QString &cable, const QStringList &entered)
{
    FillScreeningTable();
    std::vector<double> factors;
    for (const QString &text : entered) {
        const int f = TextToInt(text.toStdString());
        factors.push_back(ScreeningFactor(FrequencyBand(f), f, CableIndex(cable.toStdString())));
    }
    return screening(cable, entered, factors);
}

Series measuredII(const QString &influencing, const QString &affected,
                  const QStringList &entered = {"5", "7", "12", "13", "25"})
{
    std::vector<double> voltages;
    for (const QString &text : entered)
        voltages.push_back(SheathVoltage(CableGroup(affected.toStdString()), text.toStdString()));
    return Series::Measured(Characteristic::SheathVoltage, affected, entered, voltages, influencing);
}

// A log of the series, of their part (Part I when there are none).
std::unique_ptr<MeasurementLog> logOf(const QList<Series> &series)
{
    const bool partI = series.isEmpty() || series.front().part == Characteristic::ScreeningFactor;
    auto log =
        std::make_unique<MeasurementLog>(partI ? Characteristic::ScreeningFactor : Characteristic::SheathVoltage);
    for (const Series &s : series)
        log->Record(s);
    return log;
}

const QStringList frequencies = {QStringLiteral("50"), QStringLiteral("075"), QStringLiteral("100"),
                                 QStringLiteral("500"), QStringLiteral("1000")};
const std::vector<double> mksb = {0.76, 0.743333333333333, 0.67, 0.41, 0.4};
const std::vector<double> mktab = {0.21, 0.17, 0.1, 0.14, 0.1};

QList<QPointF> pointsOf(const QAbstractSeries *series)
{
    return static_cast<const QLineSeries *>(series)->points();
}

// Whether a step is 1, 2 or 5 times a power of ten.
bool isRoundStep(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9
           || std::abs(mantissa - 10) < 1e-8;
}

// The axis is labelled from 0 to end, a tick at a round step that divides
// it into ten intervals at most (the numbers on it are round numbers), and
// goes on beyond both ends by no more than a small margin.
void checkLabelledRange(const QValueAxis *axis, double end)
{
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    QCOMPARE(axis->tickAnchor(), 0.0);
    QVERIFY2(isRoundStep(axis->tickInterval()), qPrintable(QString::number(axis->tickInterval())));
    const double intervals = end / axis->tickInterval();
    QVERIFY2(intervals <= 10 + 1e-9 && std::abs(intervals - std::round(intervals)) < 1e-9,
             qPrintable(QString::number(intervals)));
    QVERIFY2(axis->min() <= 0 && axis->min() > -0.08 * end, qPrintable(QString::number(axis->min())));
    QVERIFY2(axis->max() >= end && axis->max() < 1.08 * end, qPrintable(QString::number(axis->max())));
}

// The numbers an axis is labelled with, as QString::number writes them: on
// a linear axis every tick from 0 within its range, on the logarithmic one
// its labelled grid lines.
QStringList axisLabels(QAbstractAxis *axis)
{
    QStringList labels;
    if (auto *logarithmic = qobject_cast<QCategoryAxis *>(axis)) {
        for (const QString &label : logarithmic->categoriesLabels())
            if (!label.trimmed().isEmpty())
                labels << label;
    } else if (const auto *linear = qobject_cast<const QValueAxis *>(axis)) {
        const double tick = linear->tickInterval();
        for (int k = 0; k * tick <= linear->max() + 1e-9 * tick; ++k)
            labels << QString::number(k * tick, 'g', 6);
    }
    return labels;
}

// Every cable of the list measured once, in list order: Part I at the given
// frequencies with factors that reach both ends of the range, Part II with
// the influencing cable the next one in the list.
MeasurementLog *everyCable(Characteristic characteristic, QObject *parent)
{
    static const QStringList cables{"МКСБ-4Х4",   "МКСАШп-4Х4", "МКСАБп-4Х4", "МКССтШп-4Х4", "МКССтШп-7Х4",
                                    "МКСАБп-1Х4", "МКТСБ-4",    "МКТАБ-4",    "ТГ-30Х2Х0.5"};
    auto *log = new MeasurementLog(characteristic, parent);
    for (int i = 0; i < cables.size(); ++i) {
        if (characteristic == Characteristic::ScreeningFactor) {
            log->Record(screening(cables[i], {"50", "80", "200", "500", "1000"},
                                  {1.0, 0.9 - 0.1 * i, 0.5, 0.1 * i, i == 0 ? 0.0 : 1.0}));
        } else {
            const double k = i < 3 ? 0.012 : i < 6 ? 0.12 : 0.32;
            log->Record(sheath(cables[(i + 1) % cables.size()], cables[i], {5 * k, 7 * k, 12 * k, 13 * k, 25 * k}));
        }
    }
    return log;
}

// The chart drawn as a window shows it, at its size.
QImage drawn(QChart *chart, const QSizeF &size)
{
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    scene.removeItem(chart);
    return image;
}

// The bounding box of the pixels of this colour within area: those nearer
// to it than to the background at the area's top left corner. A shape's
// antialiased edge counts where the shape covers most of the pixel, so that
// the box is as wide wherever the shape lands between two pixels (text drawn
// with whole-pixel advances, as on Windows, moves it there).
QRect colourBox(const QImage &image, const QRect &area, const QColor &colour)
{
    const auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const QColor background = image.pixelColor(std::max(0, area.left()), std::max(0, area.top()));
    QRect box;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (distance(image.pixelColor(x, y), colour) < distance(image.pixelColor(x, y), background))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void points_data();
    void points();
    void log_data();
    void log();
    void pairs_data();
    void pairs();
    void tableText_data();
    void tableText();
    void tableHtml();
    void tableTitle_data();
    void tableTitle();
    void allMeasurements_data();
    void allMeasurements();
    void chart_data();
    void chart();
    void roundTicks_data();
    void roundTicks();
    void titleWhole_data();
    void titleWhole();
    void description();
    void render();
    void seriesStyles();
    void pairStyles();
    void coincidences_data();
    void coincidences();
    void coincidingMarkersShow_data();
    void coincidingMarkersShow();
    void coincidingMarkersApart_data();
    void coincidingMarkersApart();
    void logarithmicAxis_data();
    void logarithmicAxis();
    void seriesNames_data();
    void seriesNames();
    void markersInside_data();
    void markersInside();
    void endMarkersWhole_data();
    void endMarkersWhole();

    void placedBeside_data();
    void placedBeside();
    void windowFollowsExerciseWindow();
    void windowCaption_data();
    void windowCaption();
    void windowClosing_data();
    void windowClosing();
    void windowReadsLog();
    void windowScaleOption();
    void copyImage();
    void saveImage();
    void saveFails_data();
    void saveFails();

private:
    BoxAnswerer m_boxes;
    QTemporaryDir m_scratch;
};

void TestReport::init()
{
    m_boxes.start();
}

void TestReport::cleanup()
{
    m_boxes.stop();
    SetSavePathQuestion(nullptr);
    QCOMPARE(m_boxes.take(), QList<ShownBox>());
}

void TestReport::points_data()
{
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<QStringList>("xTexts");

    QTest::newRow("in order") << QStringList{"50", "80", "100", "200", "300"}
                              << QList<QPointF>{{50, 0.1}, {80, 0.2}, {100, 0.3}, {200, 0.4}, {300, 0.5}}
                              << QStringList{"50", "80", "100", "200", "300"};
    QTest::newRow("any order, drawn by x") << QStringList{"300", "50", "200", "80", "100"}
                                           << QList<QPointF>{{50, 0.2}, {80, 0.4}, {100, 0.5}, {200, 0.3}, {300, 0.1}}
                                           << QStringList{"50", "80", "100", "200", "300"};
    QTest::newRow("leading zero and hexadecimal")
        << QStringList{"075", "$64", "0x32", " 200", "+300"}
        << QList<QPointF>{{50, 0.3}, {75, 0.1}, {100, 0.2}, {200, 0.4}, {300, 0.5}}
        << QStringList{"0x32", "075", "$64", " 200", "+300"};
    QTest::newRow("entered twice, drawn once") << QStringList{"100", "50", "$64", "50", "0100"}
                                               << QList<QPointF>{{50, 0.2}, {100, 0.1}} << QStringList{"50", "100"};
    QTest::newRow("no whole number, no point")
        << QStringList{"50", "5,5", "", "abc", "80"} << QList<QPointF>{{50, 0.1}, {80, 0.5}} << QStringList{"50", "80"};
}

void TestReport::points()
{
    QFETCH(QStringList, entered);
    QFETCH(QList<QPointF>, expected);
    QFETCH(QStringList, xTexts);

    const Series series = screening(QString(), entered, {0.1, 0.2, 0.3, 0.4, 0.5});
    QList<QPointF> drawn;
    QStringList texts;
    for (const Point &p : series.Points()) {
        drawn.append({p.x, p.y});
        texts.append(p.xText);
        QCOMPARE(p.ShownY(), QLocale::c().toString(p.y));
    }
    QCOMPARE(drawn, expected);
    QCOMPARE(texts, xTexts);
}

void TestReport::log_data()
{
    // Steps: a cable name measures it (its factors scaled by the step's
    // number, to tell the measurements apart), "reset" clears.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("cables");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<double>("firstFactor");
    QTest::addColumn<int>("changes");

    QTest::newRow("nothing measured") << QStringList{} << QStringList{} << QString() << 0.0 << 0;
    QTest::newRow("measure") << QStringList{"МКСБ-4Х4"} << QStringList{"МКСБ-4Х4"} << "МКСБ-4Х4" << 1.0 << 1;
    QTest::newRow("a second cable is overlaid")
        << QStringList{"МКСБ-4Х4", "МКТАБ-4"} << QStringList{"МКСБ-4Х4", "МКТАБ-4"} << "МКТАБ-4" << 1.0 << 2;
    QTest::newRow("the same cable again replaces its series in place")
        << QStringList{"МКСБ-4Х4", "МКТАБ-4", "МКСБ-4Х4"} << QStringList{"МКСБ-4Х4", "МКТАБ-4"} << "МКСБ-4Х4" << 3.0
        << 3;
    QTest::newRow("reset empties") << QStringList{"МКСБ-4Х4", "МКТАБ-4", "reset"} << QStringList{} << QString() << 0.0
                                   << 3;
    QTest::newRow("reset when empty changes nothing") << QStringList{"reset"} << QStringList{} << QString() << 0.0 << 0;
    QTest::newRow("a new entry after the reset")
        << QStringList{"МКСБ-4Х4", "МКТАБ-4", "reset", "МКТАБ-4"} << QStringList{"МКТАБ-4"} << "МКТАБ-4" << 4.0 << 4;
}

void TestReport::log()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, cables);
    QFETCH(QString, latest);
    QFETCH(double, firstFactor);
    QFETCH(int, changes);

    MeasurementLog log(Characteristic::ScreeningFactor);
    QSignalSpy changed(&log, &MeasurementLog::Changed);
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == QLatin1String("reset"))
            log.Clear();
        else
            log.Record(screening(steps[i], frequencies, {i + 1.0, 0, 0, 0, 0}));
    }
    QStringList names;
    for (const Series &s : log.AllSeries())
        names.append(s.cable);
    QCOMPARE(names, cables);
    QCOMPARE(log.Latest() ? log.Latest()->cable : QString(), latest);
    QCOMPARE(log.IsEmpty() ? 0.0 : log.AllSeries().front().ys.front(), firstFactor);
    QCOMPARE(changed.count(), changes);
}

void TestReport::pairs_data()
{
    // Steps: "X>Y" measures Y influenced by X (its values scaled by the
    // step's number, to tell the measurements apart), "reset" clears.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QList<double>>("firstValues");

    QTest::newRow("a second influencing cable against the same affected cable adds a series")
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "ТГ-30Х2Х0.5>МКТАБ-4"}
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "ТГ-30Х2Х0.5>МКТАБ-4"} << "ТГ-30Х2Х0.5>МКТАБ-4" << QList<double>{1, 2};
    QTest::newRow("the same pair again replaces its own, in place")
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "ТГ-30Х2Х0.5>МКТАБ-4", "МКСБ-4Х4>МКТАБ-4"}
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "ТГ-30Х2Х0.5>МКТАБ-4"} << "МКСБ-4Х4>МКТАБ-4" << QList<double>{3, 2};
    QTest::newRow("the cables swapped are another pair")
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "МКТАБ-4>МКСБ-4Х4"} << QStringList{"МКСБ-4Х4>МКТАБ-4", "МКТАБ-4>МКСБ-4Х4"}
        << "МКТАБ-4>МКСБ-4Х4" << QList<double>{1, 2};
    QTest::newRow("reset forgets every pair")
        << QStringList{"МКСБ-4Х4>МКТАБ-4", "ТГ-30Х2Х0.5>МКТАБ-4", "reset", "ТГ-30Х2Х0.5>МКТАБ-4"}
        << QStringList{"ТГ-30Х2Х0.5>МКТАБ-4"} << "ТГ-30Х2Х0.5>МКТАБ-4" << QList<double>{4};
}

// Part II keeps one series per (influencing, affected) pair.
void TestReport::pairs()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pairs);
    QFETCH(QString, latest);
    QFETCH(QList<double>, firstValues);

    MeasurementLog log(Characteristic::SheathVoltage);
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == QLatin1String("reset"))
            log.Clear();
        else
            log.Record(sheath(steps[i].section(QLatin1Char('>'), 0, 0), steps[i].section(QLatin1Char('>'), 1),
                              {i + 1.0, 0, 0, 0, 0}));
    }
    QStringList logged;
    QList<double> values;
    for (const Series &s : log.AllSeries()) {
        logged << s.influencingCable + QLatin1Char('>') + s.cable;
        values << s.ys.front();
    }
    QCOMPARE(logged, pairs);
    QCOMPARE(values, firstValues);
    QVERIFY(log.Latest());
    QCOMPARE(log.Latest()->influencingCable + QLatin1Char('>') + log.Latest()->cable, latest);
}

void TestReport::tableText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("text");

    QTest::newRow("Part I, measured") << "Результаты измерения КЗД МКСБ-4Х4"
                                      << QList<QStringList>{{"Параметр", "50Гц", "075Гц", "100Гц", "500Гц", "1000Гц"},
                                                            {"     КЗД", "0,76", "0,743333333333333", "0,67", "0,41",
                                                             "0,4"}}
                                      << "Результаты измерения КЗД МКСБ-4Х4\n"
                                         "Параметр\t50Гц\t075Гц\t100Гц\t500Гц\t1000Гц\n"
                                         "КЗД\t0,76\t0,743333333333333\t0,67\t0,41\t0,4\n";
    QTest::newRow("Part II, spaces trimmed around, kept inside")
        << "Результаты измерения взаимного влияния между цепями: подверженный МКТАБ-4, влияющий МКСБ-4Х4"
        << QList<QStringList>{{"U вых, В", "5 ,В", " 7 ,В", "12 ,В", "13 ,В", "25 ,В"},
                              {"U об, В", "0.06", "0.084", "0.144", "0.156", "0.3 "}}
        << "Результаты измерения взаимного влияния между цепями: подверженный МКТАБ-4, влияющий МКСБ-4Х4\n"
           "U вых, В\t5 ,В\t7 ,В\t12 ,В\t13 ,В\t25 ,В\n"
           "U об, В\t0.06\t0.084\t0.144\t0.156\t0.3\n";
    QTest::newRow("nothing measured: the header rows as they stand")
        << "Результаты измерения КЗД"
        << QList<QStringList>{{"Параметр", "", "", "", "", ""}, {"     КЗД", "", "", "", "", ""}}
        << "Результаты измерения КЗД\nПараметр\t\t\t\t\t\nКЗД\t\t\t\t\t\n";
}

void TestReport::tableText()
{
    QFETCH(QString, title);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, text);

    QCOMPARE(TableText({title, rows}), text);
    std::unique_ptr<QMimeData> data(TableMimeData({title, rows}));
    QCOMPARE(data->text(), text);
    QVERIFY(data->hasHtml());
}

void TestReport::tableHtml()
{
    const QString html =
        TableHtml({QStringLiteral("Результаты <КЗД> & cable"), {{"Параметр", "50Гц", ""}, {"     КЗД", "0,76", ""}}});
    QVERIFY2(html.contains(QLatin1String("<meta charset=\"utf-8\">")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<b>Результаты &lt;КЗД&gt; &amp; cable</b>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<tr><th>Параметр</th><th>50Гц</th><th></th></tr>")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<tr><th>КЗД</th><td>0,76</td><td></td></tr>")), qPrintable(html));
    QCOMPARE(html.count(QLatin1String("<tr>")), 2);
}

void TestReport::tableTitle_data()
{
    QTest::addColumn<Characteristic>("characteristic");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("title");

    QTest::newRow("Part I, nothing measured") << Characteristic::ScreeningFactor << false << "Результаты измерения КЗД";
    QTest::newRow("Part I, measured") << Characteristic::ScreeningFactor << true << "Результаты измерения КЗД МКТАБ-4";
    QTest::newRow("Part II, nothing measured")
        << Characteristic::SheathVoltage << false << "Результаты измерения взаимного влияния между цепями";
    QTest::newRow("Part II, measured")
        << Characteristic::SheathVoltage << true
        << "Результаты измерения взаимного влияния между цепями: подверженный МКТАБ-4, влияющий МКСБ-4Х4";
}

void TestReport::tableTitle()
{
    QFETCH(Characteristic, characteristic);
    QFETCH(bool, measured);
    QFETCH(QString, title);

    MeasurementLog log(characteristic);
    if (measured) {
        log.Record(sheath(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКСАБп-1Х4"), {1, 2, 3, 4, 5}));
        Series latest = sheath(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКТАБ-4"), {1, 2, 3, 4, 5});
        log.Record(latest);
    }
    QCOMPARE(TableTitle(log), title);
}

void TestReport::allMeasurements_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<Series>>("series");
    QTest::addColumn<QString>("text");
    // Cells of the HTML table, in order.
    QTest::addColumn<QStringList>("html");

    QTest::newRow("Part I, two cables") << "ru_RU"
                                        << QList<Series>{measuredI("МКСБ-4Х4", {"50", "75", "100", "500", "1000"}),
                                                         measuredI("МКСАБп-1Х4", {"50", "75", "100", "500", "1000"})}
                                        << "f, Гц\tМКСБ-4Х4\tМКСАБп-1Х4\n"
                                           "50\t0,76\t0,42\n"
                                           "75\t0,743333333333333\t0,361666666666667\n"
                                           "100\t0,67\t0,26\n"
                                           "500\t0,41\t0,41\n"
                                           "1000\t0,4\t0,4\n"
                                        << QStringList{"<tr><th>f, Гц</th><th>МКСБ-4Х4</th><th>МКСАБп-1Х4</th></tr>",
                                                       "<tr><th sdval=\"50\" sdnum=\"1033;0;General\">50</th>"
                                                       "<td sdval=\"0.76\" sdnum=\"1033;0;General\">0,76</td>",
                                                       "<td sdval=\"0.4\" sdnum=\"1033;0;General\">0,4</td></tr>"};
    // The entered texts as typed, the numbers as the dialog reads them; a
    // value entered twice gives one row, with the first entry's result.
    QTest::newRow("Part I, leading zero, hexadecimal, a value twice")
        << "C" << QList<Series>{measuredI("МКТАБ-4", {"075", "$64", "50", "0x32", "1000"})}
        << "f, Гц\tМКТАБ-4\n50\t0.21\n75\t0.16\n100\t0.1\n1000\t0.1\n"
        << QStringList{"<th sdval=\"75\" sdnum=\"1033;0;General\">75</th>"};
    // Each series has its own entered values: a cell is empty where a
    // series has no value at that row's x.
    QTest::newRow("series at different frequencies")
        << "C"
        << QList<Series>{measuredI("МКСБ-4Х4", {"50", "80", "100", "200", "300"}),
                         measuredI("МКТАБ-4", {"100", "200", "400", "500", "1000"})}
        << "f, Гц\tМКСБ-4Х4\tМКТАБ-4\n"
           "50\t0.76\t\n"
           "80\t0.74\t\n"
           "100\t0.67\t0.1\n"
           "200\t0.55\t0.08\n"
           "300\t0.44\t\n"
           "400\t\t0.1\n"
           "500\t\t0.14\n"
           "1000\t\t0.1\n"
        << QStringList{"<tr><th sdval=\"400\" sdnum=\"1033;0;General\">400</th><td></td><td sdval=\"0.1\""};
    QTest::newRow("Part II, two pairs on one affected cable")
        << "ru_RU"
        << QList<Series>{measuredII("МКСБ-4Х4", "МКТАБ-4"), measuredII("ТГ-30Х2Х0.5", "МКТАБ-4"),
                         measuredII("МКСБ-4Х4", "МКТСБ-4")}
        << "U вых, В\tМКТАБ-4 (влияющий МКСБ-4Х4)\tМКТАБ-4 (влияющий ТГ-30Х2Х0.5)\tМКТСБ-4 (влияющий МКСБ-4Х4)\n"
           "5\t0,06\t0,06\t1,6\n"
           "7\t0,084\t0,084\t2,24\n"
           "12\t0,144\t0,144\t3,84\n"
           "13\t0,156\t0,156\t4,16\n"
           "25\t0,3\t0,3\t8\n"
        << QStringList{"<th>U вых, В</th>", "<td sdval=\"8\" sdnum=\"1033;0;General\">8</td>"};
    QTest::newRow("nothing measured") << "C" << QList<Series>{} << "f, Гц\n" << QStringList{"<tr><th>f, Гц</th></tr>"};
}

// «Копировать все измерения»: one table of every series, a numeric first
// column, one column per series named in full, no title line above it.
void TestReport::allMeasurements()
{
    QFETCH(QString, locale);
    QFETCH(QList<Series>, series);
    QFETCH(QString, text);
    QFETCH(QStringList, html);
    QLocale::setDefault(QLocale(locale));
    auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    // The results as the grid shows them in this locale.
    const std::unique_ptr<MeasurementLog> log = logOf(series);
    const ResultsTable table = AllMeasurementsTable(*log);
    QCOMPARE(TableText(table), text);
    const QString copied = TableHtml(table);
    QVERIFY2(!copied.contains(QLatin1String("<p>")), qPrintable(copied));
    int from = 0;
    for (const QString &cells : html) {
        const int at = int(copied.indexOf(cells, from));
        QVERIFY2(at >= 0, qPrintable(cells + QStringLiteral(" not in order in ") + copied));
        from = at + int(cells.size());
    }
}

void TestReport::chart_data()
{
    QTest::addColumn<Characteristic>("characteristic");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");

    QTest::newRow("Part I, empty") << Characteristic::ScreeningFactor << 0 << "f, Гц"
                                   << "КЗД" << 1000.0 << 1.0;
    QTest::newRow("Part I, two cables") << Characteristic::ScreeningFactor << 2 << "f, Гц"
                                        << "КЗД" << 1000.0 << 1.0;
    QTest::newRow("Part II, empty") << Characteristic::SheathVoltage << 0 << "U вых, В"
                                    << "U об, В" << 25.0 << 1.0;
    QTest::newRow("Part II, up to the largest value") << Characteristic::SheathVoltage << 2 << "U вых, В"
                                                      << "U об, В" << 25.0 << 8.0;
}

void TestReport::chart()
{
    QFETCH(Characteristic, characteristic);
    QFETCH(int, series);
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    QFETCH(double, xMax);
    QFETCH(double, yMax);

    MeasurementLog log(characteristic);
    QStringList names;
    QList<QList<QPointF>> expected;
    for (int i = 0; i < series; ++i) {
        Series s =
            characteristic == Characteristic::ScreeningFactor
                ? screening(i ? QStringLiteral("МКТАБ-4") : QStringLiteral("МКСБ-4Х4"), frequencies, i ? mktab : mksb)
                : sheath(QStringLiteral("МКТСБ-4"), i ? QStringLiteral("МКСБ-4Х4") : QStringLiteral("МКТАБ-4"),
                         i ? std::vector<double>{1.6, 2.24, 3.84, 4.16, 8}
                           : std::vector<double>{0.06, 0.084, 0.144, 0.156, 0.3});
        names.append(characteristic == Characteristic::ScreeningFactor
                         ? s.cable
                         : s.cable + QStringLiteral(" (влияющий МКТСБ-4)"));
        QList<QPointF> points;
        for (const Point &p : s.Points())
            points.append({p.x, p.y});
        expected.append(points);
        log.Record(s);
    }
    std::unique_ptr<QChart> chart(CreateChart(log));
    auto *x = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(x && y);
    QCOMPARE(x->titleText(), xTitle);
    QCOMPARE(y->titleText(), yTitle);
    checkLabelledRange(x, xMax);
    checkLabelledRange(y, yMax);
    QCOMPARE(chart->series().size(), series);
    int points = 0;
    for (int i = 0; i < series; ++i) {
        QCOMPARE(chart->series()[i]->name(), names[i]);
        QCOMPARE(pointsOf(chart->series()[i]), expected[i]);
        points += int(expected[i].size());
    }
    // Every point has its marker.
    QCOMPARE(GeometryOf(chart.get()).markers.size(), points);
    // A change of the log is drawn; a reset empties the chart.
    log.Clear();
    UpdateChart(chart.get(), log);
    QCOMPARE(chart->series().size(), 0);
    checkLabelledRange(y, 1.0);
    QCOMPARE(GeometryOf(chart.get()).markers.size(), 0);
}

void TestReport::roundTicks_data()
{
    QTest::addColumn<Characteristic>("part");
    QTest::addColumn<double>("largest");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<bool>("page");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QStringList>("xLabels");
    QTest::addColumn<QStringList>("yLabels");

    const QSizeF screen = ChartLayoutSize;
    const QSizeF page(720, 640);
    const QStringList hertz{"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
    const QStringList logHertz{"50", "100", "200", "500", "1000"};
    const QStringList volts{"0", "5", "10", "15", "20", "25"};
    const QStringList tenths{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};
    const auto rowI = [&](const char *name, bool logarithmic, bool onPage, const QStringList &x, const QStringList &y) {
        QTest::newRow(name) << Characteristic::ScreeningFactor << 0.76 << logarithmic << onPage
                            << (onPage ? page : screen) << x << y;
    };
    rowI("Part I", false, false, hertz, tenths);
    rowI("Part I, logarithmic axis", true, false, logHertz, tenths);
    rowI("Part I, on a page", false, true, hertz, {"0", "0.2", "0.4", "0.6", "0.8", "1"});
    const auto rowII = [&](const char *name, double largest, bool onPage, const QStringList &y) {
        QTest::newRow(name) << Characteristic::SheathVoltage << largest << false << onPage << (onPage ? page : screen)
                            << volts << y;
    };
    rowII("Part II, up to 0,06 V", 0.06, false, {"0", "0.01", "0.02", "0.03", "0.04", "0.05", "0.06"});
    rowII("Part II, up to 0,156 V", 0.156, false, {"0", "0.02", "0.04", "0.06", "0.08", "0.1", "0.12", "0.14", "0.16"});
    rowII("Part II, up to 0,3 V", 0.3, false, {"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3"});
    rowII("Part II, up to 1,56 V", 1.56, false, {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6"});
    rowII("Part II, up to 2,64 V", 2.64, false, {"0", "0.5", "1", "1.5", "2", "2.5", "3"});
    rowII("Part II, up to 8 V", 8, false, {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
    rowII("Part II, up to 0,3 V on a page", 0.3, true, {"0", "0.1", "0.2", "0.3"});
    rowII("Part II, up to 2,64 V on a page", 2.64, true, {"0", "1", "2", "3"});
    rowII("Part II, up to 8 V on a page", 8, true, {"0", "2", "4", "6", "8"});
    // Too low for a label at every 0,5 V: every volt.
    QTest::newRow("Part II, up to 2,64 V in a low chart")
        << Characteristic::SheathVoltage << 2.64 << false << false << QSizeF(SmallestChartWidth, 260) << volts
        << QStringList{"0", "1", "2", "3"};
}

// Every axis is labelled with round numbers, at a step of 1, 2 or 5 times a
// power of ten (Part II's y axis up to the first such number not below the
// largest value), on screen and on a page, whatever the largest value.
void TestReport::roundTicks()
{
    QFETCH(Characteristic, part);
    QFETCH(double, largest);
    QFETCH(bool, logarithmic);
    QFETCH(bool, page);
    QFETCH(QSizeF, size);
    QFETCH(QStringList, xLabels);
    QFETCH(QStringList, yLabels);

    MeasurementLog log(part);
    if (part == Characteristic::ScreeningFactor)
        log.Record(screening(QStringLiteral("МКСБ-4Х4"), frequencies, mksb));
    else
        log.Record(sheath(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКТАБ-4"),
                          {largest * 0.2, largest * 0.28, largest * 0.48, largest * 0.52, largest}));
    std::unique_ptr<QChart> chart(page ? CreatePageChart(log) : CreateChart(log));
    if (logarithmic)
        SetFrequencyScale(chart.get(), log, FrequencyScale::Logarithmic);
    QGraphicsScene scene;
    scene.addItem(chart.get());
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    const QStringList x = axisLabels(chart->axes(Qt::Horizontal).value(0));
    const QStringList y = axisLabels(chart->axes(Qt::Vertical).value(0));
    scene.removeItem(chart.get());
    QCOMPARE(x, xLabels);
    QCOMPARE(y, yLabels);
}

// The chart's title as Qt's chart draws it, its lines joined by spaces.
QString drawnTitle(const QChart *chart)
{
    for (QGraphicsItem *item : chart->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item); text && text->font() == chart->titleFont())
            return text->toPlainText().replace(QChar::LineSeparator, QLatin1Char(' ')).simplified();
    return QString();
}

void TestReport::titleWhole_data()
{
    QTest::addColumn<Characteristic>("part");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("width");

    for (const auto &[name, part] :
         {std::pair{"Part I", Characteristic::ScreeningFactor}, std::pair{"Part II", Characteristic::SheathVoltage}})
        for (const auto &[language, english] : {std::pair{"Russian", false}, std::pair{"English", true}})
            for (const auto &[size, width] : {std::pair{"the window as it opens", 0}, std::pair{"447 px", 447},
                                              std::pair{"the smallest chart", SmallestChartWidth},
                                              std::pair{"as laid out for a page", int(ChartLayoutSize.width())}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(name, language, size)))
                    << part << english << width;
}

// The title is drawn whole, on as many lines as the chart's width needs,
// inside the chart and above the plot: in the window as it opens (at the
// screen's scale the test runs at) and at any width the chart is laid out at.
void TestReport::titleWhole()
{
    QFETCH(Characteristic, part);
    QFETCH(bool, english);
    QFETCH(int, width);

    if (english)
        QVERIFY(SetLanguage(Language::English));
    const auto russian = qScopeGuard([] { SetLanguage(Language::Russian); });
    std::unique_ptr<MeasurementLog> log(everyCable(part, nullptr));
    ChartWindow window(*log, nullptr);
    QGraphicsScene scene;
    std::unique_ptr<QChart> laidOut;
    QChart *chart = window.Chart();
    if (width == 0) {
        window.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    } else {
        laidOut.reset(CreateChart(*log));
        chart = laidOut.get();
        scene.addItem(chart);
        chart->setGeometry(QRectF(0, 0, width, ChartLayoutSize.height() + 150));
    }
    const QString title = PartText(PartOf(part).chartTitle);
    QCOMPARE(drawnTitle(chart), title);
    for (QGraphicsItem *item : chart->childItems())
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item); text && text->font() == chart->titleFont()) {
            const QRectF drawn = text->mapRectToParent(text->boundingRect());
            QVERIFY2(QRectF(QPointF(0, 0), chart->size()).contains(drawn), qPrintable(QString::number(drawn.width())));
            QVERIFY(drawn.bottom() <= chart->plotArea().top());
        }
    if (laidOut)
        scene.removeItem(chart);
}

void TestReport::description()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    MeasurementLog log(Characteristic::ScreeningFactor);
    QCOMPARE(ChartDescription(log), QStringLiteral("КЗД в зависимости от частоты: измерений пока нет"));
    log.Record(screening(QStringLiteral("МКСБ-4Х4"), {"50", "075", "50", "1000", "500"}, mksb));
    log.Record(screening(QStringLiteral("МКТАБ-4"), {"$64", "80", "200", "300", "400"}, mktab));
    QCOMPARE(ChartDescription(log),
             QStringLiteral("МКСБ-4Х4: 50 Гц — 0,76; 075 Гц — 0,743333333333333; 500 Гц — 0,4; 1000 Гц — 0,41\n"
                            "МКТАБ-4: 80 Гц — 0,17; $64 Гц — 0,21; 200 Гц — 0,1; 300 Гц — 0,14; 400 Гц — 0,1"));
    MeasurementLog part2(Characteristic::SheathVoltage);
    part2.Record(sheath(QStringLiteral("МКСБ-4Х4"), QStringLiteral("МКТАБ-4"), {0.06, 0.084, 0.144, 0.156, 0.3}));
    QCOMPARE(ChartDescription(part2), QStringLiteral("МКТАБ-4 (влияющий МКСБ-4Х4): 5 В — 0,06; 7 В — 0,084; "
                                                     "12 В — 0,144; 13 В — 0,156; 25 В — 0,3"));
    QLocale::setDefault(QLocale::c());
}

void TestReport::render()
{
    // Drawn into any painter, as a PDF page would take it: the lines show.
    MeasurementLog log(Characteristic::ScreeningFactor);
    Series s = screening(QStringLiteral("МКСБ-4Х4"), frequencies, mksb);
    log.Record(s);
    QImage empty(800, 500, QImage::Format_ARGB32);
    empty.fill(Qt::white);
    QImage image = empty;
    {
        QPainter painter(&image);
        RenderChart(log, &painter, QRectF(0, 0, 800, 500));
    }
    QVERIFY(image != empty);
    std::unique_ptr<QChart> chart(CreateChart(log));
    const QColor line = static_cast<QLineSeries *>(chart->series()[0])->color();
    int linePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            linePixels += image.pixelColor(x, y) == line;
    QVERIFY2(linePixels > 100, qPrintable(QString::number(linePixels)));
}

// Nine cables, nine looks: no two share a colour, and no two share their
// marker (shape and fill) and line, so that they differ in grey too; drawn
// in grey, every legend entry differs from every other. The chart's series
// take these looks.
void TestReport::seriesStyles()
{
    std::unique_ptr<MeasurementLog> log(everyCable(Characteristic::ScreeningFactor, nullptr));
    std::unique_ptr<QChart> chart(CreateChart(*log));
    QCOMPARE(chart->series().size(), 9);
    QList<QImage> greys;
    for (int i = 0; i < 9; ++i) {
        const SeriesStyle style = StyleOf(i);
        const auto *line = static_cast<QLineSeries *>(chart->series()[i]);
        QCOMPARE(line->pen().color(), style.colour);
        QCOMPARE(line->pen().style(), style.line);
        // The entry as the legend draws it: its piece of line and its marker.
        QImage entry(40, 16, QImage::Format_RGB32);
        entry.fill(Qt::white);
        QPainter painter(&entry);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(line->pen());
        painter.drawLine(QPointF(0, 8), QPointF(40, 8));
        painter.setPen(MarkerPen(style));
        painter.setBrush(MarkerBrush(style));
        painter.drawPath(MarkerPath(style.shape, 10).translated(20, 8));
        painter.end();
        greys << entry.convertToFormat(QImage::Format_Grayscale8);
    }
    for (int i = 0; i < 9; ++i) {
        for (int j = i + 1; j < 9; ++j) {
            const QString pair = QStringLiteral("cables %1 and %2").arg(i).arg(j);
            const SeriesStyle a = StyleOf(i);
            const SeriesStyle b = StyleOf(j);
            const int distance = std::abs(a.colour.red() - b.colour.red())
                                 + std::abs(a.colour.green() - b.colour.green())
                                 + std::abs(a.colour.blue() - b.colour.blue());
            QVERIFY2(distance > 100, qPrintable(pair + QStringLiteral(": colours alike")));
            QVERIFY2(a.shape != b.shape || a.filled != b.filled, qPrintable(pair + QStringLiteral(": same marker")));
            int differing = 0;
            for (int y = 0; y < greys[i].height(); ++y)
                for (int x = 0; x < greys[i].width(); ++x)
                    differing += std::abs(qGray(greys[i].pixel(x, y)) - qGray(greys[j].pixel(x, y))) > 60;
            QVERIFY2(differing >= 12,
                     qPrintable(pair + QStringLiteral(": alike in grey, %1 pixels differ").arg(differing)));
        }
    }
}

// A further pair of an affected cable keeps the cable's colour and takes a
// marker and line that no earlier series has: the spare hollow inverted
// triangle, then the first free one; the first pair of each cable keeps
// the cable's own look.
void TestReport::pairStyles()
{
    const std::unique_ptr<MeasurementLog> log =
        logOf({measuredII("МКСБ-4Х4", "МКТАБ-4"), measuredII("ТГ-30Х2Х0.5", "МКТАБ-4"),
               measuredII("МКСБ-4Х4", "МКСБ-4Х4"), measuredII("МКТСБ-4", "МКТАБ-4")});
    const std::vector<SeriesStyle> styles = StylesOf(*log);
    QCOMPARE(int(styles.size()), 4);
    const SeriesStyle mktab = StyleOf(7);
    const SeriesStyle mksb = StyleOf(0);
    QCOMPARE(styles[0].colour, mktab.colour);
    QCOMPARE(styles[0].shape, mktab.shape);
    QCOMPARE(styles[0].filled, mktab.filled);
    QCOMPARE(styles[1].colour, mktab.colour);
    QCOMPARE(styles[1].shape, MarkerShape::InvertedTriangle);
    QVERIFY(!styles[1].filled);
    QCOMPARE(styles[1].line, Qt::DashLine);
    QCOMPARE(styles[2].colour, mksb.colour);
    QCOMPARE(styles[2].shape, mksb.shape);
    QCOMPARE(styles[2].filled, mksb.filled);
    // The spare and МКТАБ-4's and МКСБ-4Х4's markers are taken: the first free one.
    QCOMPARE(styles[3].colour, mktab.colour);
    QCOMPARE(styles[3].shape, StyleOf(1).shape);
    QCOMPARE(styles[3].filled, StyleOf(1).filled);
    // The chart draws them so.
    std::unique_ptr<QChart> chart(CreateChart(*log));
    QCOMPARE(static_cast<QLineSeries *>(chart->series()[1])->pen().style(), Qt::DashLine);
    QCOMPARE(static_cast<QLineSeries *>(chart->series()[3])->pen().style(), Qt::SolidLine);
}

void TestReport::coincidences_data()
{
    QTest::addColumn<QList<Series>>("series");
    QTest::addColumn<QStringList>("notes");
    // What follows the last series' description when it is measured.
    QTest::addColumn<QString>("told");

    const QStringList f{"50", "75", "100", "500", "1000"};
    QTest::newRow("Part I cables that meet at 500 and 1000 Hz")
        << QList<Series>{measuredI("МКСБ-4Х4", f), measuredI("МКСАБп-1Х4", f)}
        << QStringList{"Совпадают при 500 и 1000 Гц: МКСБ-4Х4 и МКСАБп-1Х4"}
        << ". При 500 и 1000 Гц совпадает с МКСБ-4Х4";
    QTest::newRow("Part I, three meeting at 1000 Hz, two of them at 500 Hz too")
        << QList<Series>{measuredI("МКСБ-4Х4", f), measuredI("МКСАБп-1Х4", f), measuredI("МКТСБ-4", f)}
        << QStringList{"Совпадают при 500 Гц: МКСБ-4Х4 и МКСАБп-1Х4",
                       "Совпадают при 1000 Гц: МКСБ-4Х4, МКСАБп-1Х4 и МКТСБ-4"}
        << ". При 1000 Гц совпадает с МКСБ-4Х4 и МКСАБп-1Х4";
    QTest::newRow("Part I, 0,41 and 0,4 are apart")
        << QList<Series>{measuredI("МКСБ-4Х4", {"500", "501", "600", "700", "1000"}), measuredI("МКТАБ-4", f)}
        << QStringList{} << "";
    QTest::newRow("Part II, two pairs on one affected cable")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКТАБ-4"), measuredII("ТГ-30Х2Х0.5", "МКТАБ-4")}
        << QStringList{"Совпадают во всех точках: МКТАБ-4 (влияющий МКСБ-4Х4 и ТГ-30Х2Х0.5)"}
        << ". Во всех точках совпадает с МКТАБ-4 (влияющий МКСБ-4Х4)";
    QTest::newRow("Part II, three cables of one group")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКСАШп-4Х4"), measuredII("МКСБ-4Х4", "МКСАБп-4Х4"),
                         measuredII("МКСБ-4Х4", "МКССтШп-4Х4"), measuredII("МКСБ-4Х4", "МКТАБ-4")}
        << QStringList{"Совпадают во всех точках: МКСАШп-4Х4, МКСАБп-4Х4 и МКТАБ-4 (влияющий МКСБ-4Х4)"}
        << ". Во всех точках совпадает с МКСАШп-4Х4 и МКСАБп-4Х4 (влияющий МКСБ-4Х4)";
    QTest::newRow("Part II, pairs of two influencing cables")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКСАШп-4Х4"), measuredII("МКСБ-4Х4", "МКСАБп-4Х4"),
                         measuredII("ТГ-30Х2Х0.5", "МКТАБ-4")}
        << QStringList{"Совпадают во всех точках: МКСАШп-4Х4 и МКСАБп-4Х4 (влияющий МКСБ-4Х4); "
                       "МКТАБ-4 (влияющий ТГ-30Х2Х0.5)"}
        << ". Во всех точках совпадает с МКСАШп-4Х4 и МКСАБп-4Х4 (влияющий МКСБ-4Х4)";
    QTest::newRow("Part II, one group at some voltages only")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКТАБ-4", {"5", "6", "7", "8", "9"}),
                         measuredII("МКСБ-4Х4", "МКСАБп-1Х4", {"5", "7", "9", "11", "13"})}
        << QStringList{"Совпадают при 5, 7 и 9 В: МКТАБ-4 и МКСАБп-1Х4 (влияющий МКСБ-4Х4)"}
        << ". При 5, 7 и 9 В совпадает с МКТАБ-4 (влияющий МКСБ-4Х4)";
}

// Which series coincide, in the legend, in the chart's description and in
// what a screen reader is told after the measurement.
void TestReport::coincidences()
{
    QFETCH(QList<Series>, series);
    QFETCH(QStringList, notes);
    QFETCH(QString, told);

    const std::unique_ptr<MeasurementLog> log = logOf(series);
    QCOMPARE(CoincidenceNotes(*log), notes);
    std::unique_ptr<QChart> chart(CreateChart(*log));
    QGraphicsScene scene;
    scene.addItem(chart.get());
    chart->setGeometry(QRectF(QPointF(0, 0), ChartLayoutSize + QSizeF(0, 150)));
    const ChartGeometry geometry = GeometryOf(chart.get());
    scene.removeItem(chart.get());
    QCOMPARE(geometry.legendNotes, notes);
    for (const QRectF &note : geometry.noteRects)
        QVERIFY(note.top() >= geometry.legendEntries.last().bottom());
    QVERIFY(ChartDescription(*log).endsWith(notes.isEmpty() ? SeriesDescription(series.last())
                                                            : notes.join(QLatin1Char('\n'))));
    QCOMPARE(MeasuredDescription(*log, series.last()), SeriesDescription(series.last()) + told);
}

void TestReport::coincidingMarkersShow_data()
{
    QTest::addColumn<QList<Series>>("series");

    const QStringList f{"50", "75", "100", "500", "1000"};
    QTest::newRow("Part II, three cables of one group: three filled markers") << QList<Series>{
        measuredII("МКСБ-4Х4", "МКСАШп-4Х4"), measuredII("МКСБ-4Х4", "МКСАБп-4Х4"), measuredII("МКСБ-4Х4", "МКТАБ-4")};
    QTest::newRow("Part I, a hollow marker on a filled one")
        << QList<Series>{measuredI("МКСБ-4Х4", f), measuredI("МКСАБп-1Х4", f)};
    QTest::newRow("Part I, a filled marker on a hollow one")
        << QList<Series>{measuredI("МКСАБп-1Х4", f), measuredI("МКСБ-4Х4", f)};
    QTest::newRow("Part I, three at 1000 Hz, filled, hollow and hollow")
        << QList<Series>{measuredI("МКСБ-4Х4", f), measuredI("МКСАБп-1Х4", f), measuredI("МКТСБ-4", f)};
    QTest::newRow("Part II, four of one group")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКСАШп-4Х4"), measuredII("МКСБ-4Х4", "МКСАБп-4Х4"),
                         measuredII("МКСБ-4Х4", "МКСАБп-1Х4"), measuredII("МКСБ-4Х4", "МКТАБ-4")};
}

// Where series coincide, every series' marker can be seen: drawn into an
// image (the lines left out, so that only markers carry the colours), each
// series' colour covers, at every point it shares, at least a quarter of
// what its marker covers where it lies alone.
void TestReport::coincidingMarkersShow()
{
    QFETCH(QList<Series>, series);

    const std::unique_ptr<MeasurementLog> log = logOf(series);
    const auto markersOnly = [](QChart *chart) {
        for (QAbstractSeries *line : chart->series())
            static_cast<QLineSeries *>(line)->setPen(Qt::NoPen);
    };
    std::unique_ptr<QChart> chart(CreateChart(*log));
    markersOnly(chart.get());
    const QImage image = drawn(chart.get(), ChartLayoutSize);
    const ChartGeometry geometry = GeometryOf(chart.get());
    const std::vector<SeriesStyle> styles = StylesOf(*log);
    const auto covered = [](const QImage &picture, const QRect &area, const QColor &colour) {
        int pixels = 0;
        for (int y = std::max(0, area.top()); y <= std::min(picture.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(picture.width() - 1, area.right()); ++x) {
                const QColor c = picture.pixelColor(x, y);
                pixels += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                              + std::abs(c.blue() - colour.blue())
                          < 60;
            }
        return pixels;
    };
    int shared = 0;
    int marker = 0;
    for (int i = 0; i < series.size(); ++i) {
        // The series alone, drawn the same way.
        std::unique_ptr<MeasurementLog> alone = logOf({series[i]});
        std::unique_ptr<QChart> single(CreateChart(*alone));
        markersOnly(single.get());
        const QImage lone = drawn(single.get(), ChartLayoutSize);
        const ChartGeometry loneGeometry = GeometryOf(single.get());
        const std::vector<Point> points = series[i].Points();
        for (std::size_t p = 0; p < points.size(); ++p, ++marker) {
            const QRect here = geometry.markers[marker].toAlignedRect().adjusted(-2, -2, 2, 2);
            bool coincides = false;
            for (int other = 0; other < geometry.markers.size(); ++other)
                coincides =
                    coincides
                    || (other != marker && geometry.markers[other].center() == geometry.markers[marker].center());
            if (!coincides)
                continue;
            ++shared;
            const int own = covered(lone, loneGeometry.markers[int(p)].toAlignedRect().adjusted(-2, -2, 2, 2),
                                    styles[std::size_t(i)].colour);
            const int seen = covered(image, here, styles[std::size_t(i)].colour);
            QVERIFY2(own > 20 && seen * 4 >= own,
                     qPrintable(QStringLiteral("%1 at %2: %3 pixels of its colour, %4 alone")
                                    .arg(SeriesName(series[i]), points[p].xText)
                                    .arg(seen)
                                    .arg(own)));
        }
    }
    QVERIFY(shared >= 4);
}

void TestReport::coincidingMarkersApart_data()
{
    coincidingMarkersShow_data();
    QTest::newRow("Part II, two pairs of one affected cable: one colour")
        << QList<Series>{measuredII("МКСБ-4Х4", "МКСАШп-4Х4"), measuredII("ТГ-30Х2Х0.5", "МКСАШп-4Х4")};
}

// Where series coincide, the marker on top (the first series') is set apart
// from the larger one around it by a light outline, also in grey and where
// both are of one colour: drawn in grey at eight times the size (the lines and the grid
// left out), the pixels just outside where the marker alone has ink are
// light.
void TestReport::coincidingMarkersApart()
{
    QFETCH(QList<Series>, series);

    constexpr int scale = 8;
    const auto markersInGrey = [](const QList<Series> &drawnSeries) {
        const std::unique_ptr<MeasurementLog> log = logOf(drawnSeries);
        std::unique_ptr<QChart> chart(CreateChart(*log));
        for (QAbstractSeries *line : chart->series())
            static_cast<QLineSeries *>(line)->setPen(Qt::NoPen);
        for (QAbstractAxis *axis : chart->axes())
            axis->setGridLineVisible(false);
        QGraphicsScene scene;
        scene.addItem(chart.get());
        chart->setGeometry(QRectF(QPointF(0, 0), ChartLayoutSize));
        QImage image((ChartLayoutSize * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), ChartLayoutSize * scale), QRectF(QPointF(0, 0), ChartLayoutSize));
        painter.end();
        const QList<QRectF> markers = GeometryOf(chart.get()).markers;
        scene.removeItem(chart.get());
        return std::pair{image.convertToFormat(QImage::Format_Grayscale8), markers};
    };
    const auto [together, markers] = markersInGrey(series);
    int inner = 0;
    int marker = 0;
    for (int i = 0; i < series.size(); ++i) {
        const auto [alone, ownMarkers] = markersInGrey({series[i]});
        for (int p = 0; p < ownMarkers.size(); ++p, ++marker) {
            // The top marker of those that coincide, drawn as large as
            // alone, and none that only overlaps it nearby.
            bool insideAnother = false;
            bool onTop = true;
            bool overlapped = false;
            for (int other = 0; other < markers.size(); ++other) {
                if (other == marker)
                    continue;
                const bool same = markers[other].center() == markers[marker].center();
                insideAnother = insideAnother || (same && markers[other].width() > markers[marker].width());
                onTop = onTop && !(same && markers[other].width() < markers[marker].width());
                overlapped = overlapped || (!same && markers[other].intersects(markers[marker]));
            }
            if (!insideAnother || !onTop || overlapped)
                continue;
            ++inner;
            // The pixels two to four away from where the marker alone has
            // ink (half the outline's width and less), and where they lie in
            // the chart of all, whose legend is longer.
            const QRectF own = ownMarkers[p];
            const QPoint shift = ((markers[marker].center() - own.center()) * scale).toPoint();
            const QRect area =
                QRectF(own.topLeft() * scale, own.size() * scale).toAlignedRect().adjusted(-12, -12, 12, 12);
            const auto ink = [&](int x, int y) { return qGray(alone.pixel(x, y)) < 220; };
            int ring = 0;
            int light = 0;
            for (int y = area.top() + 4; y < area.bottom() - 3; ++y)
                for (int x = area.left() + 4; x < area.right() - 3; ++x) {
                    const auto inkWithin = [&](int distance) {
                        for (int dy = -distance; dy <= distance; ++dy)
                            for (int dx = -distance; dx <= distance; ++dx)
                                if (ink(x + dx, y + dy))
                                    return true;
                        return false;
                    };
                    if (inkWithin(1) || !inkWithin(4))
                        continue;
                    ++ring;
                    light += qGray(together.pixel(QPoint(x, y) + shift)) >= 200;
                }
            QVERIFY2(ring > 100 && light >= ring * 0.95,
                     qPrintable(QStringLiteral("%1 at %2: %3 of the %4 pixels around it light")
                                    .arg(SeriesName(series[i]), series[i].Points()[std::size_t(p)].xText)
                                    .arg(light)
                                    .arg(ring)));
        }
    }
    QVERIFY(inner > 0);
}

void TestReport::logarithmicAxis_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("as on screen") << ChartLayoutSize << QStringList{"50", "100", "200", "500", "1000"};
    QTest::newRow("in the smallest window") << QSizeF(360, 400) << QStringList{"50", "100", "200", "500", "1000"};
}

// On the logarithmic frequency axis 50, 75 and 100 Hz lie apart, each
// marker whole beside the next; the labels are whole hertz, as many as
// there is room for, with a grid line at every ten and hundred hertz.
// Back on the linear axis the chart is as it was. Part II has no such axis.
void TestReport::logarithmicAxis()
{
    QFETCH(QSizeF, size);
    QFETCH(QStringList, labels);

    const std::unique_ptr<MeasurementLog> log = logOf({measuredI("МКСБ-4Х4", {"50", "75", "100", "500", "1000"}),
                                                       measuredI("МКТАБ-4", {"50", "75", "100", "500", "1000"})});
    std::unique_ptr<QChart> chart(CreateChart(*log));
    QGraphicsScene scene;
    scene.addItem(chart.get());
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    const auto centres = [&] {
        QList<qreal> xs;
        for (const QRectF &marker : GeometryOf(chart.get()).markers.mid(0, 3))
            xs << marker.center().x();
        return xs;
    };
    const QList<qreal> linear = centres();
    QCOMPARE(FrequencyScaleOf(chart.get()), FrequencyScale::Linear);
    QVERIFY(linear[2] - linear[0] < 0.07 * GeometryOf(chart.get()).plotArea.width());

    SetFrequencyScale(chart.get(), *log, FrequencyScale::Logarithmic);
    QCOMPARE(FrequencyScaleOf(chart.get()), FrequencyScale::Logarithmic);
    const ChartGeometry geometry = GeometryOf(chart.get());
    const QList<qreal> logarithmic = centres();
    const qreal across = geometry.markers[0].width();
    QVERIFY2(logarithmic[1] - logarithmic[0] >= 2 * across && logarithmic[2] - logarithmic[1] >= across,
             qPrintable(QStringLiteral("50, 75, 100 Hz at %1, %2, %3")
                            .arg(logarithmic[0])
                            .arg(logarithmic[1])
                            .arg(logarithmic[2])));
    for (const QRectF &marker : geometry.markers)
        QVERIFY(geometry.plotArea.contains(marker));
    auto *x = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(x);
    QCOMPARE(x->titleText(), QStringLiteral("f, Гц"));
    QStringList shownLabels;
    for (const QString &label : x->categoriesLabels())
        if (!label.trimmed().isEmpty())
            shownLabels << label;
    QCOMPARE(shownLabels, labels);
    QCOMPARE(x->count(), 15);
    // 50 and 1000 Hz at the ends of the labelled range.
    QVERIFY(qAbs(chart->mapToPosition(QPointF(std::log10(50.0), 0), chart->series()[0]).x() - logarithmic[0]) < 0.5);
    // A change of the log keeps the scale.
    log->Record(measuredI("ТГ-30Х2Х0.5", {"50", "75", "100", "500", "1000"}));
    UpdateChart(chart.get(), *log);
    QCOMPARE(FrequencyScaleOf(chart.get()), FrequencyScale::Logarithmic);
    QCOMPARE(chart->series().size(), 3);

    SetFrequencyScale(chart.get(), *log, FrequencyScale::Linear);
    QVERIFY(!qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0)));
    checkLabelledRange(qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0)), 1000);
    QCOMPARE(centres(), linear);
    scene.removeItem(chart.get());

    std::unique_ptr<MeasurementLog> partII = logOf({measuredII("МКСБ-4Х4", "МКТАБ-4")});
    std::unique_ptr<QChart> sheathChart(CreateChart(*partII));
    SetFrequencyScale(sheathChart.get(), *partII, FrequencyScale::Logarithmic);
    QCOMPARE(FrequencyScaleOf(sheathChart.get()), FrequencyScale::Linear);
}

void TestReport::seriesNames_data()
{
    QTest::addColumn<Characteristic>("characteristic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("Part I: the cable") << Characteristic::ScreeningFactor << "МКСБ-4Х4"
                                       << "ТГ-30Х2Х0.5";
    QTest::newRow("Part II: both cables") << Characteristic::SheathVoltage << "МКСБ-4Х4 (влияющий МКСАШп-4Х4)"
                                          << "ТГ-30Х2Х0.5 (влияющий МКСБ-4Х4)";
}

// The legend, the series and the description name each series the same way, in full.
void TestReport::seriesNames()
{
    QFETCH(Characteristic, characteristic);
    QFETCH(QString, first);
    QFETCH(QString, last);

    std::unique_ptr<MeasurementLog> log(everyCable(characteristic, nullptr));
    std::unique_ptr<QChart> chart(CreateChart(*log));
    QStringList names;
    for (const QAbstractSeries *series : chart->series())
        names << series->name();
    QCOMPARE(names.size(), 9);
    QCOMPARE(names.first(), first);
    QCOMPARE(names.last(), last);
    QCOMPARE(GeometryOf(chart.get()).legendNames, names);
    const QStringList lines = ChartDescription(*log).split(QLatin1Char('\n'));
    for (int i = 0; i < 9; ++i)
        QVERIFY2(lines[i].startsWith(names[i] + QStringLiteral(": ")), qPrintable(lines[i]));
}

void TestReport::markersInside_data()
{
    QTest::addColumn<Characteristic>("characteristic");
    QTest::addColumn<QSizeF>("size");

    for (const auto &[part, characteristic] :
         {std::pair{"Part I", Characteristic::ScreeningFactor}, std::pair{"Part II", Characteristic::SheathVoltage}}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, as on screen").arg(QLatin1String(part))))
            << characteristic << ChartLayoutSize;
        QTest::newRow(qPrintable(QStringLiteral("%1, the window made as small as it goes").arg(QLatin1String(part))))
            << characteristic << QSizeF();
        QTest::newRow(qPrintable(QStringLiteral("%1, a protocol page").arg(QLatin1String(part))))
            << characteristic << QSizeF(720, 640);
    }
}

// Nine cables with points at both ends of both axes: every marker lies
// whole inside the plot area; the legend lies below it, inside the chart,
// its entries apart; in the window the chart is as large as its view, which
// shows all of it.
void TestReport::markersInside()
{
    QFETCH(Characteristic, characteristic);
    QFETCH(QSizeF, size);

    std::unique_ptr<MeasurementLog> log(everyCable(characteristic, nullptr));
    QGraphicsScene scene;
    ChartWindow window(*log, nullptr);
    QChart *chart = window.Chart();
    if (size.isEmpty()) {
        window.Open();
        window.resize(100, 100);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        size = chart->size();
        QVERIFY2(size.width() < 400, qPrintable(QString::number(size.width())));
        const QList<QGraphicsView *> views = chart->scene()->views();
        QCOMPARE(views.size(), 1);
        QCOMPARE(size, QSizeF(views.first()->size()));
    } else {
        chart = CreateChart(*log);
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
    }
    const ChartGeometry geometry = GeometryOf(chart);
    QCOMPARE(geometry.markers.size(), 9 * 5);
    for (const QRectF &marker : geometry.markers)
        QVERIFY2(geometry.plotArea.contains(marker),
                 qPrintable(QStringLiteral("marker at %1, %2 outside %3, %4 – %5, %6")
                                .arg(marker.center().x())
                                .arg(marker.center().y())
                                .arg(geometry.plotArea.left())
                                .arg(geometry.plotArea.top())
                                .arg(geometry.plotArea.right())
                                .arg(geometry.plotArea.bottom())));
    QCOMPARE(geometry.legendEntries.size(), 9);
    QVERIFY(QRectF(QPointF(0, 0), size).contains(geometry.legend));
    QVERIFY(geometry.legend.top() > geometry.plotArea.bottom());
    for (int i = 0; i < 9; ++i)
        for (int j = i + 1; j < 9; ++j)
            QVERIFY(!geometry.legendEntries[i].intersects(geometry.legendEntries[j]));
}

void TestReport::endMarkersWhole_data()
{
    QTest::addColumn<Characteristic>("characteristic");
    QTest::newRow("Part I, 1000 Hz and КЗД 1,0") << Characteristic::ScreeningFactor;
    QTest::newRow("Part II, 25 V and the top value") << Characteristic::SheathVoltage;
}

// Drawn, a marker at the top right corner of the plot is as large as one in
// the middle: nothing of it is cut off.
void TestReport::endMarkersWhole()
{
    QFETCH(Characteristic, characteristic);

    MeasurementLog log(characteristic);
    if (characteristic == Characteristic::ScreeningFactor)
        log.Record(
            screening(QStringLiteral("МКСБ-4Х4"), {"50", "300", "500", "700", "1000"}, {0.3, 0.5, 0.4, 0.6, 1.0}));
    else
        log.Record(sheath(QStringLiteral("МКТСБ-4"), QStringLiteral("МКСБ-4Х4"), {0.1, 0.5, 0.4, 0.6, 1.0}));
    std::unique_ptr<QChart> chart(CreateChart(log));
    // The markers alone in their colour.
    static_cast<QLineSeries *>(chart->series()[0])->setPen(Qt::NoPen);
    const QImage image = drawn(chart.get(), ChartLayoutSize);
    const ChartGeometry geometry = GeometryOf(chart.get());
    const QColor colour = StyleOf(0).colour;
    const QRect middle = colourBox(image, geometry.markers[2].toAlignedRect().adjusted(-4, -4, 4, 4), colour);
    const QRect corner = colourBox(image, geometry.markers[4].toAlignedRect().adjusted(-4, -4, 4, 4), colour);
    QVERIFY(middle.width() >= 9);
    QVERIFY2(corner.width() >= middle.width() && corner.height() >= middle.height(),
             qPrintable(QStringLiteral("%1 x %2 at the corner, %3 x %4 in the middle")
                            .arg(corner.width())
                            .arg(corner.height())
                            .arg(middle.width())
                            .arg(middle.height())));
}

void TestReport::placedBeside_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<QRect>("movedAnchor");

    // A frame of 4 pixels with a 20-pixel title bar, 8 pixels between the
    // windows; the least size 400 x 300 unless given.
    const QRect large(0, 0, 1280, 1024);
    QTest::newRow("room on the right") << large << QRect(100, 100, 400, 200) << QSize(600, 400) << QSize(400, 300)
                                       << QRect(512, 120, 600, 400) << QRect();
    QTest::newRow("room on the left only") << large << QRect(700, 100, 400, 200) << QSize(600, 400) << QSize(400, 300)
                                           << QRect(88, 120, 600, 400) << QRect();
    QTest::newRow("room below only") << large << QRect(300, 100, 700, 200) << QSize(600, 400) << QSize(400, 300)
                                     << QRect(304, 328, 600, 400) << QRect();
    QTest::newRow("no room for the whole size: above, smaller")
        << large << QRect(300, 500, 700, 300) << QSize(600, 600) << QSize(400, 300) << QRect(304, 20, 600, 468)
        << QRect();
    // No side has room for the least size: the anchor moves as little as
    // gives the window the most room on a side (here above it: its whole
    // height would need more than the screen has).
    QTest::newRow("no room for even the least size: its window moved down, the chart above it")
        << large << QRect(100, 250, 1100, 600) << QSize(600, 500) << QSize(400, 300) << QRect(104, 20, 600, 392)
        << QRect(100, 424, 1100, 600);
    QTest::newRow("larger than the screen: made to fit it, above its window moved down")
        << large << QRect(100, 250, 1100, 600) << QSize(2000, 2000) << QSize(400, 300) << QRect(4, 20, 1272, 392)
        << QRect(100, 424, 1100, 600);
    // Part II in the middle of the screen, its chart with a legend of nine
    // pairs: no room on any side. On 1280 x 1024 its window moves up, the
    // chart whole below it; on 1024 x 768 up to the top, the chart below it
    // as high as the screen leaves.
    QTest::newRow("1280 x 1024: the exercise window moved up, the chart whole below it")
        << large << QRect(293, 396, 693, 232) << QSize(742, 603) << QSize(382, 420) << QRect(297, 417, 742, 603)
        << QRect(293, 157, 693, 232);
    // Above, its whole size by a shorter move.
    QTest::newRow("1280 x 1024, lower down: the exercise window moved down, the chart whole above it")
        << large << QRect(293, 420, 693, 232) << QSize(742, 603) << QSize(382, 420) << QRect(297, 20, 742, 603)
        << QRect(293, 635, 693, 232);
    QTest::newRow("1024 x 768: the exercise window moved up, the chart below it")
        << QRect(0, 0, 1024, 768) << QRect(165, 268, 693, 232) << QSize(742, 603) << QSize(382, 420)
        << QRect(169, 260, 742, 504) << QRect(165, 0, 693, 232);
    QTest::newRow("no room for both: on the side with the most room, over its window")
        << large << QRect(100, 100, 1100, 900) << QSize(600, 500) << QSize(400, 300) << QRect(104, 20, 600, 500)
        << QRect();
}

// Where a chart window opens beside its exercise window's frame, and where
// that window moves to make room (a null rectangle: it stays).
void TestReport::placedBeside()
{
    QFETCH(QRect, area);
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QSize, least);
    QFETCH(QRect, expected);
    QFETCH(QRect, movedAnchor);

    const QMargins frame(4, 20, 4, 4);
    const BesidePlacement placed = PlacedBeside(anchor, size, least, area, frame);
    QCOMPARE(placed.client, expected);
    QCOMPARE(placed.anchorFrame, movedAnchor.isNull() ? anchor : movedAnchor);
    QVERIFY(area.contains(placed.client.marginsAdded(frame)));
    QVERIFY(area.contains(placed.anchorFrame));
    if (!movedAnchor.isNull())
        QVERIFY(!placed.client.marginsAdded(frame).intersects(placed.anchorFrame));
}

void TestReport::windowFollowsExerciseWindow()
{
    QWidget exercise;
    exercise.show();
    MeasurementLog log(Characteristic::ScreeningFactor);
    auto *window = new ChartWindow(log, &exercise);
    QCOMPARE(window->windowType(), Qt::Dialog);
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("График КЗД — Часть I"));
    window->Open();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowHandle()->transientParent(), exercise.windowHandle());

    exercise.hide();
    QVERIFY(!window->isVisible());
    exercise.show();
    QVERIFY(window->isVisible());

    // Closed, it stays closed when its window comes back.
    window->close();
    exercise.hide();
    exercise.show();
    QVERIFY(!window->isVisible());
}

// Each part's chart window is named after its chart, for the eye and for a
// screen reader.
void TestReport::windowCaption_data()
{
    QTest::addColumn<Characteristic>("part");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Part I") << Characteristic::ScreeningFactor << "График КЗД — Часть I";
    QTest::newRow("Part II") << Characteristic::SheathVoltage << "График напряжения на оболочке — Часть II";
}

void TestReport::windowCaption()
{
    QFETCH(Characteristic, part);
    QFETCH(QString, caption);
    MeasurementLog log(part);
    ChartWindow window(log, nullptr);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.accessibleName(), caption);
    QCOMPARE(window.View()->accessibleName(), caption);
}

void TestReport::windowClosing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Escape") << true << true << true;
    QTest::newRow("close request") << false << true << true;
    QTest::newRow("close request while a modal run disables it") << false << false << false;
}

void TestReport::windowClosing()
{
    QFETCH(bool, escape);
    QFETCH(bool, enabled);
    QFETCH(bool, closes);

    QWidget exercise;
    exercise.show();
    MeasurementLog log(Characteristic::SheathVoltage);
    auto *window = new ChartWindow(log, &exercise);
    window->Open();
    window->setEnabled(enabled);
    if (escape)
        QTest::keyClick(window, Qt::Key_Escape);
    else
        window->close();
    QCOMPARE(window->isVisible(), !closes);
}

// The plot is described for a screen reader, the window only named, so that
// the description is spoken once when the window opens.
void TestReport::windowReadsLog()
{
    MeasurementLog log(Characteristic::ScreeningFactor);
    ChartWindow window(log, nullptr);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(dialog->text(QAccessible::Name), window.windowTitle());
    QCOMPARE(dialog->text(QAccessible::Description), QString());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window.View());
    QCOMPARE(accessible->text(QAccessible::Name), window.windowTitle());
    QCOMPARE(accessible->text(QAccessible::Description), ChartDescription(log));

    log.Record(screening(QStringLiteral("МКСБ-4Х4"), frequencies, mksb));
    QCOMPARE(window.Chart()->series().size(), 1);
    QCOMPARE(accessible->text(QAccessible::Description), ChartDescription(log));
    QVERIFY(accessible->text(QAccessible::Description).startsWith(QStringLiteral("МКСБ-4Х4: 50 Гц — 0.76;")));
    log.Record(screening(QStringLiteral("МКТАБ-4"), frequencies, mktab));
    QCOMPARE(window.Chart()->series().size(), 2);
    log.Clear();
    QCOMPARE(window.Chart()->series().size(), 0);
    QCOMPARE(accessible->text(QAccessible::Description), ChartDescription(log));
    QCOMPARE(dialog->text(QAccessible::Description), QString());
}

// The Part I chart window offers the logarithmic axis as a check box and
// as a checkable item of the chart's context menu, with Ctrl+L; all three
// agree, and the chart follows. Part II's window has neither.
void TestReport::windowScaleOption()
{
    MeasurementLog log(Characteristic::ScreeningFactor);
    log.Record(measuredI("МКСБ-4Х4", frequencies));
    ChartWindow window(log, nullptr);
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *action = window.LogarithmicAction();
    QCheckBox *box = window.LogarithmicBox();
    QVERIFY(action && box);
    QCOMPARE(action->text(), QStringLiteral("Логарифмическая шкала частот"));
    QCOMPARE(box->text(), action->text());
    QVERIFY(window.View()->actions().contains(action));
    // Tab reaches it before the button to its right.
    QCOMPARE(box->nextInFocusChain(), window.SaveButton());
    const auto scale = [&] { return FrequencyScaleOf(window.Chart()); };
    QCOMPARE(scale(), FrequencyScale::Linear);
    QVERIFY(!box->isChecked() && !action->isChecked());

    QTest::keyClick(window.View(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(scale(), FrequencyScale::Logarithmic);
    QVERIFY(box->isChecked() && action->isChecked());
    box->click();
    QCOMPARE(scale(), FrequencyScale::Linear);
    QVERIFY(!action->isChecked());
    action->trigger();
    QCOMPARE(scale(), FrequencyScale::Logarithmic);
    QVERIFY(box->isChecked());
    // The scale stays while the log changes.
    log.Record(measuredI("МКТАБ-4", frequencies));
    QCOMPARE(scale(), FrequencyScale::Logarithmic);
    QCOMPARE(window.Chart()->series().size(), 2);

    MeasurementLog partII(Characteristic::SheathVoltage);
    ChartWindow sheathWindow(partII, nullptr);
    QVERIFY(!sheathWindow.LogarithmicAction() && !sheathWindow.LogarithmicBox());
}

void TestReport::copyImage()
{
    QWidget exercise;
    exercise.show();
    MeasurementLog log(Characteristic::ScreeningFactor);
    auto *window = new ChartWindow(log, &exercise);
    window->Open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), window->View()->size() * window->devicePixelRatio());
    QCOMPARE(copied.devicePixelRatio(), window->devicePixelRatio());
}

void TestReport::saveImage()
{
    QWidget exercise;
    exercise.show();
    MeasurementLog log(Characteristic::ScreeningFactor);
    auto *window = new ChartWindow(log, &exercise);
    window->Open();
    const QString path = m_scratch.filePath(QStringLiteral("график.png"));
    QString suggested;
    SetSavePathQuestion([&](QWidget *, const QString &suggestion) {
        suggested = suggestion;
        return path;
    });
    window->SaveButton()->click();
    QVERIFY(suggested.endsWith(QStringLiteral("/График КЗД — Часть I.png")));
    {
        // Closed again before the file goes: Windows removes no open file.
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), window->View()->size() * window->devicePixelRatio());
    }

    // Nothing chosen in the dialog: nothing written.
    QVERIFY(QFile::remove(path));
    SetSavePathQuestion([](QWidget *, const QString &) { return QString(); });
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFile::exists(path));
}

void TestReport::saveFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder that does not exist") << "нет/график.png"
                                                << "не существует";
    QTest::newRow("under a regular file") << "file.txt/график.png"
                                          << "не папка";
    QTest::newRow("a folder of that name") << "folder"
                                           << "уже есть папка";
}

void TestReport::saveFails()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    QTemporaryDir scratch;
    QFile file(scratch.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    MeasurementLog log(Characteristic::SheathVoltage);
    ChartWindow window(log, nullptr);
    const QString path = scratch.filePath(name);
    QVERIFY(!window.SaveImageTo(path));
    const QList<ShownBox> boxes = m_boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].caption, QStringLiteral("Ошибка"));
    const QString box = boxes[0].text;
    QVERIFY2(box.startsWith(QStringLiteral("Не удалось сохранить изображение в файл «") + QDir::toNativeSeparators(path)
                            + QStringLiteral("»: ")),
             qPrintable(box));
    QVERIFY2(box.contains(reason), qPrintable(box));
    QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
