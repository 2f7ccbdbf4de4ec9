#include "runtime/nuvfontcache.h"

#include <QFont>
#include <algorithm>

namespace Java { namespace Arvel {

NuvFontCache::NuvFontCache() = default;

NuvFontCache::~NuvFontCache()
{
    for (int i = 0; i < used; ++i) {
        handles::table().removeAddress(fonts[i]);
        delete fonts[i];
    }
    delete[] fonts;
}

int NuvFontCache::add(QFont* font)
{
    if (used == allocated) {
        QFont** grown = new QFont*[allocated + 10]();
        std::copy(fonts, fonts + used, grown);
        delete[] fonts;
        fonts = grown;
        allocated += 10;
    }
    fonts[used++] = font;
    return used;
}

QFont* NuvFontCache::findEqual(QFont* font) const
{
    if (!font) return nullptr;
    for (int i = 0; i < used; ++i)
        if (*fonts[i] == *font) return fonts[i];
    return nullptr;
}

bool NuvFontCache::isCached(const QFont* font) const
{
    return font && std::find(fonts, fonts + used, font) != fonts + used;
}

QFont* NuvFontCache::cache(QFont* font)
{
    if (!font) return nullptr;
    if (isCached(font)) return font;   // comparing equal to itself must not delete it
    if (QFont* equal = findEqual(font)) {
        handles::table().removeAddress(font);
        delete font;
        return equal;
    }
    add(font);
    return font;
}

}} // namespace Java::Arvel
