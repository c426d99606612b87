#pragma once

#include <QString>

class QWidget;

// What screen readers (Orca over AT-SPI) get from the program beyond Qt's own
// interfaces, which in Qt 6.4 fall short in three places:
// - an edit box reports its text attributes in runs that end one character
//   early, so Orca reads "2" for the text "20" whenever it presents the box;
// - an editable combo box is named by its own text on Linux, so its label is
//   lost once a value is chosen, and its edit field, where the focus is, has
//   no name at all;
// - a change of a control's name reaches Orca as an object instead of the
//   new name, and Orca says nothing.
// These interfaces are installed once, before the first window is created.
void InstallAccessibleInterfaces();

// Before the QApplication is made. A screen reader on Linux listens on the
// session's D-Bus; without a session bus there is none to serve. Qt's
// accessibility still asks D-Bus for the session bus, and D-Bus would then
// start one of its own (dbus-launch), which writes under ~/.dbus and keeps
// running after the program ends. This tells D-Bus that there is no session
// bus, when none is named and the user has none in the runtime folder.
// Elsewhere it does nothing.
void StartNoSessionBus();

// Presents the focused control to screen readers again, as if the focus had
// just arrived, so that a changed name (such as a new prompt) is spoken.
void PresentFocusAgain(QWidget *focused);

// Speaks a short message through a notification that belongs to the window;
// nothing changes on screen. The message comes after whatever the window's
// activation and focus make a screen reader say: at once in the active
// window, else once the window is activated.
void Announce(QWidget *window, const QString &message);
