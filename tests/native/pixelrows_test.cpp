// The one-pass pixel conversions of image-data records against Qt's own conversions of the
// same pixels: a record must read exactly as Qt would have made it, on any processor.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "graphics/graphicscontext.h"
#include "graphics/graphicsfactory.h"
#include "graphics/image.h"
#include "graphics/imagedataimpl.h"
#include "graphics/palettedataimpl.h"
#include "graphics/pixelrows.h"
#include "runtime/handles.h"

using namespace Java::GFX;
using Java::Arvel::handles::adopt;

namespace {

// Premultiplied pixels: random ones (each channel up to its alpha), then every alpha with
// every channel value, also above the alpha (Source-mode drawing can leave such pixels).
QImage premultipliedPixels(int width, int randomRows)
{
    // The image starts uninitialized, and the two loops together write all of it: the random rows
    // first, then one row for each of the 256 alphas. With 64 random rows it is 320 rows high.
    QImage image(width, randomRows + 256, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(11);
    for (int y = 0; y < randomRows; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Taking the remainder by a + 1 keeps each channel in 0..a, as premultiplied colour
            // requires, and avoids a division by zero when a is 0.
            const uint a = random() % 256;
            line[x] = a << 24 | (random() % (a + 1)) << 16 | (random() % (a + 1)) << 8 | (random() % (a + 1));
        }
    }
    for (int a = 0; a < 256; ++a) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(randomRows + a));
        // The multiplication copies one value into red, green and blue: x = 36 gives 0x242424.
        // Width 256 therefore meets all channel values, while width 37 stops at 36.
        for (int x = 0; x < width; ++x) line[x] = uint(a) << 24 | uint(x % 256) * 0x010101u;
    }
    return image;
}

// What a record holds for an image, made from Qt's own conversion to straight ARGB.
void expectRecordOf(const QImage& image, const char* pixels, const char* alpha)
{
    // Qt divides the colours by their alpha here, and its rounding is the reference that the
    // record has to reproduce exactly.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha rows are padded to a multiple of four bytes, so width 37 takes 40 bytes and width 256
    // needs no padding. The four-byte pixels need none at any width.
    const int alphaLine = (image.width() + 3) & ~3;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uchar* got = reinterpret_cast<const uchar*>(pixels) + (qint64(y) * image.width() + x) * 4;
            const QRgb want = line[x];
            // The record stores alpha, red, green and blue as bytes in that order. Building the
            // value with shifts makes the comparison independent of the processor's byte order. A
            // failed ASSERT leaves this helper only, and the calling test goes on.
            ASSERT_EQ((uint(got[0]) << 24 | uint(got[1]) << 16 | uint(got[2]) << 8 | got[3]), want)
                << "pixel " << x << "," << y << " of " << std::hex << reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            ASSERT_EQ(uchar(alpha[qint64(y) * alphaLine + x]), qAlpha(want)) << x << "," << y;
        }
        // For width 37 these are bytes 37 to 39 of each alpha row, which must be written as zero.
        for (int x = image.width(); x < alphaLine; ++x) ASSERT_EQ(0, alpha[qint64(y) * alphaLine + x]) << "padding";
    }
}

} // namespace

TEST(PixelRows, PremultipliedImageToRecordReadsAsQtsConversion)
{
    for (int width : {256, 37, 1024}) {   // whole vectors, a tail of five, rows split over threads
        const QImage image = premultipliedPixels(width, 64);
        ImageDataWrapperImpl deferred;
        deferred.fillData(image, -1, false);
        ASSERT_TRUE(deferred.isDeferred());
        ASSERT_EQ(image.sizeInBytes(), deferred.getDataSize(ImageDataWrapper::EPixelData));
        ASSERT_EQ(((width + 3) & ~3) * image.height(), deferred.getDataSize(ImageDataWrapper::EAlphaData));
        std::vector<char> pixels(size_t(deferred.getDataSize(ImageDataWrapper::EPixelData)));
        std::vector<char> alpha(size_t(deferred.getDataSize(ImageDataWrapper::EAlphaData)));
        deferred.writeData(pixels.data(), alpha.data());
        expectRecordOf(image, pixels.data(), alpha.data());
        // and the same bytes once they are asked for
        expectRecordOf(image, deferred.getData(ImageDataWrapper::EPixelData), deferred.getData(ImageDataWrapper::EAlphaData));
        EXPECT_FALSE(deferred.isDeferred());
    }
}

