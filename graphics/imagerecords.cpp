// JniUtils' conversions between the Java records ImageData, PaletteData and RGB and the
// graphics layer's wrappers.

#include <QVector>
#include <memory>

#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/imagedatawrapper.h"
#include "graphics/palettedatawrapper.h"
#include "runtime/jniutils.h"

using Java::GFX::GfxException;
using Java::GFX::GraphicsFactory;
using Java::GFX::Image;
using Java::GFX::ImageDataWrapper;
using Java::GFX::PaletteDataWrapper;

namespace Java { namespace Arvel {

namespace {

const char* const ImageDataClass = "org/vantor/nuv/graphics/ImageData";
const char* const PaletteDataClass = "org/vantor/nuv/graphics/PaletteData";
const char* const RgbClass = "org/vantor/nuv/graphics/RGB";
const char* const ImageDataInit = "(IIILorg/vantor/nuv/graphics/PaletteData;I[BI[B[BIIIIIII)V";

// A JNI lookup found nothing: its exception is pending and no further JNI call may be made.
struct LookupFailed {};

jfieldID fieldOf(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    jfieldID field = env->GetFieldID(cls, name, signature);
    if (!field) throw LookupFailed();
    return field;
}

jint intOf(JNIEnv* env, jobject object, jclass cls, const char* name)
{
    return env->GetIntField(object, fieldOf(env, cls, name, "I"));
}

jbyteArray newArrayOrNull(JNIEnv* env, ImageDataWrapper& data, ImageDataWrapper::TDataType type)
{
    const int size = data.getDataSize(type);
    if (size <= 0) return nullptr;
    return JniUtils::NewJavaByteArray(env, QByteArray::fromRawData(data.getData(type), size));
}

} // namespace

PaletteDataWrapper* JniUtils::CreatePaletteData(JNIEnv* env, jobject& palette)
{
    if (!palette) return nullptr;
    try {
        LocalRef cls(env, env->GetObjectClass(palette));
        jclass c = static_cast<jclass>(cls.get());
        if (env->GetBooleanField(palette, fieldOf(env, c, "isDirect", "Z"))) {
            PaletteDataWrapper::TDirectData direct;
            direct.redMask = intOf(env, palette, c, "redMask");
            direct.greenMask = intOf(env, palette, c, "greenMask");
            direct.blueMask = intOf(env, palette, c, "blueMask");
            direct.redShift = intOf(env, palette, c, "redShift");
            direct.greenShift = intOf(env, palette, c, "greenShift");
            direct.blueShift = intOf(env, palette, c, "blueShift");
            return GraphicsFactory::createPaletteData(direct);
        }
        LocalRef colors(env, env->GetObjectField(palette, fieldOf(env, c, "colors", "[Lorg/vantor/nuv/graphics/RGB;")));
        if (!colors.get()) return nullptr;
        LocalRef rgb(env, env->FindClass(RgbClass));
        if (!rgb.get()) return nullptr;
        jclass rgbClass = static_cast<jclass>(rgb.get());
        const jfieldID red = fieldOf(env, rgbClass, "red", "I");
        const jfieldID green = fieldOf(env, rgbClass, "green", "I");
        const jfieldID blue = fieldOf(env, rgbClass, "blue", "I");
        jobjectArray array = static_cast<jobjectArray>(colors.get());
        const jsize count = env->GetArrayLength(array);
        QVector<unsigned int> table;
        table.reserve(count);
        for (jsize i = 0; i < count; ++i) {
            LocalRef element(env, env->GetObjectArrayElement(array, i));
            jobject e = element.get();
            if (!e) { table.append(0xFF000000u); continue; } // a missing colour is opaque black
            table.append(0xFF000000u | (uint(env->GetIntField(e, red)) & 0xFF) << 16
                         | (uint(env->GetIntField(e, green)) & 0xFF) << 8 | (uint(env->GetIntField(e, blue)) & 0xFF));
        }
        return GraphicsFactory::createPaletteData(table);
    } catch (const LookupFailed&) {
        return nullptr;
    }
}

jobject JniUtils::CreateJavaPaletteData(JNIEnv* env, PaletteDataWrapper& palette)
{
    if (env->ExceptionCheck()) return nullptr;
    LocalRef cls(env, env->FindClass(PaletteDataClass));
    if (!cls.get()) return nullptr;
    jclass c = static_cast<jclass>(cls.get());
    if (palette.isDirect()) {
        const jmethodID init = env->GetMethodID(c, "<init>", "(III)V");
        if (!init) return nullptr;
        const PaletteDataWrapper::TDirectData* d = palette.getDirectData();
        return env->NewObject(c, init, d->redMask, d->greenMask, d->blueMask);
    }
    LocalRef rgb(env, env->FindClass(RgbClass));
    if (!rgb.get()) return nullptr;
    jclass rgbClass = static_cast<jclass>(rgb.get());
    const int count = palette.getIndexedRgbCount();
    LocalRef colors(env, env->NewObjectArray(count, rgbClass, nullptr));
    if (!colors.get()) return nullptr;
    if (count > 0) {
        const jmethodID rgbInit = env->GetMethodID(rgbClass, "<init>", "(III)V");
        if (!rgbInit) return nullptr;
        for (int i = 0; i < count; ++i) {
            const PaletteDataWrapper::TRgb t = palette.getIndexedRgb(i);
            LocalRef colour(env, env->NewObject(rgbClass, rgbInit, t.red, t.green, t.blue));
            if (!colour.get()) return nullptr;
            env->SetObjectArrayElement(static_cast<jobjectArray>(colors.get()), i, colour.get());
        }
    }
    const jmethodID init = env->GetMethodID(c, "<init>", "([Lorg/vantor/nuv/graphics/RGB;)V");
    if (!init) return nullptr;
    return env->NewObject(c, init, colors.get());
}

jobject JniUtils::CreateJavaImageData(JNIEnv* env, ImageDataWrapper& data)
{
    if (env->ExceptionCheck()) return nullptr;
    LocalRef cls(env, env->FindClass(ImageDataClass));
    if (!cls.get()) return nullptr;
    jclass c = static_cast<jclass>(cls.get());
    const jmethodID init = env->GetMethodID(c, "<init>", ImageDataInit);
    if (!init) return nullptr;
    PaletteDataWrapper* wrapped = data.getPaletteData();
    if (!wrapped) return nullptr;
    LocalRef palette(env, CreateJavaPaletteData(env, *wrapped));
    if (!palette.get()) return nullptr;
    LocalRef pixels(env, NewJavaByteArray(env, QByteArray::fromRawData(data.getData(ImageDataWrapper::EPixelData),
                                                                      data.getDataSize(ImageDataWrapper::EPixelData))));
    LocalRef maskData(env, newArrayOrNull(env, data, ImageDataWrapper::EMaskData));
    LocalRef alphaData(env, newArrayOrNull(env, data, ImageDataWrapper::EAlphaData));
    return env->NewObject(c, init, data.getWidth(), data.getHeight(), data.getDepth(), palette.get(),
                          data.getScanlinePad(), pixels.get(), data.getMaskPad(), maskData.get(), alphaData.get(),
                          data.getAlpha(), data.getTransparentPixel(), data.getImageType(), data.getTopLeftX(),
                          data.getTopLeftY(), data.getDisposalMethod(), data.getDelayTime());
}

Image* JniUtils::CreateImage(JNIEnv* env, jobject& imageData)
{
    if (!imageData) throw GfxException(3, "ImageData is null");
    try {
        std::unique_ptr<ImageDataWrapper> data(GraphicsFactory::createImageData(nullptr));
        LocalRef cls(env, env->GetObjectClass(imageData));
        jclass c = static_cast<jclass>(cls.get());
        const jint width = intOf(env, imageData, c, "width");
        const jint height = intOf(env, imageData, c, "height");
        data->setSize(width, height);
        data->setDepth(intOf(env, imageData, c, "depth"));
        data->setScanlinePad(intOf(env, imageData, c, "scanlinePad"));
        data->setBytesPerLine(intOf(env, imageData, c, "bytesPerLine"));
        data->setTransparentPixel(intOf(env, imageData, c, "transparentPixel"));
        data->setMaskPad(intOf(env, imageData, c, "maskPad"));
        data->setAlpha(intOf(env, imageData, c, "alpha"));
        data->setImageType(intOf(env, imageData, c, "type"));
        const jint x = intOf(env, imageData, c, "x");
        const jint y = intOf(env, imageData, c, "y");
        data->setTopLeftCorner(x, y);
        data->setDisposalMethod(intOf(env, imageData, c, "disposalMethod"));
        data->setDelayTime(intOf(env, imageData, c, "delayTime"));

        const struct { const char* name; ImageDataWrapper::TDataType type; } arrays[] = {
            {"data", ImageDataWrapper::EPixelData},
            {"alphaData", ImageDataWrapper::EAlphaData},
            {"maskData", ImageDataWrapper::EMaskData}};
        for (const auto& a : arrays) {
            LocalRef bytes(env, env->GetObjectField(imageData, fieldOf(env, c, a.name, "[B")));
            data->setData(a.type, JavaByteArrayToQByteArray(env, static_cast<jbyteArray>(bytes.get())));
        }

        LocalRef palette(env, env->GetObjectField(
            imageData, fieldOf(env, c, "palette", "Lorg/vantor/nuv/graphics/PaletteData;")));
        jobject p = palette.get();
        data->setPaletteData(CreatePaletteData(env, p));
        if (env->ExceptionCheck()) return nullptr;
        return GraphicsFactory::createImage(data.get());
    } catch (const LookupFailed&) {
        return nullptr;
    }
}

}} // namespace Java::Arvel
