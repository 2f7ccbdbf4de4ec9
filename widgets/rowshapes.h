#ifndef ARVEL_ROWSHAPES_H
#define ARVEL_ROWSHAPES_H

// What a view's rows look like to its item delegate, learnt as the rows come and change:
// whether every row measures like every other (single-line text drawn with the view's own
// font, no icon, font or size of its own, a check box on all rows or on none) and how long
// the longest text is. A row that breaks that stays counted until the view is emptied, so
// the answer is never "alike" where it is not.

#include <QModelIndex>

class QAbstractItemModel;

namespace Java { namespace Arvel {

class RowShapes
{
public:
    // Reads the rows first..last under parent and, for a tree, all their descendants.
    void scan(const QAbstractItemModel* model, const QModelIndex& parent, int first, int last);
    // One row as its owner knows it: its text, whether it has an icon, font or size of its
    // own, and whether it shows a check box.
    void scanRow(const QString& text, bool ownSize, bool checkBox);
    // The same with the text read already (by another thread): its plainLength().
    void scanRow(int plainLength, bool ownSize, bool checkBox);
    void breakLikeness() { unlike = true; }
    void reset() { *this = RowShapes(); }

    bool alike() const { return !unlike; }
    bool operator!=(const RowShapes& other) const
    {
        return unlike != other.unlike || checkBoxes != other.checkBoxes || longest != other.longest;
    }
    bool checkable() const { return checkBoxes == 1; }
    int longestText() const { return longest; }

    // Text of printable ASCII only: one line, every glyph from the view's own font.
    static bool plainText(const QString& text);
    // The length of plain text, -1 for any other.
    static int plainLength(const QString& text) { return plainText(text) ? int(text.size()) : -1; }

    // Test switch: views made while it is on measure every row, as Qt does by default.
    static void setMeasuringEveryRow(bool on);
    static bool measuringEveryRow();

private:
    void scanIndex(const QModelIndex& index);

    bool unlike = false;
    int checkBoxes = -1;   // -1 no row seen yet, 0 rows without, 1 rows with a check box
    int longest = 0;
};

}} // namespace Java::Arvel

#endif
