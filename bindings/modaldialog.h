#ifndef ARVEL_MODALDIALOG_H
#define ARVEL_MODALDIALOG_H

// One call that builds one of Qt's standard dialogs, runs it to its end in a nested loop on
// the modal execution stack, and returns what the user chose.

#include <jni.h>
#include <QDialog>
#include <QPointer>
#include <utility>

#include "bindings/objectsupport.h"
#include "runtime/execstack.h"

namespace Java { namespace Arvel { namespace bindings {

// The parent of a modal dialog: none for 0 or for an object that is no widget. A handle
// that names no live object is an error, not "none".
inline QWidget* dialogParent(jint handle)
{
    return handle ? qobject_cast<QWidget*>(handles::get<QObject>(handle)) : nullptr;
}

// The dialog lives on the heap, watched: a callback inside the loop may delete it, or its
// parent (which deletes it), and Qt's handles to it and its children do reach Java. It is
// deleted when the call ends, if it still lives.
template<class D> class ModalDialog
{
public:
    template<class... Args> explicit ModalDialog(Args&&... args)
        : dialog((application(), new D(std::forward<Args>(args)...))) {}
    ~ModalDialog() { delete dialog.data(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    D* operator->() const { return dialog.data(); }
    D* get() const { return dialog.data(); }

    // exec() with the dialog registered on the stack; `read` gets exec()'s code and builds
    // the result before the registration goes. It runs only while the dialog lives and no
    // Java exception is pending (a callback threw: Java must see that one, and nothing may
    // call into Java before it does); otherwise the result is `cancelled`.
    template<class R, class Read> R exec(JNIEnv* env, R cancelled, Read&& read)
    {
        utils()->enterExec(dialog.data());
        AutoPopExecStack pop;
        const int code = dialog->exec();
        if (!dialog || env->ExceptionCheck()) return cancelled;
        return read(code);
    }

    // The same, with `read` called only when the dialog was accepted.
    template<class R, class Read> R execAccepted(JNIEnv* env, R cancelled, Read&& read)
    {
        return exec(env, cancelled, [&](int code) { return code == QDialog::Accepted ? R(read()) : cancelled; });
    }

private:
    QPointer<D> dialog;
};

}}} // namespace Java::Arvel::bindings

#endif
