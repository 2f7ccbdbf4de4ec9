// Test-only natives for the resource values: pixels, brushes and sizes read straight from Qt.

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QVector>
#include <QWidget>

#include "org_vantor_nuv_test_ResourceProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

// Turns pixmaps, palette brushes and font sizes into flat int arrays for Java. Each native runs
// its body as a lambda in toolkit() and returns what the lambda yields, finding its Qt object,
// where it takes one, through handles::get. The natives that read images all end in pixels(),
// which alone decides the array layout. No native here keeps state or registers a handle, so they
// can be called in any order.
#define RESOURCE_PROBE(name) JNICALL Java_org_vantor_nuv_test_ResourceProbe_##name

namespace {
// The result is width, height, then the pixels row by row: a 2x1 pixmap gives four ints, 2, 1, p0,
// p1. A null pixmap gives an empty array, without the two size entries.
jintArray pixels(JNIEnv* env, const QPixmap& pixmap)
{
    if (pixmap.isNull()) return JniUtils::NewJavaIntArray(env, nullptr, 0);
    // The row cast below needs exactly one 32-bit QRgb per pixel, which this format guarantees
    // whatever the pixmap's own depth.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QVector<int> values{image.width(), image.height()};
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Alpha sits in the top byte, so opaque pixels arrive in Java as negative ints: opaque
        // black, 0xff000000, is -16777216.
        for (int x = 0; x < image.width(); ++x) values.append(int(row[x]));
    }
    return JniUtils::NewJavaIntArray(env, values.constData(), values.size());
}
}

extern "C" {

JNIEXPORT jintArray RESOURCE_PROBE(pixmapPixels)(JNIEnv* env, jclass, jint pixmap)
{
    return toolkit(env, [&] { return pixels(env, *handles::get<QPixmap>(pixmap)); });
}

JNIEXPORT jintArray RESOURCE_PROBE(standardIconPixels)(JNIEnv* env, jclass, jint qt5, jint size)
{
    return toolkit(env, [&] {
        // The number is cast without translation, so it must already be Qt 5's value for the
        // standard pixmap.
        const QIcon icon = QApplication::style()->standardIcon(QStyle::StandardPixmap(qt5));
        // QIcon may return a pixmap smaller than asked for, so read the size from the array rather
        // than assuming it.
        return pixels(env, icon.pixmap(QSize(size, size), QIcon::Normal, QIcon::Off));
    });
}

JNIEXPORT jintArray RESOURCE_PROBE(paletteBrush)(JNIEnv* env, jclass, jint palette, jint group, jint role)
{
    return toolkit(env, [&] {
        const QBrush brush = handles::get<QPalette>(palette)->brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
        // A brush without a texture yields a null pixmap, so a solid brush reads as 1, 0, 0.
        const QPixmap texture = brush.texture();
        const int values[3] = {int(brush.style()), texture.width(), texture.height()};
        return JniUtils::NewJavaIntArray(env, values, 3);
    });
}

JNIEXPORT jintArray RESOURCE_PROBE(fontSizes)(JNIEnv* env, jclass, jint font)
{
    return toolkit(env, [&] {
        const QFont* f = handles::get<QFont>(font);
        // A QFont holds either a pixel or a point size and answers -1 for the other. Points are
        // sent in tenths to keep fractions: 10.5 points gives -1, 105, and a 12 pixel font gives
        // 12, -10.
        const int values[2] = {f->pixelSize(), qRound(f->pointSizeF() * 10)};
        return JniUtils::NewJavaIntArray(env, values, 2);
    });
}

JNIEXPORT jintArray RESOURCE_PROBE(widgetPixels)(JNIEnv* env, jclass, jint widget)
{
    return toolkit(env, [&] { return pixels(env, handles::get<QWidget>(widget)->grab()); });
}

} // extern "C"
