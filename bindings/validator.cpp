// Validators of the line editors: QValidator and the regular-expression validator.

#include <QValidator>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

extern "C" {

JNIEXPORT jboolean OS_NATIVE(QValidator_validate)(JNIEnv* env, jclass, jint h, jstring text)
{
    return toolkit(env, [&] {
        const QValidator* validator = handles::get<QValidator>(h);
        // The toolkit lets an empty field through whatever the validator says.
        QString input = JniUtils::JavaStringToQString(env, text);
        if (input.isEmpty()) return true;
        int position = 0;
        return validator->validate(input, position) == QValidator::Acceptable;
    });
}

JNIEXPORT jint OS_NATIVE(QRegExpValidator_new)(JNIEnv* env, jclass, jint parent, jstring pattern)
{
    return toolkit(env, [&] {
        application();
        const QString expression = JniUtils::JavaStringToQString(env, pattern);
        return handles::adopt(static_cast<QObject*>(qtcompat::regExpValidator(expression, optional<QObject>(parent))));
    });
}

} // extern "C"
