// Test-only natives for the image-record conversions of JniUtils.

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "org_vantor_nuv_test_ImageProbe.h"
#include "graphics/palettedatawrapper.h"
#include "graphics/gfxframe.h"

using namespace Java::Arvel;
using Java::GFX::PaletteDataWrapper;

// Converts palettes between Java and C++ and takes baseline times for image work. The palette
// natives share JniUtils::CreatePaletteData and differ in what they return: the fields as C++ sees
// them, or a new Java palette built from them. The timing natives run their work repeatedly and
// return the fastest run in nanoseconds, with -1 for no result.
#define IMAGE_PROBE(name) JNICALL Java_org_vantor_nuv_test_ImageProbe_##name

extern "C" {

JNIEXPORT jintArray IMAGE_PROBE(paletteAsRead)(JNIEnv* env, jclass, jobject palette)
{
    return graphics(env, [&]() -> jintArray {
        std::unique_ptr<PaletteDataWrapper> p(JniUtils::CreatePaletteData(env, palette));
        if (!p) return nullptr;
        QVector<int> values;
        // The first value tells how to read the rest: 1 is followed by three masks and three
        // shifts, seven values in all; 0 by the indexed colours, so two colours give three values.
        values.append(p->isDirect() ? 1 : 0);
        if (p->isDirect()) {
            const PaletteDataWrapper::TDirectData* d = p->getDirectData();
            values << d->redMask << d->greenMask << d->blueMask << d->redShift << d->greenShift << d->blueShift;
        } else {
            for (unsigned int c : *p->getIndexedPalette()) values.append(int(c));
        }
        return JniUtils::NewJavaIntArray(env, values.constData(), values.size());
    });
}

JNIEXPORT jobject IMAGE_PROBE(paletteRoundTrip)(JNIEnv* env, jclass, jobject palette)
{
    return graphics(env, [&]() -> jobject {
        std::unique_ptr<PaletteDataWrapper> p(JniUtils::CreatePaletteData(env, palette));
        if (!p) return nullptr;
        return JniUtils::CreateJavaPaletteData(env, *p);
    });
}

JNIEXPORT jlong IMAGE_PROBE(qtDecodeNanos)(JNIEnv* env, jclass, jbyteArray encoded, jint repeats)
{
    QByteArray bytes = JniUtils::JavaByteArrayToQByteArray(env, encoded);
    // Stays -1 when repeats is zero or less; a real time is never negative.
    qint64 best = -1;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Buffer and reader are made anew each run, since a read moves the buffer's position.
        // Their setup is part of the measured time.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QImage image = reader.read();
        const qint64 took = timer.nsecsElapsed();
        if (image.isNull()) return -1;
        best = best < 0 ? took : std::min(best, took);
    }
    return best;
}

JNIEXPORT jlong IMAGE_PROBE(memcpyNanos)(JNIEnv*, jclass, jint bytes, jint repeats)
{
    // At least one byte is allocated, so a size of 0 still has valid pointers and copies nothing.
    std::vector<char> from(size_t(std::max(bytes, 1)), 1);
    std::vector<char> to(size_t(std::max(bytes, 1)));
    qint64 best = -1;
    for (int i = 0; i < repeats; ++i) {
        std::fill(to.begin(), to.end(), char(i)); // every run copies into memory just written
        QElapsedTimer timer;
        timer.start();
        std::memcpy(to.data(), from.data(), size_t(bytes));
        // Makes the compiler assume the target is read, so it cannot drop the copy.
        asm volatile("" : : "r"(to.data()) : "memory");
        const qint64 took = timer.nsecsElapsed();
        // The minimum filters out disturbed runs: 900, 700 and 800 give 700.
        best = best < 0 ? took : std::min(best, took);
    }
    return best;
}

} // extern "C"
