// Qt's standard dialogs: message boxes, file, font, colour, text and number dialogs, each run
// modally to its end in one call; closing running dialogs from outside; the translated texts
// of the standard buttons.

#include <QColor>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/modaldialog.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Java's icon code as Qt's enum; a code Qt does not have is no icon (a value outside the
// enum is undefined behaviour in the conversion).
QMessageBox::Icon messageIcon(jint icon)
{
    return icon >= QMessageBox::NoIcon && icon <= QMessageBox::Question ? QMessageBox::Icon(icon) : QMessageBox::NoIcon;
}

// Qt's widget dialogs, never the platform's: running dialogs are found by name, filtered and
// driven through their widgets. The application asks for this too; a dialog's own option
// also holds against a platform theme that decides per dialog.
template<class D> void useWidgetDialog(D* dialog)
{
    dialog->setOption(D::DontUseNativeDialog, true);
}

// Ends its message box at the first key press or mouse-button release on the box, or on one
// of the children it had when the filter was installed.
class TimedMsgBoxEventFilter : public QObject
{
public:
    explicit TimedMsgBoxEventFilter(QMessageBox* box) : box(box) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonRelease) return false;
        if (box) box->reject();
        return true;
    }
private:
    QPointer<QMessageBox> box;
};

constexpr Qt::WindowFlags MessageBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
constexpr int TimedMessageBoxMillis = 3000;

void prepareMessageBox(QMessageBox* box, JNIEnv* env, jstring dialogID, jint modality, jint layoutDirection)
{
    box->setObjectName(string(env, dialogID));
    box->setWindowModality(Qt::WindowModality(modality));
    box->setLayoutDirection(Qt::LayoutDirection(layoutDirection));
}

enum class FileDialogKind { OpenFile, OpenFiles, Save };

