#pragma once

#include "model/ranges.h"
#include "model/screening.h"
#include "model/sheath.h"
#include "model/variants.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// The two parts of the exercise, and everything that differs between them,
// in one table: its row of a characteristic holds the texts the windows, the
// chart, the copied tables, the protocol, the teacher's variant cards and a
// screen reader give it, the chart's axes, what a variant assigns to it and
// what the bench gives there (for the answer key). Code for every part reads
// its row and makes no choice of its own; a further characteristic is one
// more row (and its window).

namespace report {

// The characteristics of the exercise: the screening factor (КЗД) of one
// cable against frequency (Part I), and the voltage on the sheath of the
// affected cable against the generator voltage (Part II). Count is none:
// their number.
enum class Characteristic { ScreeningFactor, SheathVoltage, Count };
inline constexpr std::size_t CharacteristicCount = std::size_t(Characteristic::Count);

// What a variant assigns to a part (Variant, model/variants.h): the series
// to measure, as pairs of cables, a Part I series with no influencing one.
inline std::vector<CablePair> AssignedCables(const Variant &variant)
{
    std::vector<CablePair> cables;
    for (std::string_view cable : variant.cables)
        cables.push_back({{}, cable});
    return cables;
}

inline std::vector<CablePair> AssignedPairs(const Variant &variant)
{
    return {variant.pairs.begin(), variant.pairs.end()};
}

// The value the bench gives for an assigned series at a whole value, as the
// part's window computes it: the screening factor of the cable at the
// frequency (from ScreeningTable, which FillScreeningTable must have
// filled), the sheath voltage of the pair's affected cable at the generator
// voltage. Throws as the models do for a cable or a value they do not know.
inline double BenchScreeningFactor(const CablePair &series, int hertz)
{
    return ScreeningFactor(FrequencyBand(hertz), hertz, CableIndex(series.affected));
}

inline double BenchSheathVoltage(const CablePair &series, int volts)
{
    return SheathVoltage(CableGroup(series.affected), std::to_string(volts));
}

// One characteristic's row. Its texts are UTF-8, the Russian source texts of
// the "report::Part" context, shown in the interface's language through
// PartText.
struct Part {
    Characteristic kind;

    // The results grid, the copied tables and the protocol.
    const char *enteredLabel;   // the grid's row labels: the entered values'
    const char *resultLabel;    // and the results'
    const char *entryUnit;      // after each entered value, as the entry dialog writes it
    const char *spokenUnit;     // the same as a screen reader is to say it after the value
    const char *resultsCaption; // the results group's caption, the start of the copied table's title
    // The copied table's title once a series is measured: %1 the caption,
    // %2 the series in words (SeriesInWords: Part I the cable, Part II the pair).
    const char *tableTitle;
    bool pairs; // whether a series is of two cables, the influencing and the affected

    // The chart.
    const char *chartCaption; // its window's caption and accessible name
    const char *chartTitle;   // above the plot, and what its description is of
    const char *xTitle;       // the axes' titles; the x axis's is also the head of the table of all measurements
    const char *yTitle;
    const char *xUnit; // after each x in the description and the notes of coinciding series
    ValueRange xRange; // the entered values' range (model/ranges.h): the x axis from 0 to its end
    int xIntervals;    // between its labels, at most, each a round step (1, 2 or 5 times a power of ten)
    // printf-style, with the locale's separator: whole hertz and volts;
    // tenths of the factor; three significant digits of a sheath voltage,
    // whose range ends at the round number next to the largest value.
    const char *xFormat;
    const char *yFormat;
    double yMax;           // the y axis from 0 to this; 0 for up to the largest value plotted
    bool logarithmicScale; // whether its chart offers a logarithmic frequency axis

    // The protocol.
    const char *protocolHeading;
    // The label of a row under each series' table with the results in
    // decibels, 20 lg(1/y) (Part I's screening attenuation); null: no such row.
    const char *decibelsLabel;
    Scheme scheme;             // the measurement scheme, drawn under the heading
    const char *schemeCaption; // under the scheme

