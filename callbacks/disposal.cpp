#include "callbacks/disposal.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include "callbacks/slotcallback.h"
#include "runtime/deliveries.h"

namespace Java { namespace Arvel { namespace disposal {

namespace {
// The objects whose disposal is under way: a callback that it runs may delete one of their
// descendants, which then only leaves Java (it goes with them).
QVector<const QObject*> underWay;

bool insideDisposal(const QObject* object)
{
    for (const QObject* root : underWay)
        for (const QObject* o = object; o; o = o->parent())
            if (o == root) return true;
    return false;
}

struct UnderWay {
    explicit UnderWay(const QObject* object) { underWay.append(object); }
    ~UnderWay() { underWay.removeLast(); }
};

// Windows among the descendants first, then the object: a deleted window disappears, a
// modal loop of a dialog among them ends, and focus leaves them, all heard while their
// handles still name them, as in a delete.
void closeWindows(QObject* object)
{
    if (!object->isWidgetType()) return;
    QWidget* widget = static_cast<QWidget*>(object);
    QVector<QPointer<QWidget>> shown;
    for (QWidget* w : widget->findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible()) shown.prepend(w);
    if (!widget->isHidden()) shown.append(widget);
    for (const QPointer<QWidget>& w : shown)
        if (w) w->hide();
}
}

void retire(QObject* object)
{
    QPointer<QObject> alive(object);
    if (!handles::table().isRetired(object)) {
        handles::table().retire(object);
        SlotCallback::announceDestroyed(object);
    }
    if (!alive) return;
    QVector<QPointer<QObject>> children;
    for (QObject* child : object->children()) children.append(child);
    for (const QPointer<QObject>& child : children)
        if (child) retire(child.data());
}

void dispose(QObject* object)
{
    if (insideDisposal(object) || Deliveries::isDying(object)) return retire(object);
    SlotCallback::markRunning();
    if (!Deliveries::involves(object)) {
        Deliveries::Dying dying(object);
        delete object;
        return;
    }
    UnderWay scope(object);
    QPointer<QObject> alive(object);
    closeWindows(object);
    if (!alive) return;
    retire(object);
    if (alive) Deliveries::deleteWhenLeft(object);
}

}}} // namespace Java::Arvel::disposal
