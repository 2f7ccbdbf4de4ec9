#include "graphics/pixelrows.h"

#include "runtime/sharedwork.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <immintrin.h>
#include <vector>

namespace Java { namespace GFX { namespace rows {

// Simple loops that the compiler vectorises well, built for both unit sizes.
#define PIXEL_ROW __attribute__((target_clones("avx2", "default")))
#define AVX2 __attribute__((target("avx2")))
#define AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512dq,avx512vl")))

namespace {

const bool hasAvx2 = __builtin_cpu_supports("avx2");
const bool hasAvx512 = hasAvx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                       && __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");

// Qt's premultiplication of one channel (qPremultiply's arithmetic, per channel): exact in
// 16 bits, which is what lets the vector unit do sixteen at once.
inline uint premultiply(uint channel, uint alpha)
{
    const uint t = channel * alpha;
    return (t + (t >> 8) + 0x80) >> 8;
}

inline QRgb premultiplied(const uchar* in, uint a)
{
    return a << 24 | premultiply(in[1], a) << 16 | premultiply(in[2], a) << 8 | premultiply(in[3], a);
}

inline void store(uchar* out, quint32 v) { std::memcpy(out, &v, 4); }

// Four pixels in 16-bit lanes, each channel times the pixel's alpha (the alpha kept).
AVX2 inline __m256i premultipliedHalf(__m256i wide)
{
    // each pixel's alpha into its three colour lanes (a byte shuffle), 255 into its alpha lane
    const __m256i spread = _mm256_setr_epi8(6, -1, 6, -1, 6, -1, -1, -1, 14, -1, 14, -1, 14, -1, -1, -1,
                                            6, -1, 6, -1, 6, -1, -1, -1, 14, -1, 14, -1, 14, -1, -1, -1);
    const __m256i keepAlpha = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i alpha = _mm256_or_si256(_mm256_shuffle_epi8(wide, spread), keepAlpha);
    __m256i t = _mm256_mullo_epi16(wide, alpha);
    t = _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80));
    return _mm256_srli_epi16(t, 8);
}

// Eight record pixels [b0, R, G, B] with their alphas (in the top byte of each lane) to
// premultiplied QRgb: bytes reversed, then each channel times its alpha in 16-bit lanes.
AVX2 inline __m256i premultiplied8(__m256i record, __m256i alphaOnTop)
{
    const __m256i reverse = _mm256_setr_epi8(3, 2, 1, -1, 7, 6, 5, -1, 11, 10, 9, -1, 15, 14, 13, -1,
                                             3, 2, 1, -1, 7, 6, 5, -1, 11, 10, 9, -1, 15, 14, 13, -1);
    const __m256i pixels = _mm256_or_si256(_mm256_shuffle_epi8(record, reverse), alphaOnTop);
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(premultipliedHalf(_mm256_unpacklo_epi8(pixels, zero)),
                               premultipliedHalf(_mm256_unpackhi_epi8(pixels, zero)));
}

AVX2 void premultiplyAvx2(const QRgb* in, QRgb* out, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i result = _mm256_packus_epi16(premultipliedHalf(_mm256_unpacklo_epi8(pixels, zero)),
                                                   premultipliedHalf(_mm256_unpackhi_epi8(pixels, zero)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    for (; i < count; ++i) out[i] = qPremultiply(in[i]);
}

AVX2 void recordToPremultipliedAvx2(const uchar* in, const uchar* alpha, uchar constant, QRgb* out, int count)
{
    int i = 0;
    const __m256i same = _mm256_set1_epi32(int(uint(constant) << 24));
    for (; i + 8 <= count; i += 8) {
        const __m256i record = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 4 * i));
        const __m256i top = alpha ? _mm256_slli_epi32(_mm256_cvtepu8_epi32(
                                        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + i))), 24)
                                  : same;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), premultiplied8(record, top));
    }
    for (; i < count; ++i) out[i] = premultiplied(in + 4 * i, alpha ? alpha[i] : constant);
}

