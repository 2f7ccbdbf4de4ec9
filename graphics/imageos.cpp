// The image, image-loader and command-buffer natives of the graphics class.

#include <QPaintDevice>
#include <QPixmap>
#include <memory>
#include <vector>

#include "org_vantor_nuv_internal_qt_graphics_OS.h"
#include "graphics/buffer.h"
#include "graphics/graphicsfactory.h"
#include "graphics/imagedatawrapper.h"
#include "graphics/imageloader.h"
#include "graphics/imageloaderimpl.h"
#include "graphics/pixmap.h"
#include "graphics/gfxframe.h"

using namespace Java::Arvel;
using namespace Java::GFX;

namespace {

Image* imageOf(jint handle) { return handles::get<Image>(handle); }

// Has to run before the array's length is asked for, since GetArrayLength must not be given a null
// array.
void requireArray(jarray array)
{
    if (!array) throw GfxException(3, "Array is null");
}

// Rows or bytes outside the caller's array: an ArrayIndexOutOfBoundsException, nothing written.
void requireInside(const Pixmap::Span& span, qint64 length)
{
    if (!Pixmap::fits(span, length)) throw GfxException(6, "");
}

// Java owns what it gets a handle for; until then the object is ours to delete.
template<class T> jint adopted(T* object)
{
    // If adopt() throws, the unique_ptr deletes the object on the way out. It lets go only once
    // the handle exists, so the object has an owner at each step.
    std::unique_ptr<T> owned(object);
    const jint handle = handles::adopt<T>(owned.get());
    owned.release();
    return handle;
}

// Elements of a primitive array pinned without a copy, for work that makes no JNI call; given
// back on every path, with what was written (mode 0) or unchanged (JNI_ABORT).
class CriticalElements
{
public:
    // data() is null both for a null array and for a failed pin, so a caller that allows null
    // arrays has to look at the array itself to tell the two apart. Between construction and
    // release() the thread must make no ordinary JNI call and must not block.
    CriticalElements(JNIEnv* env, jarray array, jint mode = JNI_ABORT)
        : env(env), array(array), mode(mode), elements(array ? env->GetPrimitiveArrayCritical(array, nullptr) : nullptr) {}
    ~CriticalElements() { release(); }
    // A copy would give the same pinned elements back twice.
    CriticalElements(const CriticalElements&) = delete;
    CriticalElements& operator=(const CriticalElements&) = delete;
    void* data() const { return elements; }
    void release()
    {
        // Where the JVM handed out a copy after all, mode 0 writes it back and JNI_ABORT discards
        // it. Clearing the pointer afterwards makes the destructor do nothing after an early
        // release().
        if (elements) env->ReleasePrimitiveArrayCritical(array, elements, mode);
        elements = nullptr;
    }
private:
    JNIEnv* env;
    jarray array;
    jint mode;
    void* elements;
};

// The int and short image_getRGB forms: rows at offset + i * scanlength, checked against the
// array before anything is read, then written straight into it; the elements outside the
// rows keep their values.
template<class Native, class Read>
void readRows(JNIEnv* env, jarray array, jint offset, jint scanlength, jint width, jint height, Read&& read)
{
    requireArray(array);
    // The length is read here because GetArrayLength may not be called once the elements are
    // pinned.
    requireInside(Pixmap::rowSpan(offset, scanlength, width, height), env->GetArrayLength(array));
    CriticalElements elements(env, array, 0);
    if (!elements.data()) return; // the JVM's OutOfMemoryError is pending
    // The callback gets the address of element 0, not of the first row, so it has to apply the
    // offset itself.
    read(static_cast<Native*>(elements.data()));
}

} // namespace


