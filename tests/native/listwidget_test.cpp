// The list widget's exported selection and focus steps, called as a native caller does: by
// their plain names, with a real view.
#include <gtest/gtest.h>

#include <QListWidget>
#include <dlfcn.h>

#include "bindings/listwidget.h"

namespace {

using Select = void (*)(QAbstractItemView*, int, int, QItemSelectionModel::SelectionFlags);
using SetFocus = void (*)(QAbstractItemView*, int);

// Looked up by name, so the test also fails if a symbol gets C++ linkage.
template<class F> F plain(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

struct ListOfFive : ::testing::Test {
    QListWidget list;
    void SetUp() override
    {
        list.addItems({"a", "b", "c", "d", "e"});
        list.setSelectionMode(QAbstractItemView::MultiSelection);
    }
    std::vector<int> selected() const
    {
        std::vector<int> rows;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->isSelected()) rows.push_back(row);
        return rows;
    }
};

TEST_F(ListOfFive, SymbolsAreUnmangled)
{
    EXPECT_EQ(reinterpret_cast<void*>(&doQListWidgetSelect), reinterpret_cast<void*>(plain<Select>("doQListWidgetSelect")));
    EXPECT_EQ(reinterpret_cast<void*>(&doQListWidgetSetFocusIndex),
              reinterpret_cast<void*>(plain<SetFocus>("doQListWidgetSetFocusIndex")));
}

TEST_F(ListOfFive, SelectTakesTheRangeWithTheCommand)
{
    const auto select = plain<Select>("doQListWidgetSelect");
    ASSERT_NE(nullptr, select);
    select(&list, 1, 3, QItemSelectionModel::Select);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), selected());
    select(&list, 2, 2, QItemSelectionModel::Deselect);
    EXPECT_EQ((std::vector<int>{1, 3}), selected());
    select(&list, 4, 0, QItemSelectionModel::ClearAndSelect);   // reversed: the same range
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), selected());
    select(&list, 3, 9, QItemSelectionModel::Toggle);            // past the end: nothing
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), selected());
    select(&list, -1, -1, QItemSelectionModel::ClearAndSelect);  // invalid rows clear, select none
    EXPECT_TRUE(selected().empty());
}

TEST_F(ListOfFive, FocusMovesWithoutTouchingTheSelection)
{
    const auto select = plain<Select>("doQListWidgetSelect");
    const auto setFocus = plain<SetFocus>("doQListWidgetSetFocusIndex");
    ASSERT_NE(nullptr, setFocus);
    select(&list, 0, 1, QItemSelectionModel::Select);
    setFocus(&list, 4);
    EXPECT_EQ(4, list.currentRow());
    EXPECT_EQ((std::vector<int>{0, 1}), selected());
    setFocus(&list, 0);
    EXPECT_EQ(0, list.currentRow());
    EXPECT_EQ((std::vector<int>{0, 1}), selected());
    setFocus(&list, 17);   // outside the model: no current row, the selection stays
    EXPECT_EQ(-1, list.currentRow());
    EXPECT_EQ((std::vector<int>{0, 1}), selected());
}

TEST(ListWidgetSteps, AViewWithoutSelectionModelIsLeftAlone)
{
    // no view at all: these can only fail by crashing
    doQListWidgetSelect(nullptr, 0, 1, QItemSelectionModel::Select);
    doQListWidgetSetFocusIndex(nullptr, 0);
    QListView bare;   // no model, hence no selection model
    doQListWidgetSelect(&bare, 0, 1, QItemSelectionModel::Select);
    doQListWidgetSetFocusIndex(&bare, 0);
    EXPECT_EQ(nullptr, bare.model());
    EXPECT_EQ(nullptr, bare.selectionModel());
    EXPECT_FALSE(bare.currentIndex().isValid());
}

} // namespace
