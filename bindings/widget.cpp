// The QWidget family: creation, hierarchy, state, geometry, focus, window and appearance.

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QPalette>
#include <QWidget>
#include <climits>
#include <stdexcept>


#include "org_vantor_nuv_internal_qt_OS.h"
#include "bindings/javavalues.h"
#include "bindings/objectsupport.h"
#include "runtime/frame.h"
#include "runtime/qtcompat.h"

using namespace Java::Arvel;
using namespace Java::Arvel::bindings;

namespace {

// Java's x, y, width and height as a rectangle: QRect(x, y, w, h) computes its far edge as
// x + w - 1 in int, which overflows for extreme values; the edge stays at the int range.
QRect rectOf(int x, int y, int width, int height)
{
    const auto edge = [](qint64 v) { return int(qBound(qint64(INT_MIN), v, qint64(INT_MAX))); };
    return QRect(QPoint(x, y), QPoint(edge(qint64(x) + width - 1), edge(qint64(y) + height - 1)));
}

QWidget* widget(jint handle) { return handles::get<QWidget>(handle); }

// Qt 4.5's attribute 13 (WA_PaintOutsidePaintEvent) has no Qt 5 counterpart: painting is
// only possible inside paint events there, so the attribute is accepted and ignored.
constexpr int PaintOutsidePaintEvent = 13;

// Qt indexes a bit array with the attribute: a number past the last one writes out of bounds.
Qt::WidgetAttribute attribute(jint value)
{
    // WA_AttributeCount is itself not an attribute, so the upper bound is exclusive.
    if (value < 0 || value >= Qt::WA_AttributeCount) throw std::out_of_range("widget attribute");
    return Qt::WidgetAttribute(value);
}

// Installing a layout moves the widgets that it manages into the widget; one of them being the
// widget itself or one of its ancestors would make the widget its own ancestor (Qt then loops).
bool managesAncestor(const QLayout* layout, const QWidget* widget)
{
    // Searches nested layouts as well, because installing the outer layout moves their widgets
    // too. An empty layout gives false.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // The managed widget is the possible ancestor here: the test holds when the target is that
        // widget or lies somewhere inside it.
        if (QWidget* managed = item->widget(); managed && NuvApplication::isSameOrChild(widget, managed)) return true;
        // A QLayout is also a QLayoutItem whose layout() returns itself, so the comparison with
        // layout keeps the recursion from entering the same layout again.
        if (QLayout* inner = item->layout(); inner && inner != layout && managesAncestor(inner, widget)) return true;
    }
    return false;
}

} // namespace

extern "C" {

// ---- creation, hierarchy and state ----

JNIEXPORT jint OS_NATIVE(QWidget_new)(JNIEnv* env, jclass, jint parent, jint flags)
{
    return toolkit(env, [&] {
        application();
        return handles::adopt(new QWidget(optional<QWidget>(parent), qtcompat::windowFlags(flags)));
    });
}

JNIEXPORT void OS_NATIVE(QWidget_setParent)(JNIEnv* env, jclass, jint w, jint parent)
{
    toolkit(env, [&] {
        QWidget* child = widget(w);
        QWidget* newParent = optional<QWidget>(parent);
        if (makesCycle(child, newParent)) throw std::invalid_argument("parent is a descendant");
        child->setParent(newParent);
    });
}

JNIEXPORT jint OS_NATIVE(QWidget_window)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handles::of(widget(w)->window()); });
}

JNIEXPORT jint OS_NATIVE(QWidget_nuv_paintDevice)(JNIEnv* env, jclass, jint w)
{
    // Not a widget: 0, not a failure.
    return toolkit(env, [&] { return handles::paintDeviceOf(handles::find<QWidget>(w)); });
}

JNIEXPORT void OS_NATIVE(QWidget_setVisible)(JNIEnv* env, jclass, jint w, jboolean visible)
{
    toolkit(env, [&] { widget(w)->setVisible(visible); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isVisible)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->isVisible(); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isVisibleTo)(JNIEnv* env, jclass, jint w, jint ancestor)
{
    return toolkit(env, [&] { return widget(w)->isVisibleTo(optional<QWidget>(ancestor)); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isHidden)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->isHidden(); });
}

