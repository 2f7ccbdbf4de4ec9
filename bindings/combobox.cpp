// Combo boxes. The toolkit's combo box has no current item until one is chosen, so every
// way of filling it ends with setCurrentIndex(-1) where Qt would make the first item current.

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QVariant>
#include <algorithm>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/cachelines.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Lets Java drive QComboBox widgets by handle, with each native resolving its box through combo()
// inside toolkit(). Many calls pass straight to Qt; the others keep the selection, the line edit
// and its handle consistent around a change. The line edit exists only while the box is editable,
// so it is fetched anew in each call and never kept. Java passes the text before the index, Qt
// takes the index first.
QComboBox* combo(jint handle) { return handles::get<QComboBox>(handle); }

// Qt's own index for "no current item". Setting it on an editable box also empties the line edit.
constexpr int NoItem = -1;

// The items that QComboBox::insertItems makes for a box on its own standard model, at most
// `limit` of them: here each is made on the UI thread as soon as its block of texts is
// converted, while the workers convert the blocks after it. The caller owns them.
QList<QStandardItem*> standardRows(JNIEnv* env, jobjectArray texts, int limit)
{
    QStringList list;
    QString* strings = qtcompat::resizedStrings(list, texts ? env->GetArrayLength(texts) : 0);
    QList<QStandardItem*> rows;
    struct Owner {
        QList<QStandardItem*>& rows;
        bool owns = true;
        ~Owner() { if (owns) qDeleteAll(rows); }
    } owner{rows};
    rows.reserve(int(std::min<qsizetype>(limit, list.size())));
    JniUtils::forEachJavaString(
        env, texts, [strings](jsize i, QString&& text) { strings[i] = std::move(text); },
        [&](jsize first, jsize end) {
            // each text's header was written by the worker that made it: the copy into the
            // item writes it again
            constexpr jsize Ahead = 16;
            for (jsize i = first; i < end && rows.size() < limit; ++i) {
                if (i + Ahead < end) cachelines::prefetchForWrite(qtcompat::sharedHeader(strings[i + Ahead]));
                const QString text = std::move(strings[i]);
                rows.append(new QStandardItem(text));
            }
        });
    owner.owns = false;
    return rows;
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(QComboBox_new)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QComboBox);
    });
}

JNIEXPORT jint OS_NATIVE(QComboBox_count)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return combo(handle)->count(); });
}

JNIEXPORT void OS_NATIVE(QComboBox_clear)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { combo(handle)->clear(); });
}

JNIEXPORT jint OS_NATIVE(QComboBox_currentIndex)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, jint(-1), [&] { return combo(handle)->currentIndex(); });
}

JNIEXPORT void OS_NATIVE(QComboBox_setCurrentIndex)(JNIEnv* env, jclass, jint handle, jint index)
{
    toolkit(env, [&] { combo(handle)->setCurrentIndex(index); });
}

JNIEXPORT jstring OS_NATIVE(QComboBox_itemText)(JNIEnv* env, jclass, jint handle, jint index)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, combo(handle)->itemText(index)); });
}