// GCC 12's 512-bit intrinsics seed their results with a deliberately undefined value, which
// its own flow analysis then reports as maybe uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// premultipliedHalf and its callers in 512-bit vectors: the same integer steps, sixteen
// pixels a step (the byte unpacking and packing work per 128-bit lane, as in 256 bits).
AVX512 inline __m512i premultipliedHalf16(__m512i wide)
{
    const __m512i spread = _mm512_broadcast_i32x4(_mm_setr_epi8(6, -1, 6, -1, 6, -1, -1, -1, 14, -1, 14, -1, 14, -1, -1, -1));
    const __m512i keepAlpha = _mm512_set4_epi32(0x00FF0000, 0, 0x00FF0000, 0);
    const __m512i alpha = _mm512_or_si512(_mm512_shuffle_epi8(wide, spread), keepAlpha);
    __m512i t = _mm512_mullo_epi16(wide, alpha);
    t = _mm512_add_epi16(_mm512_add_epi16(t, _mm512_srli_epi16(t, 8)), _mm512_set1_epi16(0x80));
    return _mm512_srli_epi16(t, 8);
}

AVX512 inline __m512i premultiplied16(__m512i pixels)
{
    const __m512i zero = _mm512_setzero_si512();
    return _mm512_packus_epi16(premultipliedHalf16(_mm512_unpacklo_epi8(pixels, zero)),
                               premultipliedHalf16(_mm512_unpackhi_epi8(pixels, zero)));
}

AVX512 void premultiplyAvx512(const QRgb* in, QRgb* out, int count)
{
    int i = 0;
    for (; i + 16 <= count; i += 16) _mm512_storeu_si512(out + i, premultiplied16(_mm512_loadu_si512(in + i)));
    premultiplyAvx2(in + i, out + i, count - i);
}

AVX512 void recordToPremultipliedAvx512(const uchar* in, const uchar* alpha, uchar constant, QRgb* out, int count)
{
    const __m512i reverse = _mm512_set4_epi32(int(0xFF0D0E0Fu), int(0xFF090A0Bu), int(0xFF050607u), int(0xFF010203u));
    const __m512i same = _mm512_set1_epi32(int(uint(constant) << 24));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512i record = _mm512_loadu_si512(in + 4 * i);
        const __m512i top = alpha ? _mm512_slli_epi32(_mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + i))), 24)
                                  : same;
        _mm512_storeu_si512(out + i, premultiplied16(_mm512_or_si512(_mm512_shuffle_epi8(record, reverse), top)));
    }
    recordToPremultipliedAvx2(in + 4 * i, alpha ? alpha + i : nullptr, constant, out + i, count - i);
}

// Qt's unpremultiplication as its vector code does it: the reciprocal of alpha from the
// processor's estimate and one Newton step, times 255, times each channel, rounded; packed
// through 16 bits as Qt packs (so that a channel above its alpha reads as Qt reads it).
AVX2 inline __m256i unpremultipliedChannel(__m256i c, __m256 inverse, __m256i opaque)
{
    const __m256i v = _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(c), inverse));
    const __m256i word = _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(0xFFFF));
    const __m256i negative = _mm256_cmpgt_epi32(word, _mm256_set1_epi32(0x7FFF));
    const __m256i byte = _mm256_andnot_si256(negative, _mm256_min_epi32(word, _mm256_set1_epi32(0xFF)));
    return _mm256_blendv_epi8(byte, c, opaque);   // alpha 255: the channel as it is
}

AVX2 inline __m256i unpremultiplied8(__m256i pixels)
{
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i alpha = _mm256_srli_epi32(pixels, 24);
    const __m256 a = _mm256_cvtepi32_ps(alpha);
    __m256 inverse = _mm256_rcp_ps(a);
    inverse = _mm256_sub_ps(_mm256_add_ps(inverse, inverse), _mm256_mul_ps(inverse, _mm256_mul_ps(inverse, a)));
    inverse = _mm256_mul_ps(inverse, _mm256_set1_ps(255.0f));
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, mask);
    const __m256i red = unpremultipliedChannel(_mm256_and_si256(_mm256_srli_epi32(pixels, 16), mask), inverse, opaque);
    const __m256i green = unpremultipliedChannel(_mm256_and_si256(_mm256_srli_epi32(pixels, 8), mask), inverse, opaque);
    const __m256i blue = unpremultipliedChannel(_mm256_and_si256(pixels, mask), inverse, opaque);
    const __m256i transparent = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
    // record bytes [A, R, G, B]; nothing at all for alpha 0
    const __m256i record = _mm256_or_si256(_mm256_or_si256(alpha, _mm256_slli_epi32(red, 8)),
                                           _mm256_or_si256(_mm256_slli_epi32(green, 16), _mm256_slli_epi32(blue, 24)));
    return _mm256_andnot_si256(transparent, record);
}

