// Baselines of the Java benchmarks, measured in C++ inside the benchmark's own process: an
// empty native, a bare call of the display's eventProcess, memcpy, Qt's own conversions and
// Qt's delivery of events and signals with nothing of ours in the way.

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "org_vantor_nuv_bench_BenchProbe.h"
#include "runtime/frame.h"
#include "runtime/nuvapplication.h"

using namespace Java::Arvel;

#define BENCH_PROBE(name) JNICALL Java_org_vantor_nuv_bench_BenchProbe_##name

namespace {

// Two buffers that stay mapped and warm: the memcpy baseline pays no page faults.
struct CopyBuffers {
    std::vector<char> from, to;
    void ensure(size_t bytes)
    {
        if (from.size() >= bytes) return;
        from.assign(bytes, 1);
        to.assign(bytes, 0);
    }
};
CopyBuffers& copyBuffers()
{
    static CopyBuffers buffers;
    return buffers;
}

} // namespace

extern "C" {

JNIEXPORT jint BENCH_PROBE(empty)(JNIEnv*, jclass) { return 0; }

JNIEXPORT jint BENCH_PROBE(emptyInt)(JNIEnv*, jclass, jint value) { return value; }

// `count` calls of the display's eventProcess straight from C++: the floor of any forwarding.
JNIEXPORT jlong BENCH_PROBE(upcallNanos)(JNIEnv* env, jclass, jint count)
{
    JniUtils* utils = jniUtils();
    if (!utils) return -1;
    jobject display = utils->displayObject();
    jmethodID method = JniUtils::FindJavaMethodID(env, display, "eventProcess", "(IIIIIIIILjava/lang/String;)Z");
    if (!method) return -1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        env->CallBooleanMethod(display, method, jint(1), jint(QEvent::MouseMove), jint(i), jint(0), jint(i & 15),
                               jint(3), jint(0), jint(Qt::LeftButton), jstring(nullptr));
        if (env->ExceptionCheck()) return -1;
    }
    return timer.nsecsElapsed();
}

// memcpy of that many bytes between two warm native buffers: the best of three copies, so
// that the baseline is the copy itself and not the noise of a shared machine.
JNIEXPORT jlong BENCH_PROBE(memcpyNanos)(JNIEnv*, jclass, jint bytes)
{
    CopyBuffers& b = copyBuffers();
    b.ensure(size_t(bytes));
    qint64 best = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        std::memcpy(b.to.data(), b.from.data(), size_t(bytes));
        asm volatile("" : : "r"(b.to.data()) : "memory");
        const qint64 took = timer.nsecsElapsed();
        best = best < 0 ? took : std::min(best, took);
    }
    return best;
}

// memcpy of the bytes of a Java array, as they are (fresh from Java), into a warm native
// buffer: the same bytes as the native under test gets, in the same state.
JNIEXPORT jlong BENCH_PROBE(copyNanos)(JNIEnv* env, jclass, jobject object)
{
    jarray array = static_cast<jarray>(object);
    const jsize length = env->GetArrayLength(array);
    jclass ints = env->FindClass("[I");
    const size_t bytes = size_t(length) * (env->IsInstanceOf(object, ints) ? 4 : 1);
    env->DeleteLocalRef(ints);
    CopyBuffers& b = copyBuffers();
    b.ensure(bytes);
    void* elements = env->GetPrimitiveArrayCritical(array, nullptr);
    if (!elements) return -1;
    QElapsedTimer timer;
    timer.start();
    std::memcpy(b.to.data(), elements, bytes);
    asm volatile("" : : "r"(b.to.data()) : "memory");
    const qint64 took = timer.nsecsElapsed();
    env->ReleasePrimitiveArrayCritical(array, elements, JNI_ABORT);
    return took;
}

// Qt's own conversion of the ARGB ints to premultiplied pixels, in place, as QImage does it.
JNIEXPORT jlong BENCH_PROBE(qtPremultiplyNanos)(JNIEnv* env, jclass, jintArray argb, jint width, jint height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() || env->GetArrayLength(argb) < width * height) return -1;
    env->GetIntArrayRegion(argb, 0, width * height, reinterpret_cast<jint*>(image.bits()));
    QElapsedTimer timer;
    timer.start();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const qint64 took = timer.nsecsElapsed();
    return image.isNull() ? -1 : took;
}

