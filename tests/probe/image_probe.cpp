// Test-only natives for the image-record conversions of JniUtils.

#include <QVector>
#include <memory>

#include "org_vantor_nuv_test_ImageProbe.h"
#include "graphics/palettedatawrapper.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using Java::GFX::PaletteDataWrapper;

#define IMAGE_PROBE(name) JNICALL Java_org_vantor_nuv_test_ImageProbe_##name

extern "C" {

JNIEXPORT jintArray IMAGE_PROBE(paletteAsRead)(JNIEnv* env, jclass, jobject palette)
{
    return graphics(env, [&]() -> jintArray {
        std::unique_ptr<PaletteDataWrapper> p(JniUtils::CreatePaletteData(env, palette));
        if (!p) return nullptr;
        QVector<int> values;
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

} // extern "C"
