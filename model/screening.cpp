#include "screening.h"

#include <cmath>
#include <stdexcept>
#include <string>

double ScreeningTable[CableCount][NodeCount];

void FillScreeningTable()
{
    for (int row = 0; row < CableCount; ++row)
        for (int node = 0; node < NodeCount; ++node)
            ScreeningTable[row][node] = CableTypes[row].factors[node];
}

int CableIndex(std::string_view name)
{
    for (int i = 0; i < CableCount; ++i)
        if (CableTypes[i].name == name)
            return i;
    return -1;
}

int FrequencyBand(int f)
{
    if (!IsFrequencyInRange(f))
        throw std::out_of_range("Frequency " + std::to_string(f) + " Hz is outside "
                                + std::to_string(FrequencyRange.lowest) + ".." + std::to_string(FrequencyRange.highest)
                                + " Hz");
    // Band b covers (NodeFrequencies[b - 1], NodeFrequencies[b]]; 50 Hz opens band 1.
    int band = 1;
    while (f > NodeFrequencies[band])
        ++band;
    return band;
}

double ScreeningFactor(int band, int f, int row)
{
    if (row < 0 || row >= CableCount)
        throw std::out_of_range("Cable row " + std::to_string(row) + " is outside the table");
    if (band < 1 || band > 7)
        throw std::out_of_range("Frequency band " + std::to_string(band) + " is outside 1..7");

    const double *factors = ScreeningTable[row];
    if (band == 7)
        return factors[NodeCount - 1];

    const int lower = band - 1;
    const int upper = band;
    const double a = factors[lower];
    const double b = factors[upper];
    if (f == NodeFrequencies[upper])
        return b;
    if (f == NodeFrequencies[lower])
        return a;

    const long double width = NodeFrequencies[upper] - NodeFrequencies[lower];
    const long double value = (static_cast<long double>(b) - a) * (f - NodeFrequencies[lower]) / width + a;
    return static_cast<double>(value);
}

std::optional<double> ScreeningAttenuation(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return std::nullopt;
    // 20 lg(1/S) as -20 lg S, which stays finite for the smallest factors,
    // where 1/S would not; + 0.0 makes the -0 of a factor of 1 a 0.
    return -20 * std::log10(factor) + 0.0;
}
