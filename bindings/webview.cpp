// The QWebView family: an embedded browser (QtWebKitWidgets).
//
// WebKit starts with the first web view. Its JavaScript engine then replaces the JVM's
// SIGUSR2 handler, so a JVM that makes web views needs the JDK's libjsig.so preloaded; an
// application that makes none never starts WebKit and leaves the JVM's handlers alone.

#include <QUrl>
#include <QVariant>
#include <QtWebKit/QWebHistory>
#include <QtWebKit/QWebSettings>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebPage>
#include <QtWebKitWidgets/QWebView>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QWebView* view(jint handle) { return handles::get<QWebView>(handle); }

// WebKit's caches crash the next application unless they are emptied before this one goes.
void clearWebKitCaches() { QWebSettings::clearMemoryCaches(); }

// The history's neighbour in that direction, when there is one.
jstring neighbourUrl(JNIEnv* env, jint handle, bool back)
{
    QWebHistory* history = view(handle)->history();
    if (!history || !(back ? history->canGoBack() : history->canGoForward())) return nullptr;
    return javaString(env, (back ? history->backItem() : history->forwardItem()).url().toString());
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QWebView_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application()->addTeardownStep(&clearWebKitCaches);
        return handles::adopt(new QWebView());
    });
}

JNIEXPORT void OS_NATIVE(QWebView_setUrl)(JNIEnv* env, jclass, jint handle, jstring url)
{
    toolkit(env, [&] { view(handle)->setUrl(QUrl(string(env, url))); });
}

JNIEXPORT jstring OS_NATIVE(QWebView_url)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return javaString(env, view(handle)->url().toString()); });
}

JNIEXPORT void OS_NATIVE(QWebView_setHtml)(JNIEnv* env, jclass, jint handle, jstring html)
{
    toolkit(env, [&] { view(handle)->setHtml(string(env, html), QUrl()); });
}

JNIEXPORT void OS_NATIVE(QWebView_back)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { view(handle)->back(); });
}

JNIEXPORT void OS_NATIVE(QWebView_forward)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { view(handle)->forward(); });
}

JNIEXPORT void OS_NATIVE(QWebView_reload)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { view(handle)->reload(); });
}

JNIEXPORT void OS_NATIVE(QWebView_stop)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { view(handle)->stop(); });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_canGoBack)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        QWebHistory* history = view(handle)->history();
        return history && history->canGoBack();
    });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_canGoForward)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        QWebHistory* history = view(handle)->history();
        return history && history->canGoForward();
    });
}

JNIEXPORT jstring OS_NATIVE(QWebView_nuv_backUrl)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return neighbourUrl(env, handle, true); });
}

JNIEXPORT jstring OS_NATIVE(QWebView_nuv_forwardUrl)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return neighbourUrl(env, handle, false); });
}

JNIEXPORT jboolean OS_NATIVE(QWebView_nuv_evaluateJavaScript)(JNIEnv* env, jclass, jint handle, jstring script)
{
    return toolkit(env, [&] {
        const QString source = string(env, script);
        QWebPage* page = view(handle)->page();
        if (!page) return false;
        QWebFrame* frame = page->currentFrame();
        if (!frame) frame = page->mainFrame();
        if (!frame) return false;
        // Running what Java gives is the job; the script's own effects happen all the same.
        return frame->evaluateJavaScript(source).toBool();
    });
}

} // extern "C"
