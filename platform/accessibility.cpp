#include "accessibility.h"

#include "qtprivate.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <functional>
#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#include <sys/stat.h>
#endif

namespace {

const char *const AnnouncementName = "lab14-announcement";
const char *const FirstItemChooserName = "lab14-first-item";

// An edit box as Qt presents it, except that its text attributes (it has
// none) cover the whole text in one run; Qt's own runs end one character
// early, and Orca cuts the text it reads to them.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        const QString text = QAccessibleWidget::text(t);
        // Once a value is chosen, a screen reader's "where am I" reads the
        // edit field of an editable combo box by its name: it is named as its
        // box then. While it is empty it has no name, which a reader would
        // read as its text.
        const auto *box = qobject_cast<const QComboBox *>(edit()->parentWidget());
        if (t == QAccessible::Name && text.isEmpty() && box && box->lineEdit() == edit() && !edit()->text().isEmpty())
            return box->accessibleName();
        return text;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }

    QRect characterRect(int offset) const override
    {
        QStyleOptionFrame option;
        option.initFrom(edit());
        const QRect contents = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QFontMetrics metrics(edit()->font());
        const QString text = edit()->text();
        // The edit box draws its text 2 px inside its contents, as Qt's own does.
        const int x = contents.left() + edit()->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect local(x, contents.top() + (contents.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    QString attributes(int offset, int *start, int *end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString contents = edit()->text();
        contents.replace(start, end - start, text);
        edit()->setText(contents);
    }
};

// How a box's value is read where its text says it less well (a folder's
// name for its whole path): a child of the box, found by its name.
const char *const ValuePresenterName = "lab14-value-presenter";

class ValuePresenter : public QObject {
public:
    ValuePresenter(QComboBox *box, std::function<QString(const QString &)> present)
        : QObject(box), m_present(std::move(present))
    {
        setObjectName(QLatin1String(ValuePresenterName));
    }

    QString Present(const QString &text) const { return m_present(text); }

private:
    std::function<QString(const QString &)> m_present;
};

// A combo box named by its accessible name (its group's caption or its
// label), with its text as its value; its children are the drop-down list
// and, when it is editable, the edit field, as in Qt's own interface. The
// value of a box that cannot be typed into is also its text, read-only:
// Orca reads a box's value from its edit field, or from the item chosen in
// its list, which is only chosen while the list is open, or else from the
// box's own text; Qt gives such a box none, so Orca would read no value.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !box()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const auto *presenter =
                box()->findChild<const ValuePresenter *>(QLatin1String(ValuePresenterName), Qt::FindDirectChildrenOnly);
            return presenter ? presenter->Present(box()->currentText()) : box()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.editable = box()->isEditable();
        return state;
    }

    int childCount() const override { return box()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *edit = box()->lineEdit();
        if (edit && edit->rect().contains(edit->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString &name) const override
    {
        if (name == showMenuAction() || name == pressAction())
            return QCoreApplication::translate("Accessibility", "Открыть список");
        return {};
    }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // QAccessibleTextInterface: the value, read-only, without a caret.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text(QAccessible::Value).mid(start, end - start); }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A window's notification: a 1-pixel child that takes no input and is
// presented as a notification, whose name a screen reader speaks each time it
// is shown. A message for a window that does not have the keyboard yet (one
// that a closing dialog gives it back to) waits until the window gets it, and
// comes after the window and its focused control were presented, so that
// their presentation does not cut it off. It is hidden with its window, so
// that the window's coming back does not repeat it, and forgets its message
// when the interface's language changes: it was said in the other language.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget *window) : QWidget(window)
    {
        setObjectName(QLatin1String(AnnouncementName));
        setGeometry(0, 0, 1, 1);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        window->installEventFilter(this);
    }

    void Say(const QString &message)
    {
        m_pending = message;
        if (QApplication::activeWindow() == window())
            sayPending();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            m_pending.clear();
            hide();
            setAccessibleName(QString());
        }
        QWidget::changeEvent(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::WindowActivate && !m_pending.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { sayPending(); }, Qt::QueuedConnection);
        // Shown with the window when it comes back, the notification would be
        // spoken again; a message still waiting is of no use by then.
        if (watched == parent() && event->type() == QEvent::Hide) {
            m_pending.clear();
            hide();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void sayPending()
    {
        if (m_pending.isEmpty())
            return;
        hide();
        setAccessibleName(m_pending);
        m_pending.clear();
        show();
    }

    QString m_pending;
};

// The property that marks a label read as a paragraph (PresentAsParagraph).
constexpr char ParagraphProperty[] = "lab14Paragraph";

// A label read as a paragraph: its text as its name, as Qt's own label has.
class ParagraphAccessible : public QAccessibleWidget {
public:
    explicit ParagraphAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Paragraph) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLabel") && object->property(ParagraphProperty).toBool())
        return new ParagraphAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(AnnouncementName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

// Hands an event on to the screen readers, as Qt does without a handler.
void TellScreenReaders(QAccessibleEvent *event)
{
    if (ReachesScreenReaders(event))
        HandToPlatformAccessibility(event);
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        QAccessible::installUpdateHandler(TellScreenReaders);
        return true;
    }();
    Q_UNUSED(installed);
}

bool ReachesScreenReaders(const QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    return !widget || widget->window()->windowHandle();
}

void PresentValueAs(QComboBox *box, std::function<QString(const QString &text)> present)
{
    delete box->findChild<ValuePresenter *>(QLatin1String(ValuePresenterName), Qt::FindDirectChildrenOnly);
    new ValuePresenter(box, std::move(present));
}

void PresentAsParagraph(QLabel *label)
{
    label->setProperty(ParagraphProperty, true);
}

void StartNoSessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where D-Bus looks next: the user's bus, a socket in the runtime folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        return;
    // An address that connects nowhere, so D-Bus starts nothing in its place.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void PresentFocusAgain(QWidget *focused)
{
    if (!QAccessible::isActive() || !focused || !focused->hasFocus())
        return;
    // Orca presents a focus event only when it names another object than
    // the one that has the focus already; so the control's accessible
    // object is replaced by a new one (a new path on the bus) that gets the
    // focus event.
    // Qt's watch on the control's destruction goes with the old object (four
    // would be left behind with every five values entered); the new object,
    // made for the event below, watches once.
    ForgetAccessibleObject(focused);
    QAccessibleEvent back(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&back);
}

bool IsMenuKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
           || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void PopUpMenu(QMenu *menu, const QPoint &globalPosition, bool byKeyboard)
{
    auto *chooser = menu->findChild<QTimer *>(QLatin1String(FirstItemChooserName), Qt::FindDirectChildrenOnly);
    if (!chooser) {
        chooser = new QTimer(menu);
        chooser->setObjectName(QLatin1String(FirstItemChooserName));
        chooser->setSingleShot(true);
        chooser->setInterval(200);
        QObject::connect(chooser, &QTimer::timeout, menu, [menu] {
            if (!menu->isVisible() || menu->activeAction())
                return;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled()) {
                    menu->setActiveAction(action);
                    return;
                }
            }
        });
        QObject::connect(menu, &QMenu::aboutToHide, chooser, &QTimer::stop);
    }
    chooser->stop();
    menu->popup(globalPosition);
    if (byKeyboard)
        chooser->start();
}

void Announce(QWidget *window, const QString &message)
{
    if (!QAccessible::isActive() || !window)
        return;
    // Only an Announcement has that name; it has no meta-object of its own
    // (it is presented by the name of its class, QWidget).
    auto *announcement = static_cast<Announcement *>(
        window->findChild<QWidget *>(QLatin1String(AnnouncementName), Qt::FindDirectChildrenOnly));
    if (!announcement)
        announcement = new Announcement(window);
    announcement->Say(message);
}
