/*
 * Pins down how the font cache tells fonts apart: a cached font is recognised by its pointer,
 * while findEqual compares by value and answers with the one cached first. The tests allocate
 * fonts with new, hand them to cache and never delete them. A font altered after caching is
 * reported through changed before it is looked up by value.
 */
#include <gtest/gtest.h>

#include <QFont>

#include "runtime/nuvfontcache.h"

using Java::Arvel::NuvFontCache;

TEST(FontCache, GrowsByTenAndKeepsIdentity)
{
    NuvFontCache cache;
    QFont* fonts[11];
    for (int i = 0; i < 11; ++i) {
        fonts[i] = new QFont(QStringLiteral("Family %1").arg(i), 10 + i);
        EXPECT_EQ(fonts[i], cache.cache(fonts[i]));
        // The capacity steps from 10 to 20 when the eleventh font, i = 10, goes in.
        EXPECT_EQ(i < 10 ? 10 : 20, cache.capacity());
    }
    EXPECT_EQ(11, cache.count());
    for (QFont* f : fonts) {
        EXPECT_TRUE(cache.isCached(f));
        QFont equal(*f);
        EXPECT_FALSE(cache.isCached(&equal)) << "identity, not equality";
        EXPECT_EQ(f, cache.findEqual(&equal));
    }
}

TEST(FontCache, EqualFontIsReplacedByTheCachedOneAndACachedFontIsKept)
{
    NuvFontCache cache;
    QFont* first = new QFont(QStringLiteral("Serif"), 12);
    EXPECT_EQ(first, cache.cache(first));
    EXPECT_EQ(first, cache.cache(first)) << "caching a cached font must not delete it";
    EXPECT_EQ(1, cache.count());
    // The caller has to go on with the returned pointer, not with the font it passed.
    EXPECT_EQ(first, cache.cache(new QFont(QStringLiteral("Serif"), 12)));
    EXPECT_EQ(1, cache.count());
    EXPECT_EQ(nullptr, cache.cache(nullptr));
    EXPECT_EQ(nullptr, cache.findEqual(nullptr));
}

TEST(FontCache, FontsChangedInPlaceAreFoundByValueAndTheFirstCachedWins)
{
    NuvFontCache cache;
    QFont* a = new QFont(QStringLiteral("Serif"), 12);
    QFont* b = new QFont(QStringLiteral("Serif"), 13);
    cache.cache(a);
    cache.cache(b);
    b->setPointSize(12);
    cache.changed(b);
    QFont twelve(QStringLiteral("Serif"), 12);
    EXPECT_EQ(a, cache.findEqual(&twelve)) << "two equal cached fonts: the one cached first";
    // With a at 14, b is the only font left at 12.
    a->setPointSize(14);
    cache.changed(a);
    EXPECT_EQ(b, cache.findEqual(&twelve));
    QFont fourteen(QStringLiteral("Serif"), 14);
    EXPECT_EQ(a, cache.findEqual(&fourteen));
    QFont thirteen(QStringLiteral("Serif"), 13);
    EXPECT_EQ(nullptr, cache.findEqual(&thirteen));
    cache.changed(&thirteen); // not cached: nothing happens
    EXPECT_EQ(2, cache.count());
}
