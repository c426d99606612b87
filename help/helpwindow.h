#pragma once

#include "platform/form.h"

#include <QString>

#include <functional>

class QTextEdit;

// "Справка": the program's help, a read-only text compiled in from
// help/help.html, read with a keyboard caret as in a browser, so that a
// screen reader can read it line by line and from the caret to the end.
// Not modal; created on first use. Like every window it
// follows the modal-run rule: open when a run starts, it is disabled for that
// run; F1 during the run shows it anew, usable, as any window shown during a
// run is.
class HelpWindow : public BaseForm {
public:
    HelpWindow();

    QTextEdit *Text;

    // Makes the text anew from help.html and its inserts, the caret where it was.
    void Reload();

    // H and Shift+H (the same key in the Russian layout too), as in a page
    // read with a screen reader: the caret goes to the next or previous
    // heading, which is announced with its level. False when there is none.
    bool MoveToHeading(bool forward);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Opens the help window, creating it on first use, or raises it if it is open.
void ShowHelp();
// The help window if it has been created, else null.
HelpWindow *ExistingHelpWindow();
// Destroys the help window if there is one (the program's windows go too).
void DestroyHelp();
// A part of the help's text that the program supplies: html() is put in
// place of the comment <!-- name --> of help.html when the help window is
// made, and at once when it is open. An empty function puts nothing there.
void SetHelpInsert(const QString &name, std::function<QString()> html);
// F1 in any window of the program (not in a message box or a standard
// dialog, which are modal) opens the help window.
void InstallHelpKey();