// The chosen paths in Qt's order, then the name filter that was active.
jobjectArray fileDialog(JNIEnv* env, FileDialogKind kind, jint parent, jstring title, jstring directory,
                        jstring filter, jstring selectedFilter, jstring dialogID, jint layoutDirection)
{
    ModalDialog<QFileDialog> dialog(dialogParent(parent), string(env, title), string(env, directory), string(env, filter));
    useWidgetDialog(dialog.get());
    dialog->setObjectName(string(env, dialogID));
    dialog->setLayoutDirection(Qt::LayoutDirection(layoutDirection));
    if (kind == FileDialogKind::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setFileMode(kind == FileDialogKind::OpenFile ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (selectedFilter) dialog->selectNameFilter(string(env, selectedFilter));
    return dialog.execAccepted(env, jobjectArray(nullptr), [&] {
        return utils()->NewJavaStringArray(env, dialog->selectedFiles() << dialog->selectedNameFilter());
    });
}

// Running dialogs only: a child dialog that runs no modal loop of ours (a progress dialog)
// stays with its parent, which still owns it.
bool isRunningDialog(QObject* object)
{
    return qobject_cast<QDialog*>(object) && utils()->isOnExecStack(object);
}

void detachAndReject(QObject* object)
{
    QDialog* dialog = static_cast<QDialog*>(object);
    // Detached first, so that deleting the former parent later cannot destroy it again.
    dialog->setParent(nullptr);
    dialog->reject();
}

} // namespace

extern "C" {

// ---- message boxes ----

JNIEXPORT jint OS_NATIVE(QMessageBox_nuv_exec)(JNIEnv* env, jclass, jint icon, jstring title, jstring text,
                                                 jint buttons, jint parent, jint modality, jstring dialogID,
                                                 jint layoutDirection)
{
    return toolkit(env, [&] {
        // Bits that name no standard button would leave a box without buttons, which neither
        // Escape nor closing its window ends: they count as none, and Qt gives the box its OK.
        const int standard = (int(QMessageBox::LastButton) << 1) - int(QMessageBox::FirstButton);
        ModalDialog<QMessageBox> box(messageIcon(icon), string(env, title), string(env, text),
                                     QMessageBox::StandardButtons(buttons & standard), dialogParent(parent), MessageBoxFlags);
        prepareMessageBox(box.get(), env, dialogID, modality, layoutDirection);
        return box.exec(env, jint(0), [](int code) { return jint(code); });
    });
}

JNIEXPORT void OS_NATIVE(QMessageBox_nuv_execTimer)(JNIEnv* env, jclass, jint icon, jstring title, jstring text,
                                                      jint parent, jstring dialogID, jint layoutDirection,
                                                      jint modality, jint iconPixmap)
{
    toolkit(env, [&] {
        ModalDialog<QMessageBox> box(messageIcon(icon), string(env, title), string(env, text),
                                     QMessageBox::NoButton, dialogParent(parent), MessageBoxFlags);
        box->setStandardButtons(QMessageBox::NoButton);
        prepareMessageBox(box.get(), env, dialogID, modality, layoutDirection);
        if (iconPixmap) box->setIconPixmap(*handles::get<QPixmap>(iconPixmap));
        // Declared after the box: it goes first.
        TimedMsgBoxEventFilter filter(box.get());
        for (QObject* child : box->children()) child->installEventFilter(&filter);
        box->installEventFilter(&filter);
        QTimer::singleShot(TimedMessageBoxMillis, box.get(), SLOT(reject()));
        box.exec(env, 0, [](int) { return 0; });
    });
}

// ---- file dialogs ----

JNIEXPORT jobjectArray OS_NATIVE(QFileDialog_nuv_getOpenFileName)(JNIEnv* env, jclass, jint parent, jstring title,
                                                                    jstring directory, jstring filter,
                                                                    jstring selectedFilter, jstring dialogID,
                                                                    jint layoutDirection)
{
    return toolkit(env, [&] {
        return fileDialog(env, FileDialogKind::OpenFile, parent, title, directory, filter, selectedFilter, dialogID, layoutDirection);
    });
}

JNIEXPORT jobjectArray OS_NATIVE(QFileDialog_nuv_getOpenFileNames)(JNIEnv* env, jclass, jint parent, jstring title,
                                                                     jstring directory, jstring filter,
                                                                     jstring selectedFilter, jstring dialogID,
                                                                     jint layoutDirection)
{
    return toolkit(env, [&] {
        return fileDialog(env, FileDialogKind::OpenFiles, parent, title, directory, filter, selectedFilter, dialogID, layoutDirection);
    });
}

JNIEXPORT jobjectArray OS_NATIVE(QFileDialog_nuv_getSaveFileName)(JNIEnv* env, jclass, jint parent, jstring title,
                                                                    jstring directory, jstring filter,
                                                                    jstring selectedFilter, jstring dialogID,
                                                                    jint layoutDirection)
{
    return toolkit(env, [&] {
        return fileDialog(env, FileDialogKind::Save, parent, title, directory, filter, selectedFilter, dialogID, layoutDirection);
    });
}

JNIEXPORT jstring OS_NATIVE(QFileDialog_nuv_getOpenDirectoryName)(JNIEnv* env, jclass, jint parent, jstring title,
                                                                    jstring directory, jstring dialogID,
                                                                    jint layoutDirection)
{
    return toolkit(env, [&] {
        ModalDialog<QFileDialog> dialog(dialogParent(parent), string(env, title), string(env, directory), QString());
        useWidgetDialog(dialog.get());
        dialog->setObjectName(string(env, dialogID));
        dialog->setLayoutDirection(Qt::LayoutDirection(layoutDirection));
        // Qt 5's spelling of DirectoryOnly
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        return dialog.execAccepted(env, jstring(nullptr), [&] {
            const QStringList files = dialog->selectedFiles();
            return files.isEmpty() ? jstring(nullptr) : javaString(env, files.first());
        });
    });
}

// ---- font, colour, text and number dialogs ----

JNIEXPORT jint OS_NATIVE(QFontDialog_nuv_getFont)(JNIEnv* env, jclass, jint parent, jstring title, jstring family,
                                                    jint pointSize, jint weight, jboolean italic, jstring dialogID)
{
    return toolkit(env, [&] {
        const QFont initial = pointSize >= 0 ? qtcompat::font(string(env, family), pointSize, weight, italic) : QFont();
        ModalDialog<QFontDialog> dialog(initial, dialogParent(parent));
        useWidgetDialog(dialog.get());
        dialog->setObjectName(string(env, dialogID));
        dialog->setWindowTitle(string(env, title));
        return dialog.execAccepted(env, jint(0), [&] { return handles::adopt(new QFont(dialog->selectedFont())); });
    });
}

JNIEXPORT jint OS_NATIVE(QColorDialog_getColor)(JNIEnv* env, jclass, jint initialColor, jint parent, jstring dialogID)
{
    return toolkit(env, [&] {
        const QColor initial = *handles::get<QColor>(initialColor);
        ModalDialog<QColorDialog> dialog(initial, dialogParent(parent));
        useWidgetDialog(dialog.get());
        dialog->setObjectName(string(env, dialogID));
        return dialog.execAccepted(env, jint(0), [&] { return handles::adopt(new QColor(dialog->selectedColor())); });
    });
}

JNIEXPORT jstring OS_NATIVE(QInputDialog_nuv_getText)(JNIEnv* env, jclass, jint parent, jstring title, jstring label,
                                                        jint echoMode, jstring text, jstring dialogID)
{
    return toolkit(env, [&] {
        ModalDialog<QInputDialog> dialog(dialogParent(parent));
        dialog->setObjectName(string(env, dialogID));
        dialog->setInputMode(QInputDialog::TextInput);
        dialog->setWindowTitle(string(env, title));
        dialog->setLabelText(string(env, label));
        dialog->setTextEchoMode(QLineEdit::EchoMode(echoMode));
        dialog->setTextValue(string(env, text));
        return dialog.execAccepted(env, jstring(nullptr), [&] { return javaString(env, dialog->textValue()); });
    });
}

JNIEXPORT jstring OS_NATIVE(QInputDialog_nuv_getDouble)(JNIEnv* env, jclass, jint parent, jstring title, jstring label,
                                                          jdouble min, jdouble max, jdouble value, jint decimals,
                                                          jstring dialogID)
{
    return toolkit(env, [&] {
        ModalDialog<QInputDialog> dialog(dialogParent(parent));
        dialog->setObjectName(string(env, dialogID));
        dialog->setInputMode(QInputDialog::DoubleInput);
        dialog->setWindowTitle(string(env, title));
        dialog->setLabelText(string(env, label));
        dialog->setDoubleValue(value);
        dialog->setDoubleRange(min, max);
        dialog->setDoubleDecimals(decimals);
        // The spin box clamps and rounds the value to the range and decimals it had when the
        // value was set (Qt's first range ends at 100): set again, it keeps what Java gave.
        dialog->setDoubleValue(value);
        return dialog.execAccepted(env, jstring(nullptr), [&] {
            // 'f' with a point whatever the locale: the number crosses back as text, with the
            // decimals the spin box showed (Qt bounds what Java asked for to 0..323)
            return javaString(env, QStringLiteral("%1").arg(dialog->doubleValue(), 0, 'f', dialog->doubleDecimals(),
                                                            QLatin1Char(' ')));
        });
    });
}

// ---- closing running dialogs ----

JNIEXPORT void OS_NATIVE(QDialog_nuv_closeDialogs)(JNIEnv* env, jclass, jint parent, jstring dialogID)
{
    toolkit(env, [&] {
        // A copy: rejecting and detaching change the parent's children during the walk.
        const QObjectList children = handles::get<QObject>(parent)->children();
        if (!dialogID) {
            QList<QPointer<QObject>> running;
            for (QObject* child : children)
                if (isRunningDialog(child)) running.append(child);
            for (const QPointer<QObject>& dialog : running)
                if (dialog) detachAndReject(dialog);
            return;
        }
        const QString name = string(env, dialogID);
        for (QObject* child : children) {
            if (isRunningDialog(child) && child->objectName() == name) {
                detachAndReject(child);
                return;
            }
        }
    });
}

// ---- the standard buttons' texts ----

JNIEXPORT jstring OS_NATIVE(QDialogButtonBox_tr)(JNIEnv* env, jclass, jstring text)
{
    return toolkit(env, [&] {
        // Qt 5 reads source texts as UTF-8: an 8-bit Latin-1 key would come back garbled
        // for any text beyond ASCII when nothing translates it.
        const QString original = string(env, text);
        const QByteArray source = original.toUtf8();
        // Qt 5 keeps the standard buttons' texts in the platform theme's context.
        QString translated = QCoreApplication::translate("QPlatformTheme", source.constData());
        if (translated == original) translated = QDialogButtonBox::tr(source.constData());
        return javaString(env, translated);
    });
}

} // extern "C"
