#include "variants.h"

#include "cablenames.h"
#include "measurements.h"
#include "model/convert.h"
#include "model/variants.h"

#include <algorithm>
#include <array>
#include <vector>

namespace report {

namespace {

template <std::size_t N>
QString NumberList(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

// The entered texts as the whole numbers the entry dialogs read them as, in
// increasing order; a text that reads as none is left out.
std::vector<int> WholeNumbers(const QStringList &texts)
{
    std::vector<int> numbers;
    for (const QString &text : texts) {
        try {
            numbers.push_back(TextToInt(text.toStdString()));
        } catch (const std::exception &) {
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Whether the series was measured at exactly the assigned values, in any order.
bool MeasuredAt(const Series &series, const std::array<int, 5> &assigned)
{
    std::vector<int> wanted(assigned.begin(), assigned.end());
    std::sort(wanted.begin(), wanted.end());
    return series.enteredTexts.size() == qsizetype(wanted.size()) && WholeNumbers(series.enteredTexts) == wanted;
}

// Marks the assigned values of a part; what/unit name them in the
// differences and extras ("частота", " Гц").
void CheckValues(const MeasurementLog &log, const std::array<int, 5> &assigned, const QString &what,
                 const QString &unit, QList<VariantMark> &marks, VariantCheck &check)
{
    std::vector<int> measured;
    for (const Series &series : log.AllSeries()) {
        const std::vector<int> numbers = WholeNumbers(series.enteredTexts);
        measured.insert(measured.end(), numbers.begin(), numbers.end());
    }
    for (int value : assigned) {
        const bool found = std::find(measured.begin(), measured.end(), value) != measured.end();
        marks << VariantMark{QString::number(value), found};
        if (!found)
            check.differences << QStringLiteral("%1 %2%3: не измерено").arg(what).arg(value).arg(unit);
    }
    std::sort(measured.begin(), measured.end());
    measured.erase(std::unique(measured.begin(), measured.end()), measured.end());
    for (int value : measured)
        if (std::find(assigned.begin(), assigned.end(), value) == assigned.end())
            check.extras << QStringLiteral("%1 %2%3").arg(what).arg(value).arg(unit);
}

} // namespace

QString PairText(const CablePair &pair)
{
    return QStringLiteral("влияющий %1, подверженный %2").arg(CableText(pair.influencing), CableText(pair.affected));
}

QString PairCell(const CablePair &pair)
{
    return QStringLiteral("%1 → %2").arg(CableText(pair.influencing), CableText(pair.affected));
}

QStringList AssignmentLines(const Variant &variant)
{
    QStringList cables;
    for (std::string_view cable : variant.cables)
        cables << CableText(cable);
    QStringList pairs;
    for (const CablePair &pair : variant.pairs)
        pairs << PairText(pair);
    return {QStringLiteral("Часть I: частоты %1 Гц; кабели %2.")
                .arg(NumberList(variant.frequencies), cables.join(QStringLiteral(", "))),
            QStringLiteral("Часть II: напряжения %1 В; пары кабелей: %2.")
                .arg(NumberList(variant.voltages), pairs.join(QStringLiteral("; ")))};
}

QString VariantsHtml()
{
    QString html;
    for (const Variant &variant : Variants) {
        QStringList lines;
        for (const QString &line : AssignmentLines(variant))
            lines << line.toHtmlEscaped();
        html += QStringLiteral("<p><b>Вариант %1.</b> %2</p>\n").arg(variant.number).arg(lines.join(QStringLiteral("<br>")));
    }
    return html;
}

VariantCheck CheckVariant(const Variant &variant, const MeasurementLog &partI, const MeasurementLog &partII)
{
    VariantCheck check;
    check.number = variant.number;

    CheckValues(partI, variant.frequencies, QStringLiteral("частота"), QStringLiteral(" Гц"), check.frequencies,
                check);
    for (std::string_view name : variant.cables) {
        const QString cable = CableText(name);
        const auto &all = partI.AllSeries();
        const auto series = std::find_if(all.begin(), all.end(), [&](const Series &s) { return s.cable == cable; });
        const bool asAssigned = series != all.end() && MeasuredAt(*series, variant.frequencies);
        check.cables << VariantMark{cable, asAssigned};
        if (series == all.end())
            check.differences << QStringLiteral("кабель %1: не измерен").arg(cable);
        else if (!asAssigned)
            check.differences << QStringLiteral("кабель %1: измерен не при заданных частотах").arg(cable);
    }
    for (const Series &series : partI.AllSeries()) {
        const bool assigned = std::any_of(variant.cables.begin(), variant.cables.end(),
                                          [&](std::string_view name) { return CableText(name) == series.cable; });
        if (!assigned)
            check.extras << QStringLiteral("кабель %1").arg(series.cable);
    }

    CheckValues(partII, variant.voltages, QStringLiteral("напряжение"), QStringLiteral(" В"), check.voltages, check);
    const auto samePair = [](const Series &series, const CablePair &pair) {
        return series.influencingCable == CableText(pair.influencing) && series.cable == CableText(pair.affected);
    };
    for (const CablePair &pair : variant.pairs) {
        const auto &all = partII.AllSeries();
        const auto series = std::find_if(all.begin(), all.end(), [&](const Series &s) { return samePair(s, pair); });
        const bool asAssigned = series != all.end() && MeasuredAt(*series, variant.voltages);
        check.pairs << VariantMark{PairCell(pair), asAssigned};
        if (series == all.end())
            check.differences << QStringLiteral("пара %1: не измерена").arg(PairText(pair));
        else if (!asAssigned)
            check.differences << QStringLiteral("пара %1: измерена не при заданных напряжениях").arg(PairText(pair));
    }
    for (const Series &series : partII.AllSeries()) {
        const bool assigned = std::any_of(variant.pairs.begin(), variant.pairs.end(),
                                          [&](const CablePair &pair) { return samePair(series, pair); });
        if (!assigned)
            check.extras << QStringLiteral("пара влияющий %1, подверженный %2").arg(series.influencingCable, series.cable);
    }
    return check;
}

} // namespace report
