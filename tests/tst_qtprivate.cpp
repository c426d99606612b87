// What platform/qtprivate.cpp takes for granted about Qt's private parts:
// the Qt it was checked against, and the behaviour each use relies on. A
// Qt upgrade that breaks one fails here, not in front of a screen reader.
//
// What Qt hands to the platform's accessibility is seen through an
// accessibility bridge of the test's own, compiled in as a static plugin:
// the platform's accessibility (the offscreen platform's, Qt's base one,
// here) passes every event it gets on to the bridges.

#include "platform/accessibility.h"
#include "platform/qtprivate.h"

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>
#include <QWindow>
#include <QtPlugin>
#include <QtTest>

#include <memory>

namespace {

// Every event the platform's accessibility handed on: its object and type.
QList<QPair<QPointer<QObject>, QAccessible::Event>> handedOn;

int timesHandedOn(const QObject *object, QAccessible::Event type)
{
    int times = 0;
    for (const auto &[told, toldType] : handedOn)
        times += told == object && toldType == type ? 1 : 0;
    return times;
}

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        handedOn.append({event->object(), event->type()});
    }
};

// How many connections watch the object's destruction.
int destructionWatchers(const QObject *object)
{
    // QObject::receivers() is protected; named through a class of our own,
    // it is called on any object.
    struct Counter : QObject {
        using QObject::receivers;
    };
    return (object->*(&Counter::receivers))(SIGNAL(destroyed(QObject *)));
}

QAccessible::Id accessibleId(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? QAccessible::uniqueId(accessible) : 0;
}

// A window with a control of each kind that the program presents again.
struct Window {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *edit = new QLineEdit(window.get());
    QPushButton *button = new QPushButton(QStringLiteral("Ввести"), window.get());
    QComboBox *box = new QComboBox(window.get());

