#include "keydown.h"

#include "application.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QObject *parent, std::function<void(int &)> handler) : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_replaying)
            return false;
        auto *press = static_cast<QKeyEvent *>(event);
        int key = press->key();
        Guarded([&] { m_handler(key); })();
        if (key == press->key())
            return false;
        if (key != 0) {
            QKeyEvent replacement(QEvent::KeyPress, key, press->modifiers(), keyText(key));
            m_replaying = true;
            QCoreApplication::sendEvent(watched, &replacement);
            m_replaying = false;
        }
        return true;
    }

private:
    static QString keyText(int key) { return key == Qt::Key_Escape ? QStringLiteral("\x1b") : QString(); }

    std::function<void(int &)> m_handler;
    bool m_replaying = false;
};

// Sees every key that no shortcut took (Qt matches Alt+letter to the buttons
// before the key reaches a control).
class AltKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const bool alt = (press->modifiers() & Qt::AltModifier) && !(press->modifiers() & Qt::ControlModifier);
        const auto *box = qobject_cast<const QComboBox *>(watched);
        const bool editBox = qobject_cast<const QLineEdit *>(watched) || (box && box->isEditable());
        return alt && editBox && !press->text().isEmpty() && press->text().at(0).isPrint();
    }
};

} // namespace

void KeepAltFromTyping()
{
    static const bool installed = [] {
        qApp->installEventFilter(new AltKeysFilter(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

void OnKeyDown(QComboBox *box, std::function<void(int &key)> handler)
{
    auto *filter = new KeyDownFilter(box, std::move(handler));
    box->installEventFilter(filter);
    if (QLineEdit *edit = box->lineEdit())
        edit->installEventFilter(filter);
}
