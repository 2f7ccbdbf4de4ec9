// Test-only natives for the dialog and desktop suites: widgets, colours and fonts by handle,
// translators, and reads that no binding offers.

#include <QColor>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QProgressBar>
#include <QList>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QWidget>

#include "org_vantor_nuv_test_DialogsProbe.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;

// Gives Java a jint handle for the Qt objects it makes, and turns such handles back into objects
// to read or delete them. The bodies that touch Qt run as lambdas inside toolkit(), while the
// rejection counter is read bare. Two things outlive a call: the list of installed translators,
// filled by installTranslator and emptied by removeTranslators, and the counter, which moves just
// for dialogs handed to watchRejections beforehand.
#define DIALOGS_PROBE(name) JNICALL Java_org_vantor_nuv_test_DialogsProbe_##name

namespace {
// Holds the translators whose file loaded and which are installed; removeTranslators deletes them,
// so nothing else may.
QList<QTranslator*> translators;
// One count for all watched dialogs, never reset here: compare the values before and after a step.
int rejectionCount = 0;
}

extern "C" {

JNIEXPORT jint DIALOGS_PROBE(newProgressBar)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return handles::adopt(new QProgressBar()); }); }

JNIEXPORT jint DIALOGS_PROBE(newPixmap)(JNIEnv* env, jclass, jint size)
{
    return toolkit(env, [&] {
        QPixmap* pixmap = new QPixmap(size, size);
        pixmap->fill(Qt::red);
        return handles::adopt(pixmap);
    });
}

// fromRgba keeps the alpha byte, which QColor's constructor from a QRgb would ignore: 0x80ff0000
// comes back from colorArgb with the same bits, as a negative jint.
JNIEXPORT jint DIALOGS_PROBE(newColor)(JNIEnv* env, jclass, jint argb)
{ return toolkit(env, [&] { return handles::adopt(new QColor(QColor::fromRgba(QRgb(argb)))); }); }

JNIEXPORT jint DIALOGS_PROBE(colorArgb)(JNIEnv* env, jclass, jint color)
{ return toolkit(env, [&] { return jint(handles::get<QColor>(color)->rgba()); }); }

JNIEXPORT void DIALOGS_PROBE(deleteColor)(JNIEnv* env, jclass, jint color)
{ toolkit(env, [&] { delete handles::take<QColor>(color); }); }

JNIEXPORT jstring DIALOGS_PROBE(fontDescription)(JNIEnv* env, jclass, jint font)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, qtcompat::fontString(*handles::get<QFont>(font))); }); }

JNIEXPORT jstring DIALOGS_PROBE(defaultFontDescription)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, qtcompat::fontString(QFont())); }); }

JNIEXPORT void DIALOGS_PROBE(deleteFont)(JNIEnv* env, jclass, jint font)
{ toolkit(env, [&] { delete handles::take<QFont>(font); }); }

JNIEXPORT jboolean DIALOGS_PROBE(installTranslator)(JNIEnv* env, jclass, jstring file)
{
    return toolkit(env, [&] {
        QTranslator* translator = new QTranslator();
        // A translator that fails to load is deleted before it is installed or listed, and Java
        // gets false.
        if (!translator->load(JniUtils::JavaStringToQString(env, file))) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        translators.append(translator);
        return true;
    });
}

JNIEXPORT void DIALOGS_PROBE(removeTranslators)(JNIEnv* env, jclass)
{
    toolkit(env, [&] {
        for (QTranslator* t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // The pointers are dead by now; with the list empty, a second call does nothing.
        translators.clear();
    });
}

// Each call adds a connection, so a dialog passed twice counts each rejection twice.
JNIEXPORT void DIALOGS_PROBE(watchRejections)(JNIEnv* env, jclass, jint dialog)
{ toolkit(env, [&] { QObject::connect(handles::get<QDialog>(dialog), &QDialog::rejected, [] { ++rejectionCount; }); }); }

JNIEXPORT jint DIALOGS_PROBE(rejections)(JNIEnv*, jclass) { return rejectionCount; }

JNIEXPORT jintArray DIALOGS_PROBE(trayIconGeometry)(JNIEnv* env, jclass, jint tray)
{
    return toolkit(env, [&] {
        const QRect r = handles::get<QSystemTrayIcon>(tray)->geometry();
        const int values[4] = {r.x(), r.y(), r.width(), r.height()};
        return JniUtils::NewJavaIntArray(env, values, 4);
    });
}

} // extern "C"
