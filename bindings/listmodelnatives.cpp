// The ListModel and ListBoxItemDelegate families: the library's own list model and list-box
// delegate behind the toolkit's QListView-based lists.

#include <QFont>
#include <QListView>
#include <QPixmap>
#include <memory>
#include <stdexcept>

#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "widgets/listboxitemdelegate.h"
#include "widgets/listmodel.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// The model has no meta-object of its own, so its class is checked through RTTI; a list
// widget's own model is a QAbstractListModel too and is refused here.
ListModel* model(jint handle)
{
    auto* m = dynamic_cast<ListModel*>(handles::get<QObject>(handle));
    if (!m) throw HandleError();
    return m;
}

// A row keeps the pixmap's handle, not its address, since Java may delete the pixmap while the
// row shows it; a handle that names no pixmap now is refused here (0 is no image).
jint image(jint handle)
{
    optional<QPixmap>(handle);
    return handle;
}

// A missing row: getters report it, void setters do nothing.
int existingRow(const ListModel* m, int row)
{
    if (!m->hasRow(row)) throw std::out_of_range("row");
    return row;
}

// The pixmaps of a list-box append: as many as the array has, up to the count; each handle
// checked against the table (0 or a handle that names no pixmap is no image) and kept as the
// handle, which the row resolves at each read.
struct ImageArray {
    ListModel::Images images;
    int count = 0;
};
ImageArray imageArray(JNIEnv* env, jintArray imageHandles, jint count)
{
    ImageArray result;
    IntElements elements(env, imageHandles, JNI_ABORT);
    if (elements.failed()) throw std::bad_alloc();
    result.count = std::max(0, std::min<jint>(count, elements.size()));
    result.images.reset(new jint[size_t(result.count)]());
    for (int i = 0; i < result.count; ++i) {
        const jint handle = elements.data()[i];
        result.images[size_t(i)] = handles::find<QPixmap>(handle) ? handle : 0;
    }
    return result;
}

QModelIndex parentIndex(const ListModel* m, jint handle)
{
    if (!handle) return QModelIndex();
    const QModelIndex& index = *handles::get<QModelIndex>(handle);
    if (index.isValid() && index.model() != m) throw std::invalid_argument("index of another model");
    return index;
}

} // namespace

extern "C" {

JNIEXPORT jint OS_NATIVE(ListModel_new)(JNIEnv* env, jclass, jint style, jint listView, jint type)
{
    return toolkit(env, [&] {
        return handles::of(ListModel::createDataModel(type, style, handles::get<QListView>(listView)));
    });
}

JNIEXPORT void OS_NATIVE(ListModel_append__ILjava_lang_String_2)(JNIEnv* env, jclass, jint m, jstring text)
{
    toolkit(env, [&] { model(m)->appendItem(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(ListModel_append__ILjava_lang_String_2I)(JNIEnv* env, jclass, jint m, jstring text,
                                                                     jint imageHandle)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        target->appendItem(string(env, text), image(imageHandle));
    });
}

JNIEXPORT void OS_NATIVE(ListModel_append__ILjava_lang_String_2_3IILjava_lang_String_2_3II)(
    JNIEnv* env, jclass, jint m, jstring detailText, jintArray detailImages, jint detailCount, jstring headingText,
    jintArray headingImages, jint headingCount)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        ImageArray details = imageArray(env, detailImages, detailCount);
        ImageArray headings = imageArray(env, headingImages, headingCount);
        const QString heading = string(env, headingText);
        const QString detail = string(env, detailText);
        // the model takes both arrays over
        target->appendItem(detail, std::move(details.images), details.count, heading, std::move(headings.images),
                           headings.count);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_insert__ILjava_lang_String_2I)(JNIEnv* env, jclass, jint m, jstring text,
                                                                     jint row)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        if (row >= 0 && row <= target->rowCount()) target->insertItem(row, string(env, text));
    });
}

JNIEXPORT void OS_NATIVE(ListModel_insert__ILjava_lang_String_2II)(JNIEnv* env, jclass, jint m, jstring text,
                                                                      jint row, jint imageHandle)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        const jint pixmap = image(imageHandle);
        if (row >= 0 && row <= target->rowCount()) target->insertItem(row, string(env, text), pixmap);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_setItem__IILjava_lang_String_2)(JNIEnv* env, jclass, jint m, jint row,
                                                                      jstring text)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        if (target->hasRow(row)) target->setItem(row, string(env, text));
    });
}

