#include "boxanswerer.h"

#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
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

// A message box shown without RunMessageBox, which its answer never reaches.
// Its show is seen here, and a look at it is queued behind the answer that
// RunMessageBox queued before showing the box: a box still open then was
// not answered, and it fails the test and is closed.
class StrayBoxes : public QObject {
public:
    StrayBoxes() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QMetaObject::invokeMethod(
                    this, [box = QPointer<QMessageBox>(box)] { closeStray(box); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void closeStray(QMessageBox *box)
    {
        if (!box || !box->isVisible())
            return;
        const QString what = QStringLiteral("a message box shown past RunMessageBox, which no test can answer: [%1] %2")
                                 .arg(box->windowTitle(), box->text());
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        box->reject();
    }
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
    m_strays = std::make_unique<StrayBoxes>();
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