AVX2 inline __m256i scaled(__m256i c, __m256 by)
{
    return _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(c), by));
}

// The same for pixels whose channels do not exceed their alpha, as premultiplied pixels
// are: no channel leaves the byte range, so nothing is clamped (alpha 0 has only zero
// channels, whose NaN products shift out of every byte).
AVX2 inline __m256i unpremultipliedValid8(__m256i pixels)
{
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i alpha = _mm256_srli_epi32(pixels, 24);
    const __m256 a = _mm256_cvtepi32_ps(alpha);
    __m256 inverse = _mm256_rcp_ps(a);
    inverse = _mm256_sub_ps(_mm256_add_ps(inverse, inverse), _mm256_mul_ps(inverse, _mm256_mul_ps(inverse, a)));
    inverse = _mm256_mul_ps(inverse, _mm256_set1_ps(255.0f));
    const __m256i red = scaled(_mm256_and_si256(_mm256_srli_epi32(pixels, 16), mask), inverse);
    const __m256i green = scaled(_mm256_and_si256(_mm256_srli_epi32(pixels, 8), mask), inverse);
    const __m256i blue = scaled(_mm256_and_si256(pixels, mask), inverse);
    return _mm256_or_si256(_mm256_or_si256(alpha, _mm256_slli_epi32(red, 8)),
                           _mm256_or_si256(_mm256_slli_epi32(green, 16), _mm256_slli_epi32(blue, 24)));
}

// True when every channel of the eight pixels is at most its pixel's alpha.
AVX2 inline bool premultipliedAsMeant(__m256i pixels)
{
    const __m256i spread = _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15,
                                            3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const __m256i alphas = _mm256_shuffle_epi8(pixels, spread);
    return _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(pixels, alphas), alphas)) == -1;
}

// The alpha bytes of eight pixels, in order.
AVX2 inline quint64 alphaOf8(__m256i pixels)
{
    const __m256i top = _mm256_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i bytes = _mm256_shuffle_epi8(pixels, top);
    return quint64(uint(_mm256_extract_epi32(bytes, 0))) | quint64(uint(_mm256_extract_epi32(bytes, 4))) << 32;
}

// With the alpha bytes written in the same pass, where they are asked for; the ones of a
// tail shorter than eight pixels are left to the caller.
AVX2 int premultipliedToRecordAvx2(const QRgb* in, uchar* out, uchar* alphaOut, int count)
{
    const __m256i alphaBits = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i reverse = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,
                                             3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i record;
        if (_mm256_testc_si256(p, alphaBits))          // all opaque: the bytes reversed
            record = _mm256_shuffle_epi8(p, reverse);
        else if (_mm256_testz_si256(p, alphaBits))     // all transparent: nothing
            record = _mm256_setzero_si256();
        else
            record = premultipliedAsMeant(p) ? unpremultipliedValid8(p) : unpremultiplied8(p);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4 * i), record);
        if (alphaOut) {
            const quint64 alphas = alphaOf8(p);
            std::memcpy(alphaOut + i, &alphas, 8);
        }
    }
    if (i == count) return i;
    QRgb rest[8] = {};
    uchar restOut[32];
    std::memcpy(rest, in + i, size_t(count - i) * 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(restOut),
                        unpremultiplied8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rest))));
    std::memcpy(out + 4 * i, restOut, size_t(count - i) * 4);
    return i;
}

