// Test-only natives for the values that Qt moved between versions: asked of Qt at run time.

#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QStyle>
#include <QWidget>

#include "org_vantor_nuv_test_PortProbe.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;

// Asks the running Qt for values and hands them to Java as numbers, strings or handles. Apart from
// the version query, each native runs its body inside a toolkit() frame. Objects cross as jint
// handles, so a font made by fontFromString can go on to fontBold or fontString.
#define PORT_PROBE(name) JNICALL Java_org_vantor_nuv_test_PortProbe_##name

extern "C" {

JNIEXPORT jstring PORT_PROBE(platformName)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, QGuiApplication::platformName()); });
}

JNIEXPORT jint PORT_PROBE(devicePixelRatioPercent)(JNIEnv* env, jclass, jint widget)
{
    // Java gets an integer percentage: a ratio of 1.25 becomes 125. Rounding matters because 1.15
    // * 100 falls just below 115 in floating point and would truncate to 114.
    return toolkit(env, [&] { return jint(qRound(handles::get<QWidget>(widget)->devicePixelRatioF() * 100)); });
}

JNIEXPORT jint PORT_PROBE(qtMajorVersion)(JNIEnv*, jclass)
{
    // qVersion() names the library loaded at run time, unlike the compile-time QT_VERSION;
    // "5.15.2" yields 5.
    return QString::fromLatin1(qVersion()).section(QLatin1Char('.'), 0, 0).toInt();
}

JNIEXPORT jintArray PORT_PROBE(iconSizeMetrics)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        // These are the enum's own numbers, not pixel sizes, and callers can match them only by
        // position, so keep the order.
        const int ids[] = {QStyle::PM_ToolBarIconSize, QStyle::PM_ListViewIconSize, QStyle::PM_IconViewIconSize,
                           QStyle::PM_SmallIconSize, QStyle::PM_LargeIconSize, QStyle::PM_TabBarIconSize,
                           QStyle::PM_MessageBoxIconSize, QStyle::PM_ButtonIconSize};
        return JniUtils::NewJavaIntArray(env, ids, int(std::size(ids)));
    });
}

JNIEXPORT jint PORT_PROBE(newLocale)(JNIEnv* env, jclass, jstring name)
{
    return toolkit(env, [&] { return handles::adopt(new QLocale(JniUtils::JavaStringToQString(env, name))); });
}

JNIEXPORT jboolean PORT_PROBE(fontBold)(JNIEnv* env, jclass, jint font)
{
    return toolkit(env, [&] { return handles::get<QFont>(font)->bold(); });
}

JNIEXPORT jstring PORT_PROBE(fontString)(JNIEnv* env, jclass, jint font)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, qtcompat::fontString(*handles::get<QFont>(font))); });
}

JNIEXPORT jint PORT_PROBE(fontFromString)(JNIEnv* env, jclass, jstring description)
{
    return toolkit(env, [&] {
        QFont font;
        // Only a successful parse reaches the heap copy; a failure returns 0 and leaves no handle
        // behind.
        return qtcompat::fontFromString(font, JniUtils::JavaStringToQString(env, description))
                   ? handles::adopt(new QFont(font)) : 0;
    });
}

} // extern "C"
