#pragma once

#include "report/measurements.h"

#include <QObject>

class LabSession;
class QAction;
class QGroupBox;
class QMenu;
class QPoint;
class QWidget;
class ResultsGrid;

namespace report {
class ChartWindow;
}

// The results group's context menu of an exercise window, and its keys,
// which work anywhere in that window: "Копировать таблицу" (Ctrl+C),
// "Копировать все измерения" (Ctrl+Shift+C), "График…" (Ctrl+G), "Студент и
// вариант…" (Ctrl+I), "Допуск к работе…" (Ctrl+D), "Печать протокола…" (Ctrl+P), "Сохранить протокол в
// PDF…" (Ctrl+S), the language item «English interface / Русский
// интерфейс» (NewLanguageAction) and "Справка" (F1), each worded in the
// interface's language. The right button over the results group opens it,
// and so do the Menu key and Shift+F10 anywhere in the window. It acts on
// the session's measurements of its part, and names the results grid for
// screen readers after what it holds: the cable (Part II the pair) of the
// latest measurement, as the copied table's title does, whatever the
// results group's caption says meanwhile.
class ResultsMenu : public QObject {
    Q_OBJECT

public:
    // Wires the menu to window (its parent from then on): group is the
    // results group the right button opens it over, grid the results grid.
    static ResultsMenu *Attach(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session,
                               report::Characteristic part);
    // The menu wired to window, or nullptr.
    static ResultsMenu *Of(const QWidget *window);

    // The series measured in the window's part since the last reset.
    const report::MeasurementLog &Measurements() const;
    // Puts the results table on the clipboard (LabSession::CopyTable); a
    // screen reader is told so, or that there is nothing to copy when
    // nothing was measured since the last reset, and nothing is copied.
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
    // Opens «Допуск к работе» (LabSession::Admit).
    void Admit();
    void PrintProtocol();
    void SaveProtocol();
    // The menu, or nullptr before its first opening.
    QMenu *Menu() const { return m_menu; }
    // Its item that switches the interface's language.
    QAction *LanguageAction() const { return m_language; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ResultsMenu(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session, report::Characteristic part);
    void show(const QPoint &globalPosition, bool byKeyboard);
    void nameGrid();
    // The items, the grid's tool tip and its name in the interface's language.
    void retranslate();

    QWidget *const m_window;
    QGroupBox *const m_group;
    ResultsGrid *const m_grid;
    LabSession &m_session;
    const report::Characteristic m_part;
    QAction *m_copyTable = nullptr;
    QAction *m_copyAll = nullptr;
    QAction *m_openChart = nullptr;
    QAction *m_editStudent = nullptr;
    QAction *m_admit = nullptr;
    QAction *m_printProtocol = nullptr;
    QAction *m_saveProtocol = nullptr;
    QAction *m_language = nullptr;
    QAction *m_help = nullptr;
    QMenu *m_menu = nullptr;
};
