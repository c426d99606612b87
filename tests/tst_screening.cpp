// Screening-factor model: cable rows, frequency bands and the factor itself.

#include "modeltest.h"

#include "model/cables.h"
#include "model/convert.h"
#include "model/screening.h"

#include <QtTest>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

// The test's own copy of the node frequencies and of the factor table, so a
// wrong value in the model cannot also be in the expectation.
constexpr int nodes[8] = {50, 80, 100, 200, 300, 400, 500, 1000};
// clang-format off
constexpr double factors[9][8] = {
    {0.76, 0.74, 0.67, 0.55, 0.44, 0.35, 0.41, 0.40},
    {0.56, 0.53, 0.51, 0.49, 0.46, 0.42, 0.35, 0.32},
    {0.22, 0.20, 0.18, 0.15, 0.11, 0.09, 0.14, 0.10},
    {0.95, 0.95, 0.80, 0.80, 0.85, 0.90, 0.95, 0.90},
    {0.79, 0.68, 0.60, 0.47, 0.34, 0.42, 0.54, 0.50},
    {0.42, 0.35, 0.26, 0.18, 0.21, 0.25, 0.41, 0.40},
    {0.82, 0.73, 0.58, 0.46, 0.39, 0.40, 0.43, 0.40},
    {0.21, 0.15, 0.10, 0.08, 0.06, 0.10, 0.14, 0.10},
    {0.98, 0.96, 0.91, 0.88, 0.85, 0.80, 0.75, 0.70},
};
// clang-format on

// Plain double computation: node frequencies up to 500 Hz give the node value,
// 501..1000 Hz the 1000 Hz value, anything else is interpolated in its band.
double expectedFactor(int row, int f)
{
    if (f > 500)
        return factors[row][7];
    for (int node = 0; node < 7; ++node)
        if (f == nodes[node])
            return factors[row][node];
    int upper = 1;
    while (f > nodes[upper])
        ++upper;
    const double a = factors[row][upper - 1];
    const double b = factors[row][upper];
    const double lower = nodes[upper - 1];
    return (b - a) * (f - lower) / (nodes[upper] - lower) + a;
}

} // namespace

class TestScreening : public QObject {
    Q_OBJECT

private:
    void cableRows()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::addColumn<int>("row");
        // clang-format off
        const char *names[9] = {"МКСБ-4Х4",    "МКСАШп-4Х4",  "МКСАБп-4Х4",
                                "МКССтШп-4Х4", "МКССтШп-7Х4", "МКСАБп-1Х4",
                                "МКТСБ-4",     "МКТАБ-4",     "ТГ-30Х2Х0.5"};
        // clang-format on
        for (int row = 0; row < 9; ++row)
            QTest::newRow(names[row]) << QByteArray(names[row]) << row;
    }

