#pragma once

#include "parts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The variants of the exercise (model/variants.h) in words, and how what was
// measured compares with one: for the dialog «Студент и вариант», the help
// and the protocol.

namespace report {

class MeasurementLog;

// Who does the work and the variant given, as typed into «Студент и
// вариант»; kept for the run only.
struct Student {
    QString name;    // «Ф.И.О.»
    QString group;   // «Группа»
    int variant = 0; // 1 to VariantCount, or 0 for none
};

// A variant's values of a part, its frequencies or its voltages, as the
// student types them: "85", "250", ….
QStringList AssignedValueTexts(const std::array<int, 5> &values);

// The same values as the assignment lists them: "85, 250, 340, 430, 1000".
QString AssignedValuesText(const std::array<int, 5> &values);

// What the variant asks for, one line per part, in their order: "Часть I:
// частоты 85, 250, 430, 710, 1000 Гц; кабели …." and "Часть II: напряжения
// …; пары кабелей: подверженный …, влияющий …; ….".
QStringList AssignmentLines(const Variant &variant);

// Every variant as HTML, a paragraph each, a line per part, for the help.
QString VariantsHtml();

// An assigned series in words, as the assignment's lines name it: a cable,
// or a pair in the order the student meets its boxes (SeriesInWords),
// "подверженный МКСАБп-1Х4, влияющий МКСБ-4Х4".
QString AssignedSeriesText(const CablePair &series);

// An assigned series short, as a table cell: a cable, or a pair, the
// affected cable first, "МКСАБп-1Х4 ← МКСБ-4Х4".
QString AssignedSeriesCell(const CablePair &series);

// One assigned item and whether it was measured as assigned.
struct VariantMark {
    QString item; // as a table cell: "85", "МКСБ-4Х4", "МКСАБп-1Х4 ← МКСБ-4Х4"
    bool asAssigned = false;
};

// What a variant assigns to one part, each item marked.
struct PartCheck {
    Characteristic part;
    QList<VariantMark> values; // Part I the frequencies, Part II the voltages
    QList<VariantMark> series; // Part I the cables, Part II the pairs
};

// The measurements held now against a variant. An assigned frequency counts
// as measured when some series of Part I was measured at it, a cable when a
// series of it was measured at the five assigned frequencies; likewise a
// voltage and a pair (both its cables) in Part II. Entered values are
// compared as the whole numbers the entry dialogs read ("085" is 85), in any
// order.
struct VariantCheck {
    int number = 0;
    QList<PartCheck> parts; // in the order of the logs checked
    // What was not measured as assigned, in words, one item each, part by
    // part: "частота 250 Гц: не измерено", "кабель МКТАБ-4: не измерен", ….
    QStringList differences;
    // What was measured beyond the variant: "напряжение 15 В", "кабель
    // МКТСБ-4", ….
    QStringList extras;

    bool Matches() const { return differences.isEmpty(); }
};

// Each log against what the variant assigns to its part.
VariantCheck CheckVariant(const Variant &variant, const QList<const MeasurementLog *> &logs);

} // namespace report
