#include "uitest.h"

#include "platform/resultsgrid.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/entrydialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWindow>

void UiTest::init()
{
    CreateForms();
    m_boxes.start();
}

void UiTest::cleanup()
{
    m_boxes.stop();
    m_failSafe.stop();
    const QList<ShownBox> unexpected = takeBoxes();
    DestroyForms();
    for (const ShownBox &box : unexpected)
        qWarning() << "unexpected message box:" << box;
    QVERIFY2(unexpected.isEmpty(), "the program showed a message box the test did not expect");
}

void UiTest::waitForTicks()
{
    QSignalSpy partI(Form1->Timer1, &QTimer::timeout);
    QSignalSpy partII(Form3->Timer1, &QTimer::timeout);
    QTRY_VERIFY(!partI.isEmpty() && !partII.isEmpty());
}

void UiTest::later(std::function<void()> f, int ms)
{
    QTimer::singleShot(ms, qApp, std::move(f));
}

void UiTest::whenShown(const std::function<QWidget *()> &window, const std::function<void()> &steps)
{
    if (QWidget *shown = window(); shown && shown->isVisible())
        steps();
    else
        later([window, steps] { whenShown(window, steps); }, 10);
}

void UiTest::runModal(const std::function<void()> &start, const std::function<void()> &inside)
{
    m_failSafe.setSingleShot(true);
    m_failSafe.setInterval(10000);
    m_failSafe.callOnTimeout(this, [] {
        QTest::qFail("a modal run did not end", __FILE__, __LINE__);
        Terminate();
    });
    m_failSafe.start();
    later(inside);
    const bool dialogsExpected = m_boxes.expectDialogs(true);
    start();
    m_boxes.expectDialogs(dialogsExpected);
    m_failSafe.stop();
    disconnect(&m_failSafe, nullptr, this, nullptr);
}

ShownBox UiTest::errorBox(const QString &text)
{
    return {QStringLiteral("Ошибка"), text, QMessageBox::NoIcon};
}

ShownBox UiTest::standardError(const QString &text)
{
    return {ApplicationTitle, text, QMessageBox::Critical};
}

void UiTest::enter(EntryDialog *dialog, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void UiTest::enterAll(EntryDialog *dialog, const QStringList &texts)
{
    for (const QString &text : texts)
        enter(dialog, text);
}

void UiTest::type(QWidget *widget, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

void UiTest::choose(QComboBox *box, const QString &cable)
{
    const int index = box->findText(cable);
    QVERIFY2(index >= 0, qPrintable(cable));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void UiTest::requestClose(QWidget *window)
{
    window->winId();
    window->windowHandle()->close();
}

void UiTest::click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void UiTest::clickEnabled(QWidget *button)
{
    const auto *named = qobject_cast<QAbstractButton *>(button);
    QTRY_VERIFY2(button->isEnabled(), qPrintable(named ? named->text() : button->objectName()));
    click(button);
}

QStringList UiTest::row(ResultsGrid *grid, int r)
{
    QStringList cells;
    for (int c = 1; c <= 5; ++c)
        cells << grid->Cell(c, r);
    return cells;
}
