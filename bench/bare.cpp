// The reference for the launch benchmark: the least a Qt Widgets program
// does to put up a window of the start screen's size. Built with the same
// compiler, flags and Qt as lab14 and measured the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(545, 232);
    window.show();
    return QApplication::exec();
}
