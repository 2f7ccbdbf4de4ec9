// Test-only natives for the graphics suites.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstring>
#include <vector>

#include "org_vantor_nuv_test_GfxProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

// Reads pixels back in two ways and times raw memory copies. grabScreen takes what the screen
// shows at the widget's place, while grabWidget has the widget render itself; both go through
// pixelsOf, so their arrays have the same layout and can be compared index by index.
#define GFX_PROBE(name) JNICALL Java_org_vantor_nuv_test_GfxProbe_##name

namespace {
jintArray pixelsOf(JNIEnv* env, const QPixmap& pixmap)
{
    if (pixmap.isNull()) return nullptr;
    // in logical pixels, as Java sees the widget, whatever the device pixel ratio
    const QSize logical = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    QImage image(logical, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawPixmap(QRect(QPoint(0, 0), logical), pixmap);
    }
    std::vector<int> pixels(size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + size_t(y) * image.width(), image.constScanLine(y), size_t(image.width()) * 4);
    return JniUtils::NewJavaIntArray(env, pixels.data(), int(pixels.size()));
}
}

extern "C" {

JNIEXPORT jintArray GFX_PROBE(grabScreen)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&]() -> jintArray {
        QWidget* w = handles::get<QWidget>(widget);
        QWidget* top = w->window();
        // internalWinId() is 0 while there is no native window; winId() would create one and so
        // change what is being observed.
        if (!top->internalWinId()) return nullptr;
        // The grab goes by the top-level window's id, so the widget's corner must be in that
        // window's coordinates.
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        QScreen* screen = top->screen() ? top->screen() : QGuiApplication::primaryScreen();
        return pixelsOf(env, screen->grabWindow(top->internalWinId(), at.x(), at.y(), w->width(), w->height()));
    });
}

JNIEXPORT jintArray GFX_PROBE(grabWidget)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return pixelsOf(env, handles::get<QWidget>(widget)->grab()); }); }

JNIEXPORT jboolean GFX_PROBE(isNativeWindow)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return handles::get<QWidget>(widget)->internalWinId() != 0; }); }

// The result covers all repeats together; divide by repeat for one copy.
JNIEXPORT jlong GFX_PROBE(memcpyNanos)(JNIEnv*, jclass, jint bytes, jint repeat)
{
    std::vector<char> from(size_t(bytes), 1);
    std::vector<char> to(size_t(bytes), 0);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeat; ++i) {
        std::memcpy(to.data(), from.data(), size_t(bytes));
        asm volatile("" : : "r"(to.data()) : "memory");   // keep the copy
    }
    return jlong(timer.nsecsElapsed());
}

} // extern "C"
