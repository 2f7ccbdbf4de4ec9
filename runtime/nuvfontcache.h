#ifndef ARVEL_NUVFONTCACHE_H
#define ARVEL_NUVFONTCACHE_H

#include <QHash>
#include <QObject>
#include <QVector>

#include "runtime/handles.h"

class QFont;

namespace Java { namespace Arvel {

// The application's shared fonts: equal fonts become one object that lives as long as the
// application.
class NuvFontCache : public QObject
{
    Q_OBJECT
public:
    NuvFontCache();
    ~NuvFontCache() override;

    int add(QFont* font);
    QFont* findEqual(QFont* font) const;
    bool isCached(const QFont* font) const;
    QFont* cache(QFont* font);
    // A cached font was changed in place: it is found by its new value from now on.
    void changed(const QFont* font);
    int capacity() const { return allocated; }
    int count() const { return used; }

private:
    // Equal fonts have equal hashes (Qt hashes what operator== compares but the decorations),
    // so a search looks only at the fonts of one hash; each list is kept in caching order, so
    // the font found is the first equal one cached.
    struct Place { uint key; int index; };
    void file(QFont* font, int index);

    QFont** fonts = nullptr;
    int allocated = 0;
    int used = 0;
    QHash<uint, QVector<QFont*>> byKey;
    QHash<const QFont*, Place> places;
};

}} // namespace Java::Arvel

#endif
