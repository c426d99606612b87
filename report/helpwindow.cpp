#include "helpwindow.h"

#include "placement.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace report {

namespace {
QPointer<HelpWindow> helpWindow;

QString HelpText()
{
    QFile file(QStringLiteral(":/help/help.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// F1 pressed in one of the program's windows.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        const QWidget *window = widget->window();
        // A modal message box or standard dialog, or a drop-down list, keeps the key.
        if (window->isModal() || window->windowType() == Qt::Popup)
            return false;
        ShowHelp();
        return true;
    }
};
} // namespace

HelpWindow::HelpWindow()
    : BaseForm(QStringLiteral("Справка"), QSize(640, 600), TitleBar::CloseButton)
{
    // Unlike the exercise windows, the help may be made larger. It opens
    // centred, title bar and frame inside the screen's available area, and
    // smaller where the screen has less room.
    setMinimumSize(360, 240);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWidget *reference = QApplication::activeWindow();
    setGeometry(PlacedCentred(size(), AvailableArea(reference), FrameMargins(reference)));
    setAutoFillBackground(false);
    setPalette(QApplication::palette());
    setAccessibleName(windowTitle());

    Text = new QTextBrowser(this);
    Text->setFont(UiFont(Face::SansSerif, 15));
    Text->setOpenLinks(false);
    Text->document()->setDocumentMargin(10);
    Text->setHtml(HelpText());
    Text->setAccessibleName(windowTitle());
    Text->setAccessibleDescription(QStringLiteral("Лабораторная работа №14: порядок работы, кнопки и клавиши"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text);
    Text->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    BaseForm::keyPressEvent(event);
}

void ShowHelp()
{
    if (!helpWindow)
        helpWindow = new HelpWindow;
    // A modal run that began while the help was open disabled it; showing it
    // again during the run makes it a window shown during the run.
    helpWindow->setEnabled(true);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

HelpWindow *ExistingHelpWindow()
{
    return helpWindow;
}

void DestroyHelp()
{
    delete helpWindow;
}

void InstallHelpKey()
{
    static HelpKey *filter = nullptr;
    if (!filter) {
        filter = new HelpKey(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace report
