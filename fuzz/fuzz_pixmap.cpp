// Fuzzes QPixmap_load's data: the bytes of the file Java names, under a file name whose
// suffix (chosen by the first byte) steers Qt's choice of plug-in the way a real name does,
// then the read-backs a toolkit makes of a loaded pixmap.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "fuzz/fuzz_common.h"

namespace {
QString path(const char* suffix)
{
    static const QString dir = QDir::tempPath() + "/arvel-fuzz-pixmap-" + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    return dir + "/input" + suffix;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const char* suffixes[] = {"", ".png", ".jpg", ".gif", ".bmp", ".ico", ".xpm", ".xbm", ".pbm", ".ppm",
                                     ".svg", ".tif", ".wbmp", ".webp"};
    fuzzing::Input in(bytes, size);
    const char* suffix = suffixes[in.byte() % (sizeof suffixes / sizeof *suffixes)];
    const QString name = path(suffix);
    size_t n = in.left();
    const uint8_t* content = in.take(n);
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        file.write(reinterpret_cast<const char*>(content), qint64(n));
    }
    // Qt 5 has no allocation limit: a header that declares a huge image costs only memory
    // and time (gigabytes filled), which the fuzzer would take for a hang. Qt's GIF reader
    // fills the frames its headers declare already to answer size(), so GIF data is left to
    // the decoding target and its own limits.
    if ((n >= 4 && !memcmp(content, "GIF8", 4)) || !strcmp(suffix, ".gif")) {
        QFile::remove(name);
        return 0;
    }
    const QSize declared = QImageReader(name).size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > 4 << 20) {
        QFile::remove(name);
        return 0;
    }
    QPixmap pixmap;
    if (pixmap.load(name, nullptr, Qt::AutoColor)) {
        if (qint64(pixmap.width()) * pixmap.height() <= 4 << 20) {
            const QImage image = pixmap.toImage();
            fuzzing::shape(image.format(), image.width(), image.height());
            if (!image.isNull()) image.pixel(0, 0);
            pixmap.hasAlpha();
            pixmap.depth();
        }
    }
    QFile::remove(name);
    return 0;
}
