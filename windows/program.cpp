#include "program.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "help/helpwindow.h"
#include "labsession.h"
#include "protocolcheckwindow.h"
#include "platform/accessibility.h"
#include "platform/applicationicon.h"
#include "platform/focusframe.h"
#include "platform/fonts.h"
#include "platform/keydown.h"
#include "platform/savedialog.h"
#include "platform/termination.h"
#include "platform/translations.h"
#include "report/variants.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QThreadPool>

void SetUpApplication()
{
    KeepNoDialogSettings();
    InstallQtTranslations();
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(WithFocusFrame(style));
    InstallAccessibleInterfaces();
    KeepAltFromTyping();
    QApplication::setApplicationName(QStringLiteral("lab14"));
    // The desktop entry the program is installed with, so that a desktop
    // shows the program's name and icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(LAB14_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    QApplication::setFont(UiFont(Face::SansSerif, 10));
    // Qt's painting hands a large fill to the global thread pool, split over
    // as many threads as there are cores, each of which keeps memory of its
    // own once made: the program's memory would creep up, step by step, as
    // ever more of them happen to be needed at once. Two are plenty for
    // windows of this size.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    // Qt's pixmap cache, where the style keeps what it has drawn under names
    // that include each icon's and palette's own number, never forgets the
    // name of a pixmap it has let go (Qt 6.4): every save dialog, made anew
    // with icons of its own, left some 20 KB of names behind for as long as
    // the program ran. Nothing is kept in it; the style draws the same
    // without it, and the help keeps its pictures itself.
    QPixmapCache::setCacheLimit(0);
    InstallHelpKey();
    // The help lists every variant, from the one table of them.
    SetHelpInsert(QStringLiteral("variants"), report::VariantsHtml);
    // The teacher's check of protocols, beside the help's language item.
    SetHelpMenuItems([](QObject *menu) { return QList<QAction *>{NewProtocolCheckAction(menu)}; });
}

LabSession *Session = nullptr;

void CreateForms()
{
    ResetTermination();
    Session = new LabSession;
    Form5 = new TForm5;
    Form1 = new TForm1(*Session);
    Form2 = new TForm2;
    Form3 = new TForm3(*Session);
    Form4 = new TForm4;
}

void DestroyForms()
{
    DestroyProtocolCheck();
    DestroyHelp();
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Session;
    Session = nullptr;
}

int RunProgram()
{
    SetUpApplication();
    CreateForms();
    Form5->show();
    const int status = RunEventLoop();
    DestroyForms();
    return status;
}