JNIEXPORT void OS_NATIVE(ListModel_setItem__IILjava_lang_String_2I)(JNIEnv* env, jclass, jint m, jint row,
                                                                       jstring text, jint imageHandle)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        const jint pixmap = image(imageHandle);
        if (target->hasRow(row)) target->setItem(row, string(env, text), pixmap);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_remove)(JNIEnv* env, jclass, jint m, jint row)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        if (target->hasRow(row)) target->remove(row);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_clearList)(JNIEnv* env, jclass, jint m)
{
    toolkit(env, [&] { model(m)->clearList(); });
}

JNIEXPORT jstring OS_NATIVE(ListModel_itemString)(JNIEnv* env, jclass, jint m, jint row)
{
    return toolkit(env, [&] {
        const ListModel* target = model(m);
        return JniUtils::QStringToJavaString(env, target->itemString(existingRow(target, row)));
    });
}

JNIEXPORT jobjectArray OS_NATIVE(ListModel_itemStrings)(JNIEnv* env, jclass, jint m)
{
    return toolkit(env, [&] { return model(m)->itemStrings(env); });
}

JNIEXPORT jint OS_NATIVE(ListModel_indexOf)(JNIEnv* env, jclass, jint m, jstring text, jint start)
{
    return toolkit(env, jint(-1), [&] {
        const ListModel* target = model(m);
        return target->indexOf(string(env, text), start);
    });
}

JNIEXPORT jint OS_NATIVE(ListModel_insertPosition)(JNIEnv* env, jclass, jint m, jstring text, jboolean ascending)
{
    return toolkit(env, [&] {
        const ListModel* target = model(m);
        return target->insertPosition(string(env, text), ascending == 1);
    });
}

JNIEXPORT jint OS_NATIVE(ListModel_itemHeight)(JNIEnv* env, jclass, jint m)
{
    return toolkit(env, [&] { return model(m)->itemHeight(); });
}

JNIEXPORT void OS_NATIVE(ListModel_setCheckState)(JNIEnv* env, jclass, jint m, jint selection, jint state)
{
    // the selection of a selection-changed signal lives for that callback only
    toolkit(env, [&] {
        ListModel* target = model(m);
        target->setCheckState(*handles::get<QItemSelection>(selection), Qt::CheckState(state));
    });
}

JNIEXPORT void OS_NATIVE(ListModel_beginInsertRows)(JNIEnv* env, jclass, jint m, jint parent, jint first,
                                                      jint last)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        target->beginInsertRows(parentIndex(target, parent), first, last);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_endInsertRows)(JNIEnv* env, jclass, jint m)
{
    toolkit(env, [&] { model(m)->endInsertRows(); });
}

JNIEXPORT void OS_NATIVE(ListModel_beginRemoveRows)(JNIEnv* env, jclass, jint m, jint parent, jint first,
                                                      jint last)
{
    toolkit(env, [&] {
        ListModel* target = model(m);
        target->beginRemoveRows(parentIndex(target, parent), first, last);
    });
}

JNIEXPORT void OS_NATIVE(ListModel_endRemoveRows)(JNIEnv* env, jclass, jint m)
{
    toolkit(env, [&] { model(m)->endRemoveRows(); });
}

JNIEXPORT void OS_NATIVE(ListModel_layoutAboutToBeChanged)(JNIEnv* env, jclass, jint m)
{
    toolkit(env, [&] { model(m)->emitLayoutAboutToBeChanged(); });
}

JNIEXPORT void OS_NATIVE(ListModel_layoutChanged)(JNIEnv* env, jclass, jint m)
{
    toolkit(env, [&] { model(m)->emitLayoutChanged(); });
}

// ---- ListBoxItemDelegate ----

JNIEXPORT jint OS_NATIVE(ListBoxItemDelegate_new)(JNIEnv* env, jclass, jint parent)
{
    return toolkit(env, [&] {
        // measuring and painting read the list box's own caches: a view without one is refused
        auto* view = qobject_cast<QAbstractItemView*>(handles::get<QObject>(parent));
        if (!view || !dynamic_cast<ListBoxModel*>(view->model())) throw std::invalid_argument("no list box");
        return handles::of(new ListBoxItemDelegate(view));
    });
}

JNIEXPORT void OS_NATIVE(ListBoxItemDelegate_setHeadingFont)(JNIEnv* env, jclass, jint delegate, jint font)
{
    toolkit(env, [&] {
        ListBoxItemDelegate* target = handles::get<ListBoxItemDelegate>(delegate);
        if (font) handles::get<QFont>(font);
        target->setHeadingFont(font);
    });
}

} // extern "C"
