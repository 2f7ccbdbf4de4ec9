#ifndef GFX_PALETTEDATAIMPL_H
#define GFX_PALETTEDATAIMPL_H

#include "graphics/palettedatawrapper.h"

namespace Java { namespace GFX {

// A direct palette: the masks and shifts of the record, kept by value.
class DirectPaletteDataWrapper : public PaletteDataWrapper
{
public:
    explicit DirectPaletteDataWrapper(TDirectData& data);
    bool isDirect() override;
    TDirectData* getDirectData() override;
    int getIndexedRgbCount() override;
    TRgb getIndexedRgb(int index) override;
    QVector<unsigned int>* getIndexedPalette() override;

private:
    TDirectData directData;
};

// An indexed palette: its own copy of the colour table (QRgb values).
class IndexedPaletteDataWrapper : public PaletteDataWrapper
{
public:
    explicit IndexedPaletteDataWrapper(QVector<unsigned int>& colors);
    bool isDirect() override;
    TDirectData* getDirectData() override;
    int getIndexedRgbCount() override;
    TRgb getIndexedRgb(int index) override;     // (-1, -1, -1) for an index outside the table
    QVector<unsigned int>* getIndexedPalette() override;

private:
    QVector<unsigned int> colors;
};

}} // namespace Java::GFX

#endif
