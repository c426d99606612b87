#include "variants.h"

#include "cablenames.h"
#include "chartdescription.h"
#include "measurements.h"
#include "model/variants.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace report {

namespace {

// The words of the variants, in the interface's language.
class VariantTexts {
    Q_DECLARE_TR_FUNCTIONS(report::Variants)
};

// The series' entered values as the whole numbers the entry dialogs read
// them as, in increasing order; a text that reads as none is left out.
std::vector<int> WholeNumbers(const Series &series)
{
    std::vector<int> numbers;
    for (const std::optional<int> &x : series.xs)
        if (x)
            numbers.push_back(*x);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Whether the series was measured at exactly the assigned values, in any order.
bool MeasuredAt(const Series &series, const std::array<int, 5> &assigned)
{
    std::vector<int> wanted(assigned.begin(), assigned.end());
    std::sort(wanted.begin(), wanted.end());
    return series.xs.size() == wanted.size() && WholeNumbers(series) == wanted;
}

// Marks the assigned values of the part (its log), and words what differs
// and what was measured beyond them.
void CheckValues(const MeasurementLog &log, const std::array<int, 5> &assigned, const Part &part,
                 QList<VariantMark> &marks, VariantCheck &check)
{
    std::vector<int> measured;
    for (const Series &series : log.AllSeries()) {
        const std::vector<int> numbers = WholeNumbers(series);
        measured.insert(measured.end(), numbers.begin(), numbers.end());
    }
    for (int value : assigned) {
        const bool found = std::find(measured.begin(), measured.end(), value) != measured.end();
        marks << VariantMark{QString::number(value), found};
        if (!found)
            check.differences << PartText(part.valueMissing).arg(value);
    }
    std::sort(measured.begin(), measured.end());
    measured.erase(std::unique(measured.begin(), measured.end()), measured.end());
    for (int value : measured)
        if (std::find(assigned.begin(), assigned.end(), value) == assigned.end())
            check.extras << PartText(part.valueExtra).arg(value);
}

// Whether the series is a measurement of the assigned one: of its cable,
// or of both cables of its pair.
bool IsOf(const Series &series, const CablePair &assigned)
{
    return series.influencingCable == CableText(assigned.influencing) && series.cable == CableText(assigned.affected);
}

} // namespace

QString AssignedSeriesText(const CablePair &series)
{
    return SeriesInWords(CableText(series.affected), CableText(series.influencing));
}

QString AssignedSeriesCell(const CablePair &series)
{
    return series.influencing.empty()
               ? CableText(series.affected)
               : QStringLiteral("%1 ← %2").arg(CableText(series.affected), CableText(series.influencing));
}

QStringList AssignedValueTexts(const std::array<int, 5> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts;
}

QString AssignedValuesText(const std::array<int, 5> &values)
{
    return AssignedValueTexts(values).join(QStringLiteral(", "));
}

QStringList AssignmentLines(const Variant &variant)
{
    QStringList lines;
    for (const Part &part : Parts) {
        QStringList series;
        for (const CablePair &assigned : part.assignedSeries(variant))
            series << AssignedSeriesText(assigned);
        lines << PartText(part.assignmentLine)
                     .arg(AssignedValuesText(variant.*part.assignedValues),
                          series.join(QString::fromUtf8(part.seriesSeparator)));
    }
    return lines;
}

QString VariantsHtml()
{
    QString html;
    for (const Variant &variant : Variants) {
        QStringList lines;
        for (const QString &line : AssignmentLines(variant))
            lines << line.toHtmlEscaped();
        html += QStringLiteral("<p><b>%1</b> %2</p>\n")
                    .arg(VariantTexts::tr("Вариант %1.").arg(variant.number).toHtmlEscaped(),
                         lines.join(QStringLiteral("<br>")));
    }
    return html;
}

VariantCheck CheckVariant(const Variant &variant, const QList<const MeasurementLog *> &logs)
{
    VariantCheck check;
    check.number = variant.number;
    for (const MeasurementLog *log : logs) {
        const Part &part = PartOf(log->Kind());
        const std::array<int, 5> &values = variant.*part.assignedValues;
        const std::vector<CablePair> assigned = part.assignedSeries(variant);
        const std::vector<Series> &all = log->AllSeries();
        PartCheck checked{log->Kind(), {}, {}};
        CheckValues(*log, values, part, checked.values, check);
        for (const CablePair &wanted : assigned) {
            const auto series = std::find_if(all.begin(), all.end(), [&](const Series &s) { return IsOf(s, wanted); });
            const bool asAssigned = series != all.end() && MeasuredAt(*series, values);
            checked.series << VariantMark{AssignedSeriesCell(wanted), asAssigned};
            if (series == all.end())
                check.differences << PartText(part.seriesMissing).arg(AssignedSeriesText(wanted));
            else if (!asAssigned)
                check.differences << PartText(part.seriesOtherwise).arg(AssignedSeriesText(wanted));
        }
        for (const Series &series : all) {
            const bool isAssigned = std::any_of(assigned.begin(), assigned.end(),
                                                [&](const CablePair &wanted) { return IsOf(series, wanted); });
            if (!isAssigned)
                check.extras << PartText(part.seriesExtra).arg(SeriesInWords(series.cable, series.influencingCable));
        }
        check.parts << checked;
    }
    return check;
}

} // namespace report
