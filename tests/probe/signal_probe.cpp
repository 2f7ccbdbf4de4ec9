// Test-only natives for the event and signal handler suites: Qt objects that no binding makes
// yet, real Qt events sent to watched objects, and views of the values Java gets handles for.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QRegion>
#include <QResizeEvent>
#include <QShortcutEvent>
#include <QSlider>
#include <QStandardItemModel>
#include <QSystemTrayIcon>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVector>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "org_vantor_nuv_test_SignalProbe.h"
#include "runtime/frame.h"

using namespace Java::Arvel;

#define SIGNAL_PROBE(name) JNICALL Java_org_vantor_nuv_test_SignalProbe_##name

namespace {

// Records the type of every event that reaches the widget itself (after the filters).
class RecordingWidget : public QWidget
{
public:
    explicit RecordingWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QVector<int> types;
    bool deleteOnFocusIn = false;
    bool event(QEvent* e) override
    {
        types.append(e->type());
        if (deleteOnFocusIn && e->type() == QEvent::FocusIn) {
            delete this;   // what a listener disposing the widget from focus handling does
            return true;
        }
        return QWidget::event(e);
    }
};

// The same for a plain object, which accepts everything it is sent.
class RecordingObject : public QObject
{
public:
    QVector<int> types;
    bool event(QEvent* e) override
    {
        types.append(e->type());
        if (e->type() == QEvent::DeferredDelete) return QObject::event(e);
        return true;
    }
};

QVector<int>* recordOf(QObject* o)
{
    if (RecordingWidget* w = dynamic_cast<RecordingWidget*>(o)) return &w->types;
    if (RecordingObject* r = dynamic_cast<RecordingObject*>(o)) return &r->types;
    throw HandleError();
}

QString str(JNIEnv* env, jstring s) { return JniUtils::JavaStringToQString(env, s); }

QVector<int> ints(JNIEnv* env, jintArray array)
{
    IntElements e(env, array, JNI_ABORT);
    QVector<int> v(8, 0);
    for (int i = 0; i < e.size() && i < v.size(); ++i) v[i] = e.data()[i];
    return v;
}

template<class T> T* as(jint handle)
{
    T* p = dynamic_cast<T*>(handles::get<QObject>(handle));
    if (!p) throw HandleError();
    return p;
}

} // namespace

// A sender for the signal shapes that no Qt class emits (five ints).
class ProbeEmitter : public QObject
{
    Q_OBJECT
signals:
    void fiveInts(int, int, int, int, int);
};