// Qt's own drawImage of the ARGB ints onto an opaque 32-bit pixmap of their size, as
// drawRGB's benchmark target is: as straight ARGB32 (Qt's fetch premultiplies them), already
// premultiplied outside the timing (Qt's blend alone), or as RGB32 (Qt's copy of the rows).
JNIEXPORT jlong BENCH_PROBE(qtDrawNanos)(JNIEnv* env, jclass, jintArray argb, jint width, jint height, jint form)
{
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32};
    if (form < 0 || form > 2) return -1;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() || env->GetArrayLength(argb) < width * height) return -1;
    env->GetIntArrayRegion(argb, 0, width * height, reinterpret_cast<jint*>(image.bits()));
    image.convertTo(formats[form]);
    static QPixmap* target = nullptr;   // kept for the process, as the benchmark's image is
    if (!target || target->size() != image.size()) {
        QImage white(width, height, QImage::Format_RGB32);
        white.fill(Qt::white);
        delete target;
        target = new QPixmap(QPixmap::fromImage(white));
    }
    QPainter painter(target);
    QElapsedTimer timer;
    timer.start();
    painter.drawImage(0, 0, image);
    return timer.nsecsElapsed();
}

// Qt's own conversion to 1 bit a pixel, with its default dithering, of the ARGB ints stored
// premultiplied (as an image with alpha keeps them), the stored pixels made beforehand.
JNIEXPORT jlong BENCH_PROBE(qtMonoNanos)(JNIEnv* env, jclass, jintArray argb, jint width, jint height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() || env->GetArrayLength(argb) < width * height) return -1;
    env->GetIntArrayRegion(argb, 0, width * height, reinterpret_cast<jint*>(image.bits()));
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    const QImage mono = image.convertToFormat(QImage::Format_Mono);
    const qint64 took = timer.nsecsElapsed();
    return mono.isNull() ? -1 : took;
}

// QImageReader decoding bytes already in native memory.
JNIEXPORT jlong BENCH_PROBE(qtDecodeNanos)(JNIEnv* env, jclass, jbyteArray encoded)
{
    QByteArray bytes = JniUtils::JavaByteArrayToQByteArray(env, encoded);
    QElapsedTimer timer;
    timer.start();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    const qint64 took = timer.nsecsElapsed();
    return image.isNull() ? -1 : took;
}

JNIEXPORT jint BENCH_PROBE(newSlider)(JNIEnv* env, jclass)
{
    return toolkit(env, [] {
        QSlider* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 1 << 30);
        return handles::adopt(static_cast<QObject*>(slider));
    });
}

// `count` value changes of the slider, each emitting valueChanged(int).
JNIEXPORT jlong BENCH_PROBE(sliderChanges)(JNIEnv* env, jclass, jint slider, jint count)
{
    return toolkit(env, [&] {
        QSlider* s = handles::get<QSlider>(slider);
        const int start = s->value() + 1;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) s->setValue(start + i);
        return jlong(timer.nsecsElapsed());
    });
}

// `count` mouse moves sent to the widgets in turn, in one native frame.
JNIEXPORT jlong BENCH_PROBE(mouseMoves)(JNIEnv* env, jclass, jintArray widgets, jint count)
{
    return toolkit(env, [&] {
        const jsize n = env->GetArrayLength(widgets);
        std::vector<jint> ids(static_cast<size_t>(n));
        env->GetIntArrayRegion(widgets, 0, n, ids.data());
        std::vector<QWidget*> targets;
        for (jint id : ids) targets.push_back(handles::get<QWidget>(id));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            // the screen position is not read on the way to Java
            const QPointF at(i & 15, 3);
            QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(targets[size_t(i % n)], &move);
        }
        return jlong(timer.nsecsElapsed());
    });
}

} // extern "C"

// ---- the peer benchmark's helpers ----

#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableWidget>
#include <QPixmap>
#include <QScreen>
#include <QTreeWidget>

