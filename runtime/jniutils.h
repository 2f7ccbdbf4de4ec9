#ifndef ARVEL_JNIUTILS_H
#define ARVEL_JNIUTILS_H

#include <jni.h>
#include <new>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "runtime/handles.h"

class QPoint;
class QSize;
class QRect;

namespace Java { namespace GFX { class GfxException; class Image; class ImageDataWrapper; class PaletteDataWrapper; } }

namespace Java { namespace Arvel {

class ExecExceptionHandler;

// Thrown by the conversions instead of making a JNI call while a Java exception is pending
// (a callback threw earlier in the same native call). The frames report nothing for it, so
// Java sees the callback's own exception at the call site.
struct JavaExceptionPending {};
inline void throwIfPending(JNIEnv* env)
{
    if (env->ExceptionCheck()) throw JavaExceptionPending();
}

// Gives string characters back on every path.
class AutoReleaseStringChars
{
public:
    AutoReleaseStringChars(JNIEnv* env, jstring string, const jchar* chars)
        : env(env), string(string), chars(chars) {}
    virtual ~AutoReleaseStringChars() { if (chars) env->ReleaseStringChars(string, chars); }
    AutoReleaseStringChars(const AutoReleaseStringChars&) = delete;
    AutoReleaseStringChars& operator=(const AutoReleaseStringChars&) = delete;
private:
    JNIEnv* env;
    jstring string;
    const jchar* chars;
};

// A Java string's UTF-16 characters pinned for the scope, without a copy; a null string
// reads as empty.
class StringChars
{
public:
    StringChars(JNIEnv* env, jstring string)
        : chars(pin(env, string)), count(chars ? env->GetStringLength(string) : 0),
          release(env, string, chars) {}
    const unsigned short* data() const { return reinterpret_cast<const unsigned short*>(chars); }
    int length() const { return count; }
private:
    static const jchar* pin(JNIEnv* env, jstring string)
    {
        if (!string) return nullptr;
        throwIfPending(env);
        const jchar* chars = env->GetStringChars(string, nullptr);
        if (!chars) throw std::bad_alloc();
        return chars;
    }
    const jchar* chars;
    jsize count;
    AutoReleaseStringChars release;
};

// Frees a native buffer on every path; instantiated for the pixel buffers.
template<class T> class AutoRelease
{
public:
    AutoRelease(T* buffer, bool isArray = true) : buffer(buffer), isArray(isArray) {}
    virtual ~AutoRelease()
    {
        if (isArray) delete[] buffer; else delete buffer;
        buffer = nullptr;
    }
    AutoRelease(const AutoRelease&) = delete;
    AutoRelease& operator=(const AutoRelease&) = delete;
    T* get() const { return buffer; }
private:
    T* buffer;
    bool isArray;
};

// Deletes a local reference when the scope ends, so long native frames do not grow the table.
class LocalRef
{
public:
    LocalRef(JNIEnv* env, jobject ref) : env(env), ref(ref) {}
    ~LocalRef() { if (ref) env->DeleteLocalRef(ref); }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return ref; }
    jobject release() { jobject r = ref; ref = nullptr; return r; }
    void reset(jobject other)
    {
        if (ref && ref != other) env->DeleteLocalRef(ref);
        ref = other;
    }
private:
    JNIEnv* env;
    jobject ref;
};

// Primitive array elements pinned for the scope and given back on every path; the length is
// the array's own, so callers check their offsets against it.
template<class JArray, class T> class ArrayElements
{
public:
    ArrayElements(JNIEnv* env, JArray array, jint mode = 0);
    ~ArrayElements();
    ArrayElements(const ArrayElements&) = delete;
    ArrayElements& operator=(const ArrayElements&) = delete;
    T* data() const { return elements; }
    jsize size() const { return length; }
    bool isNull() const { return !array; }
    bool failed() const { return array && !elements; } // out of memory: an exception is pending
    void abort() { releaseMode = JNI_ABORT; }   // nothing written, nothing to copy back
private:
    JNIEnv* env;
    JArray array;
    T* elements = nullptr;
    jsize length = 0;
    jint releaseMode;
};

namespace detail {
inline jint* elementsOf(JNIEnv* e, jintArray a) { return e->GetIntArrayElements(a, nullptr); }
inline jbyte* elementsOf(JNIEnv* e, jbyteArray a) { return e->GetByteArrayElements(a, nullptr); }
inline jshort* elementsOf(JNIEnv* e, jshortArray a) { return e->GetShortArrayElements(a, nullptr); }
inline void releaseElements(JNIEnv* e, jintArray a, jint* p, jint m) { e->ReleaseIntArrayElements(a, p, m); }
inline void releaseElements(JNIEnv* e, jbyteArray a, jbyte* p, jint m) { e->ReleaseByteArrayElements(a, p, m); }
inline void releaseElements(JNIEnv* e, jshortArray a, jshort* p, jint m) { e->ReleaseShortArrayElements(a, p, m); }
}

template<class JArray, class T>
ArrayElements<JArray, T>::ArrayElements(JNIEnv* env, JArray array, jint mode)
    : env(env), array(array), releaseMode(mode)
{
    if (!array) return;
    throwIfPending(env);
    length = env->GetArrayLength(array);
    elements = detail::elementsOf(env, array);
}

template<class JArray, class T>
ArrayElements<JArray, T>::~ArrayElements()
{
    if (elements) detail::releaseElements(env, array, elements, releaseMode);
}

using IntElements = ArrayElements<jintArray, jint>;
using ByteElements = ArrayElements<jbyteArray, jbyte>;
using ShortElements = ArrayElements<jshortArray, jshort>;

class JniUtils : public QObject
{
    Q_OBJECT
public:
    // Counts nested calls into Java; the count falls exactly once per call.
    class JavaCallbackCounter
    {
    public:
        explicit JavaCallbackCounter(int& count) : count(count) { ++count; }
        virtual ~JavaCallbackCounter() { --count; }
    private:
        int& count;
    };

