#pragma once

#include "platform/form.h"
#include "report/measurements.h"
#include "report/protocol.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QTimer;
class ResultsGrid;
class ValueList;

namespace report {
class ChartWindow;
}

// What the two exercise windows, Part I and Part II, have in common: the
// cable boxes and their key-down rule, the exit button that a close request
// from outside presses, the refusal of a cable box that names no cable, and
// the re-deriving of which controls are enabled, and where the focus waits;
// and what a student takes into a lab report: the context menu of the
// results group ("Копировать таблицу", Ctrl+C; "График…", Ctrl+G, both
// working anywhere in the window) and the chart window, made on first use.
//
// Focus rules: the focus waits on the next step of the exercise. When the
// window first appears it is on the first step that can be taken (the entry
// button while it is enabled); when the window comes back it is where it
// was. A focused control that becomes disabled hands the focus to that first
// step, never to the next control in the tab order, which may be «Выход».
class ExerciseForm : public BaseForm {
public:
    ~ExerciseForm() override;

    // Shown when "&Измерить" finds a cable box whose text names no cable.
    static inline const QString UnknownCableMessage = QStringLiteral("Выберите марку кабеля из списка");

    // The 10 ms timer's handler: derives which controls are enabled from the
    // window's state. Whatever changes that state also calls it at once, so
    // that a click arriving before the next tick meets the right enabling.
    virtual void Timer1Timer() = 0;

    // The series measured since the last reset.
    const report::MeasurementLog &Measurements() const { return *m_measurements; }
    // Puts the results table on the clipboard: what was measured, then the
    // latest measurement as the protocol has it (report::TableOf), or the
    // grid's rows as shown before the first one; a screen reader is told so.
    void CopyTable();
    static inline const QString TableCopiedMessage = QStringLiteral("Таблица скопирована");
    // Opens the chart window, or raises it when it is open.
    void OpenChart();
    // The chart window, or nullptr before its first opening.
    report::ChartWindow *ChartWindow() const { return m_chart; }
    // The results group's menu, or nullptr before its first opening.
    QMenu *ResultsMenu() const { return m_menu; }
    // Forgets the measurements of every exercise window, as "&Сброс" does.
    static void ClearMeasurements();

    // The protocol of both parts as they stand now: "Печать протокола…"
    // (Ctrl+P) prints it, "Сохранить протокол в PDF…" (Ctrl+S) saves it, from
    // either window. "Справка" (F1) is the menu's last item.
    static report::ProtocolContent Protocol();
    void PrintProtocol();
    void SaveProtocol();
    // Puts the focus on step, or, should step be unable to take it, on the
    // first step that can be taken. Works on a window in the background too:
    // the focus is there when the window gets the keyboard.
    void FocusStep(QWidget *step);

protected:
    ExerciseForm(const QString &caption, QSize clientSize);

    // A cable box in its group, named for screen readers, whose key-down
    // handler sees each key first; a change of its text re-derives enabling.
    template <class Form>
    QComboBox *CreateCableBox(QWidget *group, const QRect &place, const QString &name,
                              void (Form::*keyDown)(int &key))
    {
        Form *form = static_cast<Form *>(this);
        return createCableBox(group, place, name, [form, keyDown](int &key) { (form->*keyDown)(key); });
    }

    // Whether every box names one of the cables; otherwise the student is
    // told to choose from the list.
    static bool CablesKnown(std::initializer_list<const QComboBox *> boxes);

    // The button that ends the program; a close request from outside presses it.
    void SetExitButton(QPushButton *button);
    void CloseRequested() override;

    // The results group and its grid, for the menu and the copied table, and
    // what their measurements are of.
    void SetResults(QGroupBox *group, ResultsGrid *grid, report::Characteristic characteristic);
    // After a successful "&Измерить": the cable measured (Part II the
    // affected one, with the influencing one), the values as entered and
    // the values computed; the grid's rows are read as they now stand.
    void RecordMeasurement(const QString &cable, const ValueList &entered, const std::vector<double> &values,
                           const QString &influencingCable = QString());

    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The controls of the exercise's steps, in the order they are taken;
    // the first enabled one is the first step that can be taken. The last
    // should always be enabled.
    void SetSteps(std::initializer_list<QWidget *> steps);
    QWidget *FirstAvailableStep() const;
    // After a measurement: the focus on the first result, which a screen
    // reader reads with its column and row headers, then the measured pairs
    // announced as the chart's description reads them.
    void FocusFirstResult(ResultsGrid *grid);
    // After the results were cleared: a screen reader says so.
    void AnnounceCleared();

    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showResultsMenu(const QPoint &globalPosition, bool byKeyboard);
    QList<QStringList> gridRows() const;

    QComboBox *createCableBox(QWidget *group, const QRect &place, const QString &name,
                              std::function<void(int &key)> keyDown);

    QPointer<QPushButton> m_exitButton;

    QGroupBox *m_resultsGroup = nullptr;
    ResultsGrid *m_grid = nullptr;
    std::unique_ptr<report::MeasurementLog> m_measurements;
    QAction *m_copyTable = nullptr;
    QAction *m_openChart = nullptr;
    QAction *m_printProtocol = nullptr;
    QAction *m_saveProtocol = nullptr;
    QAction *m_help = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_chooseFirstItem = nullptr;
    report::ChartWindow *m_chart = nullptr;
    std::vector<QPointer<QWidget>> m_steps;
    bool m_shownBefore = false;
};
