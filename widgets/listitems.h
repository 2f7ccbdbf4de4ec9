#ifndef ARVEL_LISTITEMS_H
#define ARVEL_LISTITEMS_H

// The rows of the library's list model: a text with a check state, optionally an image, or
// the two-part row of a list box. Images belong to Java; rows only point at them.

#include <QString>
#include <QtGlobal>
#include <memory>

#include "runtime/handles.h"

class QPixmap;

namespace Java { namespace Arvel {

class ARVEL_EXPORT ListItem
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

class ARVEL_EXPORT ListViewItem : public ListItem
{
public:
    ListViewItem(const QString& text, const QPixmap* image) : ListItem(text), itemImage(image) {}
    const QPixmap* image() const override { return itemImage; }
    void setImage(const QPixmap* image) { itemImage = image; }

private:
    const QPixmap* itemImage;
};

// Takes over both pointer arrays (never the pixmaps they point at).
class ARVEL_EXPORT ListBoxItem : public ListItem
{
public:
    using Images = std::unique_ptr<const QPixmap*[]>;
    ListBoxItem(const QString& detailText, Images detailImages, int detailImageCount,
                const QString& headingText, Images headingImages, int headingImageCount)
        : ListItem(detailText), details(std::move(detailImages)), heading(headingText),
          headings(std::move(headingImages))
    {
        // a count without its array names no images
        detailCount = details ? qMax(0, detailImageCount) : 0;
        headingCount = headings ? qMax(0, headingImageCount) : 0;
    }

    const QPixmap* const* detailImages() const { return details.get(); }
    int detailImageCount() const { return detailCount; }
    const QString& headingText() const { return heading; }
    const QPixmap* const* headingImages() const { return headings.get(); }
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