private slots:
    void initTestCase() { FillScreeningTable(); }

    void cableIndexOfKnownNames_data() { cableRows(); }
    void cableIndexOfKnownNames()
    {
        QFETCH(QByteArray, cable);
        QFETCH(int, row);
        QCOMPARE(CableIndex(view(cable)), row);
        QCOMPARE(CableList[static_cast<std::size_t>(row)], view(cable));
    }

    void cableIndexOfUnknownNames_data()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::newRow("Latin X") << QByteArray("МКСБ-4X4");
        QTest::newRow("Latin X in last cable") << QByteArray("ТГ-30X2X0.5");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("lower case") << QByteArray("мксб-4х4");
        QTest::newRow("leading space") << QByteArray(" МКСБ-4Х4");
        QTest::newRow("trailing space") << QByteArray("МКСБ-4Х4 ");
        QTest::newRow("prefix of a name") << QByteArray("МКСБ");
        QTest::newRow("comma for point") << QByteArray("ТГ-30Х2Х0,5");
    }
    void cableIndexOfUnknownNames()
    {
        QFETCH(QByteArray, cable);
        QCOMPARE(CableIndex(view(cable)), -1);
    }

    void frequencyBand_data()
    {
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("band");
        // clang-format off
        const struct { int f, band; } cases[] = {
            {50, 1},  {65, 1},  {80, 1},  {81, 2},  {100, 2}, {101, 3}, {200, 3},
            {201, 4}, {300, 4}, {301, 5}, {400, 5}, {401, 6}, {500, 6}, {501, 7},
            {750, 7}, {1000, 7},
        };
        // clang-format on
        for (const auto &c : cases)
            QTest::addRow("%d Hz", c.f) << c.f << c.band;
    }
    void frequencyBand()
    {
        QFETCH(int, f);
        QFETCH(int, band);
        QCOMPARE(FrequencyBand(f), band);
    }

    void frequencyBandOutOfRange_data()
    {
        QTest::addColumn<int>("f");
        for (int f : {49, 1001, 0, -50, INT_MIN, INT_MAX})
            QTest::addRow("%d Hz", f) << f;
    }
    void frequencyBandOutOfRange()
    {
        QFETCH(int, f);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, FrequencyBand(f));
    }

    void edgeValues_data()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::addColumn<int>("f");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *cable;
            int f;
            const char *expected;
        } cases[] = {
            {"МКСБ-4Х4", 50, "0.76"},      {"МКСБ-4Х4", 51, "0.759333333333333"},
            {"МКСБ-4Х4", 65, "0.75"},      {"МКСБ-4Х4", 80, "0.74"},
            {"МКСБ-4Х4", 81, "0.7365"},    {"МКСБ-4Х4", 90, "0.705"},
            {"МКСБ-4Х4", 150, "0.61"},     {"МКСБ-4Х4", 500, "0.41"},
            {"МКСБ-4Х4", 501, "0.4"},      {"МКСБ-4Х4", 700, "0.4"},
            {"МКСБ-4Х4", 1000, "0.4"},     {"МКСАБп-4Х4", 55, "0.216666666666667"},
            {"МКССтШп-4Х4", 250, "0.825"}, {"МКССтШп-7Х4", 350, "0.38"},
            {"МКТАБ-4", 460, "0.124"},     {"ТГ-30Х2Х0.5", 1000, "0.7"},
        };
        for (const auto &c : cases)
            QTest::addRow("%s %d Hz", c.cable, c.f) << QByteArray(c.cable) << c.f << QString::fromLatin1(c.expected);
    }
    void edgeValues()
    {
        QFETCH(QByteArray, cable);
        QFETCH(int, f);
        QFETCH(QString, expected);
        const int row = CableIndex(view(cable));
        QCOMPARE(shown(ScreeningFactor(FrequencyBand(f), f, row)), expected);
    }

    void nodeFrequenciesGiveTableValues_data() { cableRows(); }
    void nodeFrequenciesGiveTableValues()
    {
        QFETCH(int, row);
        for (int node = 0; node < 7; ++node) {
            const int f = nodes[node];
            QVERIFY2(ScreeningFactor(FrequencyBand(f), f, row) == ScreeningTable[row][node],
                     qPrintable(QStringLiteral("%1 Hz").arg(f)));
        }
        for (int f = 501; f <= 1000; ++f)
            QVERIFY2(ScreeningFactor(FrequencyBand(f), f, row) == ScreeningTable[row][7],
                     qPrintable(QStringLiteral("%1 Hz").arg(f)));
    }

    void everyWholeFrequency_data() { cableRows(); }
    void everyWholeFrequency()
    {
        QFETCH(int, row);
        for (int f = 50; f <= 1000; ++f) {
            const QString actual = shown(ScreeningFactor(FrequencyBand(f), f, row));
            const QString expected = shown(expectedFactor(row, f));
            QCOMPARE(QStringLiteral("%1 Hz: %2").arg(f).arg(actual), QStringLiteral("%1 Hz: %2").arg(f).arg(expected));
        }
    }

    void rowOrBandOutsideTable_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("row");
        QTest::newRow("row -1") << 3 << 150 << -1;
        QTest::newRow("row 9") << 3 << 150 << 9;
        QTest::newRow("row 9 in the flat band") << 7 << 700 << 9;
        QTest::newRow("row -1 at a node") << 1 << 50 << -1;
        QTest::newRow("band 0") << 0 << 50 << 0;
        QTest::newRow("band 8") << 8 << 1000 << 0;
        QTest::newRow("band -1") << -1 << 150 << 8;
    }
    void rowOrBandOutsideTable()
    {
        QFETCH(int, band);
        QFETCH(int, f);
        QFETCH(int, row);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ScreeningFactor(band, f, row));
    }
};

QTEST_APPLESS_MAIN(TestScreening)
#include "tst_screening.moc"
