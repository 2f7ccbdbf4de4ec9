// The QWebView family: an embedded browser, on the web engine this library was built for.
//
// The engine lives in a library of its own that the first QWebView_new loads, so that a JVM
// that makes no web view maps no engine, starts no helper process and keeps its signal
// handlers. Handles that name no web view never load it.

#include <QWidget>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/companionlibrary.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"
#include "web/webbackend.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;
using Java::Arvel::web::Backend;

namespace {

Backend* loadedEngine = nullptr;

// The engine, loaded by the first web view; a failure is reported with its reason and tried
// again by the next.
Backend& loadEngine()
{
    if (!loadedEngine) {
        if (!qtcompat::webEngineCanStart())
            throw Backend::Refused{QStringLiteral("The web view cannot start: its engine needs shared OpenGL contexts, "
                                                  "which Qt 6 cannot delete again on X11")};
        QString failure;
        const char* refusal = nullptr;
        if (auto entry = reinterpret_cast<ArvelWebEntry>(companionSymbol(ARVEL_WEB_LIBRARY, ARVEL_WEB_ENTRY, &failure)))
            loadedEngine = entry(web::BackendVersion, &refusal);
        if (!loadedEngine)
            throw Backend::Refused{QStringLiteral("The web view cannot start: %1").arg(refusal ? QString::fromUtf8(refusal) : failure)};
    }
    return *loadedEngine;
}

// The loaded engine: without one, no handle names a web view.
Backend& engine()
{
    if (!loadedEngine) throw HandleError();
    return *loadedEngine;
}

// A web view of the loaded engine.
QWidget* view(jint handle)
{
    QWidget* widget = handles::get<QWidget>(handle);
    if (!widget->metaObject()->inherits(engine().viewClass())) throw HandleError();
    return widget;
}

void endEngine() { loadedEngine->applicationEnding(); }

QWidget* newView()
{
    application();
    try {
        Backend& backend = loadEngine();
        application()->addTeardownStep(&endEngine);
        return backend.create();
    } catch (const Backend::Refused& refused) {
        qWarning("%s", qPrintable(refused.message));
        throw;
    }
}

jstring neighbourUrl(JNIEnv* env, jint handle, Backend::Direction direction)
{
    QString url;
    return engine().neighbour(view(handle), direction, &url) ? javaString(env, url) : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QWebView_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return handles::adopt(newView()); });
}

JNIEXPORT void OS_NATIVE(QWebView_setUrl)(JNIEnv* env, jclass, jint handle, jstring url)
{
    toolkit(env, [&] { engine().setUrl(view(handle), string(env, url)); });
}

JNIEXPORT jstring OS_NATIVE(QWebView_url)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return javaString(env, engine().url(view(handle))); });
}

JNIEXPORT void OS_NATIVE(QWebView_setHtml)(JNIEnv* env, jclass, jint handle, jstring html)
{
    toolkit(env, [&] { engine().setHtml(view(handle), string(env, html)); });
}

JNIEXPORT void OS_NATIVE(QWebView_back)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { engine().go(view(handle), Backend::Step::Back); });
}

JNIEXPORT void OS_NATIVE(QWebView_forward)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { engine().go(view(handle), Backend::Step::Forward); });
}

JNIEXPORT void OS_NATIVE(QWebView_reload)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { engine().go(view(handle), Backend::Step::Reload); });
}

JNIEXPORT void OS_NATIVE(QWebView_stop)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { engine().go(view(handle), Backend::Step::Stop); });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_canGoBack)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return engine().neighbour(view(handle), Backend::Direction::Back, nullptr); });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_canGoForward)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return engine().neighbour(view(handle), Backend::Direction::Forward, nullptr); });
}

JNIEXPORT jstring OS_NATIVE(QWebView_nuv_backUrl)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return neighbourUrl(env, handle, Backend::Direction::Back); });
}

JNIEXPORT jstring OS_NATIVE(QWebView_nuv_forwardUrl)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return neighbourUrl(env, handle, Backend::Direction::Forward); });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_evaluateJavaScript)(JNIEnv* env, jclass, jint handle, jstring script)
{
    return toolkit(env, [&] {
        const QString source = string(env, script);
        // Running what Java gives is the job; it may run Java's timers and callbacks meanwhile.
        return engine().evaluateJavaScript(view(handle), source);
    });
}

} // extern "C"
