// Where the time of 100 000 handled tree items goes: Qt's own items, the library's items that
// only look for a stale entry as they are made and leave the table as they die, and the same
// items registered (the handle table's insert, lookup and removal).
#include <QApplication>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <vector>

#include "widgets/handleditem.h"

using namespace Java::Arvel;
using Clock = std::chrono::steady_clock;

namespace {

struct Times { double make = 1e30, clear = 1e30; };

template<class Item> Times measure(int n, bool registered)
{
    Times best;
    for (int round = 0; round < 7; ++round) {
        QTreeWidget tree;
        const auto start = Clock::now();
        QList<QTreeWidgetItem*> items;
        items.reserve(n);
        for (int i = 0; i < n; ++i) {
            items.append(new Item);
            if (registered) handles::of(items.last());
        }
        tree.addTopLevelItems(items);
        const auto made = Clock::now();
        tree.clear();
        const auto cleared = Clock::now();
        best.make = std::min(best.make, std::chrono::duration<double, std::milli>(made - start).count());
        best.clear = std::min(best.clear, std::chrono::duration<double, std::milli>(cleared - made).count());
    }
    return best;
}

void report(const char* what, const Times& t, const Times& qt)
{
    std::printf("%-46s make %7.2f ms (x%4.2f)  clear %7.2f ms (x%4.2f)\n", what, t.make, t.make / qt.make,
                t.clear, t.clear / qt.clear);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (int n : {10000, 100000}) {
        const Times qt = measure<QTreeWidgetItem>(n, false);
        std::printf("%d tree items, best of 7, ratios to Qt's own items\n", n);
        report("Qt's QTreeWidgetItem (baseline)", qt, qt);
        report("handled items, never registered", measure<TreeItem>(n, false), qt);
        report("handled items, registered", measure<TreeItem>(n, true), qt);
    }
    std::printf("live handles afterwards: %d\n", handles::table().liveCount());
    return 0;
}
