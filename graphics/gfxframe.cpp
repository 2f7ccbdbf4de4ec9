#include "graphics/gfxframe.h"

#include <QWidget>

#include "graphics/graphicscontextimpl.h"
#include "runtime/nuvapplication.h"

namespace Java { namespace GFX {

const char* graphicsExceptionClass(int code)
{
    switch (code) {
    case 0: return nullptr;
    case 1: return "java/lang/OutOfMemoryError";
    case 2: return "java/io/IOException";
    case 5: return "java/lang/IllegalStateException";
    case 6: return "java/lang/ArrayIndexOutOfBoundsException";
    default: return "java/lang/IllegalArgumentException";
    }
}

void throwGraphicsException(JNIEnv* env, int code, const char* message)
{
    const char* name = graphicsExceptionClass(code);
    if (!name) return;
    if (env->ExceptionCheck()) env->ExceptionClear();
    const Java::Arvel::LocalRef cls(env, env->FindClass(name));
    if (!cls.get()) return;   // the lookup's own error stays pending
    env->ThrowNew(static_cast<jclass>(cls.get()), message);
}

namespace {
// A context that Java left bound to a widget ends with the widget's paint event: the
// application calls this right after Java heard of the paint.
const bool afterPaintInstalled = (Java::Arvel::NuvApplication::setAfterPaint(
    [](QWidget* widget) { GraphicsContextImpl::releaseContextOn(widget); }), true);
}

}} // namespace Java::GFX
