// Sheath-voltage model: influence groups and the voltage on the sheath.

#include "modeltest.h"

#include "model/convert.h"
#include "model/sheath.h"

#include <QtTest>

#include <stdexcept>
#include <string>

namespace {

// Decimal text of units / 10^scale with trailing zeros dropped: 384, 2 -> "3.84".
QString decimalText(int units, int scale)
{
    QString digits = QString::number(units).rightJustified(scale + 1, QLatin1Char('0'));
    digits.insert(digits.size() - scale, QLatin1Char('.'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return digits;
}

} // namespace

class TestSheath : public QObject {
    Q_OBJECT

private slots:
    void cableGroup_data()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::addColumn<int>("group");
        const struct {
            const char *cable;
            int group;
        } cases[] = {
            {"МКСБ-4Х4", 0},   {"ТГ-30Х2Х0.5", 0}, {"МКТСБ-4", 0},     {"МКСАШп-4Х4", 1},  {"МКСАБп-4Х4", 1},
            {"МКСАБп-1Х4", 1}, {"МКТАБ-4", 1},     {"МКССтШп-4Х4", 2}, {"МКССтШп-7Х4", 2}, {"МКСБ-4X4", -1}, // Latin X
            {"", -1},          {"МКТАБ-4 ", -1},   {"мктаб-4", -1},
        };
        for (const auto &c : cases)
            QTest::newRow(*c.cable ? c.cable : "empty") << QByteArray(c.cable) << c.group;
    }
    void cableGroup()
    {
        QFETCH(QByteArray, cable);
        QFETCH(int, group);
        QCOMPARE(CableGroup(view(cable)), group);
    }

    void voltage_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        const struct {
            int group;
            const char *text;
            const char *expected;
        } cases[] = {
            {0, "5", "1.6"},
            {0, "7", "2.24"},
            {0, "12", "3.84"},
            {0, "13", "4.16"},
            {0, "25", "8"},
            {1, "5", "0.06"},
            {1, "7", "0.084"},
            {1, "12", "0.144"},
            {1, "25", "0.3"},
            {2, "5", "0.6"},
            {2, "13", "1.56"},
            {2, "25", "3"},
            // Every form the entry dialog accepts as a whole number measures.
            {1, "$A", "0.12"},
            {2, "0x19", "3"},
            {0, "075", "24"},
            {0, "  12", "3.84"},
            {2, "+5", "0.6"},
        };
        for (const auto &c : cases)
            QTest::addRow("group %d, %s", c.group, c.text)
                << c.group << QByteArray(c.text) << QString::fromLatin1(c.expected);
    }
    void voltage()
    {
        QFETCH(int, group);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(shown(SheathVoltage(group, view(text))), expected);
    }

    // Each cable, through its name, at every whole voltage of the entry range:
    // the coefficient in hundredths or thousandths times the voltage, exactly.
    void everyCableAndVoltage_data()
    {
        QTest::addColumn<QByteArray>("cable");
        QTest::addColumn<int>("coefficientUnits");
        QTest::addColumn<int>("scale");
        const struct {
            const char *cable;
            int units, scale;
        } cases[] = {
            {"МКСБ-4Х4", 32, 2},   {"ТГ-30Х2Х0.5", 32, 2}, {"МКТСБ-4", 32, 2},
            {"МКСАШп-4Х4", 12, 3}, {"МКСАБп-4Х4", 12, 3},  {"МКСАБп-1Х4", 12, 3},
            {"МКТАБ-4", 12, 3},    {"МКССтШп-4Х4", 12, 2}, {"МКССтШп-7Х4", 12, 2},
        };
        for (const auto &c : cases)
            QTest::newRow(c.cable) << QByteArray(c.cable) << c.units << c.scale;
    }
    void everyCableAndVoltage()
    {
        QFETCH(QByteArray, cable);
        QFETCH(int, coefficientUnits);
        QFETCH(int, scale);
        const int group = CableGroup(view(cable));
        for (int volts = 5; volts <= 25; ++volts) {
            const std::string text = std::to_string(volts);
            QCOMPARE(QStringLiteral("%1 V: %2").arg(volts).arg(shown(SheathVoltage(group, text))),
                     QStringLiteral("%1 V: %2").arg(volts).arg(decimalText(coefficientUnits * volts, scale)));
        }
    }

    void refusedText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("fraction") << QByteArray("7.5");
        QTest::newRow("fraction with comma") << QByteArray("7,5");
        QTest::newRow("exponent") << QByteArray("1e1");
        QTest::newRow("trailing blank") << QByteArray("12 ");
        QTest::newRow("Cyrillic letters") << QByteArray("пять");
        QTest::newRow("unit typed") << QByteArray("12 ,В");
    }
    void refusedText()
    {
        QFETCH(QByteArray, text);
        try {
            SheathVoltage(1, view(text));
            QFAIL("the text was measured");
        } catch (const ConvertError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
        }
    }

    void groupOutsideRange_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("unknown cable") << CableGroup("МКСБ-4X4");
        QTest::newRow("3") << 3;
        QTest::newRow("-2") << -2;
    }
    void groupOutsideRange()
    {
        QFETCH(int, group);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, SheathVoltage(group, "12"));
    }
};

QTEST_APPLESS_MAIN(TestSheath)
#include "tst_sheath.moc"
