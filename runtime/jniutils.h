#ifndef ARVEL_JNIUTILS_H
#define ARVEL_JNIUTILS_H

#include <jni.h>
#include <functional>
#include <new>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "runtime/handles.h"
#include "runtime/jniguards.h"

class QPoint;
class QSize;
class QRect;

namespace Java { namespace GFX { class Image; class ImageDataWrapper; class PaletteDataWrapper; } }

namespace Java { namespace Arvel {

class ExecExceptionHandler;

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

    // Each element of a String[] converted (a null one as a null QString) and handed to
    // `each` with its index; a large array is shared out among the library's workers, so
    // `each` runs on several threads at once, each index once: it may touch only what is
    // that index's own. `done(first, end)`, when given, runs on the calling thread for each
    // block of elements once `each` has taken them all, the blocks in order, while later
    // blocks are still being converted.
    using StringSink = std::function<void(jsize index, QString&& text)>;
    using StringsDone = std::function<void(jsize first, jsize end)>;
    static void forEachJavaString(JNIEnv* env, jobjectArray array, const StringSink& each,
                                  const StringsDone& done = nullptr);
    // The elements of a block, and the size from which an array is shared out: under it,
    // waking a worker costs about what it saves.
    static constexpr jsize StringBlock = 512, SharedStringsFrom = 8192;
    jobjectArray NewJavaStringArray(JNIEnv* env, const QStringList& list);
    static jintArray NewJavaIntArray(JNIEnv* env, const int* data, const int& count);
    static QByteArray JavaByteArrayToQByteArray(JNIEnv* env, jbyteArray array);
    static jbyteArray NewJavaByteArray(JNIEnv* env, const QByteArray& bytes);
    jobject NewJavaPoint(JNIEnv* env, const QPoint& point);
    jobject NewJavaPoint(JNIEnv* env, const QSize& size);
    jobject NewJavaRectangle(JNIEnv* env, const QRect& rect);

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

    // ---- image and palette records (graphics) ----
    // org/vantor/nuv/graphics/ImageData, PaletteData and RGB. A null result leaves the JNI
    // lookup's exception pending; failures of the conversion itself throw GfxException.
    static Java::GFX::PaletteDataWrapper* CreatePaletteData(JNIEnv* env, jobject& palette);
    static jobject CreateJavaPaletteData(JNIEnv* env, Java::GFX::PaletteDataWrapper& palette);
    static jobject CreateJavaImageData(JNIEnv* env, Java::GFX::ImageDataWrapper& data);
    static Java::GFX::Image* CreateImage(JNIEnv* env, jobject& imageData);

    JNIEnv* environment() const { return env; }
    jobject displayObject() const { return display.get(); }

private:
    JNIEnv* env;
    GlobalRef<> display;
    GlobalRef<jclass> javaClasses[4];
    jmethodID javaMethods[4] = {};
    int callbackCount = 0;
    QVector<ExecExceptionHandler*>* execStack;
};

// The application's JniUtils, or null when there is no application (or it is shutting down).
JniUtils* jniUtils();

// error(code) of org/vantor/nuv/NUV, with or without an application.
void throwToolkitError(JNIEnv* env, int code);


}} // namespace Java::Arvel

#endif
