#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPoint;
class QWidget;

// What screen readers (Orca over AT-SPI) get from the program beyond Qt's own
// interfaces, which in Qt 6.4 fall short in four places:
// - an edit box reports its text attributes in runs that end one character
//   early, so Orca reads "2" for the text "20" whenever it presents the box;
// - an editable combo box is named by its own text on Linux, so its label is
//   lost once a value is chosen, and its edit field, where the focus is, has
//   no name at all;
// - a change of a control's name reaches Orca as an object instead of the
//   new name, and Orca says nothing;
// - a combo box that cannot be typed into (a save dialog's folder or file
//   type) gives Orca no value to read.
// These interfaces are installed once, before the first window is created,
// with the rule of ReachesScreenReaders.
void InstallAccessibleInterfaces();

// Whether screen readers are told of an event: not when it comes from a
// window that has never been on screen. No screen reader can know such a
// window yet, and what Qt reports while a window is built (every label
// named, every list filled) would reach one all at once as it opens: a save
// dialog made 175 events, more than Orca takes in at once. With more than
// fifty waiting, Orca sifts its whole queue again at each new one, so that it
// fell silent for seconds while the keys went on unheard.
bool ReachesScreenReaders(const QAccessibleEvent *event);

// Has screen readers read a combo box's value as present(its text) says,
// where its text says it less well: a folder's name for its whole path.
void PresentValueAs(QComboBox *box, std::function<QString(const QString &text)> present);

// Before the QApplication is made. A screen reader on Linux listens on the
// session's D-Bus; without a session bus there is none to serve. Qt's
// accessibility still asks D-Bus for the session bus, and D-Bus would then
// start one of its own (dbus-launch), which writes under ~/.dbus and keeps
// running after the program ends. This tells D-Bus that there is no session
// bus, when none is named and the user has none in the runtime folder.
// Elsewhere it does nothing.
void StartNoSessionBus();

// Has screen readers take the label for a paragraph of its window's text
// rather than for a label. Orca reads every label of a dialog that labels
// nothing as the dialog's context, whenever it tells anything in it: a
// dialog whose labels are its content (a question, its verdict and why)
// would be read whole before each announcement made in it. Called before
// the label's window is first shown.
void PresentAsParagraph(QLabel *label);

// Presents the focused control to screen readers again, as if the focus had
// just arrived, so that a changed name (such as a new prompt) is spoken.
void PresentFocusAgain(QWidget *focused);

// Pops the menu up at globalPosition. Opened from the keyboard, it has its
// first usable item chosen, as a menu bar's menu has, and a screen reader
// speaks it. The window system answers the opening by activating the window
// again, which a reader presents after what it was presenting; the item is
// chosen a moment later, so that it is presented last. A key pressed in that
// moment chooses an item itself; a menu closed in it is left alone.
void PopUpMenu(QMenu *menu, const QPoint &globalPosition, bool byKeyboard);

// The Menu key or Shift+F10, which ask for a context menu from the keyboard
// and which the window systems do not all turn into a context-menu request.
bool IsMenuKey(const QKeyEvent *key);

// Speaks a short message through a notification that belongs to the window;
// nothing changes on screen. The message comes after whatever the window's
// activation and focus make a screen reader say: at once in the active
// window, else once the window is activated.
void Announce(QWidget *window, const QString &message);