    JniUtils(JNIEnv* env, jobject display);
    ~JniUtils() override;

    static QString JavaStringToQString(JNIEnv* env, jstring string);
    static jstring QStringToJavaString(JNIEnv* env, const QString& string);
    static QStringList JavaStringArrayToQStringList(JNIEnv* env, jobjectArray array);
    jobjectArray NewJavaStringArray(JNIEnv* env, const QStringList& list);
    static jintArray NewJavaIntArray(JNIEnv* env, const int* data, const int& count);
    static QByteArray JavaByteArrayToQByteArray(JNIEnv* env, jbyteArray array);
    static jbyteArray NewJavaByteArray(JNIEnv* env, const QByteArray& bytes);
    jobject NewJavaPoint(JNIEnv* env, const QPoint& point);
    jobject NewJavaPoint(JNIEnv* env, const QSize& size);
    jobject NewJavaRectangle(JNIEnv* env, const QRect& rect);

    static void GetJavaIntArrayRegionToIntArray(JNIEnv* env, jintArray array, int start, int length, int* buffer);
    static void SetJavaIntArrayRegionFromIntArray(JNIEnv* env, jintArray array, int start, int length, int* buffer);
    static void GetJavaByteArrayRegionToCharArray(JNIEnv* env, jbyteArray array, int start, int length, char* buffer);
    static void SetJavaByteArrayRegionFromCharArray(JNIEnv* env, jbyteArray array, int start, int length, char* buffer);
    static void GetJavaShortArrayRegionToShortArray(JNIEnv* env, jshortArray array, int start, int length, short* buffer);
    static void SetJavaShortArrayRegionFromShortArray(JNIEnv* env, jshortArray array, int start, int length, short* buffer);

    static jmethodID FindJavaMethodID(JNIEnv* env, jobject object, const char* name, const char* signature);
    bool isDisplay(jobject object) const;
    int javaCallbackCount() const { return callbackCount; }

    // The calls into Java. Nothing is called while an exception is pending.
    bool eventProcess(jobject receiver, jmethodID method, const int& a, const int& b, const int& c,
                      const int& d, const int& e, const int& f, const int& g, jstring text);
    bool eventProcess(const QObject* object, const int& type, const int& v1, const int& v2,
                      const int& v3, const int& v4, const int& v5, jstring text);
    // Same, with a handle already taken (an object reported while it is being destroyed).
    bool eventProcess(jint handle, const int& type, const int& v1, const int& v2,
                      const int& v3, const int& v4, const int& v5, jstring text);
    // Same, converting the text and deleting its local reference after the call.
    bool eventProcess(jint handle, const int& type, const int& v1, const int& v2,
                      const int& v3, const int& v4, const int& v5, const QString& text);

    // The stack of running modal loops: a Java exception from a callback ends the innermost.
    void enterExec(QObject* execObject);
    void leaveExec();
    int execDepth() const { return execStack->size(); }
    bool isOnExecStack(const QObject* execObject) const;   // runs a modal loop of ours

    // Error reports. Both clear an exception already pending, since JNI forbids these
    // calls while one is.
    void Throw(JNIEnv* env, const int& code);
    static void Throw(JNIEnv* env, Java::GFX::GfxException& e);
    static const char* resolveException(int code);

    // ---- image and palette records (graphics) ----
    // org/vantor/nuv/graphics/ImageData, PaletteData and RGB. A null result leaves the JNI
    // lookup's exception pending; failures of the conversion itself throw GfxException.
    static Java::GFX::PaletteDataWrapper* CreatePaletteData(JNIEnv* env, jobject& palette);
    static jobject CreateJavaPaletteData(JNIEnv* env, Java::GFX::PaletteDataWrapper& palette);
    static jobject CreateJavaImageData(JNIEnv* env, Java::GFX::ImageDataWrapper& data);
    static Java::GFX::Image* CreateImage(JNIEnv* env, jobject& imageData);

    JNIEnv* environment() const { return env; }
    jobject displayObject() const { return display; }

private:
    JNIEnv* env;
    jobject display;
    jclass javaClasses[4] = {};
    jmethodID javaMethods[4] = {};
    int callbackCount = 0;
    QVector<ExecExceptionHandler*>* execStack;
};

// The application's JniUtils, or null when there is no application (or it is shutting down).
JniUtils* jniUtils();

// error(code) of org/vantor/nuv/NUV, with or without an application.
void throwToolkitError(JNIEnv* env, int code);

// A graphics failure of that code and message, for failures that are no GfxException.
void reportGraphicsFailure(JNIEnv* env, int code, const char* message);

}} // namespace Java::Arvel

#endif
