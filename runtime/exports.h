#ifndef ARVEL_EXPORTS_H
#define ARVEL_EXPORTS_H

// The library is built with hidden visibility and a version script (cmake/libarvel-qt.map):
// only the natives (JNIEXPORT) and what this macro marks leave it, for native callers that
// link against it by name.
#define ARVEL_EXPORT __attribute__((visibility("default")))

#endif
