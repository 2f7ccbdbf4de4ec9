#ifndef ARVEL_NUVFONTCACHE_H
#define ARVEL_NUVFONTCACHE_H

#include <QObject>

#include "runtime/handles.h"

class QFont;

namespace Java { namespace Arvel {

// The application's shared fonts: equal fonts become one object that lives as long as the
// application.
class ARVEL_EXPORT NuvFontCache : public QObject
{
    Q_OBJECT
public:
    NuvFontCache();
    ~NuvFontCache() override;

    int add(QFont* font);
    QFont* findEqual(QFont* font) const;
    bool isCached(const QFont* font) const;
    QFont* cache(QFont* font);
    int capacity() const { return allocated; }
    int count() const { return used; }

private:
    QFont** fonts = nullptr;
    int allocated = 0;
    int used = 0;
};

}} // namespace Java::Arvel

#endif
