// The QLineEdit family: the single-line editor of the toolkit's text controls.

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QValidator>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

QLineEdit* edit(jint handle) { return handles::get<QLineEdit>(handle); }

// Room for the current text: the font's line (never under 14 pixels) and the text's advance,
// plus the editor's own inner padding of 2 and 4 pixels and its contents margins.
QSize preferredClientSize(const QLineEdit* lineEdit)
{
    const QFontMetrics metrics(lineEdit->font());
    const QMargins margins = lineEdit->contentsMargins();
    // With no margins, a line spacing of 12 is raised to 14 and gives a height of 16, while one of
    // 20 gives 22.
    const int height = qMax(metrics.lineSpacing(), 14) + 2 + margins.top() + margins.bottom();
    // An empty text has no advance, so the width falls to 4 plus the margins while the height
    // still holds a full line.
    const int width = metrics.horizontalAdvance(lineEdit->text()) + 4 + margins.left() + margins.right();
    return QSize(width, height);
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QLineEdit_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QLineEdit); });
}

JNIEXPORT jstring OS_NATIVE(QLineEdit_text)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return javaString(env, edit(h)->text()); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setText)(JNIEnv* env, jclass, jint h, jstring text)
{
    toolkit(env, [&] { edit(h)->setText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_insert)(JNIEnv* env, jclass, jint h, jstring text)
{
    toolkit(env, [&] { edit(h)->insert(string(env, text)); });
}

JNIEXPORT jstring OS_NATIVE(QLineEdit_selectedText)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return javaString(env, edit(h)->selectedText()); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_cut)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->cut(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_copy)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->copy(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_selectAll)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->selectAll(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_end)(JNIEnv* env, jclass, jint h, jboolean mark)
{
    toolkit(env, [&] { edit(h)->end(mark); });
}

JNIEXPORT jint OS_NATIVE(QLineEdit_cursorPosition)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->cursorPosition(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setCursorPosition)(JNIEnv* env, jclass, jint h, jint position)
{
    toolkit(env, [&] { edit(h)->setCursorPosition(position); });
}

JNIEXPORT jint OS_NATIVE(QLineEdit_selectionStart)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->selectionStart(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setSelection)(JNIEnv* env, jclass, jint h, jint start, jint length)
{
    toolkit(env, [&] { edit(h)->setSelection(start, length); });
}

JNIEXPORT jint OS_NATIVE(QLineEdit_maxLength)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->maxLength(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setMaxLength)(JNIEnv* env, jclass, jint h, jint length)
{
    toolkit(env, [&] { edit(h)->setMaxLength(length); });
}

JNIEXPORT jint OS_NATIVE(QLineEdit_echoMode)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return jint(edit(h)->echoMode()); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setEchoMode)(JNIEnv* env, jclass, jint h, jint mode)
{
    toolkit(env, [&] { edit(h)->setEchoMode(QLineEdit::EchoMode(mode)); });
}

JNIEXPORT jboolean OS_NATIVE(QLineEdit_isReadOnly)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->isReadOnly(); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setReadOnly)(JNIEnv* env, jclass, jint h, jboolean readOnly)
{
    toolkit(env, [&] { edit(h)->setReadOnly(readOnly); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setFrame)(JNIEnv* env, jclass, jint h, jboolean frame)
{
    toolkit(env, [&] { edit(h)->setFrame(frame); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setAlignment)(JNIEnv* env, jclass, jint h, jint alignment)
{
    toolkit(env, [&] { edit(h)->setAlignment(Qt::Alignment(alignment)); });
}

JNIEXPORT void OS_NATIVE(QLineEdit_setValidator)(JNIEnv* env, jclass, jint h, jint validator)
{
    toolkit(env, [&] {
        QLineEdit* target = edit(h);
        target->setValidator(optional<QValidator>(validator));
    });
}

JNIEXPORT jint OS_NATIVE(QLineEdit_nuv_getBorderWidth)(JNIEnv* env, jclass, jint h)
{
    // The widget's own style: Fusion answers 1 where Qt 4's styles gave 2.
    return toolkit(env, [&] {
        const QStyle* style = edit(h)->style();
        return style ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    });
}

JNIEXPORT jobject OS_NATIVE(QLineEdit_nuv_preferredClientSize)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return utils()->NewJavaPoint(env, preferredClientSize(edit(h))); });
}

} // extern "C"