// unpremultipliedValid8's values as straight pixels, built in QRgb order: each channel taken
// into its own lane by one shuffle, the alpha kept where it is.
AVX2 inline __m256i straightValid8(__m256i pixels)
{
    const __m256 a = _mm256_cvtepi32_ps(_mm256_srli_epi32(pixels, 24));
    __m256 inverse = _mm256_rcp_ps(a);
    inverse = _mm256_sub_ps(_mm256_add_ps(inverse, inverse), _mm256_mul_ps(inverse, _mm256_mul_ps(inverse, a)));
    inverse = _mm256_mul_ps(inverse, _mm256_set1_ps(255.0f));
    const __m256i redLane = _mm256_setr_epi8(2, -1, -1, -1, 6, -1, -1, -1, 10, -1, -1, -1, 14, -1, -1, -1,
                                             2, -1, -1, -1, 6, -1, -1, -1, 10, -1, -1, -1, 14, -1, -1, -1);
    const __m256i greenLane = _mm256_setr_epi8(1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1,
                                               1, -1, -1, -1, 5, -1, -1, -1, 9, -1, -1, -1, 13, -1, -1, -1);
    const __m256i red = scaled(_mm256_shuffle_epi8(pixels, redLane), inverse);
    const __m256i green = scaled(_mm256_shuffle_epi8(pixels, greenLane), inverse);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    // alpha 0 makes NaN products (0x80000000): shifted out of red and green, masked off blue
    const __m256i blue = _mm256_and_si256(scaled(_mm256_and_si256(pixels, byte), inverse), byte);
    return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(pixels, _mm256_set1_epi32(int(0xFF000000u))),
                                           _mm256_slli_epi32(red, 16)),
                           _mm256_or_si256(_mm256_slli_epi32(green, 8), blue));
}

// The same values as straight pixels: the record's bytes back in QRgb order.
AVX2 void premultipliedToStraightAvx2(const QRgb* in, QRgb* out, int count)
{
    const __m256i reverse = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,
                                             3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    const __m256i alphaBits = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        __m256i straight;
        if (_mm256_testc_si256(p, alphaBits))          // all opaque: as they are
            straight = p;
        else if (_mm256_testz_si256(p, alphaBits))     // all transparent: nothing
            straight = _mm256_setzero_si256();
        else
            straight = premultipliedAsMeant(p) ? straightValid8(p) : _mm256_shuffle_epi8(unpremultiplied8(p), reverse);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), straight);
    }
    if (i == count) return;
    QRgb rest[8] = {}, restOut[8];
    std::memcpy(rest, in + i, size_t(count - i) * 4);
    const __m256i record = unpremultiplied8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(rest)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(restOut), _mm256_shuffle_epi8(record, reverse));
    std::memcpy(out + i, restOut, size_t(count - i) * 4);
}

