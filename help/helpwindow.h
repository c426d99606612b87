#pragma once

#include "helptext.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <vector>

class QMenu;
class QTimer;

// "Справка": the program's help, a read-only text compiled in from
// help/help.html (in English help_en.html), read with a keyboard caret as in
// a browser, so that a screen reader can read it line by line and from the
// caret to the end. Its context menu (right button, Menu key, Shift+F10)
// holds, after Qt's own items, the language item «English interface /
// Русский интерфейс»; switched, the help shows the other language's text at
// the same place. Not modal; created on first use. Like every window it
// follows the modal-run rule: open when a run starts, it is disabled for that
// run; F1 during the run shows it anew, usable, as any window shown during a
// run is.
class HelpWindow : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    HelpWindow();

    HelpText *Text;

    // Makes the text anew from the help's HTML (HelpHtml()), as when the
    // program's part of it changes: the caret and the view stay in the part
    // of the text the reader was in, in the same paragraph where it was
    // before and stays the same, however much text came or went above it.
    void Reload();

    // H and Shift+H (the same key in the Russian layout too), as in a page
    // read with a screen reader: the caret goes to the next or previous
    // heading, which is announced with its level. False when there is none.
    bool MoveToHeading(bool forward);
    // The caret to the heading whose id (its HTML id attribute) is given,
    // the heading at the top of the view, announced as H announces it.
    // False, and nothing moves, when no heading has that id.
    bool MoveToSection(const QString &id);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The caption and the text in the interface's language, the caret and
    // the view at the same paragraphs: the two helps are built alike,
    // paragraph for paragraph.
    void Retranslate() override;

private:
    // The caret to a heading, the heading at the top of the view, announced.
    void showHeading(const QTextBlock &block);
    // Where the reader is: the caret by its paragraph and its place in it,
    // the view by the paragraph at its top and how far into it.
    struct Place {
        int caretBlock;
        int caretOffset;
        int topBlock;
        qreal intoTop;
    };
    Place PlaceNow() const;
    // The text made anew from the help's HTML, the reader at the place
    // given, each paragraph by its number in the new text: paragraphs
    // (a caret's, a view's top's) that are not the same give their start.
    void Remake(const Place &place, const std::function<int(int block, bool *same)> &newBlock);
};

// Opens the help window, creating it on first use, or raises it if it is open.
void ShowHelp();
// Opens the help as ShowHelp does, at the heading whose id is given
// (HelpWindow::MoveToSection); where none has it, where the reader was.
void ShowHelpAt(const QString &id);
// The text of the help's heading with that id, in the interface's language;
// empty for none.
QString HelpHeading(const QString &id);
// F1 in window opens the help at the heading with that id, rather than
// where the reader was; an empty id undoes it.
void SetHelpSection(QWidget *window, const QString &id);
// The help window if it has been created, else null.
HelpWindow *ExistingHelpWindow();
// Destroys the help window if there is one (the program's windows go too).
void DestroyHelp();
// The help's HTML in the interface's language (CurrentLanguage()): help.html,
// in English help_en.html, a faithful translation of it with the same
// structure; the inserts (SetHelpInsert) in place.
QString HelpHtml();
// A part of the help's text that the program supplies: html() is put in
// place of the comment <!-- name --> of the help's HTML whenever its text is
// made: when the help window is made, on a change of the language, and at
// once when the window is open (Reload). An empty function puts nothing
// there.
void SetHelpInsert(const QString &name, std::function<QString()> html);
// Items the program adds to the help's context menu after its language
// item: made anew each time the menu opens, in the interface's language,
// owned by the menu given. An empty function adds none.
void SetHelpMenuItems(std::function<QList<QAction *>(QObject *menu)> items);
// F1 in any window of the program (not in a message box or a standard
// dialog, which are modal) opens the help window. This is the one way the
// key opens it: a menu item that shows F1 leaves the key to it.
void InstallHelpKey();
