// Shared set-up of the fuzz targets: an offscreen QGuiApplication (QPixmap needs one) and a
// quiet message handler (Qt's image plug-ins complain loudly about broken input).
#ifndef ARVEL_FUZZ_COMMON_H
#define ARVEL_FUZZ_COMMON_H

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace fuzzing {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

inline void startQt()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static int argc = 1;
    static char name[] = "arvel-fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    qInstallMessageHandler(quiet);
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