TEST(PixelRows, RecordWithAlphaToImageAsQtsAlphaChannel)
{
    std::mt19937 random(5);
    for (QSize size : {QSize(64, 9), QSize(37, 9), QSize(1024, 300)}) {   // the last split over threads
        const int width = size.width(), height = size.height(), alphaLine = (width + 3) & ~3;
        QByteArray pixels(width * height * 4, Qt::Uninitialized), alpha(alphaLine * height, Qt::Uninitialized);
        for (char& c : pixels) c = char(random());
        for (char& c : alpha) c = char(random());
        QImage opaque(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uchar* p = reinterpret_cast<const uchar*>(pixels.constData()) + (y * width + x) * 4;
                opaque.setPixel(x, y, qRgb(p[1], p[2], p[3]));
            }
        for (int global : {-1, 0, 1, 128, 255, 300}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " alpha " << global);
            ImageDataWrapperImpl record;
            record.setSize(width, height);
            record.setDepth(32);
            record.setBytesPerLine(width * 4);
            record.setAlpha(global);
            record.setData(ImageDataWrapper::EPixelData, pixels);
            record.setData(ImageDataWrapper::EAlphaData, alpha);
            PaletteDataWrapper::TDirectData direct{0xFF0000, 0xFF00, 0xFF, 0, 0, 0};
            record.setPaletteData(new DirectPaletteDataWrapper(direct));
            std::unique_ptr<Image> image(GraphicsFactory::createImage(&record));

            // what Qt makes of the same pixels and alpha
            QImage want = opaque;
            QImage channel(width, height, QImage::Format_Indexed8);
            if (global == -1) channel = QImage(reinterpret_cast<const uchar*>(alpha.constData()), width, height,
                                               QImage::Format_Indexed8);
            else channel.fill(uint(global & 0xFF));
            want.setAlphaChannel(channel);
            EXPECT_EQ(QPixmap::fromImage(want).toImage(), image->toImage()) << width << " alpha " << global;
        }
    }
}

