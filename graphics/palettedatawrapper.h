#ifndef GFX_PALETTEDATAWRAPPER_H
#define GFX_PALETTEDATAWRAPPER_H

#include <QVector>

namespace Java { namespace GFX {

// The palette of an image-data record: direct (masks and shifts) or indexed (a colour table).
class PaletteDataWrapper
{
public:
    struct TDirectData
    {
        int redMask;
        int greenMask;
        int blueMask;
        int redShift;
        int greenShift;
        int blueShift;
    };

    struct TRgb
    {
        int red;
        int green;
        int blue;
    };

    virtual ~PaletteDataWrapper() {}
    virtual bool isDirect() = 0;
    virtual TDirectData* getDirectData() = 0;
    virtual int getIndexedRgbCount() = 0;
    virtual TRgb getIndexedRgb(int index) = 0;
    virtual QVector<unsigned int>* getIndexedPalette() = 0;
};

}} // namespace Java::GFX

#endif
