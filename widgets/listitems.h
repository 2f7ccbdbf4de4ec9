#ifndef ARVEL_LISTITEMS_H
#define ARVEL_LISTITEMS_H

// The rows of the library's list model: a text with a check state, optionally an image, or
// the two-part row of a list box. Images belong to Java, which may delete them while a row
// shows them: rows keep the pixmaps' handles and resolve them at each read, so a deleted
// pixmap reads as no image.

#include <QPixmap>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

class ListItem
{
public:
    explicit ListItem(const QString& text) : itemText(text) {}
    virtual ~ListItem() = default;
    virtual const QPixmap* image() const { return nullptr; }

    const QString& text() const { return itemText; }
    void setText(const QString& text) { itemText = text; }
    int checkState() const { return state; }
    void setCheckState(Qt::CheckState checkState) { state = checkState; }

private:
    int state = Qt::Unchecked;
    QString itemText;
};

class ListViewItem : public ListItem
{
public:
    ListViewItem(const QString& text, jint imageHandle) : ListItem(text), imageHandle(imageHandle) {}
    const QPixmap* image() const override { return handles::find<QPixmap>(imageHandle); }
    void setImage(jint handle) { imageHandle = handle; }

private:
    jint imageHandle;
};

// Takes over both handle arrays (never the pixmaps they name).
class ListBoxItem : public ListItem
{
public:
    using Images = std::unique_ptr<jint[]>;
    ListBoxItem(const QString& detailText, Images detailImages, int detailImageCount,
                const QString& headingText, Images headingImages, int headingImageCount)
        : ListItem(detailText), details(std::move(detailImages)), heading(headingText),
          headings(std::move(headingImages))
    {
        // a count without its array names no images
        detailCount = details ? qMax(0, detailImageCount) : 0;
        headingCount = headings ? qMax(0, headingImageCount) : 0;
    }

    // null for a column without image and for a pixmap Java has deleted
    const QPixmap* detailImage(int i) const { return handles::find<QPixmap>(details[size_t(i)]); }
    int detailImageCount() const { return detailCount; }
    const QString& headingText() const { return heading; }
    const QPixmap* headingImage(int i) const { return handles::find<QPixmap>(headings[size_t(i)]); }
    int headingImageCount() const { return headingCount; }

private:
    Images details;
    int detailCount = 0;
    QString heading;
    Images headings;
    int headingCount = 0;
};

}} // namespace Java::Arvel

#endif
