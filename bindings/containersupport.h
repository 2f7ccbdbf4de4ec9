#ifndef ARVEL_CONTAINERSUPPORT_H
#define ARVEL_CONTAINERSUPPORT_H

// The "widget" parameters of the containers: a live object that is no widget passes no widget,
// as 0 does; a handle that names nothing at all (stale or made up) is still a failure.

#include <stdexcept>

#include "bindings/objectsupport.h"

class QWidget;

namespace Java { namespace Arvel { namespace bindings {

inline QWidget* widgetOrNone(jint handle)
{
    if (handle && !handles::table().find(handle)) throw HandleError();
    return handles::find<QWidget>(handle);
}

// A widget that a container is about to take as its child: refused when the container lies
// inside it, since Qt would then make the widget its own ancestor.
template<class W> W* adoptable(W* widget, const QObject* container)
{
    if (widget && makesCycle(widget, container)) throw std::invalid_argument("the container lies inside the widget");
    return widget;
}

}}} // namespace Java::Arvel::bindings

#endif
