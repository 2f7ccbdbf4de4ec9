// The gallery's own native: saves what a top-level window shows as a PNG file. It sees only Qt:
// the toolkit's handles stay inside libarvel-qt, so the window is found by its title.

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <jni.h>

#include "org_vantor_nuv_examples_Screenshot.h"

extern "C" JNIEXPORT jboolean JNICALL
Java_org_vantor_nuv_examples_Screenshot_save(JNIEnv* env, jclass, jstring title, jstring path)
{
    auto text = [env](jstring string) {
        const jchar* chars = env->GetStringChars(string, nullptr);
        if (!chars) return QString();
        QString copy(reinterpret_cast<const QChar*>(chars), env->GetStringLength(string));
        env->ReleaseStringChars(string, chars);
        return copy;
    };
    if (!title || !path) return JNI_FALSE;
    const QString windowTitle = text(title), file = text(path);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == windowTitle) return window->grab().save(file, "PNG");
    }
    return JNI_FALSE;
}
