// Images, image-data records and the loader below the JNI layer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <cstring>
#include <memory>

#include "graphics/gfxexception.h"
#include "graphics/graphicsfactory.h"
#include "graphics/imagedataimpl.h"
#include "graphics/imageloaderimpl.h"
#include "graphics/palettedataimpl.h"
#include "graphics/pixmap.h"

using namespace Java::GFX;

namespace {

// Encodes the image in memory, which gives the loader tests real file contents without touching
// the disk.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Paints in ARGB32 and converts at the end, so one formula serves every format. The colours depend
// on x and y so that a shifted or mirrored pixel shows up: (1, 1) gets red 40, green 70 and blue
// 13. All pixels are opaque.
QImage pattern(int w, int h, QImage::Format format)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba(x * 40 % 256, y * 70 % 256, (x * y * 13) % 256, 255));
    return img.convertToFormat(format);
}

// Turns a GfxException thrown by f into its code, with 0 for a normal return; other exceptions
// pass through to the test runner.
int codeOf(const std::function<void()>& f)
{
    try { f(); } catch (const GfxException& e) { return e.code; }
    return 0;
}

} // namespace

TEST(ImageLoader, GrowsToExactlyWhatArrivedAndKeepsEveryByte)
{
    ImageloaderImpl loader;
    loader.beginStream(100);
    EXPECT_EQ(100, loader.capacity());
    char chunk[60];
    for (int i = 0; i < 60; ++i) chunk[i] = char(i % 3 == 0 ? 0 : i); // zero bytes survive the growth
    loader.append(chunk, 60, 10);   // the offset is not used: bytes come from the start
    loader.append(chunk, 60, 0);
    // The second chunk needs 120 bytes and the capacity becomes exactly that, not a doubled 200.
    EXPECT_EQ(120, loader.capacity());
    ASSERT_EQ(120, loader.size());
    EXPECT_EQ(0, std::memcmp(loader.bytes(), chunk, 60));
    EXPECT_EQ(0, std::memcmp(loader.bytes() + 60, chunk, 60));
}

