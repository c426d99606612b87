#include "labsession.h"

#include "platform/resultsgrid.h"
#include "platform/valuelist.h"
#include "report/chartwindow.h"
#include "report/protocoloutput.h"
#include "report/table.h"

#include <QDateTime>

using report::Characteristic;

LabSession::LabSession() = default;
LabSession::~LabSession() = default;

const report::MeasurementLog &LabSession::Measurements(Characteristic part) const
{
    return part == Characteristic::ScreeningFactor ? m_screening : m_sheath;
}

report::MeasurementLog &LabSession::log(Characteristic part)
{
    return part == Characteristic::ScreeningFactor ? m_screening : m_sheath;
}

void LabSession::Record(Characteristic part, report::Series series)
{
    log(part).Record(std::move(series));
}

void LabSession::ClearMeasurements()
{
    m_screening.Clear();
    m_sheath.Clear();
}

bool LabSession::CopyTable(Characteristic part) const
{
    if (Measurements(part).IsEmpty())
        return false;
    report::CopyTable(report::TableOf(Measurements(part)));
    return true;
}

void LabSession::OpenChart(Characteristic part, QWidget *exerciseWindow)
{
    QPointer<report::ChartWindow> &chart =
        part == Characteristic::ScreeningFactor ? m_screeningChart : m_sheathChart;
    if (!chart)
        chart = new report::ChartWindow(Measurements(part), exerciseWindow);
    chart->Open();
}

report::ChartWindow *LabSession::ChartWindow(Characteristic part) const
{
    return part == Characteristic::ScreeningFactor ? m_screeningChart : m_sheathChart;
}

report::ProtocolContent LabSession::Protocol() const
{
    return report::ProtocolOf(m_screening, m_sheath, QDateTime::currentDateTime());
}

void LabSession::PrintProtocol(QWidget *parent) const
{
    report::PrintProtocolWithDialog(parent, Protocol());
}

void LabSession::SaveProtocol(QWidget *parent) const
{
    report::SaveProtocolWithDialog(parent, Protocol());
}

report::Series SeriesAsShown(const ResultsGrid &grid, const QString &cable, const ValueList &entered,
                             const std::vector<double> &values, const QString &influencingCable)
{
    report::Series series;
    series.cable = cable;
    series.influencingCable = influencingCable;
    for (int i = 0; i < entered.Count(); ++i)
        series.enteredTexts.append(entered[i]);
    series.enteredLabel = grid.Cell(0, 0);
    series.resultLabel = grid.Cell(0, 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        series.results.append(grid.Cell(static_cast<int>(i) + 1, 1));
    series.values = values;
    return series;
}
