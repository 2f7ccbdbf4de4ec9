// The font cache, QFont and QFontDatabase families.

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QVector>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "bindings/values.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"
#include "runtime/nuvfontcache.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Gives Java natives for QFont and QFontDatabase objects, which it names by jint handles, and for
// sharing equal fonts through the application's font cache. Each native runs its body as a lambda
// under toolkit(). The font setters go through change(), which edits the font in place and then
// reports it to the cache; a setter that bypassed it would leave a cached font known by its old
// value. Deleting a font asks the cache first, because a cached font is not Java's to free.
NuvFontCache* fontCache() { return application()->fontCache(); }

QFont* font(jint handle) { return handles::get<QFont>(handle); }

// Changes a font in place; a cached one is then found by its new value.
template<class F> void change(jint handle, F&& edit)
{
    QFont* f = font(handle);
    edit(*f);
    // Must follow the edit, since the cache is handed just the pointer, with no copy of the old
    // value. It runs for uncached fonts too, and is skipped when the edit throws.
    fontCache()->changed(f);
}

QFontDatabase* database(jint handle) { return handles::get<QFontDatabase>(handle); }

// Qt 5 ignores setRawName. An X logical font description
// (-foundry-family-weight-slant-setwidth-style-pixels-decipoints-...-spacing-...) is read into
// the font's family, weight, slant, size and pitch, fields given as '*' or left out keeping
// what the font had; any other name is a family name.
int xlfdWeight(const QString& name, int current)
{
    // Built once, on the first call. The keys are lower case to match the lowered name: "DemiBold"
    // is looked up as "demibold" and gives QFont::DemiBold.
    static const QHash<QString, int> weights = {
        {"thin", QFont::Thin}, {"extralight", QFont::ExtraLight}, {"ultralight", QFont::ExtraLight},
        {"light", QFont::Light}, {"book", QFont::Normal}, {"regular", QFont::Normal},
        {"normal", QFont::Normal}, {"medium", QFont::Medium}, {"demibold", QFont::DemiBold},
        {"semibold", QFont::DemiBold}, {"bold", QFont::Bold}, {"extrabold", QFont::ExtraBold},
        {"ultrabold", QFont::ExtraBold}, {"black", QFont::Black}, {"heavy", QFont::Black}};
    // A word missing from the table gives back current, so an unknown weight leaves the font as it
    // was.
    return weights.value(name.toLower(), current);
}

void setRawName(QFont& font, const QString& name)
{
    const QStringList fields = name.split(QLatin1Char('-'));
    if (!name.startsWith(QLatin1Char('-')) || fields.size() < 3) {
        font.setFamily(name);
        return;
    }
    const auto field = [&](int i) { return i < fields.size() && fields.at(i) != QLatin1String("*") ? fields.at(i) : QString(); };
    if (const QString family = field(2); !family.isEmpty()) font.setFamily(family);
    if (const QString weight = field(3); !weight.isEmpty()) qtcompat::setFontWeight(font, xlfdWeight(weight, font.weight()));
    const QString slant = field(4).toLower();
    if (slant == QLatin1String("r")) font.setStyle(QFont::StyleNormal);
    else if (slant == QLatin1String("i")) font.setStyle(QFont::StyleItalic);
    else if (slant == QLatin1String("o")) font.setStyle(QFont::StyleOblique);
    bool ok = false;
    if (const int decipoints = field(8).toInt(&ok); ok && decipoints > 0) font.setPointSizeF(decipoints / 10.0);
    else if (const int pixels = field(7).toInt(&ok); ok && pixels > 0) font.setPixelSize(pixels);
    const QString spacing = field(11).toLower();
    if (spacing == QLatin1String("m") || spacing == QLatin1String("c")) font.setFixedPitch(true);
    else if (spacing == QLatin1String("p")) font.setFixedPitch(false);
}

jobjectArray stringArray(JNIEnv* env, const QStringList& list)
{
    return utils()->NewJavaStringArray(env, list);
}

} // namespace

extern "C" {

// ---- font cache ----

JNIEXPORT jboolean OS_NATIVE(NuvFontCache_isCached)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return f && fontCache()->isCached(font(f)); });
}

JNIEXPORT jint OS_NATIVE(NuvFontCache_cache)(JNIEnv* env, jclass, jint f)
{
    // A cached font comes back as it is and 0 as 0; an equal one replaces the argument, whose
    // handle then names nothing.
    return toolkit(env, [&] { return f ? handles::of(fontCache()->cache(font(f))) : 0; });
}

// ---- QFont ----

JNIEXPORT jint OS_NATIVE(QFont_new__)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QFont()); });
}

JNIEXPORT jint OS_NATIVE(QFont_new__Ljava_lang_String_2IIZ)(JNIEnv* env, jclass, jstring family,
                                                             jint pointSize, jint weight, jboolean italic)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QFont(qtcompat::font(string(env, family), pointSize, weight, italic)));
    });
}

JNIEXPORT void OS_NATIVE(QFont_delete)(JNIEnv* env, jclass, jint f)
{
    toolkit(env, [&] {
        // the cache owns its fonts until the application ends
        if (f && fontCache()->isCached(font(f))) throw std::invalid_argument("cached font");
        deleteValue<QFont>(f);
    });
}

JNIEXPORT jboolean OS_NATIVE(QFont_nuv_equals)(JNIEnv* env, jclass, jint font1, jint font2)
{
    return toolkit(env, [&] { return font1 && font2 ? *font(font1) == *font(font2) : font1 == font2; });
}

