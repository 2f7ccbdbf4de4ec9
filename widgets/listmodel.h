#ifndef ARVEL_LISTMODEL_H
#define ARVEL_LISTMODEL_H

// The list model behind the toolkit's QListView-based lists. Java brackets every change with
// the insertion, removal and layout notifications; the model announces nothing by itself.

#include <QAbstractListModel>
#include <QItemSelection>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QVarLengthArray>
#include <QVector>
#include <jni.h>
#include <vector>

#include "widgets/listitems.h"
#include "widgets/rowshapes.h"

class QListView;

namespace Java { namespace Arvel {

class ListModel : public QAbstractListModel
{
public:
    // type bits: 0x08 a list box, 0x04 rows with an image; exactly 2 a sorted list
    static constexpr int ListBoxType = 0x08;
    static constexpr int ImageType = 0x04;
    static constexpr int SortedType = 2;
    // style bit: every row user-checkable
    static constexpr int CheckableStyle = 0x80;

    ListModel(int type, int style, QListView* parent);
    ~ListModel() override;

    static ListModel* createDataModel(int type, int style, QListView* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows name their pixmaps by handle (0 for none), resolved at each read.
    using Images = ListBoxItem::Images;

    // The list-box append; it takes over both handle arrays.
    virtual void appendItem(const QString& detailText, Images detailImages, int detailImageCount,
                            const QString& headingText, Images headingImages, int headingImageCount);
    // The same for C++ callers with pixmaps: takes over both pointer arrays and names each
    // pixmap by its handle (registered on first sight).
    void appendItem(const QString& detailText, const QPixmap** detailImages, int detailImageCount,
                    const QString& headingText, const QPixmap** headingImages, int headingImageCount);
    virtual int itemHeight();
    virtual void clearList();
    virtual ListItem* createItem(const QString& text);
    virtual ListItem* createItem(const QString& text, jint image);
    // takes over both arrays when it returns an item
    virtual ListItem* createItem(const QString& detailText, Images&& detailImages, int detailImageCount,
                                 const QString& headingText, Images&& headingImages, int headingImageCount);

    // What the rows look like to the view's delegate, learnt as they are made and set.
    const RowShapes& rowShapes() const { return shapes; }

    int type() const { return listType; }
    int style() const { return listStyle; }
    bool hasRow(int row) const { return row >= 0 && row < items.size(); }
    const ListItem* item(int row) const { return items.at(row); }

    // Rows are checked by the callers (the natives), which report a missing row.
    const QString& itemString(int row) const { return items.at(row)->text(); }
    void appendItem(const QString& text);
    void appendItem(const QString& text, jint image);
    void insertItem(int row, const QString& text);
    void insertItem(int row, const QString& text, jint image);
    void setItem(int row, const QString& text);
    void setItem(int row, const QString& text, jint image);
    void remove(int row);
    int insertPosition(const QString& text, bool ascending) const;
    int indexOf(const QString& text, int start) const;
    jobjectArray itemStrings(JNIEnv* env) const;
    void setCheckState(const QItemSelection& selection, Qt::CheckState state);

    // The notifications; an end always needs its begin, which Qt does not check.
    void beginInsertRows(const QModelIndex& parent, int first, int last);
    void endInsertRows();
    void beginRemoveRows(const QModelIndex& parent, int first, int last);
    void endRemoveRows();
    void emitLayoutAboutToBeChanged();
    void emitLayoutChanged();

protected:
    QWidget* view() const;
    void deleteRows();
    // Every row answers a check state, so Qt's delegate gives each one a check box.
    void learnRow(const QString& text, bool ownSize) { shapes.scanRow(text, ownSize, true); }
    void rowChanged();

    QList<ListItem*> items;
    RowShapes shapes;

private:
    enum Change { Insertion, Removal };
    void endChange(Change change);

    int listType;
    int listStyle;
    QVector<Change> openChanges;
};

class ListViewModel : public ListModel
{
public:
    using ListModel::ListModel;
    using ListModel::createItem;
    ListItem* createItem(const QString& text) override;
    ListItem* createItem(const QString& text, jint image) override;
};

class ListBoxModel : public ListModel
{
public:
    ListBoxModel(int type, int style, QListView* parent) : ListModel(type, style, parent) {}

    using ListModel::appendItem;
    using ListModel::createItem;
    void appendItem(const QString& detailText, Images detailImages, int detailImageCount,
                    const QString& headingText, Images headingImages, int headingImageCount) override;
    void clearList() override;
    ListItem* createItem(const QString& detailText, Images&& detailImages, int detailImageCount,
                         const QString& headingText, Images&& headingImages, int headingImageCount) override;

    // Per row; a row that is no list-box row has no images and an empty heading. The images
    // are resolved now: null for a column without image or a pixmap Java has deleted.
    using ImageRow = QVarLengthArray<const QPixmap*, 8>;
    const QString& headingText(int row) const;
    ImageRow detailImages(int row) const;
    ImageRow headingImages(int row) const;
    int detailImageCount(int row) const;
    int headingImageCount(int row) const;

    int detailImageCount() const { return detailColumns; }
    int headingImageCount() const { return headingColumns; }
    const int* detailImageWidth(int column) const { return detailColumnWidths.data() + column; }
    const int* headingImageWidth(int column) const { return headingColumnWidths.data() + column; }
    QSize detailTextSize() const { return QSize(detailTextWidth, detailTextHeight); }
    QSize headingTextSize() const { return QSize(headingTextWidth, headingTextHeight); }
    QSize detailImageSize(int row) const { return QSize(detailImageAreaWidth, rowHeight(row)); }
    QSize headingImageSize(int row) const { return QSize(headingImageAreaWidth, rowHeight(row)); }
    int rowWithMaxDetailTextSize() const { return maxDetailTextRow; }
    int rowWithMaxHeadingTextSize() const { return maxHeadingTextRow; }
    int rowHeight(int row) const;   // 0 for a row never measured

    void updateLayoutData(int row, int rowHeight, const QPoint& detailTextSize, const QPoint& headingTextSize,
                          int detailImageAreaWidth, int headingImageAreaWidth) const;

private:
    const ListBoxItem* listBoxItem(int row) const;
    void resetCaches();

    int maxDetailTextRow = -1;
    int maxHeadingTextRow = -1;
    mutable int detailTextWidth = 0, detailTextHeight = 0;
    mutable int headingTextWidth = 0, headingTextHeight = 0;
    int detailColumns = 0;
    int headingColumns = 0;
    std::vector<int> detailColumnWidths;
    std::vector<int> headingColumnWidths;
    mutable std::vector<int> rowHeights;
    mutable int detailImageAreaWidth = 0;
    mutable int headingImageAreaWidth = 0;
};

}} // namespace Java::Arvel

#endif
