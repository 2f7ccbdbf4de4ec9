#ifndef ARVEL_LISTBOXITEMDELEGATE_H
#define ARVEL_LISTBOXITEMDELEGATE_H

// Measures and paints list-box rows: check box, heading images, heading and detail texts (side
// by side, or stacked in two lines) and detail images, in either direction. A size hint stores
// its measures in the model and painting reads them back.

#include <QItemDelegate>
#include <QPointer>
#include <QTextLayout>
#include <jni.h>

#include "runtime/handles.h"

class QFont;

namespace Java { namespace Arvel {

class ListBoxModel;

class ListBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    // style bits of the model
    static constexpr int HeadingStyle = 0x01;
    static constexpr int TwoLineStyle = 0x02;
    static constexpr int HeadingImagesStyle = 0x20;
    static constexpr int DetailImagesStyle = 0x40;

    // The parent is a view that already shows a ListBoxModel.
    explicit ListBoxItemDelegate(QObject* parent);

    // The heading font is Java's: kept by handle and looked up at each use, so that a font
    // deleted since falls back to the option's font. 0 clears it.
    void setHeadingFont(jint fontHandle) { headingFontHandle = fontHandle; }
    const QFont* headingFont() const;

    int margin(const QStyleOptionViewItem& option) const;
    QRect textRectangle(int width, const QFont& font, const QString& text) const;
    void computeSizes(const QModelIndex& index, const QStyleOptionViewItem& option, QSize* check,
                      QSize* headingImages, QSize* detailImages, QSize* headingText, QSize* detailText) const;
    void addMargins(const QStyleOptionViewItem& option, QSize* check, QSize* headingImages,
                    QSize* detailImages, QSize* headingText, QSize* detailText) const;
    QSize computeSize(const QStyleOptionViewItem& option, const QSize& check, const QSize& headingImages,
                      const QSize& detailImages, const QSize& headingText, const QSize& detailText) const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyleOptionViewItem setOptions(const QModelIndex& index, const QStyleOptionViewItem& option) const;
    void layoutRects(const QStyleOptionViewItem& option, QRect* check, QRect* headingImages,
                     QRect* detailImages, QRect* headingText, QRect* detailText) const;
    void doLayout(const QStyleOptionViewItem& option, QRect* check, QRect* headingImages,
                  QRect* detailImages, QRect* headingText, QRect* detailText) const;
    void drawImages(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                    const QPixmap* const* images, const int* widths, int count) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The check indicator's rectangle for a value, as QItemDelegate places it.
    QRect checkRect(const QStyleOptionViewItem& option, const QRect& bounding, const QVariant& value) const
    {
        return doCheck(option, bounding, value);
    }

private:
    // The model, while it lives and the index is one of its own.
    const ListBoxModel* modelOf(const QModelIndex& index) const;
    int style() const;

    QPointer<QAbstractItemModel> model;
    const ListBoxModel* listBox = nullptr;
    mutable QTextLayout textLayout;
    jint headingFontHandle = 0;
};

}} // namespace Java::Arvel

#endif