JNIEXPORT void OS_NATIVE(QComboBox_setItemText)(JNIEnv* env, jclass, jint handle, jstring text, jint index)
{
    toolkit(env, [&] { combo(handle)->setItemText(index, string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QComboBox_insertItem)(JNIEnv* env, jclass, jint handle, jstring text, jint index)
{
    toolkit(env, [&] {
        QComboBox* box = combo(handle);
        const bool wasEmpty = box->count() == 0;
        box->insertItem(index, QIcon(), string(env, text), QVariant());
        if (wasEmpty) box->setCurrentIndex(NoItem);
    });
}

JNIEXPORT void OS_NATIVE(QComboBox_removeItem)(JNIEnv* env, jclass, jint handle, jint index)
{
    toolkit(env, [&] { combo(handle)->removeItem(index); });
}

JNIEXPORT jint OS_NATIVE(QComboBox_findText)(JNIEnv* env, jclass, jint handle, jstring text)
{
    return toolkit(env, jint(-1), [&] { return combo(handle)->findText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QComboBox_setEditable)(JNIEnv* env, jclass, jint handle, jboolean editable)
{
    toolkit(env, [&] {
        QComboBox* box = combo(handle);
        QLineEdit* previous = box->lineEdit();
        box->setEditable(editable);
        // Qt deletes a dropped line edit only later; Java's handle of it ends now.
        if (previous && box->lineEdit() != previous) handles::table().remove(handles::table().lookup(previous));
    });
}

JNIEXPORT void OS_NATIVE(QComboBox_setInsertPolicy)(JNIEnv* env, jclass, jint handle, jint policy)
{
    toolkit(env, [&] { combo(handle)->setInsertPolicy(QComboBox::InsertPolicy(policy)); });
}

JNIEXPORT void OS_NATIVE(QComboBox_setSizeAdjustPolicy)(JNIEnv* env, jclass, jint handle, jint policy)
{
    // AdjustToMinimumContentsLength (2) is deprecated in Qt 5 but still honoured
    toolkit(env, [&] { combo(handle)->setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy(policy)); });
}

JNIEXPORT jint OS_NATIVE(QComboBox_maxVisibleItems)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return combo(handle)->maxVisibleItems(); });
}

JNIEXPORT void OS_NATIVE(QComboBox_setMaxVisibleItems)(JNIEnv* env, jclass, jint handle, jint count)
{
    toolkit(env, [&] { combo(handle)->setMaxVisibleItems(count); });
}

JNIEXPORT jint OS_NATIVE(QComboBox_lineEdit)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return handles::of(combo(handle)->lineEdit()); });
}

JNIEXPORT jint OS_NATIVE(QComboBox_view)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return handles::of(combo(handle)->view()); });
}

JNIEXPORT void OS_NATIVE(QComboBox_nuv_deselect)(JNIEnv* env, jclass, jint handle)
{
    toolkit(env, [&] { combo(handle)->setCurrentIndex(NoItem); });
}

JNIEXPORT void OS_NATIVE(QComboBox_nuv_setItems)(JNIEnv* env, jclass, jint handle, jobjectArray items)
{
    toolkit(env, [&] {
        QComboBox* box = combo(handle);
        if (auto* model = qobject_cast<QStandardItemModel*>(box->model())) {
            QList<QStandardItem*> rows = standardRows(env, items, box->maxCount());
            box->clear();
            if (!rows.isEmpty()) model->invisibleRootItem()->insertRows(0, rows);
        } else {
            const QStringList list = JniUtils::JavaStringArrayToQStringList(env, items);
            box->clear();
            box->insertItems(box->count(), list);
        }
        box->setCurrentIndex(NoItem);
    });
}

// The three below need the line edit of an editable combo box; without one they do nothing.

JNIEXPORT void OS_NATIVE(QComboBox_nuv_setText)(JNIEnv* env, jclass, jint handle, jstring text)
{
    toolkit(env, [&] {
        QComboBox* box = combo(handle);
        const QString value = string(env, text);
        if (!box->lineEdit()) return;
        box->setCurrentIndex(NoItem);
        if (QLineEdit* edit = box->lineEdit()) edit->setText(value);
    });
}

JNIEXPORT jobject OS_NATIVE(QComboBox_nuv_getSelection)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        QPoint selection;
        if (const QLineEdit* edit = combo(handle)->lineEdit()) {
            const int caret = edit->cursorPosition();
            const int start = edit->selectionStart();
            selection = QPoint(start == -1 ? caret : start, caret);
        }
        return utils()->NewJavaPoint(env, selection);
    });
}

JNIEXPORT jint OS_NATIVE(QComboBox_nuv_getTextHeight)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] {
        const QLineEdit* edit = combo(handle)->lineEdit();
        return edit ? edit->sizeHint().height() : 0;
    });
}

JNIEXPORT jint OS_NATIVE(QComboBox_nuv_getItemHeight)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&] { return combo(handle)->view()->sizeHintForRow(0); });
}

} // extern "C"
