// The reference for the launch benchmark: the least a Qt Widgets program
// does to put up a window of the start screen's size. Built with the same
// compiler, flags and Qt as lab14 and measured the same way.
//
// With --timer it also runs one 10 ms timer with an empty handler: the least
// CPU a Qt program that wakes up every 10 ms can use at idle. With --text it
// shows one line of text in the default font: what the first text of any
// program costs (the font set-up) on top of the bare window.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool withTimer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(545, 232);
    if (withText)
        new QLabel(QStringLiteral("Лабораторная работа №14"), &window);
    QTimer timer;
    if (withTimer) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &window, [] {});
        timer.start();
    }
    window.show();
    return QApplication::exec();
}
