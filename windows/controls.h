#pragma once

#include "platform/application.h"
#include "platform/form.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Controls and texts the exercise windows share.

// Each half of the exercise takes five values; they fill columns 1 to 5 of
// the results grids.
inline constexpr int ValuesPerEntry = 5;

// An editable drop-down box listing the nine cables, its text empty, at
// place in its parent. Typing the start of a cable's name, in either case,
// completes the text to that cable's exact name, the completed part selected,
// so the text either names a cable exactly or was typed that way. Screen
// readers read it by name (its group's caption or its label, which its
// window gives it as its accessible name), then the chosen cable as its
// value. ExerciseForm::CreateCableBox wires such a box into an exercise
// window.
QComboBox *CreateCableComboBox(QWidget *parent, const QRect &place);
// The completion of a cable box for a text the student has just typed:
// the first cable whose name starts with it, ignoring case, or nothing.
QString CableCompletion(const QString &typed);
// Empties a cable box's text (and its selection in the list).
void ClearCableBox(QComboBox *box);

// A navy group box, its caption (which its window sets) in white, at place
// in its parent.
QGroupBox *CreateGroupBox(QWidget *parent, const QRect &place, const QFont &font);

// A results grid of the given column widths and row heights at place in its
// group, in the grids' font. Its results menu names it for screen readers
// (ResultsMenu).
ResultsGrid *CreateResultsGrid(QGroupBox *group, const std::array<int, ResultsGrid::Columns> &columnWidths,
                               const std::array<int, ResultsGrid::Rows> &rowHeights, const QRect &place);

// The teal bar along the bottom of an exercise window that holds its buttons.
QGroupBox *CreateButtonBar(QWidget *parent, const QRect &place, const QColor &text, const QFont &font);

// A button's font in a ButtonRow that leaves it the bar's.
inline constexpr std::nullopt_t BarFont = std::nullopt;

// One button of an exercise window's button bar, as CreateButtons makes it:
// the window's member that holds it, its picture (a plain button has none),
// its place in the bar, its click handler, its font, and the modal result
// its click sets in the window. Its caption is one of the window's texts,
// which its Retranslate() sets.
template <class Form>
struct ButtonRow {
    ButtonRow(PictureButton *Form::*button, QStringView picture, const QRect &place, void (Form::*click)(),
              std::optional<QFont> font = BarFont, int modalResult = mrNone)
        : pictureButton(button),
          picture(picture),
          place(place),
          click(click),
          font(std::move(font)),
          modalResult(modalResult)
    {
    }
    ButtonRow(QPushButton *Form::*button, const QRect &place, void (Form::*click)(),
              std::optional<QFont> font = BarFont)
        : plainButton(button), place(place), click(click), font(std::move(font))
    {
    }

    PictureButton *Form::*pictureButton = nullptr;
    QPushButton *Form::*plainButton = nullptr;
    QStringView picture;
    QRect place;
    void (Form::*click)();
    std::optional<QFont> font;
    int modalResult = mrNone;
};

// Makes the buttons of the rows in the bar, in the rows' order, which is
// the order of their creation.
template <class Form>
void CreateButtons(Form *form, QWidget *bar, std::initializer_list<ButtonRow<Form>> rows)
{
    for (const ButtonRow<Form> &row : rows) {
        QPushButton *button = nullptr;
        if (row.pictureButton)
            button = form->*row.pictureButton = new PictureButton(QString(), row.picture.toString(), bar);
        else
            button = form->*row.plainButton = new QPushButton(bar);
        if (row.font)
            SetFont(button, *row.font);
        Place(button, row.place);
        if (row.modalResult != mrNone)
            form->SetButtonModalResult(button, row.modalResult);
        ConnectHandler(button, &QPushButton::clicked, form, row.click);
    }
}

// A white label placed at left, top and sized to its text, in a BaseForm once
// the window is first shown (BaseForm::WhenShown).
QLabel *CreateLabel(const QString &text, QWidget *parent, int left, int top, const QFont &font);
// Gives a label made by CreateLabel a new text, and sizes it to that.
void SetLabelText(QLabel *label, const QString &text);
// A white label of plain text wrapped within place, which keeps that size
// whatever its text.
QLabel *CreateTextArea(QWidget *parent, const QRect &place, const QFont &font);

// The key-down rule of the cable boxes: Delete acts as Escape, so it never
// removes text; every other key edits as usual.
void DeleteActsAsEscape(int &key);

// The exercise windows' 10 ms timer, always running, which keeps the enabled
// state of the controls in step with the window's state. The handler also
// runs once at once, so that the controls the form has made by then are
// enabled as they should be from the window's creation, not only from the
// first tick, which a loaded machine may delay.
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
    (form->*handler)();
    return timer;
}
