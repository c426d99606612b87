#include "boxanswerer.h"

#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QtTest>

#include <utility>

QDebug operator<<(QDebug debug, const ShownBox &box)
{
    return debug << box.caption << box.text << box.icon;
}

char *toString(const ShownBox &box)
{
    return QTest::toString(QStringLiteral("[%1] %2 (icon %3)").arg(box.caption, box.text).arg(box.icon));
}

namespace {

// A modal question no test answers: a message box shown without
// RunMessageBox, which its answer never reaches, or another modal dialog
// while none is expected. Its show is seen here, and a look at it is queued
// behind the answer that RunMessageBox queued before showing the box: a
// question still open then is left to no one, and it fails the test and is
// closed.
class StrayQuestions : public QObject {
public:
    explicit StrayQuestions(const bool &dialogsExpected) : m_dialogsExpected(dialogsExpected)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                QMetaObject::invokeMethod(
                    this, [this, dialog = QPointer<QDialog>(dialog)] { closeStray(dialog); }, Qt::QueuedConnection);
        return false;
    }

private:
    void closeStray(QDialog *dialog) const
    {
        if (!dialog || !dialog->isVisible() || !dialog->isModal())
            return;
        QString what;
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            what = QStringLiteral("a message box shown past RunMessageBox, which no test can answer: [%1] %2")
                       .arg(box->windowTitle(), box->text());
        else if (!m_dialogsExpected)
            what = QStringLiteral("a modal dialog the test did not expect: [%1]").arg(dialog->windowTitle());
        else
            return;
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        dialog->reject();
    }

    const bool &m_dialogsExpected;
};

} // namespace

BoxAnswerer::BoxAnswerer() = default;

BoxAnswerer::~BoxAnswerer()
{
    stop();
}

void BoxAnswerer::start()
{
    m_boxes.clear();
    m_answers.clear();
    SetMessageBoxAnswer([this](const QMessageBox &box) { return answer(box); });
    m_dialogsExpected = false;
    m_strays = std::make_unique<StrayQuestions>(m_dialogsExpected);
}

void BoxAnswerer::stop()
{
    if (!m_strays)
        return;
    SetMessageBoxAnswer({});
    m_strays.reset();
}

QList<ShownBox> BoxAnswerer::take()
{
    return std::exchange(m_boxes, {});
}

void BoxAnswerer::answerNext(QMessageBox::StandardButton answer)
{
    m_answers.append(answer);
}

bool BoxAnswerer::expectDialogs(bool expected)
{
    return std::exchange(m_dialogsExpected, expected);
}

QMessageBox::StandardButton BoxAnswerer::answer(const QMessageBox &box)
{
    m_boxes.append({box.windowTitle(), box.text(), box.icon()});
    // As the student meets it: on screen, the modal window in front.
    [&] {
        QVERIFY(box.isVisible());
        QVERIFY(QApplication::activeModalWidget() == &box);
    }();
    if (box.button(QMessageBox::Ok))
        return QMessageBox::Ok;
    if (!m_answers.isEmpty()) {
        const QMessageBox::StandardButton queued = m_answers.takeFirst();
        [&] { QVERIFY2(box.button(queued), qPrintable(box.text())); }();
        return queued;
    }
    for (QAbstractButton *button : box.buttons()) {
        const QMessageBox::ButtonRole role = box.buttonRole(button);
        if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole)
            return box.standardButton(button);
    }
    [&] { QFAIL(qPrintable(QStringLiteral("no answer for the box: ") + box.text())); }();
    return QMessageBox::NoButton;
}
