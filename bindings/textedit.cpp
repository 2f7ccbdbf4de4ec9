// The QTextEdit family: the multi-line editor, with the caret and selection as positions and
// the line-based scrolling of the toolkit's text controls.

#include <QPalette>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "bindings/textlines.h"
#include "runtime/frame.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Text, caret and selection are exchanged with Java as strings and as character positions counted
// from 0. Qt hands out the editor's cursor as a copy: calls that move the caret or selection go
// through withCursor, which writes the copy back, while queries read a copy and drop it. Questions
// about lines, and scrolling by line, go to the textlines helpers. Character formatting is applied
// to the editor's current format at the end.
QTextEdit* edit(jint handle) { return handles::get<QTextEdit>(handle); }

// Applies a change to a copy of the editor's cursor and makes the copy the editor's cursor.
template<class F> void withCursor(QTextEdit* textEdit, F&& change)
{
    QTextCursor cursor = textEdit->textCursor();
    change(cursor);
    // Without this, a moved caret or changed selection would exist only in the local copy.
    textEdit->setTextCursor(cursor);
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QTextEdit_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { application(); return handles::adopt(new QTextEdit); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_setPlainText)(JNIEnv* env, jclass, jint h, jstring text)
{
    toolkit(env, [&] { edit(h)->setPlainText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_setHtml)(JNIEnv* env, jclass, jint h, jstring html)
{
    toolkit(env, [&] { edit(h)->setHtml(string(env, html)); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_insertPlainText)(JNIEnv* env, jclass, jint h, jstring text)
{
    toolkit(env, [&] { edit(h)->insertPlainText(string(env, text)); });
}

JNIEXPORT jstring OS_NATIVE(QTextEdit_toPlainText)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return javaString(env, edit(h)->document()->toPlainText()); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_append)(JNIEnv* env, jclass, jint h, jstring text)
{
    // QTextEdit::append would start a paragraph; Java appends to the last one.
    toolkit(env, [&] {
        QTextEdit* target = edit(h);
        const QString appended = string(env, text);
        withCursor(target, [&](QTextCursor& c) {
            c.movePosition(QTextCursor::End);
            c.insertText(appended);
        });
    });
}

JNIEXPORT void OS_NATIVE(QTextEdit_copy)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->copy(); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_cut)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->cut(); });
}

JNIEXPORT jboolean OS_NATIVE(QTextEdit_isReadOnly)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->isReadOnly(); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_setReadOnly)(JNIEnv* env, jclass, jint h, jboolean readOnly)
{
    toolkit(env, [&] { edit(h)->setReadOnly(readOnly); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_setLineWrapMode)(JNIEnv* env, jclass, jint h, jint mode)
{
    toolkit(env, [&] { edit(h)->setLineWrapMode(QTextEdit::LineWrapMode(mode)); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_setAlignment)(JNIEnv* env, jclass, jint h, jint alignment)
{
    toolkit(env, [&] { edit(h)->setAlignment(Qt::Alignment(alignment)); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_ensureCursorVisible)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { edit(h)->ensureCursorVisible(); });
}

JNIEXPORT jobject OS_NATIVE(QTextEdit_cursorRect)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return utils()->NewJavaRectangle(env, edit(h)->cursorRect()); });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getCaretPosition)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->textCursor().position(); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_setCursorPosition)(JNIEnv* env, jclass, jint h, jint position, jboolean moveAnchor)
{
    toolkit(env, [&] {
        withCursor(edit(h), [&](QTextCursor& c) {
            c.setPosition(position, moveAnchor ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
        });
    });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_selectionStart)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->textCursor().selectionStart(); });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_selectionEnd)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return edit(h)->textCursor().selectionEnd(); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_selectAll)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { withCursor(edit(h), [](QTextCursor& c) { c.select(QTextCursor::Document); }); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_clearSelection)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] { withCursor(edit(h), [](QTextCursor& c) { c.clearSelection(); }); });
}

JNIEXPORT jstring OS_NATIVE(QTextEdit_nuv_getSelectionText)(JNIEnv* env, jclass, jint h)
{
    // Qt separates the paragraphs of a selection with U+2029; Java wants plain line breaks.
    return toolkit(env, [&] {
        return javaString(env, edit(h)->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getCharCount)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] {
        QTextCursor cursor = edit(h)->textCursor();
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getLineCount)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return textlines::lineCount(edit(h)->document()); });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getCaretLineNumber)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return textlines::caretLine(edit(h)); });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getTopIndex)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return textlines::topIndex(edit(h)); });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_setTopIndex)(JNIEnv* env, jclass, jint h, jint index)
{
    toolkit(env, [&] { textlines::scrollToLine(edit(h), index); });
}

JNIEXPORT jint OS_NATIVE(QTextEdit_nuv_getLineHeight)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] { return textlines::caretLineHeight(edit(h)); });
}

JNIEXPORT jobject OS_NATIVE(QTextEdit_nuv_preferredClientSize)(JNIEnv* env, jclass, jint h, jint wHint)
{
    return toolkit(env, [&]() -> jobject {
        QTextDocument* document = edit(h)->document();
        if (!document) return nullptr;
        return utils()->NewJavaPoint(env, textlines::layoutSize(document, wHint));
    });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_setHref)(JNIEnv* env, jclass, jint h)
{
    toolkit(env, [&] {
        QTextEdit* target = edit(h);
        target->setFontUnderline(true);
        target->setTextColor(target->palette().brush(QPalette::Current, QPalette::Link).color());
    });
}

JNIEXPORT void OS_NATIVE(QTextEdit_nuv_setCapitalization)(JNIEnv* env, jclass, jint h, jint capitalization)
{
    toolkit(env, [&] {
        QTextEdit* target = edit(h);
        QTextCharFormat format;
        format.setFontCapitalization(QFont::Capitalization(capitalization));
        target->mergeCurrentCharFormat(format);
    });
}

} // extern "C"