extern "C" {

JNIEXPORT jint SIGNAL_PROBE(newRecordingWidget)(JNIEnv* env, jclass, jint parent, jint width, jint height)
{
    return toolkit(env, [&] {
        RecordingWidget* w = new RecordingWidget(handles::find<QWidget>(parent));
        w->resize(width, height);
        return handles::adopt(static_cast<QObject*>(w));
    });
}

JNIEXPORT jint SIGNAL_PROBE(newRecordingObject)(JNIEnv* env, jclass)
{ return toolkit(env, [] { return handles::adopt(static_cast<QObject*>(new RecordingObject)); }); }

JNIEXPORT jintArray SIGNAL_PROBE(received)(JNIEnv* env, jclass, jint object)
{
    return toolkit(env, [&] {
        const QVector<int>* types = recordOf(handles::get<QObject>(object));
        return JniUtils::NewJavaIntArray(env, types->constData(), types->size());
    });
}

JNIEXPORT void SIGNAL_PROBE(clearReceived)(JNIEnv* env, jclass, jint object)
{ toolkit(env, [&] { recordOf(handles::get<QObject>(object))->clear(); }); }

JNIEXPORT void SIGNAL_PROBE(deleteOnFocusIn)(JNIEnv* env, jclass, jint widget)
{ toolkit(env, [&] { as<RecordingWidget>(widget)->deleteOnFocusIn = true; }); }

// Sends a real Qt event of the class that Qt uses for the type; args by type:
// mouse: x, y, button, buttons, modifiers; key and shortcut override: key, modifiers (+ text);
// focus: reason; move: x, y, oldX, oldY; resize: w, h, oldW, oldH; context menu: reason, x, y,
// globalX, globalY; window state: old state; shortcut: up to four keys; anything else: QEvent.
JNIEXPORT jboolean SIGNAL_PROBE(sendEvent)(JNIEnv* env, jclass, jint target, jint type, jintArray args, jstring text)
{
    return toolkit(env, [&] {
        QObject* receiver = handles::get<QObject>(target);
        const QVector<int> a = ints(env, args);
        QScopedPointer<QEvent> event;
        switch (type) {
        case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: case QEvent::MouseMove: {
            const QPoint local(a[0], a[1]);
            QWidget* w = qobject_cast<QWidget*>(receiver);
            const QPoint global = w ? w->mapToGlobal(local) : local;
            event.reset(new QMouseEvent(QEvent::Type(type), local, global, Qt::MouseButton(a[2]),
                                        Qt::MouseButtons(a[3]), Qt::KeyboardModifiers(a[4])));
            break;
        }
        case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::ShortcutOverride:
            event.reset(new QKeyEvent(QEvent::Type(type), a[0], Qt::KeyboardModifiers(a[1]), str(env, text)));
            break;
        case QEvent::FocusIn: case QEvent::FocusOut:
            event.reset(new QFocusEvent(QEvent::Type(type), Qt::FocusReason(a[0])));
            break;
        case QEvent::Move:
            event.reset(new QMoveEvent(QPoint(a[0], a[1]), QPoint(a[2], a[3])));
            break;
        case QEvent::Resize:
            event.reset(new QResizeEvent(QSize(a[0], a[1]), QSize(a[2], a[3])));
            break;
        case QEvent::Close:
            event.reset(new QCloseEvent);
            break;
        case QEvent::ContextMenu:
            event.reset(new QContextMenuEvent(QContextMenuEvent::Reason(a[0]), QPoint(a[1], a[2]), QPoint(a[3], a[4])));
            break;
        case QEvent::WindowStateChange:
            event.reset(new QWindowStateChangeEvent(Qt::WindowStates(a[0])));
            break;
        case QEvent::Shortcut:
            event.reset(new QShortcutEvent(QKeySequence(a[0], a[1], a[2], a[3]), 1));
            break;
        default:
            event.reset(new QEvent(QEvent::Type(type)));
        }
        return QCoreApplication::sendEvent(receiver, event.data());
    });
}

// An event of the given type number but of the wrong class, as QKeyEvent_new can make one.
JNIEXPORT jboolean SIGNAL_PROBE(sendKeyEventOfType)(JNIEnv* env, jclass, jint target, jint type)
{
    return toolkit(env, [&] {
        QKeyEvent event(QEvent::Type(type), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        return QCoreApplication::sendEvent(handles::get<QObject>(target), &event);
    });
}

JNIEXPORT void SIGNAL_PROBE(setActiveWindow)(JNIEnv* env, jclass, jint widget)
{ toolkit(env, [&] { QApplication::setActiveWindow(handles::find<QWidget>(widget)); }); }

JNIEXPORT jboolean SIGNAL_PROBE(hasFocus)(JNIEnv* env, jclass, jint widget)
{ return toolkit(env, [&] { return handles::get<QWidget>(widget)->hasFocus(); }); }

// Bounds and rectangle count of a paint region while its handle lives; null once it is gone.
JNIEXPORT jintArray SIGNAL_PROBE(region)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&]() -> jintArray {
        const QRegion* r = handles::find<QRegion>(handle);
        if (!r) return nullptr;
        const QRect b = r->boundingRect();
        const int v[5] = {b.x(), b.y(), b.width(), b.height(), r->rectCount()};
        return JniUtils::NewJavaIntArray(env, v, 5);
    });
}

