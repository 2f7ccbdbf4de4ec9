// Where the time of 100 000 handled tree items goes, made and cleared in C++: the library's
// items that only look for a stale entry as they are made and leave the table as they die,
// and the same items registered (the handle table's insert, look-up and removal), each
// against Qt's own items, and how the registered items' cost grows from 10 000 to 100 000.
#include <QApplication>
#include <QTreeWidget>

#include "bench/benchutil.h"
#include "widgets/handleditem.h"

using namespace Java::Arvel;

namespace {

constexpr int N = 100'000;

// Nanoseconds per item to make n items, add them in one call and clear the tree.
template<class Item> double makeAndClear(int n, bool registered)
{
    QTreeWidget tree;
    return bench::nanosPer(n, [&] {
        QList<QTreeWidgetItem*> items;
        items.reserve(n);
        for (int i = 0; i < n; ++i) {
            items.append(new Item);
            if (registered) handles::of(items.last());
        }
        tree.addTopLevelItems(items);
        tree.clear();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bench::Sample qt = [] { return makeAndClear<QTreeWidgetItem>(N, false); };
    const bench::Sample handled = [] { return makeAndClear<TreeItem>(N, false); };
    const bench::Sample registered = [] { return makeAndClear<TreeItem>(N, true); };

    const bench::Result own = bench::compare("handled tree items, not registered", handled, {qt});
    bench::row("I6", "100 000 handled tree items made, added and cleared, never registered", bench::time(own.subject)
               + " per item", "Qt's own items, " + bench::time(own.baselines[0]) + " per item", own, 0, "");
    const bench::Result table = bench::compare("handled tree items, registered", registered, {qt});
    bench::row("I7", "the same items registered: the handle table's insert and removal added",
               bench::time(table.subject) + " per item", "Qt's own items, " + bench::time(table.baselines[0]) + " per item",
               table, 0, "");
    // Growth: the registered items' cost per item with 100 000 live entries against 10 000.
    const bench::Sample registeredFew = [] { return makeAndClear<TreeItem>(N / 10, true); };
    const bench::Result growth = bench::compare("registered items, 100 000 vs 10 000", registered, {registeredFew});
    bench::row("G6", "growth: registered tree items per item at 100 000 live entries", bench::time(growth.subject)
               + " per item", "the same at 10 000, " + bench::time(growth.baselines[0]) + " per item", growth, 0, "");
    return handles::table().liveCount() == 0 ? 0 : 1;
}
