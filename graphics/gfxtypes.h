#ifndef GFX_GFXTYPES_H
#define GFX_GFXTYPES_H

// The graphics layer's enumerations. Java passes and receives their numeric values as plain
// ints, so the numbers are part of the contract.

// The layer's classes are visible outside the library for the native tests.
namespace Java { namespace GFX {

// The kind of paint target a graphics context binds to.
enum TTargetType : int
{
    ETypeWindow = 0,    // a widget handle of a window
    ETypeWidget = 1,    // a widget handle
    ETypeImage = 2,     // an Image handle
    ETypeBuffer = 3     // a Buffer handle
};

// The pixel format of an image; also selects the 16-bit layouts of drawRGB and getRgb.
enum TImageFormat : int
{
    EFormatNone = 0,
    EFormatRGB32 = 1,
    EFormatARGB32 = 2,
    EFormatARGB32Premultiplied = 3,
    EFormatRGB16 = 4,
    EFormatRGB555 = 5,
    EFormatRGB444 = 6,
    EFormatARGB4444Premultiplied = 7,
    EFormatMONO = 8
};

// Image manipulation codes: Image::transform takes 101..107, drawRGB 0, 101..103, 108, 109.
enum TTransform : int
{
    ETransformNone = 0,
    ETransformRot90 = 101,
    ETransformRot180 = 102,
    ETransformRot270 = 103,
    ETransformMirror = 104,
    ETransformMirrorRot90 = 105,
    ETransformMirrorRot180 = 106,
    ETransformMirrorRot270 = 107,
    ETransformFlipHorizontal = 108,
    ETransformFlipVertical = 109
};

// The composition of a graphics context.
enum TBlendingMode : int
{
    EBlendSrc = 10,
    EBlendSrcOver = 11,
    EBlendXor = 12
};

// The pen style of a graphics context; EStrokeNone is only reported, never accepted.
enum TStrokeStyle : int
{
    EStrokeNone = 0,
    EStrokeSolid = 1,
    EStrokeDot = 2,
    EStrokeDash = 3,
    EStrokeDashDot = 4,
    EStrokeDashDotDot = 5
};

// Window-surface kinds, as bits so that a caller can name the set it can paint on.
enum TWindowSurfaceType : int
{
    EWindowSurfaceQImage = 1,   // a QImage-backed device (what graphics contexts produce)
    EWindowSurfaceType2 = 2,
    EWindowSurfaceType4 = 4,
    EWindowSurfaceType8 = 8
};

// Image::type(): what backs an image.
enum TImageKind : int
{
    EImageKindQImage = 0,
    EImageKindQPixmap = 1
};

}} // namespace Java::GFX

#endif