    Window()
    {
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addWidget(box);
        box->setEditable(true);
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "tst_qtprivate.json")

public:
    // Qt 6.4 never deletes a bridge it has made (nothing calls
    // QAccessible::cleanup()); the plugin keeps it.
    QAccessibleBridge *create(const QString &) override
    {
        static std::unique_ptr<RecordingBridge> bridge;
        bridge = std::make_unique<RecordingBridge>();
        return bridge.get();
    }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

class TestQtPrivate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallAccessibleInterfaces();
        QVERIFY(SetPlatformAccessibilityActive(true));
    }

    void cleanupTestCase() { SetPlatformAccessibilityActive(false); }

    // Built and run with the Qt that qtprivate.cpp was checked against.
    void checkedQtVersion()
    {
        const QVersionNumber checked(QtPrivateCheckedMajor, QtPrivateCheckedMinor, QtPrivateCheckedPatch);
        const QString why =
            QStringLiteral("platform/qtprivate.cpp was checked against Qt %1: read each of its uses against this Qt's "
                           "sources, then move QtPrivateChecked* in qtprivate.h on")
                .arg(checked.toString());
        QVERIFY2(QT_VERSION == QT_VERSION_CHECK(QtPrivateCheckedMajor, QtPrivateCheckedMinor, QtPrivateCheckedPatch),
                 qPrintable(QStringLiteral("built with Qt %1; ").arg(QStringLiteral(QT_VERSION_STR)) + why));
        QVERIFY2(QLibraryInfo::version() == checked,
                 qPrintable(QStringLiteral("running on Qt %1; ").arg(QLibraryInfo::version().toString()) + why));
    }

    // Switched on and off as a screen reader does, the whole of Qt's
    // accessibility follows.
    void platformAccessibilitySwitched()
    {
        QVERIFY(SetPlatformAccessibilityActive(false));
        QVERIFY(!QAccessible::isActive());
        QVERIFY(SetPlatformAccessibilityActive(true));
        QVERIFY(QAccessible::isActive());
    }

    // An event goes to the platform's accessibility once: by Qt itself
    // without a handler; with the program's, only by its handler, and only
    // from a window that has been on screen.
    void handedToPlatform_data()
    {
        QTest::addColumn<bool>("programHandler");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("times");
        QTest::newRow("Qt's own hand-over") << false << true << 1;
        QTest::newRow("the program's handler, a window on screen") << true << true << 1;
        QTest::newRow("the program's handler, a window never shown") << true << false << 0;
    }

    void handedToPlatform()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("the offscreen platform's accessibility hands events to the bridges");
        QFETCH(bool, programHandler);
        QFETCH(bool, shown);
        QFETCH(int, times);
        Window window;
        if (shown) {
            window.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.window.get()));
        }
        QAccessible::UpdateHandler program = nullptr;
        if (!programHandler)
            program = QAccessible::installUpdateHandler(nullptr);
        const auto restore = qScopeGuard([&] {
            if (program)
                QAccessible::installUpdateHandler(program);
        });
        if (!programHandler)
            QVERIFY(program);
        handedOn.clear();
        QAccessibleEvent event(window.button, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        QCOMPARE(timesHandedOn(window.button, QAccessible::DescriptionChanged), times);
    }

    void synchronousWindowSystemEvents()
    {
        Window first, second;
        for (Window *window : {&first, &second}) {
            window->window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window->window.get()));
        }
        const auto asynchronous = qScopeGuard([] { SetSynchronousWindowSystemEvents(false); });
        SetSynchronousWindowSystemEvents(true);
        first.window->activateWindow();
        QCOMPARE(QGuiApplication::focusWindow(), first.window->windowHandle());
        second.window->activateWindow();
        QCOMPARE(QGuiApplication::focusWindow(), second.window->windowHandle());
        // Otherwise the activation waits for the event loop.
        SetSynchronousWindowSystemEvents(false);
        first.window->activateWindow();
        QCOMPARE(QGuiApplication::focusWindow(), second.window->windowHandle());
        QTRY_COMPARE(QGuiApplication::focusWindow(), first.window->windowHandle());
    }

    void forgetAccessibleObject_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("an edit box (the program's accessible object)") << "edit";
        QTest::newRow("a button (Qt's)") << "button";
        QTest::newRow("an editable combo box (the program's)") << "box";
    }

    // Qt's cache leaves its watch on a control's destruction behind when an
    // accessible object is deleted; ForgetAccessibleObject takes it away
    // with the object, and no other watch. However often the control is
    // forgotten, one watch of the cache's stays, which deletes the last
    // accessible object with the control.
    void forgetAccessibleObject()
    {
        QFETCH(QString, control);
        Window window;
        QPointer<QWidget> widget = control == QLatin1String("edit")     ? static_cast<QWidget *>(window.edit)
                                   : control == QLatin1String("button") ? static_cast<QWidget *>(window.button)
                                                                        : static_cast<QWidget *>(window.box);
        int othersTold = 0;
        connect(widget, &QObject::destroyed, this, [&othersTold] { ++othersTold; });
        QAccessible::Id id = accessibleId(widget);
        QVERIFY(id);
        const int watchers = destructionWatchers(widget);

        // What the program mends: Qt alone leaves one watch more.
        QAccessible::deleteAccessibleInterface(id);
        QVERIFY(!QAccessible::accessibleInterface(id));
        id = accessibleId(widget);
        QVERIFY(id);
        QCOMPARE(destructionWatchers(widget), watchers + 1);

        for (int time = 0; time < 10; ++time) {
            ForgetAccessibleObject(widget);
            QVERIFY(!QAccessible::accessibleInterface(id));
            const QAccessible::Id next = accessibleId(widget);
            QVERIFY(next && next != id);
            id = next;
            QCOMPARE(destructionWatchers(widget), watchers);
        }
        // Nothing kept for the control: nothing to forget.
        ForgetAccessibleObject(widget);
        ForgetAccessibleObject(widget);
        QCOMPARE(destructionWatchers(widget), watchers - 1);
        id = accessibleId(widget);
        QCOMPARE(destructionWatchers(widget), watchers);

        delete widget;
        QCOMPARE(othersTold, 1);
        QVERIFY(!QAccessible::accessibleInterface(id));
    }

    // Presented again, the focused control gets a new accessible object
    // with the focus event, and keeps every other watch on its destruction.
    void presentedAgain()
    {
        Window window;
        window.window->show();
        window.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.window.get()));
        window.edit->setFocus();
        QTRY_VERIFY(window.edit->hasFocus());
        QPointer<QLineEdit> edit = window.edit;
        int othersTold = 0;
        connect(edit, &QObject::destroyed, this, [&othersTold] { ++othersTold; });
        const QAccessible::Id before = accessibleId(edit);
        const int watchers = destructionWatchers(edit);

        handedOn.clear();
        PresentFocusAgain(edit);
        QCOMPARE(timesHandedOn(edit, QAccessible::Focus), 1);
        const QAccessible::Id after = accessibleId(edit);
        QVERIFY(after && after != before);
        QVERIFY(!QAccessible::accessibleInterface(before));
        QCOMPARE(destructionWatchers(edit), watchers);

        delete edit;
        QCOMPARE(othersTold, 1);
        QVERIFY(!QAccessible::accessibleInterface(after));
    }
};

QTEST_MAIN(TestQtPrivate)
#include "tst_qtprivate.moc"