TEST(ImageLoader, AppendWithoutStreamAndTwoStreamsInARow)
{
    ImageloaderImpl loader;
    const QByteArray png = encoded(pattern(5, 3, QImage::Format_RGB32), "png");
    const QByteArray bmp = encoded(pattern(2, 7, QImage::Format_RGB32), "bmp");
    loader.append(png.constData(), png.size(), 0);
    // Without beginStream, append opens the stream itself and reserves just the bytes it was
    // given.
    EXPECT_EQ(png.size(), loader.capacity());
    // endStream hands the caller a new Image to own, hence the unique_ptr. Success also empties
    // the loader, so the next stream cannot begin with leftovers of this one.
    std::unique_ptr<Image> first(loader.endStream());
    EXPECT_EQ(nullptr, loader.bytes());
    loader.beginStream(bmp.size());
    // Ten bytes end inside the 14-byte BMP file header, so the image decodes only if both pieces
    // are joined in order.
    loader.append(bmp.constData(), 10, 0);
    loader.append(bmp.constData() + 10, bmp.size() - 10, 0);
    std::unique_ptr<Image> second(loader.endStream());
    EXPECT_EQ(QSize(5, 3), first->getPixmap()->size());
    EXPECT_EQ(QSize(2, 7), second->getPixmap()->size());
    EXPECT_EQ(pattern(5, 3, QImage::Format_RGB32), first->toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(ImageLoader, FailedDecodeKeepsTheBytesAndFailedGrowthDropsThem)
{
    ImageloaderImpl loader;
    // The delete matters only if decoding succeeds against expectation: it keeps the returned
    // image from leaking.
    EXPECT_EQ(4, codeOf([&] { delete loader.endStream(); })) << "nothing received: unsupported format";
    const QByteArray png = encoded(pattern(8, 8, QImage::Format_RGB32), "png");
    loader.append(png.constData(), png.size() / 2, 0);
    EXPECT_EQ(5, codeOf([&] { delete loader.endStream(); })) << "truncated PNG: invalid data";
    // The refused half is still held, so appending the other half completes the PNG and the same
    // loader can decode it.
    EXPECT_EQ(png.size() / 2, loader.size());
    loader.append(png.constData() + png.size() / 2, png.size() - png.size() / 2, 0);
    std::unique_ptr<Image> image(loader.endStream());
    EXPECT_EQ(8, image->getWidth());

    loader.append(png.constData(), 16, 0);
    // The 16 bytes held plus INT_MAX - 8 exceed INT_MAX by 8. The sum has to be refused before any
    // copying, since the source is far shorter than the length claimed.
    EXPECT_EQ(1, codeOf([&] { loader.append(png.constData(), INT_MAX - 8, 0); }));
    EXPECT_EQ(0, loader.size());
    EXPECT_EQ(nullptr, loader.bytes());
    EXPECT_EQ(1, codeOf([&] { loader.beginStream(-1); }));
    EXPECT_EQ(nullptr, loader.bytes());
}

TEST(ImageData, FillDataReversesEachPixelRowByRowAtEverySupportedDepth)
{
    // widths that leave row padding at 8, 16 and 24 bits
    const struct { QImage::Format format; int bytes; } cases[] = {
        {QImage::Format_Grayscale8, 1}, {QImage::Format_RGB16, 2}, {QImage::Format_RGB888, 3},
        {QImage::Format_RGB32, 4}};
    for (const auto& c : cases) {
        // Five pixels need 5, 10, 15 and 20 bytes, and QImage pads its rows to multiples of four:
        // 8, 12, 16 and 20. Only the last case has no padding.
        const QImage img = pattern(5, 3, c.format);
        ImageDataWrapperImpl data;
        data.fillData(img, -1, false);
        ASSERT_EQ(c.bytes * 8, data.getDepth());
        ASSERT_EQ(img.bytesPerLine(), data.getBytesPerLine());
        ASSERT_EQ(int(img.sizeInBytes()), data.getDataSize(ImageDataWrapper::EPixelData));
        const uchar* out = reinterpret_cast<const uchar*>(data.getData(ImageDataWrapper::EPixelData));
        for (int y = 0; y < img.height(); ++y) {
            const uchar* in = img.constScanLine(y);
            const uchar* row = out + y * img.bytesPerLine();
            // Byte b of a pixel must land at bytes - 1 - b of the same pixel, so at 24 bits 0, 1,
            // 2 become 2, 1, 0 and a single byte stays put. Pixels keep their order within the
            // row.
            for (int x = 0; x < img.width(); ++x)
                for (int b = 0; b < c.bytes; ++b)
                    ASSERT_EQ(in[x * c.bytes + b], row[x * c.bytes + c.bytes - 1 - b]) << c.bytes << " " << x << "," << y;
            // At 24 bits the pixels end at byte 15 of a 16-byte row, and the one byte left over
            // must read zero.
            for (int p = img.width() * c.bytes; p < img.bytesPerLine(); ++p) ASSERT_EQ(0, row[p]) << "padding";
        }
        EXPECT_EQ(4, data.getScanlinePad());
        EXPECT_EQ(-1, data.getTransparentPixel());
        EXPECT_EQ(0, data.getDataSize(ImageDataWrapper::EAlphaData));
        ASSERT_NE(nullptr, data.getPaletteData());
        EXPECT_TRUE(data.isDirect());
    }
}

TEST(ImageData, UnsupportedDepthsAreRefusedBeforeAnyWalk)
{
    for (QImage::Format f : {QImage::Format_Mono, QImage::Format_MonoLSB}) {
        ImageDataWrapperImpl data;
        try {
            // With one bit per pixel there are no whole bytes to reverse, so the image has to be
            // refused before its rows are read.
            data.fillData(QImage(9, 2, f), -1, false);
            FAIL() << "depth 1 accepted";
        } catch (const GfxException& e) {
            EXPECT_EQ(4, e.code);
            EXPECT_STREQ("Unsupported bit depth", e.getMsg());
        }
    }
    ImageDataWrapperImpl data;
    // A null image has depth 0 and gets the same code as any other unsupported depth.
    EXPECT_EQ(4, codeOf([&] { data.fillData(QImage(), -1, false); }));
}

TEST(ImageData, IndexedImagesGiveTheirColourTable)
{
    QImage img(3, 1, QImage::Format_Indexed8);
    img.setColorTable({qRgb(16, 32, 48), qRgb(255, 0, 0)});
    img.fill(1);
    ImageDataWrapperImpl data;
    data.fillData(img, -1, false);
    ASSERT_FALSE(data.isDirect());
    PaletteDataWrapper* palette = data.getPaletteData();
    ASSERT_EQ(2, palette->getIndexedRgbCount());
    const PaletteDataWrapper::TRgb c = palette->getIndexedRgb(0);
    EXPECT_EQ(16, c.red);
    EXPECT_EQ(32, c.green);
    EXPECT_EQ(48, c.blue);
    // Two colours occupy indexes 0 and 1; index 2 is just past the end and must answer -1 instead
    // of reading on.
    EXPECT_EQ(-1, palette->getIndexedRgb(2).red);
    // Masks belong to direct palettes, so an indexed one has none to give.
    EXPECT_EQ(nullptr, palette->getDirectData());
}

TEST(ImageData, AlphaAndMaskBitsFollowTheIndexedAlphaChannel)
{
    // Bit 1 marks an opaque pixel, as the mask is read back (Qt's own mono conversion would
    // set the transparent one's bit, and Qt 5's Alpha8 route gives 0xC0).
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(10, 20, 30, 255));
    img.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage mono = monoMaskOf(img);
    // Bits run from the high end down: the opaque pixel at x = 0 sets 0x80, and the transparent
    // one at x = 1 leaves 0x40 clear.
    EXPECT_EQ(0x80, mono.constBits()[0]);
    EXPECT_EQ(0, mono.constBits()[1]) << "padding cleared";
    const QImage alpha = alphaChannelOf(img);
    EXPECT_EQ(QImage::Format_Indexed8, alpha.format());
    EXPECT_EQ(255, alpha.constBits()[0]);
    EXPECT_EQ(0, alpha.constBits()[1]);
    EXPECT_EQ(0, alpha.constBits()[2]) << "padding cleared";
    // A format without an alpha channel counts as opaque.
    EXPECT_EQ(255, alphaChannelOf(pattern(3, 3, QImage::Format_RGB32)).pixelIndex(2, 2));

    ImageDataWrapperImpl withMask;
    withMask.fillData(img, -1, true);
    EXPECT_EQ(4, withMask.getMaskPad());
    EXPECT_EQ(4, withMask.getDataSize(ImageDataWrapper::EMaskData)) << "one aligned mono row";
    QImage big(16, 2, QImage::Format_ARGB32);
    big.fill(qRgba(1, 2, 3, 255));
    big.setPixel(0, 0, 0);
    // The wrapper is filled a second time, so the earlier 4-byte mask must be replaced, not kept
    // or extended. Sixteen pixels take 2 bytes, padded to 4, and two rows make 8.
    withMask.fillData(big, -1, true);
    ASSERT_EQ(8, withMask.getDataSize(ImageDataWrapper::EMaskData));
    // Only pixel (0, 0) is transparent, which clears the top bit of the first byte and leaves
    // 0x7F.
    EXPECT_EQ(char(0x7F), withMask.getData(ImageDataWrapper::EMaskData)[0]);
    EXPECT_EQ(char(0xFF), withMask.getData(ImageDataWrapper::EMaskData)[1]);
    EXPECT_EQ(char(0), withMask.getData(ImageDataWrapper::EMaskData)[2]) << "padding";
    EXPECT_EQ(0, withMask.getDataSize(ImageDataWrapper::EAlphaData));

    ImageDataWrapperImpl global;
    global.fillData(big, 300, false);
    // One alpha value is spread over the whole image: 16 x 2 pixels give 32 bytes, with no padding
    // between the rows. Of 300 only the low eight bits fit, 300 - 256 = 44, and the last byte is
    // checked for it.
    ASSERT_EQ(32, global.getDataSize(ImageDataWrapper::EAlphaData));
    EXPECT_EQ(char(44), global.getData(ImageDataWrapper::EAlphaData)[31]);
}

TEST(Pixmap, TransformsAreExactRotationsAndMirrors)
{
    // 3 x 2 with distinct pixels; expected positions worked out from the definitions
    const QImage source = pattern(3, 2, QImage::Format_RGB32);
    auto px = [&](int x, int y) { return source.pixel(x, y); };
    // Loads the source anew for every code, because transform changes the pixmap in place, and
    // compares each output pixel with the source pixel that at names. A failed assertion ends just
    // this call, so the other codes are still tried.
    auto expect = [&](int code, int w, int h, const std::function<QRgb(int, int)>& at) {
        Pixmap p;
        // PNG is lossless, so the pixels can be compared exactly. The encoded bytes are
        // temporaries that last only until the end of this statement.
        p.createFromData(reinterpret_cast<const uchar*>(encoded(source, "png").constData()), encoded(source, "png").size());
        p.transform(TTransform(code));
        const QImage out = p.toImage();
        ASSERT_EQ(QSize(w, h), out.size()) << code;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(at(x, y), out.pixel(x, y)) << code << " at " << x << "," << y;
    };
    // clockwise by 90: new (x, y) shows old (y, H - 1 - x)
    expect(101, 2, 3, [&](int x, int y) { return px(y, 1 - x); });
    // A half turn: both axes flip and (0, 0) shows old (2, 1).
    expect(102, 3, 2, [&](int x, int y) { return px(2 - x, 1 - y); });
    // Anticlockwise by 90: the old top right corner, (2, 0), arrives at (0, 0).
    expect(103, 2, 3, [&](int x, int y) { return px(2 - y, x); });
    // Code 104 mirrors left to right and 106 top to bottom, so the size stays 3 x 2.
    expect(104, 3, 2, [&](int x, int y) { return px(2 - x, y); });
    // Codes 105 and 107 swap width and height but mirror instead of turning: 107 about the
    // diagonal through (0, 0), which stays in place, and 105 about the other one, which brings old
    // (2, 1) there.
    expect(105, 2, 3, [&](int x, int y) { return px(2 - y, 1 - x); });
    expect(106, 3, 2, [&](int x, int y) { return px(x, 1 - y); });
    expect(107, 2, 3, [&](int x, int y) { return px(y, x); });
    // Codes on either side of 101 to 107 must leave the picture as it was.
    for (int code : {0, 100, 108, 109, -1})
        expect(code, 3, 2, [&](int x, int y) { return px(x, y); });
}

TEST(Pixmap, RowSpansCoverEveryWrittenElement)
{
    // Three rows of 4 elements with a step of 10 start at 3, 13 and 23, so the last element is 26
    // and the exclusive end 27.
    const Pixmap::Span forward = Pixmap::rowSpan(3, 10, 4, 3);
    EXPECT_EQ(3, forward.first);
    EXPECT_EQ(3 + 20 + 4, forward.end);
    // With a negative step the rows start at 25, 15 and 5. The last row then gives the low end and
    // the first one the high end, 25 + 4 = 29; taking the start as the low end would miss two
    // rows.
    const Pixmap::Span backward = Pixmap::rowSpan(25, -10, 4, 3);
    EXPECT_EQ(5, backward.first);
    EXPECT_EQ(29, backward.end);
    // Rows of no elements touch nothing, whatever the step and the number of rows.
    EXPECT_TRUE(Pixmap::rowSpan(0, 1, 0, 5).empty());
    // The true end is far beyond 32 bits; computed in int it could wrap to a small number that
    // seems to fit.
    EXPECT_FALSE(Pixmap::fits(Pixmap::rowSpan(0, INT_MAX, INT_MAX, INT_MAX), INT_MAX));
    // An element before the start of the array does not fit, however short the span.
    EXPECT_FALSE(Pixmap::fits(Pixmap::rowSpan(-1, 1, 1, 1), 10));
    // 16 pixels: 2 bytes per row, plus one because that differs from the 4 Qt keeps
    EXPECT_EQ(2 * 3, Pixmap::monoSpan(0, 16, 2).end);
    EXPECT_EQ(4 * 2, Pixmap::monoSpan(0, 32, 2).end) << "32 pixels: 4 bytes, as Qt's row";
}

TEST(ImageData, AnEmptyWrapperAndItsArrays)
{
    const std::unique_ptr<ImageDataWrapper> made(GraphicsFactory::createImageData(nullptr));
    // Without an image the dimensions read -1, which no image can have, while the arrays read as
    // size 0.
    EXPECT_EQ(-1, made->getWidth());
    EXPECT_EQ(-1, made->getHeight());
    EXPECT_EQ(0, made->getDataSize(ImageDataWrapper::EPixelData));
    EXPECT_EQ(nullptr, made->getPaletteData()) << "the factory's wrapper without an image is empty";

    ImageDataWrapperImpl data;
    EXPECT_EQ(-1, data.getWidth());
    EXPECT_EQ(-1, data.getHeight());
    EXPECT_EQ(-1, data.getImageType());
    EXPECT_EQ(0, data.getAlpha());
    EXPECT_EQ(nullptr, data.getPaletteData());
    EXPECT_TRUE(data.isDirect()) << "no palette counts as direct";
    for (auto type : {ImageDataWrapper::EPixelData, ImageDataWrapper::EAlphaData, ImageDataWrapper::EMaskData}) {
        EXPECT_EQ(0, data.getDataSize(type));
        EXPECT_EQ(nullptr, data.getData(type));
    }
    // The casts make data types outside the three just looped over, one above and one below; both
    // must be answered as absent and not used as an index.
    EXPECT_EQ(0, data.getDataSize(ImageDataWrapper::TDataType(7)));
    EXPECT_EQ(nullptr, data.getData(ImageDataWrapper::TDataType(-1)));

    const QByteArray shared("abc");
    // Copies of a QByteArray share their bytes until one of them is written to, so the write on
    // the next line has to give the wrapper bytes of its own.
    data.setData(ImageDataWrapper::EAlphaData, shared);
    data.getData(ImageDataWrapper::EAlphaData)[0] = 'x';
    EXPECT_EQ(QByteArray("abc"), shared) << "writing through getData detaches";
    EXPECT_EQ(3, data.getDataSize(ImageDataWrapper::EAlphaData));

    PaletteDataWrapper::TDirectData masks{1, 2, 3, 4, 5, 6};
    // The palette is passed with new and not deleted here: it belongs to the wrapper from this
    // call on.
    data.setPaletteData(new DirectPaletteDataWrapper(masks));
    masks.redMask = 99;
    EXPECT_EQ(1, data.getPaletteData()->getDirectData()->redMask) << "a copy of the masks";
    // A direct palette has no colour table, so even index 0 comes back as -1.
    EXPECT_EQ(-1, data.getPaletteData()->getIndexedRgb(0).green);
    QVector<unsigned int> colours{0xFF102030u};
    data.setPaletteData(new IndexedPaletteDataWrapper(colours)); // the direct one is deleted
    colours[0] = 0;
    EXPECT_EQ(0xFF102030u, data.getPaletteData()->getIndexedPalette()->at(0)) << "its own colour table";
    EXPECT_FALSE(data.isDirect());
}
