// Test-only natives for the widget suites.

#include <QAction>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "org_vantor_nuv_test_WidgetProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

// Builds the symbol name by which the JVM finds a native of that Java class: WIDGET_PROBE(click)
// becomes Java_org_vantor_nuv_test_WidgetProbe_click. Renaming the package, class or method on one
// side breaks the binding.
#define WIDGET_PROBE(name) JNICALL Java_org_vantor_nuv_test_WidgetProbe_##name

extern "C" {

JNIEXPORT jint WIDGET_PROBE(newAction)(JNIEnv* env, jclass, jint parent)
{ return toolkit(env, [&] { return handles::adopt(new QAction(handles::find<QObject>(parent))); }); }

// QVBoxLayout has two bases, QObject and QLayoutItem; the cast hands adopt the QObject pointer and
// type.
JNIEXPORT jint WIDGET_PROBE(newLayout)(JNIEnv* env, jclass)
{ return toolkit(env, [&] { return handles::adopt(static_cast<QObject*>(new QVBoxLayout)); }); }

JNIEXPORT void WIDGET_PROBE(layoutAdd)(JNIEnv* env, jclass, jint layout, jint item)
{
    toolkit(env, [&] {
        QBoxLayout* box = handles::get<QBoxLayout>(layout);
        // The item handle may name a layout or a widget. The layout lookup goes first because it
        // may come back null, after which the item is taken as a widget.
        if (QLayout* inner = handles::find<QLayout>(item)) box->addLayout(inner);
        else box->addWidget(handles::get<QWidget>(item));
    });
}

JNIEXPORT jstring WIDGET_PROBE(className)(JNIEnv* env, jclass, jint object)
{ return toolkit(env, [&] { return env->NewStringUTF(handles::get<QObject>(object)->metaObject()->className()); }); }

JNIEXPORT jint WIDGET_PROBE(newIcon)(JNIEnv* env, jclass, jint rgb)
{
    return toolkit(env, [&] {
        QPixmap pixmap(16, 16);
        // fromRgb ignores the alpha bits, so 0xff0000 gives opaque red.
        pixmap.fill(QColor::fromRgb(QRgb(rgb)));
        return handles::adopt(new QIcon(pixmap));
    });
}

// Copies of one QIcon share a cache key, so equal keys show that a widget carries the same icon
// without comparing pixels.
JNIEXPORT jlong WIDGET_PROBE(windowIconKey)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return jlong(handles::get<QWidget>(widget)->windowIcon().cacheKey()); }); }

JNIEXPORT jint WIDGET_PROBE(newFont)(JNIEnv* env, jclass, jint pointSize)
{
    return toolkit(env, [&] {
        QFont* font = new QFont(QStringLiteral("DejaVu Sans"));
        font->setPointSize(pointSize);
        return handles::adopt(font);
    });
}

JNIEXPORT jint WIDGET_PROBE(fontPointSize)(JNIEnv* env, jclass, jint font)
{ return toolkit(env, [&] { return handles::get<QFont>(font)->pointSize(); }); }

JNIEXPORT jint WIDGET_PROBE(newPalette)(JNIEnv* env, jclass, jint rgb)
{
    return toolkit(env, [&] {
        QPalette* palette = new QPalette;
        palette->setColor(QPalette::Window, QColor::fromRgb(QRgb(rgb)));
        return handles::adopt(palette);
    });
}

// rgb() sets the top byte to 0xff, which would make the jint negative. The mask drops it, so a
// palette that newPalette made from 0x336699 answers 0x336699.
JNIEXPORT jint WIDGET_PROBE(paletteWindowRgb)(JNIEnv* env, jclass, jint palette)
{ return toolkit(env, [&] { return jint(handles::get<QPalette>(palette)->color(QPalette::Window).rgb() & 0xffffff); }); }

JNIEXPORT jboolean WIDGET_PROBE(testAttribute)(JNIEnv* env, jclass, jint widget, jint attribute)
{ return toolkit(env, [&] { return handles::get<QWidget>(widget)->testAttribute(Qt::WidgetAttribute(attribute)); }); }

JNIEXPORT jintArray WIDGET_PROBE(contentsMargins)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] {
        const QMargins m = handles::get<QWidget>(widget)->contentsMargins();
        // Java receives the margins in this order: left, top, right, bottom.
        const int values[4] = {m.left(), m.top(), m.right(), m.bottom()};
        return JniUtils::NewJavaIntArray(env, values, 4);
    });
}

JNIEXPORT jboolean WIDGET_PROBE(hasFocus)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return handles::get<QWidget>(widget)->hasFocus(); }); }

// A parent handle that finds no widget gives a button without a parent; otherwise Qt deletes the
// button along with its parent.
JNIEXPORT jint WIDGET_PROBE(newPushButton)(JNIEnv* env, jclass, jint parent)
{ return toolkit(env, [&] { return handles::adopt(new QPushButton(handles::find<QWidget>(parent))); }); }

// click() emits its signals before it returns, and does nothing on a disabled button.
JNIEXPORT void WIDGET_PROBE(click)(JNIEnv* env, jclass, jint button)
{ toolkit(env, [&] { handles::get<QPushButton>(button)->click(); }); }

} // extern "C"
