// The one file of the program that reaches past Qt's public API. Qt's
// private and platform (QPA) headers come with no promise from one version
// to the next, so what is used of them is kept here, small, each use with
// its reason.
//
// Checked against Qt 6.4.2: Debian 12's (qt6-base 6.4.2) and the static
// 6.4.2 of the Windows build, which scripts/windows-qt.sh builds from the
// same Debian source. tst_qtprivate fails on any other Qt (QtPrivateChecked*
// in qtprivate.h) and checks the behaviour relied on below; after an upgrade,
// read each use again against the new Qt's sources before moving the
// version on.
//
// - HandToPlatformAccessibility. The program filters what screen readers
//   are told (ReachesScreenReaders), which takes an update handler
//   (QAccessible::installUpdateHandler); an installed handler replaces Qt's
//   own hand-over to the platform's accessibility, which is reached only
//   through QGuiApplicationPrivate. Relied on: while accessibility is active,
//   QAccessible::updateAccessibility calls the handler instead of handing the
//   event to platformIntegration()->accessibility() itself, so the handler
//   hands on what it lets through, and only that reaches a screen reader.
// - ForgetAccessibleObject. Presenting a control to a screen reader as a new
//   object takes deleting its accessible object from Qt's cache
//   (QAccessible::deleteAccessibleInterface, public). Qt 6.4's cache connects
//   the object's destroyed() to its slot objectDestroyed(QObject *) each time
//   it makes an accessible object for it, and deleting that accessible object
//   leaves the connection behind: one more each time, for as long as the
//   program runs. It is removed here, and only it: the connection from that
//   object's destroyed() to the cache (QAccessibleCache::instance()), which
//   makes no other. (The slot is private, and Qt connected it by its
//   member-function pointer, so it can only be named through its receiver.)
//   Once the cache has deleted the accessible object it keeps nothing for
//   the object (deleteInterface forgets all it had for it), so no such
//   connection is of use any more; the next accessible object made for the
//   object connects anew, and anyone else's connection stays.
// - SetPlatformAccessibilityActive (tests): what a screen reader's coming
//   does, QPlatformAccessibility::setActive.
// - SetSynchronousWindowSystemEvents (tests):
//   QWindowSystemInterface::setSynchronousWindowSystemEvents.
// - TellWindowSystemKey (tests): QWindowSystemInterface::handleKeyEvent with
//   synchronous delivery, the way a platform plugin reports a key.

#include "qtprivate.h"

#include <QAccessible>
#include <QObject>
#include <QtGui/private/qaccessiblecache_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

} // namespace

void HandToPlatformAccessibility(QAccessibleEvent *event)
{
    if (QPlatformAccessibility *platform = platformAccessibility())
        platform->notifyAccessibilityUpdate(event);
}

void ForgetAccessibleObject(QObject *object)
{
    QAccessibleCache *cache = QAccessibleCache::instance();
    const QAccessible::Id id = cache->idForObject(object);
    if (!id)
        return;
    QAccessible::deleteAccessibleInterface(id);
    QObject::disconnect(object, &QObject::destroyed, cache, nullptr);
}

bool SetPlatformAccessibilityActive(bool active)
{
    QPlatformAccessibility *platform = platformAccessibility();
    if (!platform)
        return false;
    platform->setActive(active);
    return true;
}

void SetSynchronousWindowSystemEvents(bool synchronous)
{
    QWindowSystemInterface::setSynchronousWindowSystemEvents(synchronous);
}

void TellWindowSystemKey(QWindow *window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, type, key, modifiers);
}
