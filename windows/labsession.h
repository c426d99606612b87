#pragma once

#include "admission/attempt.h"
#include "report/measurements.h"
#include "report/protocol.h"
#include "report/variants.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

class AdmissionDialog;
class QWidget;
class ResultsGrid;
class StudentDialog;

namespace report {
class ChartWindow;
}

// One run of the exercise: what both parts measured since the last reset,
// who measured it and the variant given, and what a student takes from it
// into a lab report — the copied table, the chart window of each part, the
// protocol of both parts, printed or saved. The exercise windows record
// into it and their results menus act on it. Nothing of it outlives the run.
class LabSession {
    Q_DECLARE_TR_FUNCTIONS(LabSession)

public:
    LabSession();
    ~LabSession();
    LabSession(const LabSession &) = delete;
    LabSession &operator=(const LabSession &) = delete;

    // The series measured in the part since the last reset: Part I's
    // screening factors, Part II's sheath voltages.
    const report::MeasurementLog &Measurements(report::Characteristic part) const;
    // After a successful "&Измерить" in that part, whose time is kept;
    // returns the part's log.
    const report::MeasurementLog &Record(report::Characteristic part, report::Series series);
    // Forgets the measurements of every part, as "&Сброс" does.
    void ClearMeasurements();

    // The student and the variant, as last accepted in «Студент и вариант»;
    // the help shows what the variant asks for.
    const report::Student &Student() const { return m_student; }
    void SetStudent(const report::Student &student);
    // Opens «Студент и вариант» over parent, made on first use, as a modal
    // run; what is accepted there becomes Student(), and a screen reader
    // hears it (the variant's assignment, when there is one).
    void EditStudent(QWidget *parent);
    // The dialog, or nullptr before its first opening.
    StudentDialog *StudentWindow() const { return m_studentDialog.get(); }

    // «Допуск к работе» over parent, made on first use, as a modal run:
    // attempts numbered from 1 in the run, each drawn for the variant given
    // when it starts (without one, at random, away from the attempt
    // before); every finished attempt is kept, for the protocol.
    void Admit(QWidget *parent);
    AdmissionDialog *AdmissionWindow() const { return m_admissionDialog.get(); }
    // The attempts finished in this run, in their order.
    const QList<admission::AttemptRecord> &AdmissionAttempts() const { return m_admission; }
    // The bank the questions are drawn from: the program's own unless told.
    void SetAdmissionBank(std::span<const admission::Question> bank) { m_bank = bank; }

    // Puts the part's results table on the clipboard: what was measured,
    // then the latest measurement as the protocol has it (report::TableOf).
    // Returns false, and copies nothing, when nothing was measured in that
    // part since the last reset.
    bool CopyTable(report::Characteristic part) const;
    // Puts every series of the part on the clipboard in one table
    // (report::AllMeasurementsTable); false, and nothing copied, as for
    // CopyTable.
    bool CopyAllMeasurements(report::Characteristic part) const;
    // Opens the part's chart window beside exerciseWindow, made on first
    // use, or raises it when it is open.
    void OpenChart(report::Characteristic part, QWidget *exerciseWindow);
    // The part's chart window, or nullptr before its first opening.
    report::ChartWindow *ChartWindow(report::Characteristic part) const;

    // The protocol of every part as it stands now, with the student, the
    // variant and the times of the first and the last measurement.
    report::ProtocolContent Protocol() const;
    // Prints the protocol, or saves it as PDF, with their dialogs over parent.
    void PrintProtocol(QWidget *parent) const;
    void SaveProtocol(QWidget *parent) const;

private:
    // A part's measurements, and its chart window: a child of its exercise
    // window, which it follows.
    struct PartRecord {
        explicit PartRecord(report::Characteristic part) : log(part) {}
        report::MeasurementLog log;
        QPointer<report::ChartWindow> chart;
    };
    PartRecord &record(report::Characteristic part) const;

    // One for each characteristic, in their order.
    std::vector<std::unique_ptr<PartRecord>> m_parts;
    report::Student m_student;
    std::unique_ptr<StudentDialog> m_studentDialog;
    std::unique_ptr<AdmissionDialog> m_admissionDialog;
    std::span<const admission::Question> m_bank = admission::QuestionBank();
    int m_attemptsStarted = 0;
    std::vector<std::string_view> m_lastDrawn;
    QList<admission::AttemptRecord> m_admission;
    // Since the last reset.
    QDateTime m_firstMeasured;
    QDateTime m_lastMeasured;
};

// The grid's row labels (its column 0) in the interface's language: the
// part's entered and result labels.
void WriteRowLabels(ResultsGrid &grid, report::Characteristic part);
