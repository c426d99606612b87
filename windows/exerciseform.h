#pragma once

#include "platform/form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class QComboBox;
class QPushButton;
class ResultsGrid;

// What the two exercise windows, Part I and Part II, have in common: the
// cable boxes and their key-down rule, the exit button that a close request
// from outside presses, the refusal of a cable box that names no cable, and
// the re-deriving of which controls are enabled, and where the focus waits.
// Their results menu is an object of its own (ResultsMenu).
//
// Focus rules: the focus waits on the next step of the exercise. When the
// window first appears it is on the first step that can be taken (the entry
// button while it is enabled); when the window comes back it is where it
// was. A focused control that becomes disabled hands the focus to that first
// step, never to the next control in the tab order, which may be «Выход».
//
// The two windows share their texts' context, "ExerciseForm", where the
// captions they both have are translated once.
class ExerciseForm : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(ExerciseForm)

public:
    // The 10 ms timer's handler: derives which controls are enabled from the
    // window's state. Whatever changes that state also calls it at once, so
    // that a click arriving before the next tick meets the right enabling.
    virtual void Timer1Timer() = 0;

    // Puts the focus on step, or, should step be unable to take it, on the
    // first step that can be taken. Works on a window in the background too:
    // the focus is there when the window gets the keyboard.
    void FocusStep(QWidget *step);

protected:
    // The caption, with the window's other texts, is set by its Retranslate().
    explicit ExerciseForm(QSize clientSize);

    // A cable box in its group, whose key-down handler sees each key first;
    // a change of its text re-derives enabling. The window names it for
    // screen readers.
    template <class Form>
    QComboBox *CreateCableBox(QWidget *group, const QRect &place, void (Form::*keyDown)(int &key))
    {
        Form *form = static_cast<Form *>(this);
        return createCableBox(group, place, [form, keyDown](int &key) { (form->*keyDown)(key); });
    }

    // Tells the student to choose from the list when a box names no cable,
    // and returns whether it did; false when every box names one.
    static bool RefuseUnknownCables(std::initializer_list<const QComboBox *> boxes);

    // The button that ends the program; a close request from outside presses it.
    void SetExitButton(QPushButton *button);
    void CloseRequested() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The controls of the exercise's steps, in the order they are taken;
    // the first enabled one is the first step that can be taken. The last
    // should always be enabled.
    void SetSteps(std::initializer_list<QWidget *> steps);
    QWidget *FirstAvailableStep() const;
    // After a measurement: the focus on the first result, which a screen
    // reader reads with its column and row headers, then measured announced
    // (report::MeasuredDescription: the values with their frequencies or
    // voltages, and what they coincide with).
    void FocusFirstResult(ResultsGrid *grid, const QString &measured);
    // After the results were cleared: a screen reader says so.
    void AnnounceCleared();

    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QComboBox *createCableBox(QWidget *group, const QRect &place, std::function<void(int &key)> keyDown);

    QPointer<QPushButton> m_exitButton;
    std::vector<QPointer<QWidget>> m_steps;
    bool m_shownBefore = false;
};
