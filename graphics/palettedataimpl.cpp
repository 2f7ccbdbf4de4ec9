/*
 * Implements the two palette kinds behind one interface, where each answers the other kind's
 * questions with null, 0 or (-1, -1, -1), so callers test isDirect() first.
 */
#include "graphics/palettedataimpl.h"

namespace Java { namespace GFX {

DirectPaletteDataWrapper::DirectPaletteDataWrapper(TDirectData& data) : directData(data) {}

bool DirectPaletteDataWrapper::isDirect() { return true; }
PaletteDataWrapper::TDirectData* DirectPaletteDataWrapper::getDirectData() { return &directData; }
int DirectPaletteDataWrapper::getIndexedRgbCount() { return 0; }
PaletteDataWrapper::TRgb DirectPaletteDataWrapper::getIndexedRgb(int) { return TRgb{-1, -1, -1}; }
QVector<unsigned int>* DirectPaletteDataWrapper::getIndexedPalette() { return nullptr; }

IndexedPaletteDataWrapper::IndexedPaletteDataWrapper(QVector<unsigned int>& colors) : colors(colors)
{
    this->colors.detach(); // the caller may go on changing its vector
}

bool IndexedPaletteDataWrapper::isDirect() { return false; }
PaletteDataWrapper::TDirectData* IndexedPaletteDataWrapper::getDirectData() { return nullptr; }
int IndexedPaletteDataWrapper::getIndexedRgbCount() { return colors.size(); }

PaletteDataWrapper::TRgb IndexedPaletteDataWrapper::getIndexedRgb(int index)
{
    // No real colour can be mistaken for -1, since channels lie between 0 and 255.
    if (index < 0 || index >= colors.size()) return TRgb{-1, -1, -1};
    const unsigned int c = colors.at(index);
    // The alpha byte is dropped: 0xFF336699 gives (51, 102, 153).
    return TRgb{int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)};
}

// Points at the wrapper's own table, so changes made through it show in later getIndexedRgb()
// calls.
QVector<unsigned int>* IndexedPaletteDataWrapper::getIndexedPalette() { return &colors; }

}} // namespace Java::GFX
