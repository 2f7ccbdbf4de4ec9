#ifndef ARVEL_VALUES_H
#define ARVEL_VALUES_H

// The delete method of a value family: 0 is ignored; a borrowed, stale or wrong handle is a
// failure, so that a value is never deleted twice or under its owner.

#include <jni.h>

#include "runtime/handles.h"

namespace Java { namespace Arvel { namespace bindings {

template<class T> void deleteValue(jint handle)
{
    if (handle) delete handles::take<T>(handle);
}

}}} // namespace Java::Arvel::bindings

#endif
