// Number conversions: whole numbers from text and values to text.

#include "modeltest.h"

#include "model/convert.h"

#include <QtTest>

#include <climits>
#include <stdexcept>
#include <type_traits>

static_assert(std::is_base_of_v<std::runtime_error, ConvertError>,
              "a refused conversion must be catchable as std::runtime_error");

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void acceptedWholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        const struct {
            const char *text;
            int value;
        } cases[] = {
            {"0", 0},
            {"42", 42},
            {"075", 75},
            {"  42", 42},
            {"+42", 42},
            {"-42", -42},
            {"  -7", -7},
            {"-0", 0},
            {"2147483647", INT_MAX},
            {"-2147483648", INT_MIN},
            {"00000000002147483647", INT_MAX},
            {"$A", 10},
            {"$a", 10},
            {"  $64", 100},
            {"x1f", 31},
            {"X1F", 31},
            {"0x10", 16},
            {"0X10", 16},
            {"0xAbC", 0xABC},
            {"$0000000000FF", 255},
            {"$7FFFFFFF", INT_MAX},
            {"$80000000", INT_MIN},
            {"$FFFFFFFF", -1},
            {"$fffffffe", -2},
        };
        for (const auto &c : cases)
            QTest::newRow(c.text) << QByteArray(c.text) << c.value;
    }
    void acceptedWholeNumbers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(TextToInt(view(text)), value);
    }

    void refusedWholeNumbers_data()
    {
        QTest::addColumn<QByteArray>("text");
        const char *cases[] = {
            "",           "   ",          "+",    "-",     "$",          "x",           "0x",
            "  0x",       "-$10",         "+$10", "-0x10", "$-1",        "--5",         "+-5",
            "7.5",        "  7.5",        "7,5",  "1e3",   "12 ",        "1 2",         "12a",
            "$1G",        "0x1.8",        "абв",  "12В",   "2147483648", "-2147483649", "99999999999999999999999",
            "$100000000", "0x0123456789",
        };
        for (const char *text : cases)
            QTest::newRow(*text ? text : "empty") << QByteArray(text);
    }
    void refusedWholeNumbers()
    {
        QFETCH(QByteArray, text);
        try {
            const int value = TextToInt(view(text));
            QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
        } catch (const ConvertError &error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(text)));
        }
    }

    void formatValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *name;
            double value;
            const char *separator, *expected;
        } cases[] = {
            {"0.76", 0.76, ".", "0.76"},
            {"0.76 with comma", 0.76, ",", "0,76"},
            {"8", 8.0, ".", "8"},
            {"8 with comma", 8.0, ",", "8"},
            {"0.084", 0.084, ".", "0.084"},
            {"1.6", 1.6, ".", "1.6"},
            {"-1.6", -1.6, ".", "-1.6"},
            {"-0.084 with comma", -0.084, ",", "-0,084"},
            {"0", 0.0, ".", "0"},
            {"0.0001", 0.0001, ".", "0.0001"},
            {"0.00001", 0.00001, ".", "0.00001"},
            {"0.000001", 0.000001, ".", "1E-6"},
            {"1e-7", 1e-7, ".", "1E-7"},
            {"-1.5e-7 with comma", -1.5e-7, ",", "-1,5E-7"},
            {"123456789012345", 123456789012345.0, ".", "123456789012345"},
            {"1e14", 1e14, ".", "100000000000000"},
            {"1e15", 1e15, ".", "1E15"},
            {"1.5e20", 1.5e20, ".", "1.5E20"},
            {"1.5e20 with comma", 1.5e20, ",", "1,5E20"},
            {"1e100", 1e100, ".", "1E100"},
            {"16 digits", 1234567890123456.0, ".", "1.23456789012346E15"},
            {"rounds up to 1e15", 999999999999999.9, ".", "1E15"},
            {"rounds up to 1e14", 99999999999999.99, ".", "100000000000000"},
            {"rounds up to 10", 9.999999999999999, ".", "10"},
            {"1/3", 1.0 / 3.0, ".", "0.333333333333333"},
            {"2/3", 2.0 / 3.0, ".", "0.666666666666667"},
            {"0.1 + 0.2", 0.1 + 0.2, ".", "0.3"},
            {"12.5", 12.5, ".", "12.5"},
        };
        for (const auto &c : cases)
            QTest::newRow(c.name) << c.value << QByteArray(c.separator) << QString::fromLatin1(c.expected);
    }
    void formatValue()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, separator);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatValue(value, view(separator))), expected);
    }
};

QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