// straightValid8 sixteen pixels at a time, where the processor has 512-bit vectors. Every step
// is the 8-wide one's: the reciprocal estimate is taken 8 lanes at a time (the 512-bit
// estimate is a different, finer one), and the arithmetic is rounded exactly as there (the
// *_round_ forms, which the compiler never fuses into multiply-adds).
AVX512 inline __m512i scaled16(__m512i c, __m512 by)
{
    return _mm512_cvtps_epi32(_mm512_mul_round_ps(_mm512_cvtepi32_ps(c), by, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}

AVX512 inline __m512i straightValid16(__m512i pixels)
{
    constexpr int Near = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    const __m512i byte = _mm512_set1_epi32(0xFF);
    const __m512 a = _mm512_cvtepi32_ps(_mm512_srli_epi32(pixels, 24));
    const __m256 low = _mm256_rcp_ps(_mm512_castps512_ps256(a)), high = _mm256_rcp_ps(_mm512_extractf32x8_ps(a, 1));
    __m512 inverse = _mm512_insertf32x8(_mm512_castps256_ps512(low), high, 1);
    inverse = _mm512_sub_round_ps(_mm512_add_round_ps(inverse, inverse, Near),
                                  _mm512_mul_round_ps(inverse, _mm512_mul_round_ps(inverse, a, Near), Near), Near);
    inverse = _mm512_mul_round_ps(inverse, _mm512_set1_ps(255.0f), Near);
    const __m512i red = scaled16(_mm512_and_si512(_mm512_srli_epi32(pixels, 16), byte), inverse);
    const __m512i green = scaled16(_mm512_and_si512(_mm512_srli_epi32(pixels, 8), byte), inverse);
    // alpha 0 makes NaN products (0x80000000): shifted out of red and green, masked off blue
    const __m512i blue = _mm512_and_si512(scaled16(_mm512_and_si512(pixels, byte), inverse), byte);
    return _mm512_or_si512(_mm512_or_si512(_mm512_and_si512(pixels, _mm512_set1_epi32(int(0xFF000000u))),
                                           _mm512_slli_epi32(red, 16)),
                           _mm512_or_si512(_mm512_slli_epi32(green, 8), blue));
}

AVX512 void premultipliedToStraightAvx512(const QRgb* in, QRgb* out, int count)
{
    const __m512i alphaBits = _mm512_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512i p = _mm512_loadu_si512(in + i);
        const __mmask16 opaque = _mm512_cmpeq_epi32_mask(_mm512_and_si512(p, alphaBits), alphaBits);
        if (opaque == 0xFFFF) {                                   // all opaque: as they are
            _mm512_storeu_si512(out + i, p);
            continue;
        }
        if (_mm512_test_epi32_mask(p, alphaBits) == 0) {          // all transparent: nothing
            _mm512_storeu_si512(out + i, _mm512_setzero_si512());
            continue;
        }
        // every channel at most its pixel's alpha, as premultiplied pixels are
        const __m512i alphas = _mm512_shuffle_epi8(p, _mm512_set4_epi32(0x0F0F0F0F, 0x0B0B0B0B, 0x07070707, 0x03030303));
        if (_mm512_cmpgt_epu8_mask(p, alphas) == 0) {
            _mm512_storeu_si512(out + i, straightValid16(p));
            continue;
        }
        premultipliedToStraightAvx2(in + i, out + i, 16);   // the exact form, eight at a time
    }
    if (i < count) premultipliedToStraightAvx2(in + i, out + i, count - i);
}

// The same values as record bytes [A, R, G, B] (each pixel's bytes reversed), with the alpha
// bytes in the same pass where they are asked for; returns how many pixels it did (a tail
// shorter than eight is left to the caller, as the 8-wide form leaves it).
AVX512 int premultipliedToRecordAvx512(const QRgb* in, uchar* out, uchar* alphaOut, int count)
{
    const __m512i alphaBits = _mm512_set1_epi32(int(0xFF000000u));
    const __m512i reverse = _mm512_set4_epi32(0x0C0D0E0F, 0x08090A0B, 0x04050607, 0x00010203);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m512i p = _mm512_loadu_si512(in + i);
        const __m512i alphas = _mm512_shuffle_epi8(p, _mm512_set4_epi32(0x0F0F0F0F, 0x0B0B0B0B, 0x07070707, 0x03030303));
        __m512i straight;
        if (_mm512_cmpeq_epi32_mask(_mm512_and_si512(p, alphaBits), alphaBits) == 0xFFFF)
            straight = p;                                        // all opaque
        else if (_mm512_test_epi32_mask(p, alphaBits) == 0)
            straight = _mm512_setzero_si512();                   // all transparent
        else if (_mm512_cmpgt_epu8_mask(p, alphas) == 0)
            straight = straightValid16(p);
        else {
            premultipliedToRecordAvx2(in + i, out + 4 * i, alphaOut ? alphaOut + i : nullptr, 16);
            continue;
        }
        _mm512_storeu_si512(out + 4 * i, _mm512_shuffle_epi8(straight, reverse));
        if (alphaOut) _mm_storeu_si128(reinterpret_cast<__m128i*>(alphaOut + i), _mm512_cvtepi32_epi8(_mm512_srli_epi32(p, 24)));
    }
    return i + (i < count ? premultipliedToRecordAvx2(in + i, out + 4 * i, alphaOut ? alphaOut + i : nullptr, count - i) : 0);
}

#pragma GCC diagnostic pop

// A segment holds at least this many pixels (256 KiB of 32-bit ones): below that, waking a
// thread costs about what it saves.
constexpr qint64 SegmentPixels = qint64(1) << 16;
constexpr int MaxSegments = 16;
// Threads that join the caller: a few, as the memory bus saturates soon after.
constexpr int MaxHelpers = 3;

// Helpers for a call of `pixels` pixels in `pieces` pieces: none for a small one.
int helpersFor(qint64 pixels, int pieces)
{
    return int(std::min<qint64>({pixels / SegmentPixels - 1, qint64(pieces) - 1, qint64(MaxHelpers),
                                 qint64(Arvel::sharedwork::processors()) - 1}));
}

} // namespace

void bySegments(int count, qint64 pixelsPerRow, const std::function<void(int, int)>& work)
{
    if (count <= 0) return;
    const qint64 pixels = qint64(count) * std::max<qint64>(pixelsPerRow, 1);
    const int segments = int(std::min<qint64>({pixels / SegmentPixels, qint64(count), qint64(MaxSegments)}));
    const int helpers = helpersFor(pixels, segments);
    if (helpers <= 0) return work(0, count);
    const int rowsEach = (count + segments - 1) / segments;
    Arvel::sharedwork::run(nullptr, (count + rowsEach - 1) / rowsEach, helpers, [&](JNIEnv*, int s) {
        const int first = s * rowsEach;
        work(first, std::min(count, first + rowsEach));
    });
}

