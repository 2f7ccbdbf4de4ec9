#include "runtime/jniutils.h"

#include <QDialog>
#include <QMenu>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <new>

#include "runtime/deliveries.h"
#include "runtime/execstack.h"
#include "runtime/sharedwork.h"
#include "runtime/nuvapplication.h"
#include "runtime/qtcompat.h"
#include "runtime/uithread.h"

namespace Java { namespace Arvel {

namespace {
// The order must match the enum below, whose values index the cached global references.
const char* const classNames[4] = {
    "org/vantor/nuv/graphics/Rectangle", "org/vantor/nuv/graphics/Point",
    "org/vantor/nuv/NUV", "java/lang/String"};
enum { Rectangle, Point, NUV, String };
enum { EventProcess, RectangleInit, PointInit, Error };
}

// The display and the classes are global references of their own; should a step fail, the
// members made so far let go of theirs.
JniUtils::JniUtils(JNIEnv* env, jobject display) : QObject(nullptr), env(env), display(env, display)
{
    for (int i = 0; i < 4; ++i) {
        const LocalRef local(env, env->FindClass(classNames[i]));
        if (!local.get()) throw std::bad_alloc();
        javaClasses[i] = GlobalRef<jclass>(env, static_cast<jclass>(local.get()));
    }
    javaMethods[EventProcess] = FindJavaMethodID(env, display, "eventProcess", "(IIIIIIIILjava/lang/String;)Z");
    if (javaMethods[EventProcess]) javaMethods[RectangleInit] = env->GetMethodID(javaClasses[Rectangle].get(), "<init>", "(IIII)V");
    if (javaMethods[RectangleInit]) javaMethods[PointInit] = env->GetMethodID(javaClasses[Point].get(), "<init>", "(II)V");
    if (javaMethods[PointInit]) javaMethods[Error] = env->GetStaticMethodID(javaClasses[NUV].get(), "error", "(I)V");
    if (!javaMethods[Error]) throw std::bad_alloc();
    execStack = new QVector<ExecExceptionHandler*>();
}

JniUtils::~JniUtils()
{
    qDeleteAll(*execStack);
    delete execStack;
}

// Pushes a handler for a dialog or a menu only; null or another object pushes nothing. Pair
// leaveExec with calls that pushed, since it pops whatever is on top.
void JniUtils::enterExec(QObject* execObject)
{
    ExecExceptionHandler* handler = nullptr;
    if (qobject_cast<QDialog*>(execObject)) handler = new DialogExecExceptionHandler(execObject);
    else if (qobject_cast<QMenu*>(execObject)) handler = new MenuExecExceptionHandler(execObject);
    else return;
    execStack->append(handler);
}

bool JniUtils::isOnExecStack(const QObject* execObject) const
{
    for (const ExecExceptionHandler* handler : *execStack)
        if (execObject && handler->execObject.data() == execObject) return true;
    return false;
}

void JniUtils::leaveExec()
{
    if (execStack->isEmpty()) return;
    delete execStack->takeLast();
}

namespace {
// Pops the local frame pushed just before it, with every reference made in it.
struct LocalFrame {
    explicit LocalFrame(JNIEnv* env) : env(env) {}
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    JNIEnv* env;
};

// The characters copied once, straight into the QString's own buffer: GetStringChars would
// copy them into a buffer of the JVM's first (its strings are mostly Latin-1 inside), and a
// second call gives that back. Not fromUtf16 either, which takes a leading U+FEFF or U+FFFE
// for a byte-order mark: it drops the one and byte-swaps the whole string after the other.
QString copyString(JNIEnv* env, jstring string)
{
    if (!string) return QString();
    const jsize length = env->GetStringLength(string);
    QString text(length, Qt::Uninitialized);
    if (length > 0) env->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(text.data()));
    return text;
}
} // namespace

QString JniUtils::JavaStringToQString(JNIEnv* env, jstring string)
{
    if (!string) return QString();
    throwIfPending(env);
    return copyString(env, string);
}

// A null QString arrives in Java as an empty string, not as null. When NewString fails, the
// bad_alloc becomes toolkit code 2 in toolkitGuard, replacing the JVM's pending error.
jstring JniUtils::QStringToJavaString(JNIEnv* env, const QString& string)
{
    throwIfPending(env);
    jstring result = env->NewString(string.utf16(), string.length());
    if (!result) throw std::bad_alloc();
    return result;
}

void JniUtils::forEachJavaString(JNIEnv* env, jobjectArray array, const StringSink& each, const StringsDone& done)
{
    if (!array) return;
    throwIfPending(env);
    const jsize count = env->GetArrayLength(array);
    // The elements' local references go a block at a time, with the local frame made for
    // them, not one call each. Every index is inside the array, so no element's call raises
    // a Java exception.
    const int blocks = int((count + StringBlock - 1) / StringBlock);
    const int helpers = count >= SharedStringsFrom ? sharedwork::available() : 0;
    // local references are the calling thread's own: the workers read the array through this
    GlobalRef<jobjectArray> shared;
    if (helpers > 0) shared = GlobalRef<jobjectArray>(env, array);
    const auto block = [&](JNIEnv* e, int b) {
        const jobjectArray source = e == env ? array : shared.get();
        // `done` runs Qt on the calling thread between its blocks: should that reach a Java
        // listener that throws, its exception is the one Java sees, and no JNI call follows it
        if (e == env) throwIfPending(env);
        const jsize first = jsize(b) * StringBlock, end = std::min(count, first + StringBlock);
        if (e->PushLocalFrame(StringBlock) != 0) throw JavaExceptionPending();   // its OutOfMemoryError
        const LocalFrame frame(e);
        for (jsize i = first; i < end; ++i)
            each(i, copyString(e, static_cast<jstring>(e->GetObjectArrayElement(source, i))));
    };
    sharedwork::Use use;
    if (done) use = [&](int b) { done(jsize(b) * StringBlock, std::min(count, jsize(b + 1) * StringBlock)); };
    sharedwork::run(env, blocks, helpers, block, use);
}

QStringList JniUtils::JavaStringArrayToQStringList(JNIEnv* env, jobjectArray array)
{
    QStringList list;
    if (!array) return list;
    throwIfPending(env);
    QString* strings = qtcompat::resizedStrings(list, env->GetArrayLength(array));
    forEachJavaString(env, array, [strings](jsize i, QString&& text) { strings[i] = std::move(text); });
    return list;
}

jobjectArray JniUtils::NewJavaStringArray(JNIEnv* env, const QStringList& list)
{
    throwIfPending(env);
    jobjectArray array = env->NewObjectArray(list.size(), javaClasses[String].get(), nullptr);
    if (!array) throw std::bad_alloc();
    LocalRef result(env, array);   // dropped if a conversion fails
    for (int i = 0; i < list.size(); ++i) {
        LocalRef element(env, QStringToJavaString(env, list.at(i)));
        env->SetObjectArrayElement(array, i, element.get());
    }
    return static_cast<jobjectArray>(result.release());
}

jintArray JniUtils::NewJavaIntArray(JNIEnv* env, const int* data, const int& count)
{
    throwIfPending(env);
    jintArray array = env->NewIntArray(count);
    if (!array) throw std::bad_alloc();
    // With a count of 0 the data pointer is not read and may be null.
    if (count > 0) env->SetIntArrayRegion(array, 0, count, reinterpret_cast<const jint*>(data));
    return array;
}

QByteArray JniUtils::JavaByteArrayToQByteArray(JNIEnv* env, jbyteArray array)
{
    if (!array) return QByteArray();
    throwIfPending(env);
    const jsize length = env->GetArrayLength(array);
    // The bytes can start uninitialized because the region copy below overwrites the full length.
    QByteArray bytes(length, Qt::Uninitialized);
    if (length > 0) env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jbyteArray JniUtils::NewJavaByteArray(JNIEnv* env, const QByteArray& bytes)
{
    throwIfPending(env);
    jbyteArray array = env->NewByteArray(bytes.size());
    if (!array) throw std::bad_alloc();
    if (!bytes.isEmpty())
        env->SetByteArrayRegion(array, 0, bytes.size(), reinterpret_cast<const jbyte*>(bytes.constData()));
    return array;
}

jobject JniUtils::NewJavaPoint(JNIEnv* env, const QPoint& point)
{
    throwIfPending(env);
    jobject result = env->NewObject(javaClasses[Point].get(), javaMethods[PointInit], point.x(), point.y());
    if (!result) throw std::bad_alloc();
    return result;
}

// Java gets a size as a Point, with the width in x and the height in y.
jobject JniUtils::NewJavaPoint(JNIEnv* env, const QSize& size)
{
    return NewJavaPoint(env, QPoint(size.width(), size.height()));
}

jobject JniUtils::NewJavaRectangle(JNIEnv* env, const QRect& rect)
{
    throwIfPending(env);
    jobject result = env->NewObject(javaClasses[Rectangle].get(), javaMethods[RectangleInit],
                                    rect.left(), rect.top(), rect.right() - rect.left() + 1,
                                    rect.bottom() - rect.top() + 1);
    if (!result) throw std::bad_alloc();
    return result;
}

// Searches the object's runtime class, so inherited and overriding methods are found. Null for a
// null object, with nothing pending, or for a missing method, with NoSuchMethodError pending.
jmethodID JniUtils::FindJavaMethodID(JNIEnv* env, jobject object, const char* name, const char* signature)
{
    if (!object) return nullptr;
    jclass cls = env->GetObjectClass(object);
    if (!cls) return nullptr;
    jmethodID method = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    return method;
}

bool JniUtils::isDisplay(jobject object) const
{
    return env->IsSameObject(object, display.get());
}

bool JniUtils::eventProcess(jobject receiver, jmethodID method, const int& a, const int& b, const int& c,
                            const int& d, const int& e, const int& f, const int& g, jstring text)
{
    // env is the UI thread's: on any other thread Java is not called, and the event is not consumed
    if (!uithread::onUiThread() || env->ExceptionCheck() || !method || !receiver) return false;
    JavaCallbackCounter counter(callbackCount);
    NuvApplication* app = NuvApplication::instance();
    const int time = app ? app->eventTime() : 0;
    const QObject* frameObject = Deliveries::enteringJava();
    const jboolean result = env->CallBooleanMethod(receiver, method, a, b, time, c, d, e, f, g, text);
    Deliveries::leftJava(frameObject);
    if (env->ExceptionCheck() && !execStack->isEmpty()) {
        // End the innermost modal loop once; the exception stays pending for Java.
        ExecExceptionHandler* top = execStack->last();
        if (!top->terminated) {
            top->terminated = true;
            top->doTerminate();
        }
    }
    return result == JNI_TRUE;
}

bool JniUtils::eventProcess(const QObject* object, const int& type, const int& v1, const int& v2,
                            const int& v3, const int& v4, const int& v5, jstring text)
{
    // An object that Java deleted already has no handle: Java hears nothing more of it.
    const jint handle = handles::of(object);
    return handle && eventProcess(handle, type, v1, v2, v3, v4, v5, text);
}

bool JniUtils::eventProcess(jint handle, const int& type, const int& v1, const int& v2,
                            const int& v3, const int& v4, const int& v5, jstring text)
{
    return eventProcess(display.get(), javaMethods[EventProcess], handle, type, v1, v2, v3, v4, v5, text);
}

bool JniUtils::eventProcess(jint handle, const int& type, const int& v1, const int& v2,
                            const int& v3, const int& v4, const int& v5, const QString& text)
{
    if (!uithread::onUiThread() || env->ExceptionCheck()) return false;
    jstring string = env->NewString(text.utf16(), text.length());
    if (!string) return false;
    LocalRef release(env, string);
    return eventProcess(handle, type, v1, v2, v3, v4, v5, string);
}

void JniUtils::Throw(JNIEnv* env, const int& code)
{
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->CallStaticVoidMethod(javaClasses[NUV].get(), javaMethods[Error], code);
}

// Null while there is no application, so callers must test the result.
JniUtils* jniUtils()
{
    NuvApplication* app = NuvApplication::instance();
    return app ? app->jniUtils() : nullptr;
}

void throwToolkitError(JNIEnv* env, int code)
{
    JniUtils* utils = uithread::admits(env) ? jniUtils() : nullptr;
    if (utils) {
        utils->Throw(env, code);
        return;
    }
    // No application, or another thread, which must not read the application while the UI
    // thread may be deleting it: find the class on the spot.
    if (env->ExceptionCheck()) env->ExceptionClear();
    jclass cls = env->FindClass("org/vantor/nuv/NUV");
    if (!cls) return;
    jmethodID error = env->GetStaticMethodID(cls, "error", "(I)V");
    if (error) env->CallStaticVoidMethod(cls, error, code);
    env->DeleteLocalRef(cls);
}

}} // namespace Java::Arvel