extern "C" {

// ---- images ----

JNIEXPORT jint GFX_NATIVE(image_create__III)(JNIEnv* env, jclass, jint width, jint height, jint fillColor)
{
    return graphics(env, [&] { return adopted(GraphicsFactory::createImage(width, height, fillColor)); });
}

JNIEXPORT jint GFX_NATIVE(image_create__IIIII)(JNIEnv* env, jclass, jint source, jint x, jint y, jint width,
                                                jint height)
{
    return graphics(env, [&] { return adopted(GraphicsFactory::createImage(imageOf(source), x, y, width, height)); });
}

JNIEXPORT jint GFX_NATIVE(image_create___3IIIZ)(JNIEnv* env, jclass, jintArray argb, jint width, jint height,
                                                 jboolean hasAlpha)
{
    // The return type is spelled out because the plain 0 below is an int, while jint is a long on
    // some platforms; the lambda's returns would then disagree.
    return graphics(env, [&]() -> jint {
        requireArray(argb);
        if (width <= 0 || height <= 0) throw GfxException(1, "Image (Pixmap) creation failed");
        Pixmap::requirePixels(width, height);
        // Multiplied in 64 bits, as 65536 x 65536 would wrap to 0 in 32. The array may be longer
        // than needed: a 10 x 10 image takes any array of 100 elements or more.
        if (qint64(width) * height > env->GetArrayLength(argb)) throw GfxException(6, "");
        CriticalElements ints(env, argb);
        if (!ints.data()) return 0; // the JVM's OutOfMemoryError is pending
        Image* image = GraphicsFactory::createImage(static_cast<int*>(ints.data()), width, height, hasAlpha);
        // Unpinned before the handle table is touched, to keep the critical region down to the
        // pixel work. If createImage() throws, the destructor unpins the array instead.
        ints.release();
        return adopted(image);
    });
}

JNIEXPORT jint GFX_NATIVE(image_create__Lorg_vantor_nuv_graphics_ImageData_2)(JNIEnv* env, jclass, jobject imageData)
{
    return graphics(env, [&] { return adopted(JniUtils::CreateImage(env, imageData)); });
}

JNIEXPORT void GFX_NATIVE(image_dispose)(JNIEnv* env, jclass, jint handle)
{
    graphicsRelease(env, [&] {
        // A context still painting on the image would go on writing into freed pixels.
        if (QPixmap* pixmap = imageOf(handle)->getPixmap(); pixmap && pixmap->paintingActive())
            throw GfxException(5, "Image is bound to a graphics context");
        // Taken only after the painting check, so a refused dispose leaves the handle as it was
        // and can be repeated once painting has ended. The pixmap's handle has to go before
        // dispose(), because its address is read from the image.
        Image* image = handles::take<Image>(handle);
        handles::table().removeAddress(image->getPixmap()); // a pixmap handle dies with its image
        image->dispose();
    });
}

JNIEXPORT jint GFX_NATIVE(image_getWidth)(JNIEnv* env, jclass, jint handle)
{
    return graphics(env, [&] { return imageOf(handle)->getWidth(); });
}

JNIEXPORT jint GFX_NATIVE(image_getHeight)(JNIEnv* env, jclass, jint handle)
{
    return graphics(env, [&] { return imageOf(handle)->getHeight(); });
}

JNIEXPORT jint GFX_NATIVE(image_getFormat)(JNIEnv* env, jclass, jint handle)
{
    return graphics(env, [&] { return jint(imageOf(handle)->getFormat()); });
}

JNIEXPORT jint GFX_NATIVE(image_getPixmapHandle)(JNIEnv* env, jclass, jint handle)
{
    // This uses of() and not adopted(): the pixmap still belongs to its image, and image_dispose
    // removes its handle along with the image.
    return graphics(env, [&] { return handles::of(imageOf(handle)->getPixmap()); });
}

JNIEXPORT void GFX_NATIVE(image_transform)(JNIEnv* env, jclass, jint handle, jint transform)
{
    graphics(env, [&] { imageOf(handle)->transform(TTransform(transform)); });
}

JNIEXPORT jobject GFX_NATIVE(image_getImageData)(JNIEnv* env, jclass, jint handle)
{
    return graphics(env, [&] {
        // The wrapper is needed only while the Java object is filled from it; it is freed on
        // return and also when the conversion throws.
        std::unique_ptr<ImageDataWrapper> data(GraphicsFactory::createImageData(imageOf(handle)));
        return JniUtils::CreateJavaImageData(env, *data);
    });
}

JNIEXPORT void GFX_NATIVE(image_getRGB__I_3IIIIIII)(JNIEnv* env, jclass, jint handle, jintArray argb, jint offset,
                                                     jint scanlength, jint x, jint y, jint width, jint height)
{
    graphics(env, [&] {
        // Looked up before readRows() pins the array, so that only the pixel copying happens
        // inside the critical region.
        Image* image = imageOf(handle);
        readRows<int>(env, argb, offset, scanlength, width, height, [&](int* ints) {
            image->getRgb(ints, offset, scanlength, x, y, width, height);
        });
    });
}

JNIEXPORT void GFX_NATIVE(image_getRGB__I_3B_3BIIIIIII)(JNIEnv* env, jclass, jint handle, jbyteArray data,
                                                         jbyteArray mask, jint offset, jint scanlength, jint x,
                                                         jint y, jint width, jint height, jint format)
{
    graphics(env, [&] {
        Image* image = imageOf(handle);
        requireArray(data);
        // Data and mask share one span, each checked against its own length, and both checks come
        // before either array is pinned.
        const Pixmap::Span span = Pixmap::monoSpan(offset, width, height);
        requireInside(span, env->GetArrayLength(data));
        if (mask) requireInside(span, env->GetArrayLength(mask));
        // Both are pinned with mode 0 because getRgb() writes to them. A null mask gives a null
        // alpha pointer, which is passed on as it is.
        CriticalElements bits(env, data, 0), alpha(env, mask, 0);
        // A null mask is no failure, hence the second test. If only the mask's pin fails, the
        // destructor still gives the data array back.
        if (!bits.data() || (mask && !alpha.data())) return; // the JVM's OutOfMemoryError is pending
        image->getRgb(static_cast<char*>(bits.data()), static_cast<char*>(alpha.data()), offset, scanlength, x, y,
                      width, height, format);
    });
}

JNIEXPORT void GFX_NATIVE(image_getRGB__I_3SIIIIIII)(JNIEnv* env, jclass, jint handle, jshortArray data,
                                                      jint offset, jint scanlength, jint x, jint y, jint width,
                                                      jint height, jint format)
{
    graphics(env, [&] {
        Image* image = imageOf(handle);
        readRows<short>(env, data, offset, scanlength, width, height, [&](short* shorts) {
            image->getRgb(shorts, offset, scanlength, x, y, width, height, format);
        });
    });
}

// ---- image loader ----

JNIEXPORT jint GFX_NATIVE(imageLoader_init)(JNIEnv* env, jclass)
{
    // The new loader holds no buffer; beginStream() or the first chunk allocates it.
    return graphics(env, [&] { return adopted(GraphicsFactory::createImageLoader()); });
}

JNIEXPORT void GFX_NATIVE(imageLoader_beginStream)(JNIEnv* env, jclass, jint handle, jint bufferSize)
{
    // Bytes collected earlier and not yet decoded are dropped when a new stream begins.
    graphics(env, [&] { handles::get<ImageLoader>(handle)->beginStream(bufferSize); });
}

JNIEXPORT void GFX_NATIVE(imageLoader_append)(JNIEnv* env, jclass, jint handle, jint length, jint offset,
                                               jbyteArray data)
{
    graphics(env, [&] {
        // The factory makes no other loader. The chunk goes from the array straight into the
        // loader's buffer: one copy of the bytes appended, none of the rest of the array.
        auto* loader = static_cast<ImageloaderImpl*>(handles::get<ImageLoader>(handle));
        if (!data) return; // no chunk: nothing happens
        // Checked before reserve(), so a bad length neither grows the buffer nor drops what it
        // holds.
        if (length < 0 || length > env->GetArrayLength(data)) throw GfxException(6, "");
        if (length == 0) return;
        // The copy starts at element 0 whatever the offset says: with length 100, a 4096-byte
        // array gives its first 100 bytes. reserve() runs first as an argument, so if it throws
        // nothing is copied. The bytes count as used only after commit(), and no other call may
        // use the loader in between, since the reserved address is good only until the buffer is
        // replaced.
        env->GetByteArrayRegion(data, 0, length, reinterpret_cast<jbyte*>(loader->reserve(length)));
        loader->commit(length);
    });
}

JNIEXPORT jint GFX_NATIVE(imageLoader_endStream)(JNIEnv* env, jclass, jint handle)
{
    // If decoding throws, no image handle is made, and the loader keeps its own handle and can
    // begin another stream.
    return graphics(env, [&] { return adopted(handles::get<ImageLoader>(handle)->endStream()); });
}

JNIEXPORT void GFX_NATIVE(imageLoader_dispose)(JNIEnv* env, jclass, jint handle)
{
    // The loader deletes itself in dispose(), so its handle is taken out of the table first.
    graphicsRelease(env, [&] { handles::take<ImageLoader>(handle)->dispose(); });
}

// ---- command buffer ----

JNIEXPORT jint GFX_NATIVE(buffer_init)(JNIEnv* env, jclass)
{
    return graphics(env, [&] { return adopted(GraphicsFactory::createBuffer()); });
}

JNIEXPORT void GFX_NATIVE(buffer_dispose)(JNIEnv* env, jclass, jint handle)
{
    graphicsRelease(env, [&] {
        // Looked up with get() and not take(), so that a refused dispose leaves the handle in the
        // table.
        if (QPaintDevice* picture = handles::get<Buffer>(handle)->getBindable(); picture && picture->paintingActive())
            throw GfxException(5, "Buffer is bound to a graphics context");
        handles::take<Buffer>(handle)->dispose();
    });
}

JNIEXPORT void GFX_NATIVE(buffer_getInvalidRect)(JNIEnv* env, jclass, jint handle, jintArray rect)
{
    graphics(env, [&] {
        Buffer* buffer = handles::get<Buffer>(handle);
        requireArray(rect);
        const jsize length = env->GetArrayLength(rect);
        if (length < 4) throw GfxException(6, "");
        // As long as the whole Java array and zero-filled, because all of it is written back
        // below: elements that getInvalidRect() does not set come back as 0, not with their old
        // values.
        std::vector<jint> values(size_t(length), 0);
        buffer->getInvalidRect(reinterpret_cast<int*>(values.data()));
        env->SetIntArrayRegion(rect, 0, length, values.data());
    });
}

} // extern "C"