TEST(PixelRows, ByteReversalOfOpaqueAndStraightRows)
{
    // Nine pixels leave one over after groups of four or eight, so both the group path and the
    // remainder are exercised.
    const QRgb in[9] = {0x00112233, 0x80FFFFFF, 0xFF000000, 0x12345678, 0, 1, 2, 3, 0xDEADBEEF};
    uchar out[36], alpha[9];
    // Each pixel becomes bytes from the highest down: 0x12345678 is stored as 12 34 56 78, and its
    // alpha 12 also goes to the alpha row.
    rows::straightToRecord(in, out, alpha, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(uchar(in[i] >> 24), out[4 * i]);
        EXPECT_EQ(uchar(in[i] >> 16), out[4 * i + 1]);
        EXPECT_EQ(uchar(in[i]), out[4 * i + 3]);
        EXPECT_EQ(uchar(in[i] >> 24), alpha[i]);
    }
    // The same buffer is used again. It still holds alphas such as 0x00 and 0x12 from the first
    // call, so the 0xFF expected below can only come from this one.
    rows::opaqueToRecord(in, out, 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(0xFF, out[4 * i]) << "opaque whatever the unused byte holds";
}

// drawRGB of ARGB ints, premultiplied in strips for Qt's fast blend, against Qt drawing the
// same ints as a straight ARGB32 image: forward, backward and translated, onto an opaque
// image and onto one with alpha, over a background of random pixels.
TEST(PixelRows, DrawRgbReadsAsQtDrawingTheSameInts)
{
    const int width = 301, height = 700;   // several strips, and a tail of five in each row
    std::mt19937 random(3);
    std::vector<int> argb(size_t(width) * height);
    for (int& v : argb) v = int(random());
    // The target is 308 by 709. The largest offset, 2 + 5 across and 4 + 3 down, puts the last
    // source column on the last target column, so nothing but the clip cuts the drawing.
    QImage background(width + 7, height + 9, QImage::Format_ARGB32);
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, random());
    for (bool withAlpha : {false, true}) {
        for (int variant = 0; variant < 4; ++variant) {   // forward, backward, translated, translated and clipped
            for (bool processAlpha : {true, false}) {
                const QImage start = background.convertToFormat(withAlpha ? QImage::Format_ARGB32_Premultiplied
                                                                          : QImage::Format_RGB32);
                // The 1 by 1 image is a mere holder: its pixmap is replaced at once by the
                // background, which also decides whether the target has alpha.
                std::unique_ptr<Image> target(GraphicsFactory::createImage(1, 1, 0));
                *target->getPixmap() = QPixmap::fromImage(start);
                const jint handle = adopt(target.get());
                // Declared after target, the context is destroyed before the image it draws on.
                std::unique_ptr<GraphicsContext> gc(GraphicsFactory::createGraphicsContext(0));
                gc->bindTarget(handle, ETypeImage);
                const bool backward = variant == 1;
                const int dx = variant >= 2 ? 5 : 0, dy = variant >= 2 ? 3 : 0;
                const QRect clip(10, 20, 150, 300);
                if (dx || dy) gc->translate(dx, dy);
                if (variant == 3) gc->setClip(clip.x(), clip.y(), clip.width(), clip.height(), false);
                // Backward drawing starts at the array's last row, offset 301 * 699 = 210399, and
                // steps by -301, so that row lands on top.
                gc->drawRGB(argb.data(), int(argb.size()), backward ? width * (height - 1) : 0, backward ? -width : width,
                            2, 4, width, height, processAlpha, 0);
                gc->releaseTarget();

                QImage rows(width, height, QImage::Format_ARGB32);
                // The expected source is laid out in drawing order, so for the backward variant
                // the rows are copied from the end of the array to its start.
                for (int y = 0; y < height; ++y)
                    std::memcpy(rows.scanLine(y), argb.data() + size_t(backward ? height - 1 - y : y) * width, size_t(width) * 4);
                // Without processAlpha the alpha bits of the ints must be ignored: 0x12345678 has
                // to draw as the solid colour 0xFF345678.
                if (!processAlpha) rows = rows.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
                if (!processAlpha)
                    for (int y = 0; y < height; ++y)
                        for (int x = 0; x < width; ++x) rows.setPixel(x, y, rows.pixel(x, y) | 0xFF000000u);
                QPixmap want = QPixmap::fromImage(start);
                {
                    // The painter lives in its own block because it must end before the pixmap is
                    // read back.
                    QPainter painter(&want);
                    painter.translate(dx, dy);
                    // The clip is set after the translation and so moves with it: its corner (10,
                    // 20) falls on target pixel (15, 23). The context above receives its calls in
                    // the same order.
                    if (variant == 3) painter.setClipRect(clip);
                    painter.drawImage(QPointF(2, 4), rows);
                }
                EXPECT_EQ(want.toImage(), target->getPixmap()->toImage())
                    << "alpha target " << withAlpha << " variant " << variant << " processAlpha " << processAlpha;
                // The image belongs to the unique_ptr, so the handle leaves the table before the
                // end of this scope destroys the image.
                Java::Arvel::handles::table().remove(handle);
            }
        }
    }
}

