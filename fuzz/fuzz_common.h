// Shared set-up of the fuzz targets: an offscreen application (QPixmap needs a QGuiApplication,
// widgets a QApplication) and a quiet message handler (Qt's image plug-ins complain loudly about broken input).
#ifndef ARVEL_FUZZ_COMMON_H
#define ARVEL_FUZZ_COMMON_H

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace fuzzing {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

template<class Application = QGuiApplication> void startQt()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static int argc = 1;
    static char name[] = "arvel-fuzz";
    static char* argv[] = {name, nullptr};
    new Application(argc, argv);
    qInstallMessageHandler(quiet);
}

// Qt's decoders are not instrumented: the coverage of these branches tells the fuzzer what
// kind of result an input gave (its format, its size class), so that it keeps inputs that
// reach different decoders and image shapes instead of the shortest one.
inline void shape(int format, int width, int height)
{
    static volatile int sink;
    switch (format & 31) {
#define ARVEL_FUZZ_CASE(n) case n: sink = n; break;
    ARVEL_FUZZ_CASE(0) ARVEL_FUZZ_CASE(1) ARVEL_FUZZ_CASE(2) ARVEL_FUZZ_CASE(3) ARVEL_FUZZ_CASE(4)
    ARVEL_FUZZ_CASE(5) ARVEL_FUZZ_CASE(6) ARVEL_FUZZ_CASE(7) ARVEL_FUZZ_CASE(8) ARVEL_FUZZ_CASE(9)
    ARVEL_FUZZ_CASE(10) ARVEL_FUZZ_CASE(11) ARVEL_FUZZ_CASE(12) ARVEL_FUZZ_CASE(13) ARVEL_FUZZ_CASE(14)
    ARVEL_FUZZ_CASE(15) ARVEL_FUZZ_CASE(16) ARVEL_FUZZ_CASE(17) ARVEL_FUZZ_CASE(18) ARVEL_FUZZ_CASE(19)
    ARVEL_FUZZ_CASE(20) ARVEL_FUZZ_CASE(21) ARVEL_FUZZ_CASE(22) ARVEL_FUZZ_CASE(23) ARVEL_FUZZ_CASE(24)
#undef ARVEL_FUZZ_CASE
    default: sink = -1; break;
    }
    for (int bits = 0, v = width | height; v; v >>= 1, ++bits)
        if (bits > 12) sink = bits;
    if (width > height) sink = 1;
    if (width == 1 || height == 1) sink = 2;
}

// Reads the input front to back; past its end every read gives 0.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : data(data), size(size) {}
    uint8_t byte() { return at < size ? data[at++] : 0; }
    int32_t int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return int32_t(v);
    }
    int16_t int16() { return int16_t(uint16_t(byte() << 8 | byte())); }
    // The next n bytes (fewer at the end of the input).
    const uint8_t* take(size_t& n)
    {
        n = std::min(n, size - std::min(at, size));
        const uint8_t* p = data + std::min(at, size);
        at += n;
        return p;
    }
    size_t left() const { return at < size ? size - at : 0; }
private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

} // namespace fuzzing

#endif
