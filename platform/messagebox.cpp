#include "messagebox.h"

#include <QAbstractButton>

#include <utility>

namespace {
MessageBoxAnswer &TestAnswer()
{
    static MessageBoxAnswer answer;
    return answer;
}
} // namespace

void SetMessageBoxAnswer(MessageBoxAnswer answer)
{
    TestAnswer() = std::move(answer);
}

int RunMessageBox(QMessageBox &box)
{
    if (MessageBoxAnswer answer = TestAnswer()) {
        // Posted before the box is shown, the answer is taken up by the
        // box's own event loop, the first thing it does: the box is on
        // screen and modal by then, and it is answered at once, as soon as
        // it can be, not after some time guessed to be enough.
        QMetaObject::invokeMethod(
            &box,
            [&box, answer = std::move(answer)] {
                if (QAbstractButton *button = box.button(answer(box)))
                    button->click();
                else
                    box.reject();
            },
            Qt::QueuedConnection);
    }
    return box.exec();
}
