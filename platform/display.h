#pragma once

// Starting without a display. On X11 and Wayland systems Qt cannot open a
// window without one, and its own report of that ("Reinstalling the
// application may fix this problem", then an abort) misleads. These say what
// is wrong in one line, in Russian and in English, on standard error, and
// end the program with status 1. On Windows and macOS they do nothing.

// Before the QApplication is made: whether a display is named at all, by
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM (the variables Qt reads to
// find one). When none is, reports it and returns false.
bool DisplayNamed();

// Around the making of the QApplication: while watched, an X display that is
// named but cannot be opened ends the program with that line instead of
// Qt's abort. Every other message of Qt passes on unchanged.
void WatchDisplayConnection(bool watch);