JNIEXPORT void OS_NATIVE(QWidget_setEnabled)(JNIEnv* env, jclass, jint w, jboolean enabled)
{
    toolkit(env, [&] { widget(w)->setEnabled(enabled); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isEnabled)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->isEnabled(); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isEnabledTo)(JNIEnv* env, jclass, jint w, jint ancestor)
{
    return toolkit(env, [&] { return widget(w)->isEnabledTo(optional<QWidget>(ancestor)); });
}

JNIEXPORT void OS_NATIVE(QWidget_setUpdatesEnabled)(JNIEnv* env, jclass, jint w, jboolean enabled)
{
    toolkit(env, [&] { widget(w)->setUpdatesEnabled(enabled != 0); });
}

JNIEXPORT void OS_NATIVE(QWidget_setAttribute)(JNIEnv* env, jclass, jint w, jint a, jboolean on)
{
    toolkit(env, [&] {
        QWidget* target = widget(w);
        if (a != PaintOutsidePaintEvent) target->setAttribute(attribute(a), on);
    });
}

JNIEXPORT void OS_NATIVE(QWidget_update__I)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->update(); });
}

JNIEXPORT void OS_NATIVE(QWidget_update__IIIII)(JNIEnv* env, jclass, jint w, jint x, jint y, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->update(rectOf(x, y, width, height)); });
}

JNIEXPORT void OS_NATIVE(QWidget_updateGeometry)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->updateGeometry(); });
}

JNIEXPORT void OS_NATIVE(QWidget_raise)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->raise(); });
}

JNIEXPORT void OS_NATIVE(QWidget_lower)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->lower(); });
}

JNIEXPORT void OS_NATIVE(QWidget_stackUnder)(JNIEnv* env, jclass, jint w, jint other)
{
    toolkit(env, [&] { widget(w)->stackUnder(optional<QWidget>(other)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_layout)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handles::of(widget(w)->layout()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setLayout)(JNIEnv* env, jclass, jint w, jint layout)
{
    toolkit(env, [&] {
        QWidget* target = widget(w);
        QLayout* l = handles::get<QLayout>(layout);
        if (!target->layout() && managesAncestor(l, target)) throw std::invalid_argument("layout holds an ancestor");
        target->setLayout(l);
    });
}

JNIEXPORT void OS_NATIVE(QWidget_setInputContext)(JNIEnv* env, jclass, jint w, jint)
{
    // Qt 5 has no per-widget input contexts: one platform input method (QT_IM_MODULE) serves
    // every widget that accepts input, so there is nothing to set.
    toolkit(env, [&] { widget(w); });
}

// ---- geometry ----

JNIEXPORT jobject OS_NATIVE(QWidget_geometry)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return rectangle(env, widget(w)->geometry()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setGeometry)(JNIEnv* env, jclass, jint w, jint x, jint y, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->setGeometry(rectOf(x, y, width, height)); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_frameGeometry)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return rectangle(env, widget(w)->frameGeometry()); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_frameSize)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->frameSize()); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_rect)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return rectangle(env, QRect(QPoint(0, 0), widget(w)->geometry().size())); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_pos)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->pos()); });
}

JNIEXPORT void OS_NATIVE(QWidget_move)(JNIEnv* env, jclass, jint w, jint x, jint y)
{
    toolkit(env, [&] { widget(w)->move(QPoint(x, y)); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_size)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->geometry().size()); });
}

JNIEXPORT void OS_NATIVE(QWidget_resize)(JNIEnv* env, jclass, jint w, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->resize(QSize(width, height)); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_sizeHint)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->sizeHint()); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_minimumSize)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->minimumSize()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setMinimumSize)(JNIEnv* env, jclass, jint w, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->setMinimumSize(width, height); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_maximumSize)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return point(env, widget(w)->maximumSize()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setMaximumSize)(JNIEnv* env, jclass, jint w, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->setMaximumSize(width, height); });
}