// image_create from ARGB ints, premultiplied on the way in, against Qt's own pixmap of them;
// also when every pixel is opaque, where Qt keeps the pixmap opaque.
TEST(PixelRows, ImageFromIntsAsQtsPixmapOfThem)
{
    std::mt19937 random(9);
    for (QSize size : {QSize(45, 31), QSize(1024, 300)})   // the last split over threads
    for (bool opaque : {false, true}) {
        const int width = size.width(), height = size.height();
        std::vector<int> argb(size_t(width) * height);
        for (int& v : argb) v = int(random() | (opaque ? 0xFF000000u : 0u));
        std::unique_ptr<Image> image(GraphicsFactory::createImage(argb.data(), width, height, true));
        const QImage ints(reinterpret_cast<const uchar*>(argb.data()), width, height, QImage::Format_ARGB32);
        const QImage want = QPixmap::fromImage(ints.copy()).toImage();
        EXPECT_EQ(want, image->toImage()) << "opaque " << opaque;
        EXPECT_EQ(want.format(), image->toImage().format()) << "opaque " << opaque;
    }
}

// What image_getRGB reads from an image with alpha: Qt's own straight conversion, value for value
// (rows of one alpha take the opaque and transparent shortcuts whole).
TEST(PixelRows, PremultipliedToStraightReadsAsQtsConversion)
{
    for (int width : {256, 37}) {
        const QImage image = premultipliedPixels(width, 64);
        const QImage want = image.convertToFormat(QImage::Format_ARGB32);
        std::vector<QRgb> got(static_cast<size_t>(width));
        for (int y = 0; y < image.height(); ++y) {
            rows::premultipliedToStraight(reinterpret_cast<const QRgb*>(image.constScanLine(y)), got.data(), width);
            const QRgb* line = reinterpret_cast<const QRgb*>(want.constScanLine(y));
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(line[x], got[size_t(x)]) << "pixel " << x << "," << y << " of " << std::hex
                                                   << reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
        }
    }
}

// The short[] read-back of an opaque image as RGB16: Qt's conversion for every 24-bit colour.
TEST(PixelRows, Rgb32ToRgb16AsQtsConversionOfEveryColour)
{
    QImage all(4096, 4096, QImage::Format_RGB32);
    ASSERT_FALSE(all.isNull());
    for (int y = 0; y < 4096; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(all.scanLine(y));
        for (int x = 0; x < 4096; ++x) line[x] = 0xFF000000u | uint(y * 4096 + x);
    }
    const QImage want = all.convertToFormat(QImage::Format_RGB16);
    std::vector<quint16> got(4096);
    for (int y = 0; y < 4096; ++y) {
        rows::rgb32ToRgb16(reinterpret_cast<const QRgb*>(all.constScanLine(y)), got.data(), 4096);
        ASSERT_EQ(0, std::memcmp(got.data(), want.constScanLine(y), 4096 * 2)) << "row " << y;
    }
}

