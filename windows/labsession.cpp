#include "labsession.h"

#include "admissiondialog.h"
#include "studentdialog.h"
#include "help/helpwindow.h"
#include "model/variants.h"
#include "platform/accessibility.h"
#include "platform/resultsgrid.h"
#include "report/chartwindow.h"
#include "report/protocoloutput.h"
#include "report/table.h"

#include <QDateTime>

using report::Characteristic;

namespace {

const QString AssignmentInsert = QStringLiteral("assignment");

// The help's section on the variant given, first after its title, in the
// interface's language.
QString AssignmentHtml(const report::Student &student)
{
    const Variant *variant = FindVariant(student.variant);
    if (!variant)
        return QString();
    const QString heading = LabSession::tr("Ваш вариант: %1").arg(variant->number);
    QString html = QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(heading.toHtmlEscaped());
    for (const QString &line : report::AssignmentLines(*variant))
        html += QStringLiteral("<li>%1</li>\n").arg(line.toHtmlEscaped());
    const QString advice = LabSession::tr("Значения вводите сами, как обычно, в окошках ввода. В протоколе каждое "
                                          "заданное будет отмечено: измерено ли оно так, как задано.");
    return html + QStringLiteral("</ul>\n<p>%1</p>\n").arg(advice.toHtmlEscaped());
}

} // namespace

LabSession::LabSession()
{
    for (const report::Part &part : report::Parts)
        m_parts.push_back(std::make_unique<PartRecord>(part.kind));
    SetHelpInsert(AssignmentInsert, [this] { return AssignmentHtml(m_student); });
}

LabSession::~LabSession()
{
    SetHelpInsert(AssignmentInsert, {});
}

LabSession::PartRecord &LabSession::record(Characteristic part) const
{
    return *m_parts.at(std::size_t(part));
}

const report::MeasurementLog &LabSession::Measurements(Characteristic part) const
{
    return record(part).log;
}

const report::MeasurementLog &LabSession::Record(Characteristic part, report::Series series)
{
    m_lastMeasured = QDateTime::currentDateTime();
    if (!m_firstMeasured.isValid())
        m_firstMeasured = m_lastMeasured;
    record(part).log.Record(std::move(series));
    return record(part).log;
}

void LabSession::ClearMeasurements()
{
    for (const std::unique_ptr<PartRecord> &part : m_parts)
        part->log.Clear();
    m_firstMeasured = m_lastMeasured = QDateTime();
}

void LabSession::SetStudent(const report::Student &student)
{
    m_student = student;
    // The help shows the new variant, at once when it is open.
    SetHelpInsert(AssignmentInsert, [this] { return AssignmentHtml(m_student); });
}

void LabSession::EditStudent(QWidget *parent)
{
    if (!m_studentDialog)
        m_studentDialog = std::make_unique<StudentDialog>();
    if (m_studentDialog->InModalRun())
        return;
    const std::optional<report::Student> student = m_studentDialog->Ask(parent, m_student);
    if (!student)
        return;
    SetStudent(*student);
    const Variant *variant = FindVariant(student->variant);
    Announce(parent, variant ? tr("Вариант %1. %2")
                                   .arg(QString::number(variant->number),
                                        report::AssignmentLines(*variant).join(QLatin1Char(' ')))
                             : tr("Студент записан"));
}

void LabSession::Admit(QWidget *parent)
{
    if (!m_admissionDialog)
        m_admissionDialog = std::make_unique<AdmissionDialog>();
    if (m_admissionDialog->InModalRun())
        return;
    m_admissionDialog->Run(
        parent,
        [this] {
            const int number = ++m_attemptsStarted;
            const int variant = FindVariant(m_student.variant) ? m_student.variant : 0;
            std::vector<admission::DrawnQuestion> drawn = variant > 0
                                                              ? admission::DrawForVariant(m_bank, variant, number)
                                                              : admission::DrawAtRandom(m_bank, m_lastDrawn);
            m_lastDrawn.clear();
            for (const admission::DrawnQuestion &question : drawn)
                m_lastDrawn.push_back(question.question->id);
            return admission::Attempt(number, variant, std::move(drawn));
        },
        [this](const admission::AttemptRecord &record) { m_admission << record; });
}

bool LabSession::CopyTable(Characteristic part) const
{
    if (Measurements(part).IsEmpty())
        return false;
    report::CopyTable(report::TableOf(Measurements(part)));
    return true;
}

bool LabSession::CopyAllMeasurements(Characteristic part) const
{
    if (Measurements(part).IsEmpty())
        return false;
    report::CopyTable(report::AllMeasurementsTable(Measurements(part)));
    return true;
}

void LabSession::OpenChart(Characteristic part, QWidget *exerciseWindow)
{
    QPointer<report::ChartWindow> &chart = record(part).chart;
    if (!chart)
        chart = new report::ChartWindow(Measurements(part), exerciseWindow);
    chart->Open();
}

report::ChartWindow *LabSession::ChartWindow(Characteristic part) const
{
    return record(part).chart;
}

report::ProtocolContent LabSession::Protocol() const
{
    QList<const report::MeasurementLog *> logs;
    for (const std::unique_ptr<PartRecord> &part : m_parts)
        logs << &part->log;
    return report::ProtocolOf(logs, QDateTime::currentDateTime(),
                              {m_student, m_firstMeasured, m_lastMeasured, m_admission});
}

void LabSession::PrintProtocol(QWidget *parent) const
{
    report::PrintProtocolWithDialog(parent, Protocol());
}

void LabSession::SaveProtocol(QWidget *parent) const
{
    report::SaveProtocolWithDialog(parent, Protocol());
}

void WriteRowLabels(ResultsGrid &grid, report::Characteristic part)
{
    grid.SetCell(0, 0, report::PartText(report::PartOf(part).enteredLabel));
    grid.SetCell(0, 1, report::PartText(report::PartOf(part).resultLabel));
}
