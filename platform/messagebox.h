#pragma once

#include <QMessageBox>

#include <functional>

// The program's message boxes: every one it shows is run by RunMessageBox,
// where a test answers it in the student's place (SetMessageBoxAnswer), as
// a test answers the save dialog in ChooseSavePath (SetSavePathQuestion,
// savedialog.h): one hook for each kind of question the program asks, and
// no test that looks for a box on screen to press its button.

// Shows the box over its parent and waits until it is answered, as
// QMessageBox::exec() does; returns the button pressed
// (QMessageBox::StandardButton), or 0 when the box closed unanswered.
int RunMessageBox(QMessageBox &box);

// What a test answers in place of the student, to every box: it gets the box
// once the box is on screen, modal, in its own event loop, just as the
// student meets it, and returns the button to press, one of the box's; the
// box then closes as if the student had clicked that button. An answer that
// is none of the box's buttons closes the box unanswered, so that nothing
// waits for a student who is not there. An empty answer brings the student
// back.
using MessageBoxAnswer = std::function<QMessageBox::StandardButton(const QMessageBox &box)>;
void SetMessageBoxAnswer(MessageBoxAnswer answer);
