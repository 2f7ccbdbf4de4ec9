#ifndef ARVEL_JAVAVALUES_H
#define ARVEL_JAVAVALUES_H

// Short names for the conversions that nearly every binding makes: Java strings, points and
// rectangles to and from Qt's values.

#include <jni.h>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "bindings/objectsupport.h"
#include "runtime/jniutils.h"

namespace Java { namespace Arvel { namespace bindings {

inline QString string(JNIEnv* env, jstring s) { return JniUtils::JavaStringToQString(env, s); }
inline jstring javaString(JNIEnv* env, const QString& s) { return JniUtils::QStringToJavaString(env, s); }
inline jobject point(JNIEnv* env, const QPoint& p) { return utils()->NewJavaPoint(env, p); }
inline jobject point(JNIEnv* env, const QSize& s) { return utils()->NewJavaPoint(env, s); }
inline jobject rectangle(JNIEnv* env, const QRect& r) { return utils()->NewJavaRectangle(env, r); }

}}} // namespace Java::Arvel::bindings

#endif
