// The clipboard (always the Clipboard mode, never the X11 selection) and the desktop's URL handler.

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QUrl>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QClipboard* clipboard()
{
    application();
    return QApplication::clipboard();
}

// Null when the platform offers nothing: before anything was set, after a clear, or where
// the platform has no clipboard of that mode.
const QMimeData* clipboardData() { return clipboard()->mimeData(QClipboard::Clipboard); }

} // namespace

extern "C" {

JNIEXPORT void OS_NATIVE(QClipboard_clear)(JNIEnv* env, jclass)
{
    toolkit(env, [&] { clipboard()->clear(QClipboard::Clipboard); });
}

JNIEXPORT jstring OS_NATIVE(QClipboard_text)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, clipboard()->text(QClipboard::Clipboard)); });
}

JNIEXPORT jobjectArray OS_NATIVE(QClipboard_nuv_formats)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        const QMimeData* data = clipboardData();
        return utils()->NewJavaStringArray(env, data ? data->formats() : QStringList());
    });
}

JNIEXPORT jbyteArray OS_NATIVE(QClipboard_mimeData)(JNIEnv* env, jclass, jstring mimeType)
{
    return toolkit(env, [&] {
        const QMimeData* data = clipboardData();
        const QString type = JniUtils::JavaStringToQString(env, mimeType);
        return JniUtils::NewJavaByteArray(env, data ? data->data(type) : QByteArray());
    });
}

JNIEXPORT void OS_NATIVE(QClipboard_setMimeData)(JNIEnv* env, jclass, jstring mimeType, jbyteArray bytes)
{
    toolkit(env, [&] {
        QClipboard* board = clipboard();
        const QString type = JniUtils::JavaStringToQString(env, mimeType);
        const QByteArray content = JniUtils::JavaByteArrayToQByteArray(env, bytes);
        QMimeData* data = new QMimeData();
        data->setData(type, content);
        board->setMimeData(data, QClipboard::Clipboard);   // the clipboard owns it now
    });
}

JNIEXPORT jboolean OS_NATIVE(QDesktopServices_openUrl)(JNIEnv* env, jclass, jstring url)
{
    return toolkit(env, [&] {
        application();
        return QDesktopServices::openUrl(QUrl(JniUtils::JavaStringToQString(env, url)));
    });
}

} // extern "C"
