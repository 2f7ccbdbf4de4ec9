// JniUtils' conversions between the Java records ImageData, PaletteData and RGB and the
// graphics layer's wrappers.

#include <QVector>
#include <memory>

#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/imagedataimpl.h"
#include "graphics/imagedatawrapper.h"
#include "graphics/palettedatawrapper.h"
#include "runtime/jniutils.h"

using Java::GFX::GfxException;
using Java::GFX::GraphicsFactory;
using Java::GFX::Image;
using Java::GFX::ImageDataWrapper;
using Java::GFX::ImageDataWrapperImpl;
using Java::GFX::PaletteDataWrapper;

namespace Java { namespace Arvel {

namespace {

// FindClass takes class names with slashes and no leading L or trailing semicolon; the field and
// constructor signatures below use the L...; form of the same names.
const char* const ImageDataClass = "org/vantor/nuv/graphics/ImageData";
const char* const PaletteDataClass = "org/vantor/nuv/graphics/PaletteData";
const char* const RgbClass = "org/vantor/nuv/graphics/RGB";
// NewObject takes its arguments as varargs, so the compiler can't check them against this
// signature. CreateJavaImageData must pass them in exactly this order and with these types.
const char* const ImageDataInit = "(IIILorg/vantor/nuv/graphics/PaletteData;I[BI[B[BIIIIIII)V";

// A JNI lookup found nothing: its exception is pending and no further JNI call may be made.
struct LookupFailed {};

// Makes an array for native code to fill. A failed allocation becomes std::bad_alloc, with Java's
// OutOfMemoryError pending, so callers need no null test.
jbyteArray newByteArray(JNIEnv* env, int size)
{
    throwIfPending(env);
    jbyteArray array = env->NewByteArray(size);
    if (!array) throw std::bad_alloc();
    return array;
}

// Throwing instead of returning null lets callers chain many lookups without testing each one: the
// first missing field leaves the sequence before another JNI call runs with NoSuchFieldError
// pending.
jfieldID fieldOf(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    jfieldID field = env->GetFieldID(cls, name, signature);
    if (!field) throw LookupFailed();
    return field;
}

// The field must be declared as a Java int, since the lookup matches the signature "I" as well as
// the name.
jint intOf(JNIEnv* env, jobject object, jclass cls, const char* name)
{
    return env->GetIntField(object, fieldOf(env, cls, name, "I"));
}

// Elements of a byte array pinned for native work that makes no JNI call, given back on every
// path. Under AddressSanitizer they are a copy of the array's exact size, so that a read past
// the end is caught (the Java heap itself is invisible to the sanitizer).
class PinnedBytes
{
public:
    // The length is taken before any array is pinned: no JNI call may come between pins.
    PinnedBytes(JNIEnv* env, jbyteArray array, jsize length, bool written)
        : env(env), array(array), written(written), length(array ? length : 0)
    {
        // A null or zero-length array is never pinned: elements stays null, data() returns null
        // and the destructor has nothing to release.
        if (!this->length) return;
#ifdef __SANITIZE_ADDRESS__
        copy = QByteArray(this->length, Qt::Uninitialized);
        env->GetByteArrayRegion(array, 0, this->length, reinterpret_cast<jbyte*>(copy.data()));
        elements = copy.data();
#else
        elements = static_cast<char*>(env->GetPrimitiveArrayCritical(array, nullptr));
        // The destructor doesn't run for an object whose constructor throws, but pins already made
        // in the same scope are still released as the stack unwinds.
        if (!elements) throw std::bad_alloc();   // the JVM's OutOfMemoryError is pending
#endif
    }
    ~PinnedBytes()
    {
        // A non-null elements is the mark that there is something to give back.
        if (!elements) return;
#ifdef __SANITIZE_ADDRESS__
        if (written) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(elements));
#else
        // Mode 0 copies changes back if the JVM handed out a copy, then frees it. JNI_ABORT frees
        // without copying back, so anything written to an array pinned with written false may be
        // lost.
        env->ReleasePrimitiveArrayCritical(array, elements, written ? 0 : JNI_ABORT);
#endif
    }
    // A copied object would release the same pin a second time.
    PinnedBytes(const PinnedBytes&) = delete;
    PinnedBytes& operator=(const PinnedBytes&) = delete;
    char* data() const { return elements; }
    // The bytes as a QByteArray that borrows them; empty for a null array.
    QByteArray borrowed() const { return elements ? QByteArray::fromRawData(elements, length) : QByteArray(); }
private:
    JNIEnv* env;
    jbyteArray array;
    bool written;
    jsize length;
    char* elements = nullptr;
#ifdef __SANITIZE_ADDRESS__
    QByteArray copy;
#endif
};

// GetArrayLength needs a real array, so a null reference counts as length 0, which PinnedBytes in
// turn leaves unpinned.
jsize lengthOf(JNIEnv* env, jobject array)
{
    return array ? env->GetArrayLength(static_cast<jarray>(array)) : 0;
}

// An optional array with no bytes becomes a Java null, not an empty array. The QByteArray only
// borrows the wrapper's bytes for the length of the call.
jbyteArray newArrayOrNull(JNIEnv* env, ImageDataWrapper& data, ImageDataWrapper::TDataType type)
{
    const int size = data.getDataSize(type);
    if (size <= 0) return nullptr;
    return JniUtils::NewJavaByteArray(env, QByteArray::fromRawData(data.getData(type), size));
}

} // namespace

// A null result has two meanings: no usable palette (a null record or null colors array), or a
// failed lookup with its Java exception pending. Callers tell them apart with ExceptionCheck, as
// CreateImage does.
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
        // The field IDs belong to the class, not to an object, so one lookup before the loop
        // serves every element.
        const jfieldID red = fieldOf(env, rgbClass, "red", "I");
        const jfieldID green = fieldOf(env, rgbClass, "green", "I");
        const jfieldID blue = fieldOf(env, rgbClass, "blue", "I");
        jobjectArray array = static_cast<jobjectArray>(colors.get());
        const jsize count = env->GetArrayLength(array);
        QVector<unsigned int> table;
        table.reserve(count);
        for (jsize i = 0; i < count; ++i) {
            // Scoped to one iteration, so that a long colour table doesn't hold a reference for
            // every element at once.
            LocalRef element(env, env->GetObjectArrayElement(array, i));
            jobject e = element.get();
            if (!e) { table.append(0xFF000000u); continue; } // a missing colour is opaque black
            // Each channel keeps only its low eight bits, and alpha is forced to 0xFF. For
            // example, (255, 128, 0) gives 0xFFFF8000, and a red of 300 becomes 44.
            table.append(0xFF000000u | (uint(env->GetIntField(e, red)) & 0xFF) << 16
                         | (uint(env->GetIntField(e, green)) & 0xFF) << 8 | (uint(env->GetIntField(e, blue)) & 0xFF));
        }
        return GraphicsFactory::createPaletteData(table);
    } catch (const LookupFailed&) {
        return nullptr;
    }
}

