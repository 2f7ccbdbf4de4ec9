#ifndef ARVEL_OBJECTSUPPORT_H
#define ARVEL_OBJECTSUPPORT_H

// Small pieces shared by the QObject, QPaintDevice and QWidget natives.

#include <jni.h>
#include <QList>
#include <QVarLengthArray>

#include "runtime/handles.h"
#include "runtime/jniutils.h"
#include "runtime/nuvapplication.h"

namespace Java { namespace Arvel { namespace bindings {

// A handle where 0 means "none": 0 gives null, anything else must name a live object of the
// kind, so that a stale handle is reported rather than read as "none".
template<class T> T* optional(jint handle)
{
    return handle ? handles::get<T>(handle) : nullptr;
}

// The application; widgets and the Java records need one.
inline NuvApplication* application()
{
    NuvApplication* app = NuvApplication::instance();
    if (!app || !app->jniUtils()) throw HandleError();
    return app;
}

inline JniUtils* utils() { return application()->jniUtils(); }

// Handles of a list of objects, in list order, as a new Java int array. Objects that Java
// deleted while Qt still ran inside them have no handle: they are not listed.
template<class T> jintArray handleArray(JNIEnv* env, const QList<T*>& objects)
{
    QVarLengthArray<int, 32> ids;
    ids.reserve(objects.size());
    for (T* object : objects)
        if (const jint id = handles::of(object)) ids.append(id);
    return JniUtils::NewJavaIntArray(env, ids.constData(), ids.size());
}

// Parenting that would make an object its own ancestor: Qt 5 accepts it and then loops.
inline bool makesCycle(const QObject* object, const QObject* parent)
{
    return parent && NuvApplication::isSameOrChild(parent, object);
}

}}} // namespace Java::Arvel::bindings

#endif