// What image_getRGB writes for the int[] and short[] forms, read in segments on several threads
// where the image is large: Qt's own conversion of every pixel of the rectangle, at its place
// in a larger array whose other elements keep their values (a tile read into a mosaic).
TEST(PixelRows, LargeReadBackAsQtsConversionInPlace)
{
    const int width = 1024;
    const QImage premultiplied = premultipliedPixels(width, 300);   // every alpha with every channel too
    QImage opaque(width, 400, QImage::Format_RGB32);
    std::mt19937 random(17);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < width; ++x) reinterpret_cast<QRgb*>(opaque.scanLine(y))[x] = random();
    const QImage straight = premultiplied.convertToFormat(QImage::Format_ARGB32);
    const QImage rgb16 = opaque.convertToFormat(QImage::Format_RGB16);
    struct Area { int x, y, w, h; } areas[] = {
        {0, 0, width, 0},          // whole (height filled in below)
        {3, 5, width - 10, 250},   // inside
        {-4, -6, width + 8, 290},  // reaching past every edge: 0 there
    };
    const int sentinel = 0x5A5A5A5A;
    for (Area a : areas) {
        for (bool shorts : {false, true}) {
            const QImage& source = shorts ? opaque : premultiplied;
            if (a.h == 0) a.h = source.height();
            SCOPED_TRACE(testing::Message() << (shorts ? "short[] " : "int[] ") << a.x << "," << a.y << " " << a.w << "x" << a.h);
            std::unique_ptr<Image> image(GraphicsFactory::createImage(1, 1, 0));
            *image->getPixmap() = QPixmap::fromImage(source);
            const int scan = a.w + 7, offset = 3;   // a gap of 7 elements after every row
            std::vector<int> ints(size_t(offset + scan * a.h + 5), sentinel);
            std::vector<short> words(ints.size(), short(sentinel));
            if (shorts) image->getRgb(words.data(), offset, scan, a.x, a.y, a.w, a.h, EFormatRGB16);
            else image->getRgb(ints.data(), offset, scan, a.x, a.y, a.w, a.h);
            for (size_t i = 0; i < ints.size(); ++i) {
                const qint64 at = qint64(i) - offset, row = at / scan, column = at % scan;
                const bool inside = at >= 0 && row < a.h && column < a.w;
                const int got = shorts ? words[i] : ints[i];
                if (!inside) {
                    ASSERT_EQ(shorts ? short(sentinel) : sentinel, got) << "element " << i << " outside the rows";
                    continue;
                }
                const int x = a.x + int(column), y = a.y + int(row);
                const bool onImage = x >= 0 && y >= 0 && x < source.width() && y < source.height();
                int want = 0;
                if (onImage && shorts) want = short(reinterpret_cast<const quint16*>(rgb16.constScanLine(y))[x]);
                else if (onImage) want = int(reinterpret_cast<const QRgb*>(straight.constScanLine(y))[x]);
                ASSERT_EQ(want, got) << "pixel " << x << "," << y;
            }
        }
    }
}

// The split itself: every row exactly once, whatever the size (one segment, a tail segment,
// more rows than segments, rows wider than a segment), and a segment's exception reaches the
// caller after every other segment is done.
TEST(PixelRows, SegmentsCoverEveryRowOnce)
{
    const struct { int rows; qint64 pixelsPerRow; } cases[] = {
        {1, 1}, {7, 3}, {1, 1 << 22}, {1000, 1024}, {1023, 1000}, {100000, 50}, {3, 1 << 20},
    };
    for (const auto& c : cases) {
        std::vector<std::atomic<int>> seen(size_t(c.rows));
        rows::bySegments(c.rows, c.pixelsPerRow, [&](int first, int end) {
            ASSERT_LE(0, first);
            ASSERT_LE(end, c.rows);
            for (int i = first; i < end; ++i) seen[size_t(i)]++;
        });
        for (int i = 0; i < c.rows; ++i) ASSERT_EQ(1, seen[size_t(i)].load()) << "row " << i << " of " << c.rows;
    }
    std::atomic<int> finished{0}, failed{0};
    EXPECT_THROW(rows::bySegments(1024, 1024, [&](int first, int end) {
                     if (first == 0) {
                         failed = end - first;
                         throw std::runtime_error("first segment");
                     }
                     finished += end - first;
                 }), std::runtime_error);
    EXPECT_EQ(1024 - failed.load(), finished.load()) << "every other segment done before the throw";
    rows::bySegments(0, 1024, [](int, int) { FAIL() << "no rows, no call"; });
}

// Calls in quick succession, where the helpers of one are still waiting for the next: each
// call's rows and strips are done once, by that call, and nothing of a call is run after it
// returned (its state stays allocated here, so a late run is seen, not a crash).
TEST(PixelRows, CallsCloseTogetherEachDoTheirOwnWork)
{
    constexpr int calls = 300, rowsEach = 1024;
    struct Call
    {
        std::vector<std::atomic<int>> seen = std::vector<std::atomic<int>>(size_t(rowsEach));
        std::atomic<bool> returned{false};
        std::atomic<int> late{0};
    };
    std::vector<std::unique_ptr<Call>> done;
    for (int k = 0; k < calls; ++k) {
        done.push_back(std::make_unique<Call>());
        Call& call = *done.back();
        if (k % 3 == 2) {
            // strips, as a draw makes them, between the read-backs
            rows::pipelined(rowsEach / 16, 1 << 16, [&](int s) {
                if (call.returned) call.late++;
                for (int i = s * 16; i < s * 16 + 16; ++i) call.seen[size_t(i)]++;
            }, [](int) {});
        } else {
            rows::bySegments(rowsEach, 1024, [&](int first, int end) {
                if (call.returned) call.late++;
                for (int i = first; i < end; ++i) call.seen[size_t(i)]++;
            });
        }
        call.returned = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));   // any helper still about has left
    for (int k = 0; k < calls; ++k) {
        EXPECT_EQ(0, done[size_t(k)]->late.load()) << "call " << k << " ran after it returned";
        for (int i = 0; i < rowsEach; ++i)
            ASSERT_EQ(1, done[size_t(k)]->seen[size_t(i)].load()) << "call " << k << ", row " << i;
    }
}