// The reverse of CreatePaletteData. It returns null with an exception pending when a class,
// constructor or object can't be had.
jobject JniUtils::CreateJavaPaletteData(JNIEnv* env, PaletteDataWrapper& palette)
{
    // FindClass may not be called while an exception is pending.
    if (env->ExceptionCheck()) return nullptr;
    LocalRef cls(env, env->FindClass(PaletteDataClass));
    if (!cls.get()) return nullptr;
    jclass c = static_cast<jclass>(cls.get());
    // This test must come before getDirectData(), which returns null for an indexed palette. Only
    // the three masks go to the Java constructor; the shifts are not passed.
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
    // The slots start as null and are filled below. A palette with no colours still gets an array
    // of length 0, not null.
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

// Returns null when the wrapper has no palette, or with an exception pending when a Java lookup or
// creation fails. A byte array that can't be allocated on the deferred path leaves as
// std::bad_alloc instead.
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
    // Declared outside both branches because NewObject at the end needs them; any left null reach
    // the Java constructor as null.
    LocalRef pixels(env, nullptr), maskData(env, nullptr), alphaData(env, nullptr);
    ImageDataWrapperImpl* deferred = dynamic_cast<ImageDataWrapperImpl*>(&data);
    // The cast gives null for any other kind of wrapper, which then takes the copying branch along
    // with data that isn't deferred.
    if (deferred && deferred->isDeferred()) {
        // The bytes are made once, straight into the new Java arrays.
        const int alphaSize = data.getDataSize(ImageDataWrapper::EAlphaData);
        pixels.reset(newByteArray(env, data.getDataSize(ImageDataWrapper::EPixelData)));
        // Without alpha the reference stays null, its length is 0 and writeData receives a null
        // alpha pointer. The mask array is left null on this path.
        if (alphaSize > 0) alphaData.reset(newByteArray(env, alphaSize));
        const jsize pixelLength = lengthOf(env, pixels.get()), alphaLength = lengthOf(env, alphaData.get());
        // Both pins end with this block, which commits the written bytes and makes JNI calls legal
        // again before NewObject runs.
        PinnedBytes pixelBytes(env, static_cast<jbyteArray>(pixels.get()), pixelLength, true);
        PinnedBytes alphaBytes(env, static_cast<jbyteArray>(alphaData.get()), alphaLength, true);
        deferred->writeData(pixelBytes.data(), alphaBytes.data());
    } else {
        pixels.reset(NewJavaByteArray(env, QByteArray::fromRawData(data.getData(ImageDataWrapper::EPixelData),
                                                                  data.getDataSize(ImageDataWrapper::EPixelData))));
        maskData.reset(newArrayOrNull(env, data, ImageDataWrapper::EMaskData));
        alphaData.reset(newArrayOrNull(env, data, ImageDataWrapper::EAlphaData));
    }
    return env->NewObject(c, init, data.getWidth(), data.getHeight(), data.getDepth(), palette.get(),
                          data.getScanlinePad(), pixels.get(), data.getMaskPad(), maskData.get(), alphaData.get(),
                          data.getAlpha(), data.getTransparentPixel(), data.getImageType(), data.getTopLeftX(),
                          data.getTopLeftY(), data.getDisposalMethod(), data.getDelayTime());
}

