#pragma once

// The few things the program and its tests need from Qt that Qt's public API
// does not give: qtprivate.cpp, the one file that includes Qt's private and
// platform (QPA) headers, says why for each, and which Qt it was checked
// with. This header uses public types only.

#include <QEvent>
#include <Qt>

class QAccessibleEvent;
class QObject;
class QWindow;

// The Qt whose private parts qtprivate.cpp was checked against (6.4.2). The
// tests fail on any other (tst_qtprivate), so that an upgrade checks them
// again.
constexpr int QtPrivateCheckedMajor = 6;
constexpr int QtPrivateCheckedMinor = 4;
constexpr int QtPrivateCheckedPatch = 2;

// Hands an accessibility event on to the platform's screen-reader support
// (AT-SPI on Linux, UI Automation on Windows), as Qt itself does with an
// event when no update handler is installed.
void HandToPlatformAccessibility(QAccessibleEvent *event);

// Deletes the accessible object Qt keeps for object, if any, and Qt's watch
// on the object's destruction that came with it, and nothing else; the next
// query makes a new accessible object, which a screen reader takes for
// another control.
void ForgetAccessibleObject(QObject *object);

// For the tests. Switches Qt's screen-reader support on or off for the
// whole program, as a screen reader's coming and going does; false when the
// platform has none.
bool SetPlatformAccessibilityActive(bool active);

// For the tests. Whether the window system's events (activation, focus) are
// handled as soon as they are made, rather than at a later turn of the
// event loop, so that a seeded run replays the same way.
void SetSynchronousWindowSystemEvents(bool synchronous);

// For the tests. A key pressed or let go as the window system reports it to
// the window at once, so that the keyboard's state Qt keeps (the modifiers
// held, QGuiApplication::queryKeyboardModifiers) follows it, as it follows a
// real keyboard.
void TellWindowSystemKey(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers);
