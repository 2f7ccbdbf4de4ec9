#ifndef GFX_GFXEXCEPTION_H
#define GFX_GFXEXCEPTION_H

#include <QByteArray>
#include <QString>

namespace Java { namespace GFX {

// The graphics layer's one exception: a code that selects the Java exception class and an
// ASCII message that becomes its text.
class GfxException
{
public:
    GfxException(const int& code, const QString& message)
        : code(code), message(message.toLatin1()) {}
    GfxException(const int& code, const char* message) : code(code), message(message) {}
    int getCode() const { return code; }
    const char* getMsg() const { return message.constData(); }

    int code;
    QByteArray message;   // NUL-terminated copy, owned
};

}} // namespace Java::GFX

#endif
