#ifndef ARVEL_JNIGUARDS_H
#define ARVEL_JNIGUARDS_H

// The scoped holders of JNI resources: a string's characters, local and global references,
// and primitive arrays. Each gives back what it holds on every path, exceptions included.

#include <jni.h>
#include <algorithm>
#include <memory>
#include <new>

namespace Java { namespace Arvel {

// Thrown by the conversions instead of making a JNI call while a Java exception is pending
// (a callback threw earlier in the same native call). The frames report nothing for it, so
// Java sees the callback's own exception at the call site.
struct JavaExceptionPending {};
inline void throwIfPending(JNIEnv* env)
{
    if (env->ExceptionCheck()) throw JavaExceptionPending();
}

// A Java string's UTF-16 characters pinned for the scope, without a copy; a null string
// reads as empty.
class StringChars
{
public:
    StringChars(JNIEnv* env, jstring string)
        : env(env), string(string), chars(pin(env, string)), count(chars ? env->GetStringLength(string) : 0) {}
    ~StringChars() { if (chars) env->ReleaseStringChars(string, chars); }
    StringChars(const StringChars&) = delete;
    StringChars& operator=(const StringChars&) = delete;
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
    JNIEnv* env;
    jstring string;
    const jchar* chars;
    jsize count;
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

// A global reference owned for the holder's life, deleted through the env of the thread that
// made it (the UI thread: nothing else calls in). Empty for a null object; a failed
// NewGlobalRef (out of memory) throws.
template<class T = jobject> class GlobalRef
{
public:
    GlobalRef() = default;
    GlobalRef(JNIEnv* env, T object) : env(env), ref(object ? static_cast<T>(env->NewGlobalRef(object)) : nullptr)
    {
        if (object && !ref) throw std::bad_alloc();
    }
    ~GlobalRef() { reset(); }
    GlobalRef(GlobalRef&& other) noexcept : env(other.env), ref(other.ref) { other.ref = nullptr; }
    GlobalRef& operator=(GlobalRef&& other) noexcept
    {
        if (this != &other) {
            reset();
            env = other.env;
            ref = other.ref;
            other.ref = nullptr;
        }
        return *this;
    }
    T get() const { return ref; }
    explicit operator bool() const { return ref != nullptr; }
    void reset()
    {
        if (ref) env->DeleteGlobalRef(ref);
        ref = nullptr;
    }
private:
    JNIEnv* env = nullptr;
    T ref = nullptr;
};

namespace detail {
inline jint* elementsOf(JNIEnv* e, jintArray a) { return e->GetIntArrayElements(a, nullptr); }
inline jbyte* elementsOf(JNIEnv* e, jbyteArray a) { return e->GetByteArrayElements(a, nullptr); }
inline jshort* elementsOf(JNIEnv* e, jshortArray a) { return e->GetShortArrayElements(a, nullptr); }
inline void releaseElements(JNIEnv* e, jintArray a, jint* p, jint m) { e->ReleaseIntArrayElements(a, p, m); }
inline void releaseElements(JNIEnv* e, jbyteArray a, jbyte* p, jint m) { e->ReleaseByteArrayElements(a, p, m); }
inline void releaseElements(JNIEnv* e, jshortArray a, jshort* p, jint m) { e->ReleaseShortArrayElements(a, p, m); }
inline void regionOf(JNIEnv* e, jintArray a, jsize n, jint* to) { e->GetIntArrayRegion(a, 0, n, to); }
inline void regionOf(JNIEnv* e, jshortArray a, jsize n, jshort* to) { e->GetShortArrayRegion(a, 0, n, to); }
inline void regionOf(JNIEnv* e, jbyteArray a, jsize n, jbyte* to) { e->GetByteArrayRegion(a, 0, n, to); }
}

// Marks the critical mode of ArrayElements.
struct Critical {};

// A primitive array's elements for the scope, given back on every path; the length is the
// array's own, so callers check their offsets against it. A null array holds nothing.
// - Elements (the default): pinned or copied by the JVM, written back on release unless the
//   release mode is JNI_ABORT or abort() was called. failed() tells an allocation failure
//   (an exception is then pending).
// - Critical: read in place without a copy and never written back, for a short stretch in
//   which no JNI function may be called; so lengths are taken first and failures leave by
//   exception (released before the frame reports). Under AddressSanitizer the array is copied
//   into a buffer of its exact length instead, so that a read past its end is caught (the Java
//   heap itself is invisible to the sanitizer).
template<class JArray, class T> class ArrayElements
{
public:
    ArrayElements(JNIEnv* env, JArray array, jint mode = 0) : env(env), array(array), releaseMode(mode)
    {
        if (!array) return;
        throwIfPending(env);
        length = env->GetArrayLength(array);
        elements = detail::elementsOf(env, array);
    }
    ArrayElements(JNIEnv* env, JArray array, Critical) : env(env), array(array), releaseMode(JNI_ABORT), critical(true)
    {
        if (!array) return;
        throwIfPending(env);
        length = env->GetArrayLength(array);
#ifdef __SANITIZE_ADDRESS__
        copy.reset(new T[size_t(length)]);
        detail::regionOf(env, array, length, copy.get());
        elements = copy.get();
#else
        elements = static_cast<T*>(env->GetPrimitiveArrayCritical(array, nullptr));
        if (!elements) throw std::bad_alloc();
#endif
    }
    ~ArrayElements()
    {
        if (!elements) return;
        if (!critical) detail::releaseElements(env, array, elements, releaseMode);
#ifndef __SANITIZE_ADDRESS__
        else env->ReleasePrimitiveArrayCritical(array, elements, JNI_ABORT);
#endif
    }
    ArrayElements(const ArrayElements&) = delete;
    ArrayElements& operator=(const ArrayElements&) = delete;
    T* data() const { return elements; }
    template<class U> U* dataAs() const { return reinterpret_cast<U*>(elements); }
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
    bool critical = false;
#ifdef __SANITIZE_ADDRESS__
    std::unique_ptr<T[]> copy;
#endif
};

using IntElements = ArrayElements<jintArray, jint>;
using ByteElements = ArrayElements<jbyteArray, jbyte>;
using ShortElements = ArrayElements<jshortArray, jshort>;

// The first N values of an int array, copied out; false for a null array or one with fewer
// values.
template<int N> bool firstValues(JNIEnv* env, jintArray array, jint (&values)[N])
{
    const IntElements elements(env, array, Critical{});
    if (elements.isNull() || elements.size() < N) return false;
    std::copy_n(elements.data(), N, values);
    return true;
}

}} // namespace Java::Arvel

#endif
