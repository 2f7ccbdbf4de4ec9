/*
 * Keeps one QFont for each distinct value that passes through cache(), which either returns an
 * equal font already held and deletes its argument, or takes the argument over. The array owns the
 * fonts in caching order, while two hashes index the same pointers by value and by position. All
 * three must therefore change together.
 */
#include "runtime/nuvfontcache.h"

#include <QFont>
#include <algorithm>

namespace Java { namespace Arvel {

namespace {
uint keyOf(const QFont& font) { return qHash(font); }
}

NuvFontCache::NuvFontCache() = default;

NuvFontCache::~NuvFontCache()
{
    for (int i = 0; i < used; ++i) {
        handles::table().removeAddress(fonts[i]);
        delete fonts[i];
    }
    delete[] fonts;
}

// Returns the new count, which is the font's index plus one. The font must not be held already,
// since the destructor deletes each slot.
int NuvFontCache::add(QFont* font)
{
    if (used == allocated) {
        QFont** grown = new QFont*[allocated + 10]();
        std::copy(fonts, fonts + used, grown);
        delete[] fonts;
        fonts = grown;
        allocated += 10;
    }
    file(font, used);
    fonts[used++] = font;
    return used;
}

void NuvFontCache::file(QFont* font, int index)
{
    const uint key = keyOf(*font);
    QVector<QFont*>& list = byKey[key];
    // A font filed again keeps its rank: index 2 goes before index 5.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const QFont* f) { return places.value(f).index > index; });
    list.insert(at, font);
    places.insert(font, Place{key, index});
}

void NuvFontCache::changed(const QFont* font)
{
    const auto place = places.constFind(font);
    if (place == places.constEnd() || place->key == keyOf(*font)) return;
    const Place old = *place;
    auto list = byKey.find(old.key);
    list->removeOne(const_cast<QFont*>(font));
    if (list->isEmpty()) byKey.erase(list);
    file(const_cast<QFont*>(font), old.index);
}

QFont* NuvFontCache::findEqual(QFont* font) const
{
    if (!font) return nullptr;
    const auto list = byKey.constFind(keyOf(*font));
    if (list == byKey.constEnd()) return nullptr;
    // The hash only narrows the search; equality decides.
    for (QFont* cached : *list)
        if (*cached == *font) return cached;
    return nullptr;
}

bool NuvFontCache::isCached(const QFont* font) const
{
    return font && places.contains(font);
}

QFont* NuvFontCache::cache(QFont* font)
{
    if (!font) return nullptr;
    if (isCached(font)) return font;   // comparing equal to itself must not delete it
    if (QFont* equal = findEqual(font)) {
        // The handle goes before the font, so none outlives it.
        handles::table().removeAddress(font);
        delete font;
        return equal;
    }
    add(font);
    return font;
}

}} // namespace Java::Arvel