// Strips are each made once, on any thread, and used on the caller's thread in order, each
// after it was made; a use that throws returns only when no strip is being made any more.
TEST(PixelRows, PipelinedStripsUsedInOrderOnceMade)
{
    const std::thread::id caller = std::this_thread::get_id();
    for (int count : {1, 2, 40, 333}) {
        std::vector<std::atomic<int>> made(static_cast<size_t>(count));
        int used = 0;
        rows::pipelined(count, 1 << 15, [&](int s) { made[size_t(s)]++; }, [&](int s) {
            ASSERT_EQ(caller, std::this_thread::get_id());
            ASSERT_EQ(used, s) << "in order";
            ASSERT_EQ(1, made[size_t(s)].load()) << "made once, before its use";
            ++used;
        });
        EXPECT_EQ(count, used);
        for (int s = 0; s < count; ++s) EXPECT_EQ(1, made[size_t(s)].load()) << "strip " << s << " of " << count;
    }
    std::atomic<int> making{0};
    EXPECT_THROW(rows::pipelined(64, 1 << 15, [&](int) {
                     ++making;
                     std::this_thread::sleep_for(std::chrono::microseconds(200));
                     --making;
                 }, [](int s) { if (s == 2) throw std::runtime_error("third strip"); }), std::runtime_error);
    EXPECT_EQ(0, making.load()) << "no strip still being made after the call";
}

// Premultiplying, from ints and from records with their alpha bytes, against Qt's conversion
// of every alpha with every channel value (each channel of a pixel a different one).
TEST(PixelRows, PremultiplyAsQtsConversionOfEveryAlphaAndChannel)
{
    QImage straight(256, 256, QImage::Format_ARGB32);
    std::vector<uchar> record(256 * 4), alpha(256);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            reinterpret_cast<QRgb*>(straight.scanLine(a))[c] = qRgba(c, 255 - c, c ^ 0x5A, a);
    const QImage want = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QRgb> got(256);
    for (int a = 0; a < 256; ++a) {
        const QRgb* line = reinterpret_cast<const QRgb*>(straight.constScanLine(a));
        const QRgb* wanted = reinterpret_cast<const QRgb*>(want.constScanLine(a));
        rows::premultiply(line, got.data(), 256);
        ASSERT_EQ(0, std::memcmp(got.data(), wanted, 256 * 4)) << "ints, alpha " << a;
        for (int c = 0; c < 256; ++c) {
            const quint32 bytes = __builtin_bswap32(line[c] | 0xFF000000u);   // [b0, R, G, B]
            std::memcpy(record.data() + 4 * c, &bytes, 4);
            alpha[size_t(c)] = uchar(a);
        }
        rows::recordToPremultiplied(record.data(), alpha.data(), got.data(), 256);
        ASSERT_EQ(0, std::memcmp(got.data(), wanted, 256 * 4)) << "record with alpha bytes, alpha " << a;
        rows::recordToPremultiplied(record.data(), uchar(a), got.data(), 256);
        ASSERT_EQ(0, std::memcmp(got.data(), wanted, 256 * 4)) << "record with one alpha, alpha " << a;
    }
}

