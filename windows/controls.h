#pragma once

#include "platform/application.h"

#include <QString>
#include <QTimer>

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QRect;
class QWidget;

// Controls and texts the exercise windows share.

// Each half of the exercise takes five values; they fill columns 1 to 5 of
// the results grids.
inline constexpr int ValuesPerEntry = 5;

// "Введите N-ое значение", N being the number of the next value.
QString EntryPrompt(int valuesEntered);

// A computed value as the grid shows it, with the user's decimal separator.
QString DisplayValue(double value);

// An editable drop-down box listing the nine cables, its text empty, at
// place in its parent. Typing the start of a cable's name, in either case,
// completes the text to that cable's exact name, the completed part selected,
// so the text either names a cable exactly or was typed that way. Screen
// readers read it by name (its group's caption or its label), then the
// chosen cable as its value. ExerciseForm::CreateCableBox wires such a box
// into an exercise window.
QComboBox *CreateCableComboBox(QWidget *parent, const QRect &place, const QString &name);
// The completion of a cable box for a text the student has just typed:
// the first cable whose name starts with it, ignoring case, or nothing.
QString CableCompletion(const QString &typed);
// Empties a cable box's text (and its selection in the list).
void ClearCableBox(QComboBox *box);

// A navy group box with a caption in white.
QGroupBox *CreateGroupBox(const QString &caption, QWidget *parent, int left, int top, int width, int height);

// A white label placed at left, top and sized to its text.
QLabel *CreateLabel(const QString &text, QWidget *parent, int left, int top, const QFont &font);

// The key-down rule of the cable boxes: Delete acts as Escape, so it never
// removes text; every other key edits as usual.
void DeleteActsAsEscape(int &key);

// The exercise windows' 10 ms timer, always running, which keeps the enabled
// state of the controls in step with the window's state.
//
// It starts in the event loop's next pass, which is where it could first tick
// anyway. The windows are created a few milliseconds apart, yet their timers
// thus start in the same pass, fall due together and are handled in one
// wake-up of the program every 10 ms instead of one each.
template <class Form>
QTimer *CreateTimer(Form *form, void (Form::*handler)())
{
    auto *timer = new QTimer(form);
    timer->setInterval(10);
    ConnectHandler(timer, &QTimer::timeout, form, handler);
    QMetaObject::invokeMethod(timer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    return timer;
}
