/*
 * Folds rows into three running facts: whether any broke the likeness, whether they carry check
 * boxes, and the longest plain text. scan() walks the model depth first, scanIndex() reduces an
 * index to text and flags, and scanRow() merges those in.
 */
#include "widgets/rowshapes.h"

#include <QAbstractItemModel>
#include <atomic>

namespace Java { namespace Arvel {

namespace {
std::atomic<bool> everyRow{false};
}

void RowShapes::setMeasuringEveryRow(bool on)
{
    everyRow = on;
}

bool RowShapes::measuringEveryRow()
{
    return everyRow;
}

bool RowShapes::plainText(const QString& text)
{
    // Empty text passes, so its plainLength() is 0, not -1; a tab, line break or accented letter
    // fails.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

void RowShapes::scanRow(const QString& text, bool ownSize, bool checkBox)
{
    scanRow(plainLength(text), ownSize, checkBox);
}

void RowShapes::scanRow(int plainLength, bool ownSize, bool checkBox)
{
    if (ownSize || plainLength < 0) unlike = true;
    else if (plainLength > longest) longest = plainLength;
    const int boxes = checkBox ? 1 : 0;
    // The first row sets the pattern: after a row with a box, one without leaves checkBoxes at 1
    // and sets unlike.
    if (checkBoxes < 0) checkBoxes = boxes;
    else if (checkBoxes != boxes) unlike = true;
}

void RowShapes::scanIndex(const QModelIndex& index)
{
    // These change a row's size hint in Qt's item delegates; colours and alignment do not.
    bool ownSize = false;
    for (const int role : {Qt::DecorationRole, Qt::FontRole, Qt::SizeHintRole})
        ownSize = ownSize || index.data(role).isValid();
    const QVariant display = index.data(Qt::DisplayRole);
    // The delegate formats numbers and dates itself, so toString() might give a different length
    // from the text drawn.
    ownSize = ownSize || (display.isValid() && display.userType() != QMetaType::QString);
    const QVariant check = index.data(Qt::CheckStateRole);
    scanRow(display.toString(), ownSize, check.isValid() && !check.isNull());
}

void RowShapes::scan(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last)
{
    // Once unlike is set, longest may fall short; rowsMeasureAlike() tests alike() first.
    for (int row = first; row <= last && !unlike; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        scanIndex(index);
        // Other columns hold nothing the library sets; a tree's rows carry their children.
        const int children = model->rowCount(index);
        if (children > 0) scan(model, index, 0, children - 1);
    }
}

}} // namespace Java::Arvel
