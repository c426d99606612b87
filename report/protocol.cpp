#include "protocol.h"

#include "chart.h"
#include "chartdescription.h"
#include "measurements.h"
#include "model/screening.h"
#include "model/variants.h"
#include "platform/translations.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

// An entered value longer than this is cut in its cell, its whole text in a note.
constexpr int LongestCellText = 20;
constexpr int CutEnds = 6; // what a cut value keeps of its start and its end

// Part I "Кабель: …", Part II both cables, the affected one first, as
// everywhere.
QString SeriesCaption(const Series &series)
{
    if (series.influencingCable.isEmpty())
        return ProtocolTexts::tr("Кабель: %1").arg(series.cable);
    return ProtocolTexts::tr("Подверженный кабель: %1, влияющий кабель: %2").arg(series.cable, series.influencingCable);
}

// The entered value's cell, with its unit; a long one cut, its note added
// under the number after the last one given.
QString InputCell(const QString &entered, const QString &unit, ProtocolSeries &row, int &notes)
{
    // The grid's cell shows what the dialog took; its leading blanks,
    // which the dialog skips, the protocol leaves out.
    const QString text = entered.trimmed();
    if (text.size() <= LongestCellText)
        return text + unit;
    const QString mark = QStringLiteral("[%1]").arg(++notes);
    row.notes << ProtocolTexts::tr("%1 Введено полностью (знаков: %2): %3").arg(mark).arg(text.size()).arg(text);
    return text.left(CutEnds) + QStringLiteral("…") + text.right(CutEnds) + unit + QLatin1Char(' ') + mark;
}

// A screening factor in decibels, to two decimals with the user's decimal
// separator ("2,38"); empty for a factor that has none (0).
QString DecibelsCell(double factor)
{
    const std::optional<double> decibels = ScreeningAttenuation(factor);
    if (!decibels)
        return QString();
    QString text = QString::number(*decibels, 'f', 2);
    // A factor just above 1 rounds to nothing in decibels.
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The log's part: its heading, its scheme, its series, its chart.
ProtocolPart ProtocolPartOf(const MeasurementLog &log, int &notes)
{
    const QString unit = PartText(PartOf(log.Kind()).entryUnit);
    ProtocolPart part;
    part.kind = log.Kind();
    part.heading = PartText(PartOf(log.Kind()).protocolHeading);
    part.inputLabel = PartText(PartOf(log.Kind()).enteredLabel);
    part.resultLabel = PartText(PartOf(log.Kind()).resultLabel);
    const char *decibelsLabel = PartOf(log.Kind()).decibelsLabel;
    if (decibelsLabel)
        part.decibelsLabel = PartText(decibelsLabel);
    part.schemePicture = SchemePicture(PartOf(log.Kind()).scheme, CurrentLanguage());
    part.schemeCaption = PartText(PartOf(log.Kind()).schemeCaption);
    for (const Series &series : log.AllSeries()) {
        ProtocolSeries row{SeriesCaption(series), {}, {}, {}, {}};
        part.chartLegend << SeriesName(series);
        // The values as entered, with their unit; the results as the window
        // showed them.
        for (const QString &entered : series.enteredTexts)
            row.inputs << InputCell(entered, unit, row, notes);
        for (double y : series.ys) {
            row.results << ShownValue(y);
            if (decibelsLabel)
                row.decibels << DecibelsCell(y);
        }
        part.series << row;
        part.recorded << series;
    }
    part.chartNotes = CoincidenceNotes(log);
    if (!log.IsEmpty()) {
        const MeasurementLog *chartLog = &log;
        part.drawChart = [chartLog](QPainter &painter, const QRectF &area) { RenderChart(*chartLog, &painter, area); };
    }
    return part;
}

// One kind of assigned item: its label, then the items; under them "да" or "нет".
ProtocolTable AssignedTable(const QString &caption, const QString &label, const QList<VariantMark> &marks)
{
    ProtocolTable table{caption, {{label}, {ProtocolTexts::tr("Как задано")}}};
    for (const VariantMark &mark : marks) {
        table.rows[0] << mark.item;
        table.rows[1] << (mark.asAssigned ? ProtocolTexts::tr("да") : ProtocolTexts::tr("нет"));
    }
    return table;
}

void AddVariant(ProtocolContent &content, const VariantCheck &check)
{
    const QString caption = ProtocolTexts::tr("Задание варианта %1").arg(check.number);
    for (ProtocolPart &part : content.parts) {
        for (const PartCheck &assigned : check.parts) {
            if (assigned.part != part.kind)
                continue;
            const Part &row = PartOf(part.kind);
            part.assignment = {AssignedTable(caption, PartText(row.valuesHeader), assigned.values),
                               AssignedTable(QString(), PartText(row.seriesHeader), assigned.series)};
        }
    }
    content.variantLines << VariantLines(check);
}

} // namespace

QStringList VariantLines(const VariantCheck &check)
{
    QStringList lines{(check.Matches() ? ProtocolTexts::tr("Вариант %1: соответствует варианту %1.")
                                       : ProtocolTexts::tr("Вариант %1: не соответствует варианту %1."))
                          .arg(check.number)};
    const QString separator = QStringLiteral("; ");
    if (!check.Matches())
        lines << ProtocolTexts::tr("Не так, как задано: %1.").arg(check.differences.join(separator));
    if (!check.extras.isEmpty())
        lines << ProtocolTexts::tr("Сверх задания измерено: %1.").arg(check.extras.join(separator));
    return lines;
}

QString AdmissionLine(const QList<admission::AttemptRecord> &attempts, const QDateTime &made)
{
    if (attempts.isEmpty())
        return ProtocolTexts::tr("Допуск не проходился");
    const auto passMark = [](const admission::AttemptRecord &attempt) {
        return ProtocolTexts::tr("проходной балл — %1 из %2").arg(attempt.passMark).arg(attempt.of);
    };
    for (const admission::AttemptRecord &attempt : attempts) {
        if (!attempt.Passed())
            continue;
        const QLocale words = InterfaceLocale();
        const QString time = words.toString(attempt.finished, attempt.finished.date() == made.date()
                                                                  ? QStringLiteral("HH:mm")
                                                                  : ProtocolTexts::tr("d MMMM yyyy 'г.,' HH:mm"));
        return ProtocolTexts::tr("Допуск: %1 из %2 (попытка %3, %4; %5)")
            .arg(attempt.right)
            .arg(attempt.of)
            .arg(attempt.number)
            .arg(time, passMark(attempt));
    }
    const auto best = std::max_element(attempts.begin(), attempts.end(),
                                       [](const auto &one, const auto &other) { return one.right < other.right; });
    return ProtocolTexts::tr("Допуск не пройден: попыток — %1, лучший результат — %2 из %3 (%4)")
        .arg(attempts.size())
        .arg(best->right)
        .arg(best->of)
        .arg(passMark(*best));
}

ProtocolContent ProtocolOf(const QList<const MeasurementLog *> &logs, const QDateTime &made, const ProtocolHead &head)
{
    ProtocolContent content;
    content.made = made;
    content.version = QStringLiteral(LAB14_VERSION);
    content.head = head;
    content.admissionLine = AdmissionLine(head.admission, made);
    int notes = 0;
    for (const MeasurementLog *log : logs)
        content.parts << ProtocolPartOf(*log, notes);
    if (const Variant *variant = FindVariant(head.student.variant))
        AddVariant(content, CheckVariant(*variant, logs));
    return content;
}

} // namespace report
