// PNG through libpng, with every transparency the format defines: palette alpha, and tRNS
// colour keys of grey and RGB images at every bit depth, compared at the file's own depth
// before 16-bit samples are scaled to 8 bits. No gamma correction, as Qt's reader and the
// JDK's leave it.

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "graphics/gfxexception.h"
#include "graphics/imagedecoder.h"

namespace Java { namespace GFX { namespace decoding {

namespace {

struct Reader {
    const uchar* data = nullptr;
    qint64 length = 0;
    qint64 at = 0;
    std::jmp_buf failed;
};

void readBytes(png_structp png, png_bytep out, png_size_t count)
{
    Reader* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (qint64(count) > reader->length - reader->at) png_error(png, "data cut short");
    std::memcpy(out, reader->data + reader->at, count);
    reader->at += qint64(count);
}

[[noreturn]] void onError(png_structp png, png_const_charp)
{
    std::longjmp(static_cast<Reader*>(png_get_error_ptr(png))->failed, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng's read state, freed on every path out.
struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadState() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

} // namespace

bool isPng(const uchar* data, qint64 length)
{
    return length >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

QImage decodePng(const uchar* data, qint64 length, qint64 maxPixels)
{
    if (!isPng(data, length)) return QImage();
    // Everything the error jump must see lives outside this frame's registers: in the reader,
    // the state and the image, all made before setjmp.
    Reader reader;
    reader.data = data;
    reader.length = length;
    ReadState state;
    QImage image;
    std::vector<png_bytep> rows;
    volatile bool large = false;

    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, onError, onWarning);
    if (!state.png) throw std::bad_alloc();
    state.info = png_create_info_struct(state.png);
    if (!state.info) throw std::bad_alloc();

    if (setjmp(reader.failed)) {
        if (large) tooLarge();
        invalidData();
    }
    png_set_read_fn(state.png, &reader, readBytes);
    png_read_info(state.png, state.info);

    const png_uint_32 width = png_get_image_width(state.png, state.info);
    const png_uint_32 height = png_get_image_height(state.png, state.info);
    if (qint64(width) * qint64(height) > maxPixels) {
        large = true;
        png_error(state.png, "too large");
    }
    const int colourType = png_get_color_type(state.png, state.info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(state.png, state.info, PNG_INFO_tRNS);

    // To Qt's 32-bit pixels, 0xAARRGGBB in native byte order.
    png_set_expand(state.png);        // palettes to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_scale_16(state.png);
    png_set_gray_to_rgb(state.png);
    if (!alpha) png_set_filler(state.png, 0xFF, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) png_set_bgr(state.png);
    else if (alpha) png_set_swap_alpha(state.png);
    png_set_interlace_handling(state.png);
    png_read_update_info(state.png, state.info);
    if (png_get_rowbytes(state.png, state.info) != png_size_t(width) * 4) png_error(state.png, "unexpected layout");

    image = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.scanLine(int(y));
    png_read_image(state.png, rows.data());
    png_read_end(state.png, nullptr);
    return image;
}

}}} // namespace Java::GFX::decoding
