// Test-only natives for the text editor and container suites.

#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QValidator>

#include "org_vantor_nuv_test_FormProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

// Answers questions about text documents, layouts, main windows and scroll bars by asking the Qt
// object behind a handle. Each call resolves its handle afresh inside toolkit() and returns a
// number, a small int array or the handle of a related object; no state is kept here between
// calls. A few natives act instead of reading: clearLayouts drops layout results, and
// setScrollWidget hands a widget to a scroll area.
#define FORM_PROBE(name) JNICALL Java_org_vantor_nuv_test_FormProbe_##name

namespace {
QTextEdit* textEdit(jint h) { return handles::get<QTextEdit>(h); }
}

extern "C" {

JNIEXPORT jdouble FORM_PROBE(textWidth)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return textEdit(h)->document()->textWidth(); }); }

JNIEXPORT jint FORM_PROBE(blockCount)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return textEdit(h)->document()->blockCount(); }); }

// Goes from the last block to the first. layout() makes a layout for a valid block that has none,
// so the walk itself touches every block of the document.
JNIEXPORT jint FORM_PROBE(walkBlocks)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] {
        int laidOut = 0;
        for (QTextBlock b = textEdit(h)->document()->lastBlock(); b.isValid(); b = b.previous())
            laidOut += b.layout() != nullptr;
        return laidOut;
    });
}

JNIEXPORT void FORM_PROBE(clearLayouts)(JNIEnv* env, jclass, jint h)
{
    // clearLayout() drops a block's laid out lines but leaves its text and formats alone.
    toolkit(env, [&] {
        for (QTextBlock b = textEdit(h)->document()->begin(); b.isValid(); b = b.next()) b.clearLayout();
    });
}

// Position counts characters from 0: for position 0 the cursor is set to 1, and the format read is
// that of the first character.
JNIEXPORT jintArray FORM_PROBE(charFormat)(JNIEnv* env, jclass, jint h, jint position)
{
    return toolkit(env, [&] {
        QTextCursor cursor(textEdit(h)->document());
        cursor.setPosition(position + 1);   // the format of the character before the cursor
        const QTextCharFormat format = cursor.charFormat();
        // The order is fixed for Java: underline as 1 or 0, foreground as ARGB, capitalization as
        // Qt's enum number. A format without a foreground reads as opaque black, 0xff000000.
        const int values[3] = {format.fontUnderline() ? 1 : 0, int(format.foreground().color().rgba()),
                               int(format.fontCapitalization())};
        return JniUtils::NewJavaIntArray(env, values, 3);
    });
}

JNIEXPORT jint FORM_PROBE(linkColor)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return jint(handles::get<QWidget>(h)->palette().color(QPalette::Link).rgba()); }); }

JNIEXPORT jint FORM_PROBE(newPixelFont)(JNIEnv* env, jclass, jint pixelSize)
{
    return toolkit(env, [&] {
        QFont* font = new QFont(QStringLiteral("DejaVu Sans"));
        // A pixel size, unlike a point size, does not depend on the screen's resolution.
        font->setPixelSize(pixelSize);
        return handles::adopt(font);
    });
}

JNIEXPORT jint FORM_PROBE(advance)(JNIEnv* env, jclass, jint h, jstring text)
{
    return toolkit(env, [&] {
        // Measured with the widget's own font, so the answer follows a font set on it.
        return QFontMetrics(handles::get<QWidget>(h)->font()).horizontalAdvance(JniUtils::JavaStringToQString(env, text));
    });
}

// Qt returns a null pointer here when the line edit has no validator.
JNIEXPORT jint FORM_PROBE(validator)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return handles::of(handles::get<QLineEdit>(h)->validator()); }); }

JNIEXPORT jint FORM_PROBE(layoutMenuBar)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return handles::of(handles::get<QLayout>(h)->menuBar()); }); }

JNIEXPORT jint FORM_PROBE(layoutCount)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return handles::get<QLayout>(h)->count(); }); }

JNIEXPORT jint FORM_PROBE(rawWindowFlags)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return jint(handles::get<QWidget>(h)->windowFlags()); }); }

JNIEXPORT jint FORM_PROBE(menuBar)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] {
        // the layout's, since QMainWindow::menuBar() makes one when there is none
        return handles::of(handles::get<QMainWindow>(h)->layout()->menuBar());
    });
}

JNIEXPORT jint FORM_PROBE(centralWidget)(JNIEnv* env, jclass, jint h)
{ return toolkit(env, [&] { return handles::of(handles::get<QMainWindow>(h)->centralWidget()); }); }

// The scroll area takes ownership of the widget and deletes the one it held before.
JNIEXPORT void FORM_PROBE(setScrollWidget)(JNIEnv* env, jclass, jint area, jint widget)
{ toolkit(env, [&] { handles::get<QScrollArea>(area)->setWidget(handles::get<QWidget>(widget)); }); }

JNIEXPORT jintArray FORM_PROBE(range)(JNIEnv* env, jclass, jint h)
{
    return toolkit(env, [&] {
        const QScrollBar* bar = handles::get<QScrollBar>(h);
        const int values[2] = {bar->minimum(), bar->maximum()};
        return JniUtils::NewJavaIntArray(env, values, 2);
    });
}

} // extern "C"