void pipelined(int count, qint64 pixelsPerStrip, const std::function<void(int)>& prepare,
               const std::function<void(int)>& use)
{
    if (count <= 0) return;
    const int helpers = helpersFor(qint64(count) * std::max<qint64>(pixelsPerStrip, 1), count);
    Arvel::sharedwork::run(nullptr, count, helpers, [&](JNIEnv*, int s) { prepare(s); }, use);
}

bool unpremultipliesAsQt()
{
    static const bool same = [] {
        if (!hasAvx2) return false;
        // Qt's own conversion against the vector code's, for every alpha and channel value:
        // rows of pixels as premultiplied pixels are (channels up to their alpha, the vector
        // code's quick form), then rows of every channel value (its exact form).
        QImage premultiplied(256, 512, QImage::Format_ARGB32_Premultiplied);
        if (premultiplied.isNull()) return false;
        for (int a = 0; a < 256; ++a) {
            QRgb* valid = reinterpret_cast<QRgb*>(premultiplied.scanLine(a));
            QRgb* any = reinterpret_cast<QRgb*>(premultiplied.scanLine(256 + a));
            for (int c = 0; c < 256; ++c) {
                const uint v = uint(c % (a + 1));
                valid[c] = uint(a) << 24 | v << 16 | (v * 7) % uint(a + 1) << 8 | (uint(a) - v);
                any[c] = uint(a) << 24 | uint(c) << 16 | uint(255 - c) << 8 | uint(c ^ 0x5A);
            }
        }
        const QImage straight = premultiplied.convertToFormat(QImage::Format_ARGB32);
        if (straight.isNull()) return false;
        uchar record[256 * 4];
        for (int y = 0; y < 512; ++y) {
            premultipliedToRecordAvx2(reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y)), record, nullptr, 256);
            const QRgb* want = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
            for (int c = 0; c < 256; ++c) {
                const quint32 bytes = __builtin_bswap32(want[c]);
                if (std::memcmp(record + 4 * c, &bytes, 4) != 0) return false;
            }
        }
        return true;
    }();
    return same;
}

namespace {

// The 16-wide forms against the 8-wide ones, which unpremultipliesAsQt() compared with Qt:
// every alpha with every channel value below it, and above it; checked once.
bool sixteenAsEight()
{
    static const bool same = [] {
        if (!hasAvx512) return false;
        std::vector<QRgb> pixels;
        for (uint a = 0; a < 256; ++a)
            for (uint c = 0; c < 256; ++c) {
                const uint v = c % (a + 1);
                pixels.push_back(a << 24 | v << 16 | ((v * 7) % (a + 1)) << 8 | (a - v));
                pixels.push_back(a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0x5A));
            }
        const int count = int(pixels.size()) - 3;   // and a tail
        std::vector<QRgb> wide(pixels.size()), narrow(pixels.size());
        premultipliedToStraightAvx512(pixels.data(), wide.data(), count);
        premultipliedToStraightAvx2(pixels.data(), narrow.data(), count);
        std::vector<uchar> wideRecord(pixels.size() * 4), narrowRecord(pixels.size() * 4);
        std::vector<uchar> wideAlpha(pixels.size()), narrowAlpha(pixels.size());
        const int wideDone = premultipliedToRecordAvx512(pixels.data(), wideRecord.data(), wideAlpha.data(), count);
        const int narrowDone = premultipliedToRecordAvx2(pixels.data(), narrowRecord.data(), narrowAlpha.data(), count);
        return wide == narrow && wideRecord == narrowRecord && wideDone == narrowDone
               && std::equal(wideAlpha.begin(), wideAlpha.begin() + wideDone, narrowAlpha.begin());
    }();
    return same;
}

} // namespace

void premultipliedToRecord(const QRgb* in, uchar* out, uchar* alphaOut, int count)
{
    const int done = sixteenAsEight() ? premultipliedToRecordAvx512(in, out, alphaOut, count)
                                      : premultipliedToRecordAvx2(in, out, alphaOut, count);
    if (alphaOut) alphaBytes(in + done, alphaOut + done, count - done);
}