JNIEXPORT void OS_NATIVE(QWidget_setFixedSize)(JNIEnv* env, jclass, jint w, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->setFixedSize(QSize(width, height)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_heightForWidth)(JNIEnv* env, jclass, jint w, jint width)
{
    return toolkit(env, [&] { return widget(w)->heightForWidth(width); });
}

JNIEXPORT void OS_NATIVE(QWidget_setContentsMargins)(JNIEnv* env, jclass, jint w, jint left, jint top, jint right, jint bottom)
{
    toolkit(env, [&] { widget(w)->setContentsMargins(left, top, right, bottom); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_mapToGlobal)(JNIEnv* env, jclass, jint w, jint x, jint y)
{
    return toolkit(env, [&] { return point(env, widget(w)->mapToGlobal(QPoint(x, y))); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_mapFromGlobal)(JNIEnv* env, jclass, jint w, jint x, jint y)
{
    return toolkit(env, [&] { return point(env, widget(w)->mapFromGlobal(QPoint(x, y))); });
}

JNIEXPORT jobject OS_NATIVE(QWidget_mapTo)(JNIEnv* env, jclass, jint w, jint parent, jint x, jint y)
{
    return toolkit(env, [&] {
        QWidget* from = widget(w);
        QWidget* to = optional<QWidget>(parent);
        // Qt walks up from the widget until it meets the parent and dereferences null when the
        // parent is not on that chain.
        if (to && !NuvApplication::isSameOrChild(from, to)) throw std::invalid_argument("not an ancestor");
        return point(env, from->mapTo(to, QPoint(x, y)));
    });
}

JNIEXPORT void OS_NATIVE(QWidget_scroll)(JNIEnv* env, jclass, jint w, jint dx, jint dy, jint x, jint y, jint width, jint height)
{
    toolkit(env, [&] { widget(w)->scroll(dx, dy, rectOf(x, y, width, height)); });
}

// ---- focus, mouse and window ----

JNIEXPORT void OS_NATIVE(QWidget_setFocus)(JNIEnv* env, jclass, jint w, jint reason)
{
    toolkit(env, [&] { widget(w)->setFocus(Qt::FocusReason(reason)); });
}

JNIEXPORT void OS_NATIVE(QWidget_clearFocus)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->clearFocus(); });
}

JNIEXPORT void OS_NATIVE(QWidget_setFocusPolicy)(JNIEnv* env, jclass, jint w, jint policy)
{
    toolkit(env, [&] { widget(w)->setFocusPolicy(Qt::FocusPolicy(policy)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_focusPolicy)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return jint(widget(w)->focusPolicy()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setFocusProxy)(JNIEnv* env, jclass, jint w, jint proxy)
{
    toolkit(env, [&] { widget(w)->setFocusProxy(optional<QWidget>(proxy)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_focusProxy)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handles::of(widget(w)->focusProxy()); });
}

JNIEXPORT void OS_NATIVE(QWidget_grabMouse)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->grabMouse(); });
}

JNIEXPORT void OS_NATIVE(QWidget_releaseMouse)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->releaseMouse(); });
}

JNIEXPORT jint OS_NATIVE(QWidget_mouseGrabber)(JNIEnv* env, jclass)
{
    return toolkit(env, [&] { return handles::of(QWidget::mouseGrabber()); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isActiveWindow)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->isActiveWindow(); });
}

JNIEXPORT void OS_NATIVE(QWidget_activateWindow)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->activateWindow(); });
}

JNIEXPORT jint OS_NATIVE(QWidget_windowFlags)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return jint(widget(w)->windowFlags()) & ~qtcompat::Qt4OnlyWindowFlags; });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowFlags)(JNIEnv* env, jclass, jint w, jint flags)
{
    toolkit(env, [&] { widget(w)->setWindowFlags(qtcompat::windowFlags(flags)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_windowState)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return jint(widget(w)->windowState()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowState)(JNIEnv* env, jclass, jint w, jint state)
{
    toolkit(env, [&] { widget(w)->setWindowState(Qt::WindowStates(state)); });
}

JNIEXPORT jboolean OS_NATIVE(QWidget_isModal)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->isModal(); });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowModality)(JNIEnv* env, jclass, jint w, jint modality)
{
    toolkit(env, [&] { widget(w)->setWindowModality(Qt::WindowModality(modality)); });
}