    // A variant's assignment to the part, and its words.
    std::array<int, 5> Variant::*assignedValues; // the five values to enter
    std::vector<CablePair> (*assignedSeries)(const Variant &);
    const char *assignmentLine;  // %1 the values, %2 the series, apart by seriesSeparator
    const char *seriesSeparator; // the same in either language: not translated
    const char *valuesHeader;    // the labels of the protocol's tables of the assignment
    const char *seriesHeader;
    const char *valueMissing;  // %1 a value; in what differs from the variant
    const char *valueExtra;    // in what was measured beyond it
    const char *seriesMissing; // %1 a series (a cable, a pair)
    const char *seriesOtherwise;
    const char *seriesExtra;
    double (*measure)(const CablePair &series, int value); // the bench's value of an assigned series

    // A variant's card for the student: %1 the values; then the series, one a line.
    const char *cardValues;
    const char *cardSeries;
};

// Each text beside the name of its field; the fields in the order of Part.
inline constexpr Part Parts[] = {
    {
        .kind = Characteristic::ScreeningFactor,

        .enteredLabel = QT_TRANSLATE_NOOP("report::Part", "Параметр"),
        .resultLabel = QT_TRANSLATE_NOOP("report::Part", "     КЗД"),
        .entryUnit = QT_TRANSLATE_NOOP("report::Part", "Гц"),
        .spokenUnit = QT_TRANSLATE_NOOP("report::Part", "Гц"),
        .resultsCaption = QT_TRANSLATE_NOOP("report::Part", "Результаты измерения КЗД"),
        .tableTitle = QT_TRANSLATE_NOOP("report::Part", "%1 %2"),
        .pairs = false,

        .chartCaption = QT_TRANSLATE_NOOP("report::Part", "График КЗД — Часть I"),
        .chartTitle = QT_TRANSLATE_NOOP("report::Part", "КЗД в зависимости от частоты"),
        .xTitle = QT_TRANSLATE_NOOP("report::Part", "f, Гц"),
        .yTitle = QT_TRANSLATE_NOOP("report::Part", "КЗД"),
        .xUnit = QT_TRANSLATE_NOOP("report::Part", "Гц"),
        .xRange = FrequencyRange,
        .xIntervals = 10,
        .xFormat = "%.0f",
        .yFormat = "%.1f",
        .yMax = 1,
        .logarithmicScale = true,

        .protocolHeading = QT_TRANSLATE_NOOP("report::Part", "Часть I. Коэффициент защитного действия (КЗД)"),
        //: The screening attenuation in decibels; <sub> marks the subscript.
        .decibelsLabel = QT_TRANSLATE_NOOP("report::Part", "a<sub>э</sub>, дБ"),
        .scheme = Scheme::PartI,
        .schemeCaption = QT_TRANSLATE_NOOP("report::Part", "Схема измерения КЗД"),

        .assignedValues = &Variant::frequencies,
        .assignedSeries = AssignedCables,
        .assignmentLine = QT_TRANSLATE_NOOP("report::Part", "Часть I: частоты %1 Гц; кабели %2."),
        .seriesSeparator = ", ",
        .valuesHeader = QT_TRANSLATE_NOOP("report::Part", "Частота, Гц"),
        .seriesHeader = QT_TRANSLATE_NOOP("report::Part", "Кабель"),
        .valueMissing = QT_TRANSLATE_NOOP("report::Part", "частота %1 Гц: не измерено"),
        .valueExtra = QT_TRANSLATE_NOOP("report::Part", "частота %1 Гц"),
        .seriesMissing = QT_TRANSLATE_NOOP("report::Part", "кабель %1: не измерен"),
        .seriesOtherwise = QT_TRANSLATE_NOOP("report::Part", "кабель %1: измерен не при заданных частотах"),
        .seriesExtra = QT_TRANSLATE_NOOP("report::Part", "кабель %1"),
        .measure = BenchScreeningFactor,

        .cardValues = QT_TRANSLATE_NOOP("report::Part", "Частоты: %1 Гц"),
        .cardSeries = QT_TRANSLATE_NOOP("report::Part", "Кабели:"),
    },
    {
        .kind = Characteristic::SheathVoltage,

        .enteredLabel = QT_TRANSLATE_NOOP("report::Part", "U вых, В"),
        .resultLabel = QT_TRANSLATE_NOOP("report::Part", "U об, В"),
        .entryUnit = QT_TRANSLATE_NOOP("report::Part", " ,В"),
        // A screen reader reads out the comma of " ,В", which stands apart from any word.
        .spokenUnit = QT_TRANSLATE_NOOP("report::Part", " В"),
        .resultsCaption = QT_TRANSLATE_NOOP("report::Part", "Результаты измерения взаимного влияния между цепями"),
        .tableTitle = QT_TRANSLATE_NOOP("report::Part", "%1: %2"),
        .pairs = true,

        .chartCaption = QT_TRANSLATE_NOOP("report::Part", "График напряжения на оболочке — Часть II"),
        .chartTitle =
            QT_TRANSLATE_NOOP("report::Part", "Напряжение на оболочке в зависимости от напряжения генератора"),
        .xTitle = QT_TRANSLATE_NOOP("report::Part", "U вых, В"),
        .yTitle = QT_TRANSLATE_NOOP("report::Part", "U об, В"),
        .xUnit = QT_TRANSLATE_NOOP("report::Part", "В"),
        .xRange = VoltageRange,
        .xIntervals = 5,
        .xFormat = "%.0f",
        .yFormat = "%.3g",
        .yMax = 0,
        .logarithmicScale = false,

        .protocolHeading = QT_TRANSLATE_NOOP("report::Part", "Часть II. Взаимное влияние между цепями"),
        .decibelsLabel = nullptr,
        .scheme = Scheme::PartII,
        .schemeCaption = QT_TRANSLATE_NOOP("report::Part", "Схема измерения влияния между цепями"),

        .assignedValues = &Variant::voltages,
        .assignedSeries = AssignedPairs,
        .assignmentLine = QT_TRANSLATE_NOOP("report::Part", "Часть II: напряжения %1 В; пары кабелей: %2."),
        .seriesSeparator = "; ",
        .valuesHeader = QT_TRANSLATE_NOOP("report::Part", "U вых, В"),
        .seriesHeader = QT_TRANSLATE_NOOP("report::Part", "Подверженный ← влияющий"),
        .valueMissing = QT_TRANSLATE_NOOP("report::Part", "напряжение %1 В: не измерено"),
        .valueExtra = QT_TRANSLATE_NOOP("report::Part", "напряжение %1 В"),
        .seriesMissing = QT_TRANSLATE_NOOP("report::Part", "пара %1: не измерена"),
        .seriesOtherwise = QT_TRANSLATE_NOOP("report::Part", "пара %1: измерена не при заданных напряжениях"),
        .seriesExtra = QT_TRANSLATE_NOOP("report::Part", "пара %1"),
        .measure = BenchSheathVoltage,

        .cardValues = QT_TRANSLATE_NOOP("report::Part", "Напряжения: %1 В"),
        .cardSeries = QT_TRANSLATE_NOOP("report::Part", "Пары кабелей:"),
    },
};

static_assert(std::size(Parts) == CharacteristicCount, "one row for each characteristic");

namespace detail {
constexpr bool RowsInOrder()
{
    for (std::size_t i = 0; i < std::size(Parts); ++i)
        if (Parts[i].kind != Characteristic(i))
            return false;
    return true;
}

// A field left out of a row's initializer would be null (or zero). (The
// pointers to functions and members are not compared here: a sanitizer
// build cannot take their comparison as a constant.)
constexpr bool RowsComplete()
{
    for (const Part &part : Parts) {
        for (const char *text :
             {part.enteredLabel,    part.resultLabel,     part.entryUnit,    part.spokenUnit,      part.resultsCaption,
              part.tableTitle,      part.chartCaption,    part.chartTitle,   part.xTitle,          part.yTitle,
              part.xUnit,           part.xFormat,         part.yFormat,      part.protocolHeading, part.assignmentLine,
              part.seriesSeparator, part.valuesHeader,    part.seriesHeader, part.valueMissing,    part.valueExtra,
              part.seriesMissing,   part.seriesOtherwise, part.seriesExtra,  part.cardValues,      part.cardSeries})
            if (!text)
                return false;
        if (part.xRange.highest <= 0 || part.xIntervals <= 0)
            return false;
        if (!part.schemeCaption)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::RowsInOrder(), "each characteristic's row at its place");
static_assert(detail::RowsComplete(), "every field of each row given");

// The row of the characteristic.
constexpr const Part &PartOf(Characteristic characteristic)
{
    return Parts[std::size_t(characteristic)];
}

// A text of the table as shown, in the interface's language.
inline QString PartText(const char *text)
{
    return QCoreApplication::translate("report::Part", text);
}

} // namespace report
