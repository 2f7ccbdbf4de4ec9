#include "runtime/nuvapplication.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "runtime/deliveries.h"
#include "runtime/jniutils.h"
#include "runtime/nuvfontcache.h"
#include "runtime/nuvlog.h"
#include "runtime/uithread.h"
#include "runtime/x11.h"

namespace Java { namespace Arvel {

NuvApplication::NuvApplication(int& argc, char** argv, JNIEnv* env, jobject display, int)
    : QApplication(argc, argv)
{
    // Widget-based dialogs and in-window menu bars, as the Java side expects on X11.
    setAttribute(Qt::AA_DontUseNativeDialogs);
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The font cache first: JniUtils takes the display's global reference of its own, and
    // lets go of it when its construction fails.
    fonts = new NuvFontCache();
    try {
        utils = new JniUtils(env, display);
    } catch (...) {
        delete fonts;
        fonts = nullptr;
        throw;
    }
    startTime.start();
    current = this;
    uithread::applicationMade(env);
}

NuvApplication::~NuvApplication()
{
    shuttingDown = true;
    // Objects that Java deleted inside a delivery go before anything else: no delivery runs
    // while the application goes.
    Deliveries::deletePending();
    // A widget cannot be destroyed once its application is gone (and Qt 5 destroys only the
    // native windows), so the windows that Java still holds go first, while their destroyed()
    // signals can still reach Java.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::allWidgets())
        if (!w->parent() && w->windowType() != Qt::Desktop && handles::table().lookup(w)) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
    for (void (*step)() : teardownSteps) step();
    current = nullptr;
    uithread::applicationGone();
    delete utils;
    delete fonts;
    utils = nullptr;
    fonts = nullptr;
    for (NuvDeferredQEvent* entry : deferredEvents) {
        delete entry->event;
        delete entry;
    }
    deferredEvents.clear();
}

NuvApplication* NuvApplication::current = nullptr;

void NuvApplication::addTeardownStep(void (*step)())
{
    if (!teardownSteps.contains(step)) teardownSteps.append(step);
}

int NuvApplication::eventTime() const
{
    return int(startTime.elapsed() & 0x7fffffff);
}

bool NuvApplication::notify(QObject* receiver, QEvent* event)
{
    // Qt's own threads deliver through here too; what the library tracks is the UI thread's.
    if (!uithread::onUiThread()) return deliver(receiver, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::DeferredDelete) {
        Deliveries::Dying dying(receiver);
        return deliver(receiver, event);
    }
    Deliveries::Event delivery(receiver);
    if ((type != QEvent::Paint && type != QEvent::Resize && type != QEvent::Move) || !receiver->isWidgetType())
        return deliver(receiver, event);
    // The delivery may have deleted the receiver: only the guarded pointer is trusted.
    // Qt 5 also delivers these to each top-level's QWindow; Java knows only widgets.
    QPointer<QObject> alive(receiver);
    const bool result = deliver(receiver, event);
    try {
        if (!utils || !alive) return result;
        if (type == QEvent::Paint) {
            const QPaintEvent* paint = static_cast<const QPaintEvent*>(event);
            const QRect r = paint->rect();
            handles::Transient region(const_cast<QRegion*>(&paint->region()));
            utils->eventProcess(receiver, QNUVEVENT_WIDGETPAINTED, r.left(), r.top(),
                                r.right() - r.left() + 1, r.bottom() - r.top() + 1,
                                region.handle(), nullptr);
            // A context that Java left bound must end before Qt finishes the paint: the
            // backing store it paints on may be gone by the time anything else ends it.
            if (alive && afterPaintHook) afterPaintHook(static_cast<QWidget*>(receiver));
        } else if (type == QEvent::Resize) {
            const QResizeEvent* resize = static_cast<const QResizeEvent*>(event);
            utils->eventProcess(receiver, QNUVEVENT_WIDGETRESIZED, resize->oldSize().width(),
                                resize->oldSize().height(), resize->size().width(),
                                resize->size().height(), 0, nullptr);
        } else {
            utils->eventProcess(receiver, QNUVEVENT_WIDGETMOVED, 0, 0, 0, 0, 0, nullptr);
        }
    } catch (const std::exception& e) {
        // Nothing may unwind through Qt's event delivery.
        NuvDataLog::LogData("notify: %s", e.what(), NuvLogType(9));
    } catch (...) {
        NuvDataLog::LogData("notify: %s", "unknown exception", NuvLogType(9));
    }
    return result;
}

bool NuvApplication::deliver(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        NuvDataLog::LogData("notify: %s", e.what(), NuvLogType(9));
    } catch (...) {
        NuvDataLog::LogData("notify: %s", "unknown exception", NuvLogType(9));
    }
    return false;
}

bool NuvApplication::receiving() const { return Deliveries::receiving(); }

void NuvApplication::addDeferredEvent(QObject* receiver, QEvent* event)
{
    deferredEvents.append(new NuvDeferredQEvent(receiver, event));
}

void NuvApplication::postDeferredEvents()
{
    const QVector<NuvDeferredQEvent*> entries = deferredEvents;
    deferredEvents.clear();
    for (NuvDeferredQEvent* entry : entries) {
        if (entry->receiver) QCoreApplication::postEvent(entry->receiver, entry->event);
        else delete entry->event;
        delete entry;
    }
}

bool NuvApplication::safeToDelete(QObject* object) const
{
    return !Deliveries::involves(object);
}

bool NuvApplication::isSameOrChild(const QObject* object, const QObject* ancestor)
{
    if (!ancestor) return false;
    for (const QObject* o = object; o; o = o->parent())   // the parent chain: no tree walk
        if (o == ancestor) return true;
    return false;
}

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    // Qt aborts when it cannot reach the X server, so try first.
    return x11::displayReachable();
}

}} // namespace Java::Arvel
