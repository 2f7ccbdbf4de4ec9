// Fuzzes QPixmap_load's data: the bytes of the file Java names, under a file name whose
// suffix (chosen by the first byte) steers Qt's choice of plug-in the way a real name does,
// then the read-backs a toolkit makes of a loaded pixmap.

#include <QDir>
#include <QFile>
#include <QImage>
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
    const QString name = path(suffixes[in.byte() % (sizeof suffixes / sizeof *suffixes)]);
    size_t n = in.left();
    const uint8_t* content = in.take(n);
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) abort();
        file.write(reinterpret_cast<const char*>(content), qint64(n));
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
