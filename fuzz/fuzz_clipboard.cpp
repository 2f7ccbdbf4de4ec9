// Fuzzes the clipboard bytes: any MIME type and content Java sets (QClipboard_setMimeData) read
// back as a toolkit does (the formats, the bytes of that type, the text), and Qt's own readings
// of them (URLs, an image, HTML). The bytes must come back as they went in
// (but for a URI list, which Qt normalises).

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const char* types[] = {"text/plain", "text/plain;charset=utf-8", "text/uri-list", "text/html",
                                  "image/png", "image/bmp", "application/x-qt-image", "application/x-color"};
    fuzzing::Input in(bytes, size);
    const uint8_t choice = in.byte();
    QString type;
    if (choice < 0x80) {
        type = QString::fromLatin1(types[choice % (sizeof types / sizeof *types)]);
    } else {
        size_t n = in.byte() % 40;
        const uint8_t* raw = in.take(n);
        type = QString::fromUtf8(reinterpret_cast<const char*>(raw), int(n));
    }
    size_t n = in.left();
    const QByteArray content(reinterpret_cast<const char*>(in.take(n)), int(n));

    QClipboard* board = QGuiApplication::clipboard();
    auto* data = new QMimeData();
    data->setData(type, content);
    board->setMimeData(data, QClipboard::Clipboard);

    const QMimeData* back = board->mimeData(QClipboard::Clipboard);
    if (!back) return 0;
    back->formats();
    // Bytes lost or changed: Qt gives back what it was given, except a URI list, which it
    // reads as URLs and writes again (malformed UTF-8 or URLs come back normalised).
    if (!type.isEmpty() && type != QLatin1String("text/uri-list") && back->hasFormat(type) && back->data(type) != content)
        abort();
    board->text(QClipboard::Clipboard);
    back->urls();
    back->html();
    fuzzing::shape(back->formats().size() + 8 * back->hasUrls() + 16 * back->hasText(), back->urls().size(),
                   board->text(QClipboard::Clipboard).size());
    if (back->hasImage() && content.size() < (1 << 16)) {
        const QImage image = qvariant_cast<QImage>(back->imageData());
        fuzzing::shape(image.format(), image.width(), image.height());
    }
    board->clear(QClipboard::Clipboard);
    return 0;
}