void premultipliedToStraight(const QRgb* in, QRgb* out, int count)
{
    if (unpremultipliesAsQt()) {
        return sixteenAsEight() ? premultipliedToStraightAvx512(in, out, count) : premultipliedToStraightAvx2(in, out, count);
    }
    const QImage row(reinterpret_cast<const uchar*>(in), count, 1, QImage::Format_ARGB32_Premultiplied);
    const QImage straight = row.convertToFormat(QImage::Format_ARGB32);
    if (straight.isNull()) throw std::bad_alloc();
    std::memcpy(out, straight.constBits(), size_t(count) * 4);
}

void premultiply(const QRgb* in, QRgb* out, int count)
{
    if (hasAvx512) return premultiplyAvx512(in, out, count);
    if (hasAvx2) return premultiplyAvx2(in, out, count);
    for (int i = 0; i < count; ++i) out[i] = qPremultiply(in[i]);
}

inline quint16 rgb16Of(QRgb p) { return quint16(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F)); }

AVX2 inline __m256i rgb16Lanes(__m256i p)
{
    return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(p, 8), _mm256_set1_epi32(0xF800)),
                                           _mm256_and_si256(_mm256_srli_epi32(p, 5), _mm256_set1_epi32(0x07E0))),
                           _mm256_and_si256(_mm256_srli_epi32(p, 3), _mm256_set1_epi32(0x001F)));
}

// Sixteen pixels a step: each in a 32-bit lane, then packed to 16 bits (no lane exceeds
// 0xFFFF, so the saturating pack is exact) and the 64-bit quarters put back in order.
AVX2 void rgb32ToRgb16Avx2(const QRgb* in, quint16* out, int count)
{
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i low = rgb16Lanes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)));
        const __m256i high = rgb16Lanes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 8)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_permute4x64_epi64(_mm256_packus_epi32(low, high), 0xD8));
    }
    for (; i < count; ++i) out[i] = rgb16Of(in[i]);
}

void rgb32ToRgb16(const QRgb* in, quint16* out, int count)
{
    if (hasAvx2) return rgb32ToRgb16Avx2(in, out, count);
    for (int i = 0; i < count; ++i) out[i] = rgb16Of(in[i]);
}

PIXEL_ROW void withBits(const quint32* in, quint32* out, int count, quint32 bits)
{
    for (int i = 0; i < count; ++i) out[i] = in[i] | bits;
}

PIXEL_ROW void recordToOpaque(const uchar* in, QRgb* out, int count)
{
    for (int i = 0; i < count; ++i, in += 4)
        out[i] = 0xFF000000u | (uint(in[1]) << 16) | (uint(in[2]) << 8) | uint(in[3]);
}

void recordToPremultiplied(const uchar* in, const uchar* alpha, QRgb* out, int count)
{
    if (hasAvx512) return recordToPremultipliedAvx512(in, alpha, 0, out, count);
    if (hasAvx2) return recordToPremultipliedAvx2(in, alpha, 0, out, count);
    for (int i = 0; i < count; ++i, in += 4) out[i] = premultiplied(in, alpha[i]);
}

void recordToPremultiplied(const uchar* in, uchar alpha, QRgb* out, int count)
{
    if (hasAvx512) return recordToPremultipliedAvx512(in, nullptr, alpha, out, count);
    if (hasAvx2) return recordToPremultipliedAvx2(in, nullptr, alpha, out, count);
    for (int i = 0; i < count; ++i, in += 4) out[i] = premultiplied(in, alpha);
}

PIXEL_ROW void opaqueToRecord(const QRgb* in, uchar* out, int count)
{
    // The unused byte is meant to be 0xFF, but Source-mode drawing can leave other values in
    // it; an opaque pixel is handed over as opaque.
    for (int i = 0; i < count; ++i) store(out + 4 * i, __builtin_bswap32(in[i] | 0xFF000000u));
}

PIXEL_ROW void alphaBytes(const QRgb* in, uchar* alphaOut, int count)
{
    for (int i = 0; i < count; ++i) alphaOut[i] = uchar(in[i] >> 24);
}

PIXEL_ROW void straightToRecord(const QRgb* in, uchar* out, uchar* alphaOut, int count)
{
    for (int i = 0; i < count; ++i) store(out + 4 * i, __builtin_bswap32(in[i]));
    if (alphaOut) alphaBytes(in, alphaOut, count);
}

}}} // namespace Java::GFX::rows
