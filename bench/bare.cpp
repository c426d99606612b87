// The reference of the speed and memory goals: a bare Qt Widgets window of
// the start screen's size with a label and a button, the least a program
// that shows some text and one control does to put up its window. Built with
// the same compiler, flags and Qt as lab14 and measured the same way.
//
// With --timer it also runs one 10 ms timer with an empty handler: the least
// CPU a Qt program that wakes up every 10 ms, as lab14's windows do, can use
// at idle. Built as lab14_bench_bare_linked it also links Qt Charts and Qt
// PrintSupport, as lab14 does, and uses nothing of them.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#ifdef LAB14_BENCH_LINKED
#include <QChartView>
#include <QPrintDialog>
#endif

#include <cstring>

int main(int argc, char **argv)
{
    const bool withTimer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
#ifdef LAB14_BENCH_LINKED
    // A reference to each library, so that the linker keeps both even where
    // it leaves out libraries nothing uses.
    const void *volatile linked[] = {&QChartView::staticMetaObject, &QPrintDialog::staticMetaObject};
    (void)linked;
#endif
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QWidget window;
    window.setFixedSize(545, 232);
    auto *label = new QLabel(QStringLiteral("Лабораторная работа №14"), &window);
    label->setGeometry(0, 40, 545, 30);
    label->setAlignment(Qt::AlignCenter);
    auto *button = new QPushButton(QStringLiteral("НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?"), &window);
    button->setGeometry(88, 176, 369, 33);
    QTimer timer;
    if (withTimer) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &window, [] {});
        timer.start();
    }
    window.show();
    return QApplication::exec();
}
