#include "display.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

// Last: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xlib.h>

namespace {
[[noreturn]] void reportAndExit(const QByteArray &line)
{
    std::fputs(line.constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Qt is half set up; there is nothing to save or free, so nothing more runs.
    std::_Exit(1);
}

// When the X display cannot be opened, Qt's X11 plugin names it, Qt's plugin
// loader says that the plugin failed, and, unless QT_QPA_PLATFORM names
// another platform to fall back on that works, the fatal "no Qt platform
// plugin could be initialized" follows. The two warnings wait; the fatal
// message becomes ours, and after a fallback they are shown as they were.
const QLatin1String xcbCannotConnect("could not connect to display");
struct Message {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler previousHandler = nullptr;
bool xcbFailed = false;
QByteArray xcbDisplay;
QList<Message> held;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray category(context.category ? context.category : "");
    if (category == "qt.qpa.xcb" && message.startsWith(xcbCannotConnect)) {
        xcbFailed = true;
        xcbDisplay = message.mid(xcbCannotConnect.size()).trimmed().toUtf8();
    }
    if (xcbFailed && type == QtFatalMsg) {
        if (xcbDisplay.isEmpty())
            reportAndExit("lab14: не удаётся открыть дисплей X; запустите программу в графическом сеансе"
                          " / lab14: cannot open the X display; start the program in a graphical session");
        reportAndExit("lab14: не удаётся открыть дисплей «" + xcbDisplay
                      + "»; запустите программу в графическом сеансе / lab14: cannot open display \"" + xcbDisplay
                      + "\"; start the program in a graphical session");
    }
    if (xcbFailed && (category == "qt.qpa.xcb" || category == "qt.qpa.plugin")) {
        held.append({type, category, message});
        return;
    }
    previousHandler(type, context, message);
}
} // namespace

bool DisplayNamed()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("lab14: нет дисплея (не заданы DISPLAY и WAYLAND_DISPLAY); запустите программу в графическом сеансе"
                   " / lab14: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start the program in a"
                   " graphical session\n",
                   stderr);
        return false;
    }
    return true;
}

void WatchDisplayConnection(bool watch)
{
    if (watch) {
        xcbFailed = false;
        previousHandler = qInstallMessageHandler(watchMessages);
        return;
    }
    qInstallMessageHandler(previousHandler);
    for (const Message &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

void LetXlibCatchUp()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display *display = x11 ? x11->display() : nullptr)
        XSync(display, False);
}

#else

bool DisplayNamed()
{
    return true;
}

void WatchDisplayConnection(bool)
{
}

void LetXlibCatchUp()
{
}

#endif
