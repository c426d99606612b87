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

// On X11, lets the X library hear from the X server once (a round trip). Qt
// sends some requests through the library (every window title, the cursors)
// and reads the server's answers itself; the library keeps a record of each
// of its requests until it next waits for an answer, which then comes only
// every 65,536 requests of the program, a few hundred rounds of the
// exercise. Called where a window is hidden, it lets the records go each
// round. Elsewhere, or before the QApplication exists, it does nothing.
void LetXlibCatchUp();