// The 1-bit read-back (bits and mask) made in one pass: the bytes the library has always given,
// the first rows of Qt's own Format_Mono conversion of the area (mirrored first for a negative
// scan length) and of its alpha channel, for each kind of image and awkward width; the bytes
// around the block keep their values.
TEST(PixelRows, MonoReadBackAsQtsDitheringConversion)
{
    enum Kind { Random, Ramp, Opaque, Gradient };
    struct Case { Kind kind; int width, height; QRect area; } cases[] = {
        {Random, 1024, 64, {}},        {Random, 33, 17, {}},   {Ramp, 100, 30, {}},
        {Ramp, 1024, 40, {}},          {Opaque, 7, 9, {}},     {Opaque, 9, 5, {}},
        {Gradient, 257, 31, {}},       {Gradient, 64, 1, {}},  {Random, 1, 12, {}},
        {Random, 8, 1, {}},            {Random, 40, 20, {5, 3, 17, 9}},
        {Opaque, 40, 20, {-3, -2, 31, 25}},   // past the edges: Qt's copy reads 0 there
    };
    std::mt19937 random(23);
    for (const Case& c : cases) {
        QImage straight(c.width, c.height, QImage::Format_ARGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint noise = random();
                const uint ramp = uint(x * 255 / std::max(1, c.width - 1));
                const QRgb pixel = c.kind == Random ? noise
                                 : c.kind == Ramp ? ramp << 24 | (x * 3 & 255) << 16 | (y * 7 & 255) << 8 | (noise & 63)
                                 : c.kind == Opaque ? 0xFF000000u | noise
                                 : 0xFF000000u | ramp << 16 | uint(y * 255 / std::max(1, c.height - 1)) << 8 | (255 - ramp);
                reinterpret_cast<QRgb*>(straight.scanLine(y))[x] = pixel;
            }
        const bool alpha = c.kind == Random || c.kind == Ramp;
        std::unique_ptr<Image> image(GraphicsFactory::createImage(1, 1, 0));
        *image->getPixmap() = QPixmap::fromImage(
            straight.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32));
        const QRect area = c.area.isNull() ? QRect(0, 0, c.width, c.height) : c.area;
        const QImage stored = image->getPixmap()->toImage();
        for (int scan : {area.width(), -area.width()}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.width << "x" << c.height << ", area "
                                            << area.x() << "," << area.y() << " " << area.width() << "x"
                                            << area.height() << ", scan " << scan);
            QImage mono = stored.copy(area).mirrored(false, scan < 0).convertToFormat(QImage::Format_Mono);
            ASSERT_FALSE(mono.hasAlphaChannel());
            const int used = (area.width() + 7) / 8;
            for (int y = 0; y < mono.height(); ++y)
                std::memset(mono.scanLine(y) + used, 0, size_t(mono.bytesPerLine() - used));
            const qint64 rowBytes = area.width() / 8 + (area.width() / 8 != mono.bytesPerLine() ? 1 : 0);
            const qint64 size = rowBytes * area.height();
            const qint64 alphaLine = (area.width() + 3) & ~3;
            const int offset = 3;
            std::vector<char> bits(size_t(offset + size + 4), 0x5A), mask(bits.size(), 0x5A);
            image->getRgb(bits.data(), mask.data(), offset, scan, area.x(), area.y(), area.width(), area.height(), 0);
            for (qint64 i = 0; i < qint64(bits.size()); ++i) {
                const qint64 at = i - offset;
                if (at < 0 || at >= size) {
                    ASSERT_EQ(0x5A, bits[size_t(i)]) << "byte " << i << " outside the block";
                    ASSERT_EQ(0x5A, mask[size_t(i)]) << "mask byte " << i << " outside the block";
                    continue;
                }
                ASSERT_EQ(char(mono.constBits()[at]), bits[size_t(i)]) << "bits byte " << at;
                ASSERT_EQ(at % alphaLine < area.width() ? char(255) : char(0), mask[size_t(i)]) << "mask byte " << at;
            }
        }
    }
}