JNIEXPORT jstring OS_NATIVE(QFont_family)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, font(f)->family()); });
}

JNIEXPORT jint OS_NATIVE(QFont_pointSize)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return font(f)->pointSize(); });
}

JNIEXPORT jint OS_NATIVE(QFont_weight)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return qtcompat::javaFontWeight(font(f)->weight()); });
}

JNIEXPORT void OS_NATIVE(QFont_setWeight)(JNIEnv* env, jclass, jint f, jint weight)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { qtcompat::setFontWeight(x, qtcompat::qtFontWeight(weight)); }); });
}

JNIEXPORT jint OS_NATIVE(QFont_style)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return jint(font(f)->style()); });
}

JNIEXPORT void OS_NATIVE(QFont_setStyle)(JNIEnv* env, jclass, jint f, jint style)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setStyle(QFont::Style(style)); }); });
}

JNIEXPORT jboolean OS_NATIVE(QFont_italic)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return font(f)->style() != QFont::StyleNormal; });
}

JNIEXPORT jint OS_NATIVE(QFont_styleStrategy)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, jint(-1), [&] { return jint(font(f)->styleStrategy()); });
}

JNIEXPORT void OS_NATIVE(QFont_setStyleStrategy)(JNIEnv* env, jclass, jint f, jint strategy)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setStyleStrategy(QFont::StyleStrategy(strategy)); }); });
}

JNIEXPORT jint OS_NATIVE(QFont_stretch)(JNIEnv* env, jclass, jint f)
{
    // Qt 5 answers AnyStretch (0) for a font that asks for no stretch; Qt 4 said 100 then.
    return toolkit(env, jint(-1), [&] {
        const int stretch = font(f)->stretch();
        return stretch == QFont::AnyStretch ? jint(QFont::Unstretched) : jint(stretch);
    });
}

JNIEXPORT void OS_NATIVE(QFont_setStretch)(JNIEnv* env, jclass, jint f, jint stretch)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setStretch(stretch); }); });
}

JNIEXPORT jboolean OS_NATIVE(QFont_fixedPitch)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return font(f)->fixedPitch(); });
}

JNIEXPORT void OS_NATIVE(QFont_setFixedPitch)(JNIEnv* env, jclass, jint f, jboolean on)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setFixedPitch(on); }); });
}

JNIEXPORT jboolean OS_NATIVE(QFont_underline)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return font(f)->underline(); });
}

JNIEXPORT void OS_NATIVE(QFont_setUnderline)(JNIEnv* env, jclass, jint f, jboolean on)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setUnderline(on); }); });
}

JNIEXPORT jboolean OS_NATIVE(QFont_overline)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return font(f)->overline(); });
}

JNIEXPORT void OS_NATIVE(QFont_setOverline)(JNIEnv* env, jclass, jint f, jboolean on)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setOverline(on); }); });
}

JNIEXPORT jboolean OS_NATIVE(QFont_strikeOut)(JNIEnv* env, jclass, jint f)
{
    return toolkit(env, [&] { return font(f)->strikeOut(); });
}

JNIEXPORT void OS_NATIVE(QFont_setStrikeOut)(JNIEnv* env, jclass, jint f, jboolean on)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { x.setStrikeOut(on); }); });
}

JNIEXPORT void OS_NATIVE(QFont_setRawName)(JNIEnv* env, jclass, jint f, jstring name)
{
    toolkit(env, [&] { change(f, [&](QFont& x) { setRawName(x, string(env, name)); }); });
}

// ---- QFontDatabase ----

JNIEXPORT jint OS_NATIVE(QFontDatabase_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QFontDatabase()); });
}

JNIEXPORT void OS_NATIVE(QFontDatabase_delete)(JNIEnv* env, jclass, jint db)
{
    toolkitRelease(env, [&] { deleteValue<QFontDatabase>(db); });
}

JNIEXPORT jobjectArray OS_NATIVE(QFontDatabase_families)(JNIEnv* env, jclass, jint db)
{
    return toolkit(env, [&] { return stringArray(env, database(db)->families(QFontDatabase::Any)); });
}

JNIEXPORT jobjectArray OS_NATIVE(QFontDatabase_styles)(JNIEnv* env, jclass, jint db, jstring family)
{
    return toolkit(env, [&] { return stringArray(env, database(db)->styles(string(env, family))); });
}

JNIEXPORT jboolean OS_NATIVE(QFontDatabase_bold)(JNIEnv* env, jclass, jint db, jstring family, jstring style)
{
    return toolkit(env, [&] { return database(db)->bold(string(env, family), string(env, style)); });
}

JNIEXPORT jboolean OS_NATIVE(QFontDatabase_italic)(JNIEnv* env, jclass, jint db, jstring family, jstring style)
{
    return toolkit(env, [&] { return database(db)->italic(string(env, family), string(env, style)); });
}

JNIEXPORT jboolean OS_NATIVE(QFontDatabase_isScalable)(JNIEnv* env, jclass, jint db, jstring family, jstring style)
{
    // a null style is the empty one: the family as a whole
    return toolkit(env, [&] { return database(db)->isScalable(string(env, family), string(env, style)); });
}

JNIEXPORT jintArray OS_NATIVE(QFontDatabase_heights)(JNIEnv* env, jclass, jint db, jstring family, jstring style)
{
    return toolkit(env, [&] {
        const QList<int> sizes = database(db)->pointSizes(string(env, family), string(env, style));
        const QVector<int> values(sizes.begin(), sizes.end());
        return JniUtils::NewJavaIntArray(env, values.constData(), values.size());
    });
}

} // extern "C"
