// The QIcon, QPixmap and QImage families.

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "bindings/values.h"
#include "graphics/pixmap.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QIcon* icon(jint handle) { return handles::get<QIcon>(handle); }

QPixmap* pixmap(jint handle) { return handles::get<QPixmap>(handle); }

} // namespace

extern "C" {

// ---- QIcon ----

JNIEXPORT jint OS_NATIVE(QIcon_new__)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QIcon()); });
}

JNIEXPORT jint OS_NATIVE(QIcon_new__I)(JNIEnv* env, jclass, jint pm)
{
    return toolkit(env, [&] { return handles::adopt(new QIcon(*pixmap(pm))); });
}

JNIEXPORT void OS_NATIVE(QIcon_delete)(JNIEnv* env, jclass, jint i)
{
    toolkitRelease(env, [&] { deleteValue<QIcon>(i); });
}

JNIEXPORT jint OS_NATIVE(QIcon_pixmap)(JNIEnv* env, jclass, jint i, jint width, jint height)
{
    return toolkit(env, [&] {
        // Qt never scales a pixmap icon up, but an icon engine that draws (SVG) makes what is
        // asked: no image of more pixels than a Java int[] holds, a failed allocation at once
        const QSize made = icon(i)->actualSize(QSize(width, height), QIcon::Normal, QIcon::Off);
        if (Java::GFX::Pixmap::tooManyPixels(made.width(), made.height())) throw std::bad_alloc();
        return handles::adopt(new QPixmap(icon(i)->pixmap(QSize(width, height), QIcon::Normal, QIcon::Off)));
    });
}

// ---- QPixmap and QImage ----

JNIEXPORT jint OS_NATIVE(QPixmap_new)(JNIEnv* env, jclass)
{
    // QPixmap needs the application (Qt ends the process without one)
    return toolkit(env, [&] { application(); return handles::adopt(new QPixmap()); });
}

JNIEXPORT void OS_NATIVE(QPixmap_delete)(JNIEnv* env, jclass, jint pm)
{
    // a borrowed pixmap, such as an image's own, is refused
    toolkitRelease(env, [&] { deleteValue<QPixmap>(pm); });
}

JNIEXPORT jboolean OS_NATIVE(QPixmap_load)(JNIEnv* env, jclass, jint pm, jstring fileName)
{
    // a missing or undecodable file leaves a null pixmap and answers false
    return toolkit(env, [&] {
        QPixmap* target = pixmap(pm);
        const QString file = JniUtils::JavaStringToQString(env, fileName);
        // a file whose header announces more pixels than a Java int[] holds is refused before
        // anything is allocated for it, as a failed allocation
        const QSize announced = QImageReader(file).size();
        if (Java::GFX::Pixmap::tooManyPixels(announced.width(), announced.height())) throw std::bad_alloc();
        return target->load(file, nullptr, Qt::AutoColor);
    });
}

// A QPixmap or QImage is its own paint device, under the same handle; anything else has none.
JNIEXPORT jint OS_NATIVE(QPixmap_nuv_paintDevice)(JNIEnv* env, jclass, jint pm)
{
    return toolkit(env, [&] { return handles::find<QPixmap>(pm) ? pm : 0; });
}

JNIEXPORT jint OS_NATIVE(QImage_nuv_paintDevice)(JNIEnv* env, jclass, jint image)
{
    return toolkit(env, [&] { return handles::find<QImage>(image) ? image : 0; });
}

} // extern "C"
