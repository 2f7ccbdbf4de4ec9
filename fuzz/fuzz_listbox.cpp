// Fuzzes the list-box append arrays: the detail and heading images of each row (pixmaps of any
// size, or none where a handle named no pixmap) with their counts as the native passes them,
// then everything that reads them back: the model's roles and the list-box delegate measuring
// and painting every row.

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <memory>
#include <vector>

#include "fuzz/fuzz_common.h"
#include "runtime/jniutils.h"
#include "widgets/listboxitemdelegate.h"
#include "widgets/listmodel.h"

using namespace Java::Arvel;

// The target never asks for the rows as Java strings; the library's JNI layer is not linked.
jstring JniUtils::QStringToJavaString(JNIEnv*, const QString&) { abort(); }

namespace {
std::vector<std::unique_ptr<QPixmap>> pool;
QListView* view = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt<QApplication>();
    for (QSize s : {QSize(1, 1), QSize(16, 16), QSize(40, 7), QSize(3, 90), QSize(0, 0)}) {
        auto p = std::make_unique<QPixmap>(s);
        if (!p->isNull()) p->fill(Qt::red);
        pool.push_back(std::move(p));
    }
    view = new QListView;
    view->resize(160, 120);
    return 0;
}

namespace {
// An array of n images as the native builds it: each one a pooled pixmap or none.
const QPixmap** images(fuzzing::Input& in, int n)
{
    auto* array = new const QPixmap*[size_t(n)]();
    for (int i = 0; i < n; ++i) {
        const uint8_t pick = in.byte();
        array[i] = pick < pool.size() * 40 ? pool[pick % pool.size()].get() : nullptr;
    }
    return array;
}

QString text(fuzzing::Input& in)
{
    size_t n = in.byte() % 24;
    const uint8_t* raw = in.take(n);
    return QString::fromUtf8(reinterpret_cast<const char*>(raw), int(n));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    fuzzing::Input in(bytes, size);
    const int style = in.byte() & ListModel::CheckableStyle;
    std::unique_ptr<ListModel> model(ListModel::createDataModel(ListModel::ListBoxType | (in.byte() & 0x06), style, view));
    ListBoxItemDelegate delegate(view);
    const int rows = in.byte() % 8;
    for (int r = 0; r < rows; ++r) {
        const int details = in.byte() % 6, headings = in.byte() % 6;
        const QString detail = text(in), heading = text(in);
        model->appendItem(detail, images(in, details), details, heading, images(in, headings), headings);
    }
    QImage canvas(160, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.initFrom(view);
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, 0);
        for (int role : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::SizeHintRole), int(Qt::CheckStateRole)})
            model->data(index, role);
        option.rect = QRect(0, r * 20, 160, 20);
        delegate.sizeHint(option, index);
        delegate.paint(&painter, option, index);
    }
    painter.end();
    model->clearList();
    return 0;
}
