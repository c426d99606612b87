/*
 * A repeating timer looks at the active modal widget and, when it is a visible message box,
 * records it and clicks one of its buttons. This works while the code that opened the box still
 * waits inside it, because the timer fires in the box's own event loop. start() empties the record
 * and the queued answers before the timer runs, and take() hands the record over and leaves it
 * empty.
 */
#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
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

BoxAnswerer::BoxAnswerer()
{
    m_watcher.setInterval(5);
    QObject::connect(&m_watcher, &QTimer::timeout, [this] { answer(); });
}

void BoxAnswerer::start()
{
    m_boxes.clear();
    m_answers.clear();
    m_watcher.start();
}

void BoxAnswerer::stop()
{
    m_watcher.stop();
}

QList<ShownBox> BoxAnswerer::take()
{
    return std::exchange(m_boxes, {});
}

void BoxAnswerer::answerNext(QMessageBox::StandardButton answer)
{
    m_answers.append(answer);
}

void BoxAnswerer::answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    m_boxes.append({box->windowTitle(), box->text(), box->icon()});
    QAbstractButton *answer = box->button(QMessageBox::Ok);
    // A box with an OK button leaves the queue alone, so a queued answer waits for the next box
    // without one.
    if (!answer && !m_answers.isEmpty())
        answer = box->button(m_answers.takeFirst());
    // Needed when nothing was queued or the box lacks the queued button: the first button with a
    // yes or accept role serves.
    for (QAbstractButton *button : box->buttons()) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (!answer && (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole))
            answer = button;
    }
    QVERIFY2(answer, qPrintable(box->text()));
    answer->click();
}