// All field reads, the palette conversion and the length queries come before the first pin,
// because no JNI call is allowed while an array is pinned. A null record throws GfxException; a
// failed lookup returns null with the Java exception pending.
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

        // The order here fixes the indexes used below for bytes, lengths and setData: 0 is pixels,
        // 1 alpha, 2 mask. All three places must change together.
        const struct { const char* name; ImageDataWrapper::TDataType type; } arrays[] = {
            {"data", ImageDataWrapper::EPixelData},
            {"alphaData", ImageDataWrapper::EAlphaData},
            {"maskData", ImageDataWrapper::EMaskData}};
        LocalRef bytes[3] = {{env, nullptr}, {env, nullptr}, {env, nullptr}};
        for (int i = 0; i < 3; ++i)
            bytes[i].reset(env->GetObjectField(imageData, fieldOf(env, c, arrays[i].name, "[B")));

        LocalRef palette(env, env->GetObjectField(
            imageData, fieldOf(env, c, "palette", "Lorg/vantor/nuv/graphics/PaletteData;")));
        // CreatePaletteData takes a jobject by non-const reference, so it needs a named variable.
        jobject p = palette.get();
        data->setPaletteData(CreatePaletteData(env, p));
        // A null palette alone doesn't stop the conversion; a pending exception does, since
        // GetArrayLength may not be called with one.
        if (env->ExceptionCheck()) return nullptr;

        // The arrays are read in place while the image is made, a pure native step: no copy.
        jsize lengths[3];
        for (int i = 0; i < 3; ++i) lengths[i] = lengthOf(env, bytes[i].get());
        PinnedBytes pixels(env, static_cast<jbyteArray>(bytes[0].get()), lengths[0], false);
        PinnedBytes alpha(env, static_cast<jbyteArray>(bytes[1].get()), lengths[1], false);
        PinnedBytes mask(env, static_cast<jbyteArray>(bytes[2].get()), lengths[2], false);
        // The wrapper now points into the pinned arrays. The pins are released when this function
        // returns, so nothing that outlives it may keep these pointers.
        data->setData(arrays[0].type, pixels.borrowed());
        data->setData(arrays[1].type, alpha.borrowed());
        data->setData(arrays[2].type, mask.borrowed());
        return GraphicsFactory::createImage(data.get());
    } catch (const LookupFailed&) {
        // Only failed lookups end here; std::bad_alloc from a failed pin goes on to the caller.
        return nullptr;
    }
}

}} // namespace Java::Arvel
