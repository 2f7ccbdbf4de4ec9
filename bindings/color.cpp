// The QColor and QPalette families.

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "bindings/values.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Gives Java access to QColor and QPalette objects through integer handles. Each native resolves
// its handles inside the lambda it passes to toolkit(), so an out_of_range from role() or group()
// is thrown within that call. Colours are created, changed and deleted here; palettes are only
// looked up, edited and deleted. Palette entries are written as brushes, while colours cross back
// to Java as plain red, green and blue numbers.
QColor* color(jint handle) { return handles::get<QColor>(handle); }

QPalette* palette(jint handle) { return handles::get<QPalette>(handle); }

// QPalette indexes its brush array with the group and role unchecked when it sets a brush:
// a number outside them writes out of bounds.
QPalette::ColorRole role(jint value)
{
    // NColorRoles is the number of roles and not itself a role, so it is refused too: the last
    // value let through is NColorRoles - 1.
    if (value < 0 || value >= QPalette::NColorRoles) throw std::out_of_range("colour role");
    return QPalette::ColorRole(value);
}

QPalette::ColorGroup group(jint value)
{
    // In Qt 5 the real groups are 0 to 2, NColorGroups is 3, Current is 4 and All is 5. So 3
    // throws although 4 and 5 pass, and -1 or 6 throws as well. Current and All are no array
    // slots; setBrush() maps them to real groups itself.
    if ((value < 0 || value >= QPalette::NColorGroups) && value != QPalette::Current && value != QPalette::All)
        throw std::out_of_range("colour group");
    return QPalette::ColorGroup(value);
}

void setSolid(jint handle, QPalette::ColorGroup g, jint r, jint red, jint green, jint blue)
{
    // Only the role is checked here: callers must pass QPalette::All or a result of group(). The
    // role is checked before setBrush() runs, so a refused one leaves the palette unchanged.
    palette(handle)->setBrush(g, role(r), QBrush(QColor(red, green, blue, 255), Qt::SolidPattern));
}

} // namespace

extern "C" {

// ---- QColor ----

JNIEXPORT jint OS_NATIVE(QColor_new__)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return handles::adopt(new QColor()); });
}

JNIEXPORT jint OS_NATIVE(QColor_new__III)(JNIEnv* env, jclass, jint red, jint green, jint blue)
{
    return toolkit(env, [&] { return handles::adopt(new QColor(red, green, blue)); });
}

JNIEXPORT void OS_NATIVE(QColor_delete)(JNIEnv* env, jclass, jint c)
{
    toolkitRelease(env, [&] { deleteValue<QColor>(c); });
}

JNIEXPORT jboolean OS_NATIVE(QColor_isValid)(JNIEnv* env, jclass, jint c)
{
    return toolkit(env, [&] { return color(c)->isValid(); });
}

JNIEXPORT jboolean OS_NATIVE(QColor_equals)(JNIEnv* env, jclass, jint color1, jint color2)
{
    return toolkit(env, [&] { return *color(color1) == *color(color2); });
}

JNIEXPORT jint OS_NATIVE(QColor_red)(JNIEnv* env, jclass, jint c)
{
    return toolkit(env, jint(-1), [&] { return color(c)->red(); });
}

JNIEXPORT jint OS_NATIVE(QColor_green)(JNIEnv* env, jclass, jint c)
{
    return toolkit(env, jint(-1), [&] { return color(c)->green(); });
}

JNIEXPORT jint OS_NATIVE(QColor_blue)(JNIEnv* env, jclass, jint c)
{
    return toolkit(env, jint(-1), [&] { return color(c)->blue(); });
}

JNIEXPORT void OS_NATIVE(QColor_setRed)(JNIEnv* env, jclass, jint c, jint value)
{
    toolkit(env, [&] { color(c)->setRed(value); });
}

JNIEXPORT void OS_NATIVE(QColor_setGreen)(JNIEnv* env, jclass, jint c, jint value)
{
    toolkit(env, [&] { color(c)->setGreen(value); });
}

JNIEXPORT void OS_NATIVE(QColor_setBlue)(JNIEnv* env, jclass, jint c, jint value)
{
    toolkit(env, [&] { color(c)->setBlue(value); });
}

// ---- QPalette ----

JNIEXPORT void OS_NATIVE(QPalette_delete)(JNIEnv* env, jclass, jint p)
{
    toolkitRelease(env, [&] { deleteValue<QPalette>(p); });
}

JNIEXPORT jintArray OS_NATIVE(QPalette_color)(JNIEnv* env, jclass, jint p, jint g, jint r)
{
    return toolkit(env, [&] {
        const QColor c = palette(p)->brush(group(g), role(r)).color();
        const int rgb[3] = {c.red(), c.green(), c.blue()};
        return JniUtils::NewJavaIntArray(env, rgb, 3);
    });
}

JNIEXPORT void OS_NATIVE(QPalette_setColor__IIIII)(JNIEnv* env, jclass, jint p, jint r, jint red, jint green, jint blue)
{
    toolkit(env, [&] { setSolid(p, QPalette::All, r, red, green, blue); });
}

JNIEXPORT void OS_NATIVE(QPalette_setColor__IIIIII)(JNIEnv* env, jclass, jint p, jint g, jint r,
                                                     jint red, jint green, jint blue)
{
    toolkit(env, [&] { setSolid(p, group(g), r, red, green, blue); });
}

JNIEXPORT void OS_NATIVE(QPalette_nuv_setBrush)(JNIEnv* env, jclass, jint p, jint r, jint pixmap)
{
    toolkit(env, [&] {
        const QPixmap* pm = optional<QPixmap>(pixmap);
        palette(p)->setBrush(QPalette::All, role(r), pm ? QBrush(*pm) : QBrush());
    });
}

JNIEXPORT void OS_NATIVE(QPalette_nuv_copyBrushFromPalette)(JNIEnv* env, jclass, jint p, jint source, jint r)
{
    toolkit(env, [&] {
        const QBrush brush = palette(source)->brush(QPalette::Current, role(r));
        palette(p)->setBrush(QPalette::All, role(r), brush);
    });
}

} // extern "C"