extern "C" {

// One pixel of the screen as the X server has it (0xRRGGBB).
JNIEXPORT jint BENCH_PROBE(screenPixel)(JNIEnv* env, jclass, jint x, jint y)
{
    return toolkit(env, [&] {
        const QImage pixel = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
        return jint(pixel.pixel(0, 0) & 0xffffff);
    });
}

JNIEXPORT void BENCH_PROBE(showPopup)(JNIEnv* env, jclass, jint combo)
{
    toolkit(env, [&] { handles::get<QComboBox>(combo)->showPopup(); });
}

namespace {
// The strings as a C++ program has them: made on this thread, one after the other (the
// library's conversion makes a large array's strings on several threads).
QStringList madeHere(JNIEnv* env, jobjectArray texts)
{
    QStringList strings;
    for (const QString& text : JniUtils::JavaStringArrayToQStringList(env, texts))
        strings.append(QString(text.constData(), text.size()));
    return strings;
}
}

// Qt's own bulk insertion in C++ of the same strings into a shown view, made there: the
// nanoseconds of the insertion alone (the strings converted beforehand).
JNIEXPORT jlong BENCH_PROBE(qtListInsertNanos)(JNIEnv* env, jclass, jobjectArray texts)
{
    return toolkit(env, [&] {
        const QStringList strings = madeHere(env, texts);
        QListWidget view;
        view.resize(320, 400);
        view.show();
        QElapsedTimer timer;
        timer.start();
        view.addItems(strings);
        return jlong(timer.nsecsElapsed());
    });
}

JNIEXPORT jlong BENCH_PROBE(qtTreeInsertNanos)(JNIEnv* env, jclass, jint count)
{
    return toolkit(env, [&] {
        QTreeWidget view;
        view.resize(320, 400);
        view.show();
        QElapsedTimer timer;
        timer.start();
        QList<QTreeWidgetItem*> items;
        items.reserve(count);
        for (int i = 0; i < count; ++i) items.append(new QTreeWidgetItem);
        view.addTopLevelItems(items);
        return jlong(timer.nsecsElapsed());
    });
}

JNIEXPORT jlong BENCH_PROBE(qtComboInsertNanos)(JNIEnv* env, jclass, jobjectArray texts)
{
    return toolkit(env, [&] {
        const QStringList strings = madeHere(env, texts);
        QComboBox box;
        box.show();
        QElapsedTimer timer;
        timer.start();
        box.insertItems(0, strings);
        return jlong(timer.nsecsElapsed());
    });
}

JNIEXPORT jlong BENCH_PROBE(qtTableFillNanos)(JNIEnv* env, jclass, jint rows, jint columns)
{
    return toolkit(env, [&] {
        QStringList texts;
        texts.reserve(rows);
        for (int r = 0; r < rows; ++r) texts.append(QStringLiteral("Item ") + QString::number(r));
        QTableWidget table(rows, columns);
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                auto* item = new QTableWidgetItem;
                item->setText(texts.at(r));
                table.setItem(r, c, item);
            }
        return jlong(timer.nsecsElapsed());
    });
}

// A list model, the strings converted beforehand: the QStringListModel as the toolkit's list
// fills its own model (one insertion announced, then each row's text), and the
// QStandardItemModel's appendRows of items made with their texts.
JNIEXPORT jlong BENCH_PROBE(qtListModelInsertNanos)(JNIEnv* env, jclass, jobjectArray texts, jint form)
{
    return toolkit(env, [&] {
        const QStringList strings = JniUtils::JavaStringArrayToQStringList(env, texts);
        QListView view;
        QStringListModel list;
        QStandardItemModel items;
        view.setModel(form == 0 ? static_cast<QAbstractItemModel*>(&list) : &items);
        view.resize(320, 400);
        view.show();
        QElapsedTimer timer;
        timer.start();
        if (form == 0) {
            list.insertRows(0, strings.size());
            for (int i = 0; i < strings.size(); ++i) list.setData(list.index(i), strings.at(i));
        } else {
            QList<QStandardItem*> rows;
            rows.reserve(strings.size());
            for (const QString& s : strings) rows.append(new QStandardItem(s));
            items.invisibleRootItem()->appendRows(rows);
        }
        return jlong(timer.nsecsElapsed());
    });
}

JNIEXPORT jlong BENCH_PROBE(convertNanos)(JNIEnv* env, jclass, jobjectArray texts)
{
    return toolkit(env, [&] {
        QElapsedTimer timer;
        timer.start();
        const QStringList strings = JniUtils::JavaStringArrayToQStringList(env, texts);
        const jlong took = timer.nsecsElapsed();
        return strings.size() == env->GetArrayLength(texts) ? took : jlong(-1);
    });
}

}
