// The variants a teacher hands out: every one inside the exercise's ranges,
// of known cables, asking for something of each part; at most one frequency
// where the table is flat; no two alike; and the teacher's guide's printable table
// the same as the program's.

#include "model/screening.h"
#include "model/sheath.h"
#include "model/variants.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <set>

namespace {

QString Text(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

template <std::size_t N>
QString Numbers(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

// The teacher's guide's row of a variant, as its table prints it.
QString GuideRow(const Variant &variant)
{
    QStringList cables;
    for (std::string_view cable : variant.cables)
        cables << Text(cable);
    QStringList pairs;
    for (const CablePair &pair : variant.pairs)
        pairs << Text(pair.affected) + QStringLiteral(" ← ") + Text(pair.influencing);
    return QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
        .arg(variant.number)
        .arg(Numbers(variant.frequencies), cables.join(QStringLiteral(", ")), Numbers(variant.voltages),
             pairs.join(QStringLiteral("; ")));
}

bool IsNode(int frequency)
{
    return std::find(std::begin(NodeFrequencies), std::end(NodeFrequencies), frequency) != std::end(NodeFrequencies);
}

template <std::size_t N>
bool Increasing(const std::array<int, N> &numbers)
{
    return std::adjacent_find(numbers.begin(), numbers.end(), [](int a, int b) { return a >= b; }) == numbers.end();
}

// What a variant asks of each part, whatever the order of its cables and pairs.
using PartI = std::pair<std::array<int, 5>, std::set<std::string_view>>;
using PartII = std::pair<std::array<int, 5>, std::set<std::pair<std::string_view, std::string_view>>>;

PartI AskedInPartI(const Variant &variant)
{
    return {variant.frequencies, {variant.cables.begin(), variant.cables.end()}};
}

PartII AskedInPartII(const Variant &variant)
{
    PartII asked{variant.voltages, {}};
    for (const CablePair &pair : variant.pairs)
        asked.second.insert({pair.influencing, pair.affected});
    return asked;
}

} // namespace

class TestVariants : public QObject {
    Q_OBJECT

private slots:
    void variant_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < VariantCount; ++i)
            QTest::addRow("variant %d", i + 1) << i;
    }

    // Numbered 1 to 30 in order. Part I: five whole frequencies (whole by
    // their type) from 50 to 1000 Hz, increasing, some between the nodes,
    // and three different known cables. Part II: five whole voltages from
    // 5 to 25 V, increasing, and two pairs of two different known cables
    // whose affected cables lie in different influence groups.
    void variant()
    {
        QFETCH(int, index);
        const Variant &variant = Variants[std::size_t(index)];
        QCOMPARE(variant.number, index + 1);
        QCOMPARE(FindVariant(index + 1), &variant);

        QVERIFY(Increasing(variant.frequencies));
        QVERIFY(variant.frequencies.front() >= 50 && variant.frequencies.back() <= 1000);
        const auto between =
            std::count_if(variant.frequencies.begin(), variant.frequencies.end(), [](int f) { return !IsNode(f); });
        QVERIFY2(between >= 2, qPrintable(Numbers(variant.frequencies)));
        for (std::string_view cable : variant.cables)
            QVERIFY2(CableIndex(cable) >= 0, qPrintable(Text(cable)));
        QCOMPARE(std::set<std::string_view>(variant.cables.begin(), variant.cables.end()).size(), std::size_t(3));

        QVERIFY(Increasing(variant.voltages));
        QVERIFY(variant.voltages.front() >= 5 && variant.voltages.back() <= 25);
        for (const CablePair &pair : variant.pairs) {
            QVERIFY2(CableGroup(pair.influencing) >= 0, qPrintable(Text(pair.influencing)));
            QVERIFY2(CableGroup(pair.affected) >= 0, qPrintable(Text(pair.affected)));
            QVERIFY(pair.influencing != pair.affected);
        }
        QVERIFY(CableGroup(variant.pairs[0].affected) != CableGroup(variant.pairs[1].affected));
    }

    void flatBandOnce_data() { variant_data(); }

    // From 501 to 1000 Hz the table gives the 1000 Hz factor whatever the
    // frequency, so a second frequency there would measure the same numbers
    // again: each variant asks for one at most.
    void flatBandOnce()
    {
        QFETCH(int, index);
        const std::array<int, 5> &frequencies = Variants[std::size_t(index)].frequencies;
        const auto flat = std::count_if(frequencies.begin(), frequencies.end(),
                                        [](int f) { return FrequencyBand(f) == FrequencyBand(1000); });
        QVERIFY2(flat <= 1, qPrintable(Numbers(frequencies)));
    }

    // No two variants ask for the same measurements, not even in one part.
    void noTwoAlike()
    {
        for (std::size_t i = 0; i < Variants.size(); ++i) {
            for (std::size_t j = i + 1; j < Variants.size(); ++j) {
                const QByteArray which = QByteArray::number(int(i + 1)) + " and " + QByteArray::number(int(j + 1));
                QVERIFY2(AskedInPartI(Variants[i]) != AskedInPartI(Variants[j]), which.constData());
                QVERIFY2(AskedInPartII(Variants[i]) != AskedInPartII(Variants[j]), which.constData());
            }
        }
    }

    void findVariant_data()
    {
        QTest::addColumn<int>("number");
        for (int number : {0, -1, 31, 100})
            QTest::addRow("%d", number) << number;
    }

    // A number that names no variant finds none.
    void findVariant()
    {
        QFETCH(int, number);
        QCOMPARE(FindVariant(number), nullptr);
    }

    // The teacher's guide (docs/teacher.ru.md) prints the same table, each
    // variant once, in order. On a difference the row the guide should have
    // is shown.
    void teachersTable()
    {
        QFile guide(QStringLiteral(LAB14_VARIANT_TABLE));
        if (!guide.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("the teacher's guide is not where the sources are");
        const QString text = QString::fromUtf8(guide.readAll());
        QStringList rows;
        static const QRegularExpression row(QStringLiteral("^\\| \\d+ \\|.*$"), QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch &match : row.globalMatch(text))
            rows << match.captured(0);
        QCOMPARE(rows.size(), VariantCount);
        for (int i = 0; i < VariantCount; ++i)
            QCOMPARE(rows[i], GuideRow(Variants[std::size_t(i)]));
    }
};

QTEST_APPLESS_MAIN(TestVariants)

#include "tst_variants.moc"