JNIEXPORT jdouble OS_NATIVE(QWidget_windowOpacity)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return widget(w)->windowOpacity(); });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowOpacity)(JNIEnv* env, jclass, jint w, jdouble opacity)
{
    toolkit(env, [&] { widget(w)->setWindowOpacity(opacity); });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowIcon)(JNIEnv* env, jclass, jint w, jint icon)
{
    toolkit(env, [&] {
        QWidget* target = widget(w);
        if (QIcon* i = optional<QIcon>(icon)) target->setWindowIcon(*i);
    });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowTitle)(JNIEnv* env, jclass, jint w, jstring title)
{
    toolkit(env, [&] { widget(w)->setWindowTitle(string(env, title)); });
}

JNIEXPORT jstring OS_NATIVE(QWidget_windowTitle)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, widget(w)->windowTitle()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setWindowIconText)(JNIEnv* env, jclass, jint w, jstring text)
{
    toolkit(env, [&] { widget(w)->setWindowIconText(string(env, text)); });
}

JNIEXPORT void OS_NATIVE(QWidget_setLayoutDirection)(JNIEnv* env, jclass, jint w, jint direction)
{
    toolkit(env, [&] { widget(w)->setLayoutDirection(Qt::LayoutDirection(direction)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_layoutDirection)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return jint(widget(w)->layoutDirection()); });
}

// ---- appearance, text and actions ----

JNIEXPORT void OS_NATIVE(QWidget_setFont)(JNIEnv* env, jclass, jint w, jint font)
{
    toolkit(env, [&] { widget(w)->setFont(*handles::get<QFont>(font)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_nuv_font_new)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handles::adopt(new QFont(widget(w)->font())); });
}

JNIEXPORT jint OS_NATIVE(QWidget_QFontMetrics_lineSpacing)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return QFontMetrics(widget(w)->font()).lineSpacing(); });
}

JNIEXPORT void OS_NATIVE(QWidget_setPalette)(JNIEnv* env, jclass, jint w, jint palette)
{
    toolkit(env, [&] { widget(w)->setPalette(*handles::get<QPalette>(palette)); });
}

JNIEXPORT jint OS_NATIVE(QWidget_nuv_palette_new)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handles::adopt(new QPalette(widget(w)->palette())); });
}

JNIEXPORT void OS_NATIVE(QWidget_nuv_unsetPalette)(JNIEnv* env, jclass, jint w)
{
    toolkit(env, [&] { widget(w)->setPalette(QPalette()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setAutoFillBackground)(JNIEnv* env, jclass, jint w, jboolean fill)
{
    toolkit(env, [&] { widget(w)->setAutoFillBackground(fill); });
}

JNIEXPORT void OS_NATIVE(QWidget_setStyleSheet)(JNIEnv* env, jclass, jint w, jstring sheet)
{
    toolkit(env, [&] { widget(w)->setStyleSheet(string(env, sheet)); });
}

JNIEXPORT jstring OS_NATIVE(QWidget_styleSheet)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, widget(w)->styleSheet()); });
}

JNIEXPORT void OS_NATIVE(QWidget_setToolTip)(JNIEnv* env, jclass, jint w, jstring text)
{
    toolkit(env, [&] { widget(w)->setToolTip(string(env, text)); });
}

JNIEXPORT jstring OS_NATIVE(QWidget_toolTip)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, widget(w)->toolTip()); });
}

JNIEXPORT void OS_NATIVE(QWidget_addAction)(JNIEnv* env, jclass, jint w, jint action)
{
    toolkit(env, [&] { widget(w)->addAction(handles::get<QAction>(action)); });
}

JNIEXPORT void OS_NATIVE(QWidget_insertAction)(JNIEnv* env, jclass, jint w, jint before, jint action)
{
    toolkit(env, [&] { widget(w)->insertAction(optional<QAction>(before), handles::get<QAction>(action)); });
}

JNIEXPORT void OS_NATIVE(QWidget_removeAction)(JNIEnv* env, jclass, jint w, jint action)
{
    toolkit(env, [&] { widget(w)->removeAction(handles::get<QAction>(action)); });
}

JNIEXPORT jintArray OS_NATIVE(QWidget_actions)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, [&] { return handleArray(env, widget(w)->actions()); });
}

JNIEXPORT jint OS_NATIVE(QWidget_actions_size)(JNIEnv* env, jclass, jint w)
{
    return toolkit(env, jint(-1), [&] { return jint(widget(w)->actions().size()); });
}

} // extern "C"
