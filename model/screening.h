#pragma once

#include "cables.h"

#include <optional>
#include <string_view>

// Screening factor (КЗД) of a cable at a frequency: a table of factors at
// eight node frequencies, linear interpolation between neighbouring nodes up
// to 500 Hz and one flat value from 501 to 1000 Hz.

// Rows follow the cable table (CableTypes), columns follow NodeFrequencies.
extern double ScreeningTable[CableCount][NodeCount];

// Writes the 72 table values, the factors of the cable table. Called once
// when the Part I window is created.
void FillScreeningTable();

// Position of the name in the cable table (exact, case-sensitive), or -1.
int CableIndex(std::string_view name);

// Band 1..7 of a whole frequency from 50 to 1000 Hz; a node frequency belongs
// to the band below it. Throws std::out_of_range outside 50..1000.
int FrequencyBand(int f);

// Factor of the cable in `row` at `f`, where `band` is FrequencyBand(f).
// Throws std::out_of_range for a row or band that has no place in the table.
double ScreeningFactor(int band, int f, int row);

// The screening factor in decibels, the screening attenuation
// aэ = 20 lg(1/S); none for a factor that is not positive and finite (a
// factor of 0 would screen without limit).
std::optional<double> ScreeningAttenuation(double factor);
