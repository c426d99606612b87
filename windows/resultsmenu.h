#pragma once

#include "report/measurements.h"

#include <QObject>
#include <QString>

class LabSession;
class QAction;
class QGroupBox;
class QMenu;
class QPoint;
class QTimer;
class QWidget;
class ResultsGrid;

namespace report {
class ChartWindow;
}

// The results group's context menu of an exercise window, and its keys,
// which work anywhere in that window: "Копировать таблицу" (Ctrl+C),
// "Копировать все измерения" (Ctrl+Shift+C), "График…" (Ctrl+G), "Студент и
// вариант…" (Ctrl+I), "Печать протокола…" (Ctrl+P), "Сохранить протокол в
// PDF…" (Ctrl+S) and "Справка" (F1). The right button over the results
// group opens it, and so do the Menu key and Shift+F10 anywhere in the
// window. It acts on the session's measurements of its part.
class ResultsMenu : public QObject {
    Q_OBJECT

public:
    // Wires the menu to window (its parent from then on): group is the
    // results group the right button opens it over, grid the results grid
    // shown before anything was measured.
    static ResultsMenu *Attach(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session,
                               report::Characteristic part);
    // The menu wired to window, or nullptr.
    static ResultsMenu *Of(const QWidget *window);

    static inline const QString TableCopiedMessage = QStringLiteral("Таблица скопирована");
    static inline const QString AllCopiedMessage = QStringLiteral("Все измерения скопированы");
    static inline const QString NothingMeasuredMessage = QStringLiteral("Измерений пока нет, копировать нечего");

    // The series measured in the window's part since the last reset.
    const report::MeasurementLog &Measurements() const;
    // Puts the results table on the clipboard (LabSession::CopyTable); a
    // screen reader is told so.
    void CopyTable();
    // Puts every series of the part on the clipboard in one table
    // (LabSession::CopyAllMeasurements), and a screen reader is told so;
    // with nothing measured the clipboard stays as it is, and the reader is
    // told that.
    void CopyAllMeasurements();
    // Opens the part's chart window, or raises it when it is open.
    void OpenChart();
    // The part's chart window, or nullptr before its first opening.
    report::ChartWindow *ChartWindow() const;
    // Opens «Студент и вариант» (LabSession::EditStudent).
    void EditStudent();
    void PrintProtocol();
    void SaveProtocol();
    // The menu, or nullptr before its first opening.
    QMenu *Menu() const { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ResultsMenu(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session,
                report::Characteristic part);
    void show(const QPoint &globalPosition, bool byKeyboard);
    QList<QStringList> gridRows() const;

    QWidget *const m_window;
    QGroupBox *const m_group;
    ResultsGrid *const m_grid;
    LabSession &m_session;
    const report::Characteristic m_part;
    QAction *m_copyTable = nullptr;
    QAction *m_copyAll = nullptr;
    QAction *m_openChart = nullptr;
    QAction *m_editStudent = nullptr;
    QAction *m_printProtocol = nullptr;
    QAction *m_saveProtocol = nullptr;
    QAction *m_help = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_chooseFirstItem = nullptr;
};
