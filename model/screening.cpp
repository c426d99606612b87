#include "screening.h"

#include "cables.h"

#include <stdexcept>
#include <string>

double ScreeningTable[CableCount][NodeCount];

void FillScreeningTable()
{
    static constexpr double values[CableCount][NodeCount] = {
        {0.76, 0.74, 0.67, 0.55, 0.44, 0.35, 0.41, 0.40}, // МКСБ-4Х4
        {0.56, 0.53, 0.51, 0.49, 0.46, 0.42, 0.35, 0.32}, // МКСАШп-4Х4
        {0.22, 0.20, 0.18, 0.15, 0.11, 0.09, 0.14, 0.10}, // МКСАБп-4Х4
        {0.95, 0.95, 0.80, 0.80, 0.85, 0.90, 0.95, 0.90}, // МКССтШп-4Х4
        {0.79, 0.68, 0.60, 0.47, 0.34, 0.42, 0.54, 0.50}, // МКССтШп-7Х4
        {0.42, 0.35, 0.26, 0.18, 0.21, 0.25, 0.41, 0.40}, // МКСАБп-1Х4
        {0.82, 0.73, 0.58, 0.46, 0.39, 0.40, 0.43, 0.40}, // МКТСБ-4
        {0.21, 0.15, 0.10, 0.08, 0.06, 0.10, 0.14, 0.10}, // МКТАБ-4
        {0.98, 0.96, 0.91, 0.88, 0.85, 0.80, 0.75, 0.70}, // ТГ-30Х2Х0.5
    };
    for (int row = 0; row < CableCount; ++row)
        for (int node = 0; node < NodeCount; ++node)
            ScreeningTable[row][node] = values[row][node];
}

int CableIndex(std::string_view name)
{
    for (int i = 0; i < static_cast<int>(CableList.size()); ++i)
        if (CableList[i] == name)
            return i;
    return -1;
}

int FrequencyBand(int f)
{
    if (f < NodeFrequencies[0] || f > NodeFrequencies[NodeCount - 1])
        throw std::out_of_range("Frequency " + std::to_string(f) + " Hz is outside 50..1000 Hz");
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
    const long double value =
        (static_cast<long double>(b) - a) * (f - NodeFrequencies[lower]) / width + a;
    return static_cast<double>(value);
}