// Drags (moves with the left button held: Qt drops plain moves without mouse tracking before
// any filter) sent to a widget in one native frame, for the forwarding benchmark: nanoseconds.
JNIEXPORT jlong SIGNAL_PROBE(sendMouseMoves)(JNIEnv* env, jclass, jint widget, jint count)
{
    return toolkit(env, [&] {
        QWidget* w = handles::get<QWidget>(widget);
        QElapsedTimer timer;
        const QPointF origin(w->mapToGlobal(QPoint()));
        timer.start();
        for (int i = 0; i < count; ++i) {
            const QPointF at(i & 15, 3);
            QMouseEvent move(QEvent::MouseMove, at, origin + at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &move);
        }
        return jlong(timer.nsecsElapsed());
    });
}

// ---- signal senders ----

JNIEXPORT jint SIGNAL_PROBE(newSender)(JNIEnv* env, jclass, jstring kind)
{
    return toolkit(env, [&] {
        const QString k = str(env, kind);
        QObject* o = nullptr;
        if (k == "QPushButton") {
            QPushButton* b = new QPushButton(QStringLiteral("press"));
            b->setCheckable(true);
            o = b;
        } else if (k == "QSlider") {
            o = new QSlider(Qt::Horizontal);
        } else if (k == "QLineEdit") {
            o = new QLineEdit;
        } else if (k == "QTextBrowser") {
            o = new QTextBrowser;
        } else if (k == "QItemSelectionModel") {
            // Qt 5.15 crashes in a selection model that outlives its model: the model goes
            // once the selection model is gone
            QStandardItemModel* model = new QStandardItemModel(6, 4);
            o = new QItemSelectionModel(model);
            QObject::connect(o, &QObject::destroyed, model, &QObject::deleteLater);
        } else if (k == "QTableWidget") {
            o = new QTableWidget(5, 5);
        } else if (k == "QListWidget") {
            QListWidget* list = new QListWidget;
            list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
            o = list;
        } else if (k == "QTreeWidget") {
            QTreeWidget* tree = new QTreeWidget;
            tree->setColumnCount(2);
            for (int i = 0; i < 3; ++i) {
                QTreeWidgetItem* top = new QTreeWidgetItem(tree, {QString::number(i), QStringLiteral("x")});
                new QTreeWidgetItem(top, {QStringLiteral("child")});
            }
            o = tree;
        } else if (k == "QDateTimeEdit") {
            o = new QDateTimeEdit(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
        } else if (k == "QSystemTrayIcon") {
            o = new QSystemTrayIcon;
        } else if (k == "Emitter") {
            o = new ProbeEmitter;
        } else if (k == "QObject") {
            o = new QObject;
        } else if (k == "QWidget") {
            QWidget* w = new QWidget;
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            o = w;
        } else {
            throw HandleError();
        }
        return handles::adopt(o);
    });
}

// A QObject that a sender owns: "header" of a table, "model" of a selection model.
JNIEXPORT jint SIGNAL_PROBE(part)(JNIEnv* env, jclass, jint object, jstring name)
{
    return toolkit(env, [&] {
        const QString n = str(env, name);
        QObject* o = handles::get<QObject>(object);
        if (n == "header") return handles::of(as<QTableWidget>(object)->horizontalHeader());
        if (n == "model" && qobject_cast<QItemSelectionModel*>(o))
            return handles::of(static_cast<QObject*>(static_cast<QItemSelectionModel*>(o)->model()));
        throw HandleError();
    });
}

// The handle Java gets for an item of a list (row) or tree (top-level index).
JNIEXPORT jint SIGNAL_PROBE(itemHandle)(JNIEnv* env, jclass, jint object, jint index)
{
    return toolkit(env, [&] {
        QObject* o = handles::get<QObject>(object);
        if (QListWidget* list = qobject_cast<QListWidget*>(o)) return handles::of(list->item(index));
        if (QTreeWidget* tree = qobject_cast<QTreeWidget*>(o)) return handles::of(tree->topLevelItem(index));
        throw HandleError();
    });
}

// Makes the sender emit through what Qt does for the action.
// Also after the application went: handlers must stay quiet then.
JNIEXPORT void SIGNAL_PROBE(trigger)(JNIEnv* env, jclass, jint object, jstring action, jintArray args, jstring text)
{
    toolkitRelease(env, [&] {
        const QString what = str(env, action);
        const QVector<int> a = ints(env, args);
        const QString s = str(env, text);
        if (what == "click") as<QAbstractButton>(object)->click();
        else if (what == "setValue") as<QAbstractSlider>(object)->setValue(a[0]);
        else if (what == "setRange") as<QAbstractSlider>(object)->setRange(a[0], a[1]);
        else if (what == "setText") as<QLineEdit>(object)->setText(s);
        else if (what == "setTextRepeatedly") {
            QLineEdit* edit = as<QLineEdit>(object);
            for (int i = 0; i < a[0]; ++i) edit->setText(s + QString::number(i));
        } else if (what == "setSource") as<QTextBrowser>(object)->setSource(QUrl(s));
        else if (what == "select" || what == "setCurrent") {
            QItemSelectionModel* m = as<QItemSelectionModel>(object);
            const QModelIndex index = m->model()->index(a[0], a[1]);
            if (what == "select") m->select(QItemSelection(index, m->model()->index(a[2], a[3])),
                                            QItemSelectionModel::ClearAndSelect);
            else m->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        } else if (what == "resizeSection") as<QHeaderView>(object)->resizeSection(a[0], a[1]);
        else if (what == "setCurrentCell") as<QTableWidget>(object)->setCurrentCell(a[0], a[1]);
        else if (what == "setCurrentRow") as<QListWidget>(object)->setCurrentRow(a[0]);
        else if (what == "setItemText") as<QTreeWidget>(object)->topLevelItem(a[0])->setText(a[1], s);
        else if (what == "expand") {
            QTreeWidget* tree = as<QTreeWidget>(object);
            tree->expandItem(tree->topLevelItem(a[0]));
        } else if (what == "setDate") as<QDateTimeEdit>(object)->setDateTime(QDateTime(QDate(a[0], a[1], a[2]), QTime(0, 0)));
        else if (what == "activate") emit as<QSystemTrayIcon>(object)->activated(QSystemTrayIcon::ActivationReason(a[0]));
        else if (what == "emitFive") emit as<ProbeEmitter>(object)->fiveInts(a[0], a[1], a[2], a[3], a[4]);
        else if (what == "contextMenu") {
            QWidget* target = handles::get<QWidget>(object);
            const QPoint at(a[0], a[1]);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QCoreApplication::sendEvent(target, &event);
        } else if (what == "setObjectName") handles::get<QObject>(object)->setObjectName(s);
        else throw HandleError();
    });
}

JNIEXPORT jstring SIGNAL_PROBE(lineEditText)(JNIEnv* env, jclass, jint edit)
{ return toolkit(env, [&] { return JniUtils::QStringToJavaString(env, as<QLineEdit>(edit)->text()); }); }

// Rows and columns of the indexes of a selection while its handle lives; null once it is gone.
JNIEXPORT jintArray SIGNAL_PROBE(selection)(JNIEnv* env, jclass, jint handle)
{
    return toolkit(env, [&]() -> jintArray {
        const QItemSelection* s = handles::find<QItemSelection>(handle);
        if (!s) return nullptr;
        QVector<int> v;
        for (const QModelIndex& i : s->indexes()) v << i.row() << i.column();
        return JniUtils::NewJavaIntArray(env, v.constData(), v.size());
    });
}

// Points the process's standard output at a file, so that a test can read what the JVM wrote
// there; returns the descriptor to restore.
JNIEXPORT jint SIGNAL_PROBE(redirectStdout)(JNIEnv* env, jclass, jstring path)
{
    const QByteArray file = str(env, path).toLocal8Bit();
    fflush(stdout);
    const int saved = dup(1);
    const int fd = open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) { dup2(fd, 1); close(fd); }
    return saved;
}

JNIEXPORT void SIGNAL_PROBE(restoreStdout)(JNIEnv*, jclass, jint saved)
{
    fflush(stdout);
    if (saved >= 0) { dup2(saved, 1); close(saved); }
}

} // extern "C"

#include "signal_probe.moc"
