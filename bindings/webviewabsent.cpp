// The QWebView family when the library is built without a web engine (there is no QtWebKit
// for Qt 6): a web view cannot be made, and every call reports the failure to Java.

#include "org_vantor_nuv_internal_qt_OS.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

namespace {

struct NoWebEngine : std::runtime_error {
    NoWebEngine() : std::runtime_error("built without a web engine") {}
};

// Every web view native: the failure, and Java's failure value.
jint absent(JNIEnv* env)
{
    return toolkit(env, jint(0), [] () -> jint { throw NoWebEngine(); });
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QWebView_1new)(JNIEnv* env, jclass) { return absent(env); }
JNIEXPORT void OS_NATIVE(QWebView_1setUrl)(JNIEnv* env, jclass, jint, jstring) { absent(env); }
JNIEXPORT jstring OS_NATIVE(QWebView_1url)(JNIEnv* env, jclass, jint) { absent(env); return nullptr; }
JNIEXPORT void OS_NATIVE(QWebView_1setHtml)(JNIEnv* env, jclass, jint, jstring) { absent(env); }
JNIEXPORT void OS_NATIVE(QWebView_1back)(JNIEnv* env, jclass, jint) { absent(env); }
JNIEXPORT void OS_NATIVE(QWebView_1forward)(JNIEnv* env, jclass, jint) { absent(env); }
JNIEXPORT void OS_NATIVE(QWebView_1reload)(JNIEnv* env, jclass, jint) { absent(env); }
JNIEXPORT void OS_NATIVE(QWebView_1stop)(JNIEnv* env, jclass, jint) { absent(env); }
JNIEXPORT jboolean OS_NATIVE(QWebView_1nuv_1canGoBack)(JNIEnv* env, jclass, jint) { return absent(env) != 0; }
JNIEXPORT jboolean OS_NATIVE(QWebView_1nuv_1canGoForward)(JNIEnv* env, jclass, jint) { return absent(env) != 0; }
JNIEXPORT jstring OS_NATIVE(QWebView_1nuv_1backUrl)(JNIEnv* env, jclass, jint) { absent(env); return nullptr; }
JNIEXPORT jstring OS_NATIVE(QWebView_1nuv_1forwardUrl)(JNIEnv* env, jclass, jint) { absent(env); return nullptr; }
JNIEXPORT jboolean OS_NATIVE(QWebView_1nuv_1evaluateJavaScript)(JNIEnv* env, jclass, jint, jstring) { return absent(env) != 0; }

} // extern "C"
