/*
 * Finds this library's own file through dladdr, swaps its file name for the companion's, then
 * loads that path and looks up the symbol.
 */
#include "runtime/companionlibrary.h"

#include <dlfcn.h>

namespace Java { namespace Arvel {

void* companionSymbol(const char* fileName, const char* symbol, QString* failure)
{
    Dl_info self{};
    QString path;
    if (dladdr(reinterpret_cast<void*>(&companionSymbol), &self) && self.dli_fname)
        path = QString::fromLocal8Bit(self.dli_fname);
    // Without a slash this is -1 + 1 = 0, the failure below; "/a/b.so" gives 3, which keeps "/a/".
    const int folderEnd = path.lastIndexOf(QLatin1Char('/')) + 1;
    if (folderEnd == 0) {
        *failure = QStringLiteral("the library cannot find its own folder");
        return nullptr;
    }
    path.truncate(folderEnd);
    path += QLatin1String(fileName);
    // Local: the engine's symbols stay its own; a second call finds the loaded copy.
    void* library = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        *failure = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    void* address = dlsym(library, symbol);
    // The companion stays loaded even when the symbol is missing.
    if (!address) *failure = QStringLiteral("%1 has no %2").arg(path, QLatin1String(symbol));
    return address;
}

}} // namespace Java::Arvel
