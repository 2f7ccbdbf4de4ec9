#include <gtest/gtest.h>

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "runtime/handles.h"

using namespace Java::Arvel;

namespace {
// Two types alike in layout but different in kind, so only the type recorded with a handle can
// tell them apart.
struct Value { int n = 0; };
struct Other { int n = 0; };
}

TEST(Handles, SameObjectSameHandleAndZeroForNull)
{
    Value v;
    const jint h = handles::of(&v);
    EXPECT_GT(h, 0);
    EXPECT_EQ(h, handles::of(&v));
    EXPECT_EQ(0, handles::of(static_cast<Value*>(nullptr)));
    EXPECT_EQ(&v, handles::find<Value>(h));
    handles::table().remove(h);
}

TEST(Handles, ZeroUnknownNegativeAndWrongKindFindNothing)
{
    Value v;
    const jint h = handles::of(&v);
    // Besides zero and the negatives, the list holds near misses of a live handle: the next number
    // and the same number with one bit flipped.
    for (jint bad : {0, -1, -h, 0x7fffffff, h + 1, h ^ (1 << 23)})
        EXPECT_EQ(nullptr, handles::find<Value>(bad)) << bad;
    EXPECT_EQ(nullptr, handles::find<Other>(h));
    EXPECT_EQ(nullptr, handles::find<QObject>(h));
    EXPECT_THROW(handles::get<Other>(h), HandleError);
    handles::table().remove(h);
}

TEST(Handles, StaleHandlesStayUnknownAcrossManyReuses)
{
    Value v;
    const jint first = handles::of(&v);
    handles::table().remove(first);
    std::set<jint> seen{first};
    // Each round frees an entry before the next registration, which invites reuse of its slot. The
    // set then holds 20001 different handles, and the very first one must never come back to life.
    for (int i = 0; i < 20000; ++i) {
        Value w;
        const jint h = handles::of(&w);
        EXPECT_EQ(nullptr, handles::find<Value>(first));
        EXPECT_TRUE(seen.insert(h).second) << "id handed out twice: " << h;
        handles::table().remove(h);
    }
}

TEST(Handles, AFullTableRefusesMoreAndHandsOutNoIdAgainForFarMoreThanTheGenerationsCount)
{
    const HandleTable::Kind kind = HandleTable::kindOf<Value>();
    const int room = int(HandleTable::Capacity) - handles::table().liveCount();
    std::vector<char> block(size_t(room) + 1);   // a distinct address for every entry
    std::vector<jint> ids(static_cast<size_t>(room));
    for (int i = 0; i < room; ++i) ids[size_t(i)] = handles::table().add(&block[size_t(i)], kind, true);
    EXPECT_EQ(int(HandleTable::Capacity), handles::table().liveCount());
    EXPECT_THROW(handles::table().add(&block[size_t(room)], kind, true), std::bad_alloc) << "full";

    // One entry freed and made again and again: 9 bits of generation count 512 reuses of one
    // slot, but the free slots take turns, so not one id comes back in 512 times as many.
    const jint first = ids[0];
    handles::table().remove(first);
    std::set<jint> seen{first};
    Value v;
    for (int i = 0; i < 512 * 512; ++i) {
        const jint h = handles::table().add(&v, kind, true);
        if (!seen.insert(h).second) { ADD_FAILURE() << "id " << h << " handed out again at reuse " << i; break; }
        if (handles::find<Value>(first)) { ADD_FAILURE() << "the first stale id names a new value"; break; }
        handles::table().remove(h);
    }
    EXPECT_EQ(int(HandleTable::Capacity) - 1, handles::table().liveCount());
    for (size_t i = 1; i < ids.size(); ++i) handles::table().remove(ids[i]);
}

TEST(Handles, QObjectsLeaveTheTableWhenDestroyedAndCastsAreChecked)
{
    QObject* parent = new QObject;
    QObject* child = new QObject(parent);
    const jint p = handles::adopt(parent);
    const jint c = handles::of(child);
    EXPECT_EQ(child, handles::find<QObject>(c));
    EXPECT_EQ(nullptr, handles::find<QWidget>(c)) << "a QObject is no widget";
    // The parent was adopted and the child only registered, yet one delete has to clear both
    // entries, with no call to the table.
    delete parent;
    EXPECT_EQ(nullptr, handles::find<QObject>(p));
    EXPECT_EQ(nullptr, handles::find<QObject>(c)) << "deleted by its parent";
}

TEST(Handles, OwnedEntriesOnlyCanBeTaken)
{
    QFont* owned = new QFont;
    QFont borrowed;
    const jint o = handles::adopt(owned);
    const jint b = handles::of(&borrowed);
    // The font behind b lives on the stack, so handing it out for deletion would be fatal; take
    // has to refuse it.
    EXPECT_THROW(handles::take<QFont>(b), HandleError);
    EXPECT_EQ(owned, handles::take<QFont>(o));
    EXPECT_EQ(nullptr, handles::find<QFont>(o));
    // After take the caller owns the font again and must delete it, while the borrowed one needs
    // only its entry removed.
    delete owned;
    handles::table().remove(b);
}

TEST(Handles, TransientHandlesLiveForTheScope)
{
    Value v;
    jint h;
    {
        // The object has no entry yet, so the transient makes one and drops it at the end of the
        // block, although v itself lives on.
        handles::Transient t(&v);
        h = t.handle();
        EXPECT_EQ(&v, handles::find<Value>(h));
    }
    EXPECT_EQ(nullptr, handles::find<Value>(h));
    const jint kept = handles::of(&v);
    { handles::Transient t(&v); EXPECT_EQ(kept, t.handle()); }
    EXPECT_EQ(&v, handles::find<Value>(kept)) << "a transient does not drop an existing entry";
    handles::table().remove(kept);
}

TEST(Handles, ATransientDoesNotNameItsObjectByAStaleEntryOfAnotherKind)
{
    // an object Qt deleted without telling the table, and another one made at its address
    alignas(8) char memory[sizeof(Value)];
    // No Other is ever built here; the address is merely entered under that kind and left in the
    // table, as if its object had died unnoticed.
    const jint stale = handles::of(reinterpret_cast<Other*>(memory));
    Value* reused = new (memory) Value;
    jint h;
    {
        handles::Transient t(reused);
        h = t.handle();
        EXPECT_EQ(reused, handles::find<Value>(h));
        EXPECT_NE(stale, h) << "a new handle, not the dead object's";
    }
    EXPECT_EQ(nullptr, handles::find<Value>(h));
    EXPECT_EQ(nullptr, handles::find<Other>(stale));
    // Neither the stale entry nor the transient's own may remain once the scope has closed.
    EXPECT_EQ(0, handles::table().lookup(memory));
}

TEST(Handles, IdsStayPositiveWhenTheGenerationsWrap)
{
    // every slot is reused more often than its generation counter can count (each comes back
    // once per Reserve + 1 releases)
    Value v;
    jint previous = 0;
    const int cycles = int(HandleTable::Reserve + 1) * 600;
    for (int i = 0; i < cycles; ++i) {
        const jint h = handles::of(&v);
        if (h <= 0 || h == previous) { ADD_FAILURE() << "cycle " << i << ": id " << h; break; }
        previous = h;
        handles::table().remove(h);
    }
}

TEST(Handles, AMillionQObjectCyclesDoNotGrowTheTable)
{
    const int before = handles::table().liveCount();
    const int slotsBefore = std::max(handles::table().slotCount(), int(HandleTable::Reserve));
    for (int i = 0; i < 1000000; ++i) {
        QObject* o = new QObject;
        EXPECT_GT(handles::adopt(o), 0);
        delete o;
    }
    for (int i = 0; i < 20000; ++i) {
        QWidget* w = new QWidget;
        const jint device = handles::paintDeviceOf(w);
        EXPECT_EQ(device, handles::paintDeviceOf(w));
        delete w;
        EXPECT_EQ(nullptr, handles::find<QPaintDevice>(device)) << "the paint device goes with its widget";
    }
    EXPECT_EQ(before, handles::table().liveCount());
    EXPECT_LT(handles::table().slotCount(), slotsBefore + 20000) << "the reserve, and no more";
}

TEST(Handles, AMillionCyclesDoNotGrowTheTable)
{
    const int before = handles::table().liveCount();
    const int slotsBefore = std::max(handles::table().slotCount(), int(HandleTable::Reserve));
    for (int i = 0; i < 1000000; ++i) {
        Value* v = new Value;
        const jint h = handles::adopt(v);
        delete handles::take<Value>(h);
    }
    EXPECT_EQ(before, handles::table().liveCount());
    EXPECT_LT(handles::table().slotCount(), slotsBefore + 20000) << "the reserve, and no more";
}

// handles::of answers known addresses from a lock-free cache: it must give what the table
// would, when an address changes kind, is freed, or holds a QObject after a value.
TEST(Handles, KnownAddressesAnswerAsTheTableDoes)
{
    // One aligned buffer takes each role in turn, so every registration meets what was remembered
    // for the same address.
    alignas(QObject) unsigned char storage[sizeof(QObject)];
    Value* value = reinterpret_cast<Value*>(storage);
    const jint asValue = handles::of(value);
    EXPECT_EQ(asValue, handles::of(value));
    const jint asOther = handles::of(reinterpret_cast<Other*>(storage));   // the newest view of the address
    EXPECT_EQ(asValue, asOther);
    // A plain value seen under a new type keeps its number, but the number now answers only to
    // that type.
    EXPECT_EQ(nullptr, handles::find<Value>(asValue));
    EXPECT_EQ(reinterpret_cast<Other*>(storage), handles::find<Other>(asOther));
    QObject* object = new (storage) QObject;
    const jint asObject = handles::of(object);
    EXPECT_NE(asValue, asObject) << "a QObject gets a handle of its own";
    EXPECT_EQ(asObject, handles::of(object));
    EXPECT_EQ(nullptr, handles::find<Other>(asValue));
    // The storage is not from the heap, so the destructor is called by hand; it alone has to clear
    // the entry.
    object->~QObject();
    EXPECT_EQ(nullptr, handles::find<QObject>(asObject));
    const jint again = handles::of(value);
    EXPECT_NE(asObject, again);
    EXPECT_EQ(value, handles::find<Value>(again));
    handles::table().remove(again);
    EXPECT_EQ(nullptr, handles::find<Value>(again));
}

// The address-to-handle map: every address stays found, with its own handle, while the map
// grows, shrinks and closes the gaps that removals in any order leave. Runs of neighbours
// (a view's items), one address per page (page-aligned blocks) and scattered addresses.
TEST(Handles, AddressesStayFoundThroughGrowthAndRemovalsInAnyOrder)
{
    const int before = handles::table().liveCount();
    std::vector<uintptr_t> addresses;
    // The addresses are made up and never dereferenced; they serve only as keys.
    for (uintptr_t i = 0; i < 30000; ++i) addresses.push_back(0x7f0000000000 + 16 * i);
    for (uintptr_t i = 0; i < 30000; ++i) addresses.push_back(0x7e0000000000 + 4096 * i);
    std::mt19937_64 random(11);
    // The mask clears the low four bits, which keeps the addresses 16-byte aligned while they
    // scatter over 64 GiB. The fixed seed makes a failure repeatable.
    for (int i = 0; i < 30000; ++i) addresses.push_back(0x500000000000 + (random() & 0xFFFFFFFF0));
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    std::map<uintptr_t, jint> expected;
    for (uintptr_t a : addresses) expected[a] = handles::of(reinterpret_cast<Value*>(a));
    std::set<jint> distinct;
    for (const auto& [a, id] : expected) distinct.insert(id);
    EXPECT_EQ(expected.size(), distinct.size());

    std::shuffle(addresses.begin(), addresses.end(), random);
    // A failed assertion leaves only the lambda, so the removals go on after it.
    auto check = [&] {
        for (const auto& [a, id] : expected) ASSERT_EQ(id, handles::table().lookup(reinterpret_cast<void*>(a)));
    };
    for (size_t i = 0; i < addresses.size(); ++i) {
        handles::table().removeAddress(reinterpret_cast<void*>(addresses[i]));
        expected.erase(addresses[i]);
        EXPECT_EQ(0, handles::table().lookup(reinterpret_cast<void*>(addresses[i])));
        // Walking all that remains is costly, so it happens after removals 0, 9000, 18000 and so
        // on; the address just removed is tested every time.
        if (i % 9000 == 0) check();
    }
    check();
    EXPECT_EQ(before, handles::table().liveCount());
}

// Many addresses cleared under one lock, as a bulk add admits its rows: the named ones go,
// among addresses never named and nulls, and their neighbours in the map stay found.
TEST(Handles, AddressesClearedInRunsLeaveTheirNeighboursFound)
{
    const int before = handles::table().liveCount();
    std::vector<uintptr_t> named;
    for (uintptr_t i = 0; i < 20000; ++i) named.push_back(0x7d0000000000 + 16 * i);
    std::map<uintptr_t, jint> kept;
    std::vector<const void*> run;
    for (size_t i = 0; i < named.size(); ++i) {
        const jint id = handles::of(reinterpret_cast<Value*>(named[i]));
        if (i % 3 == 0) kept[named[i]] = id;
        else run.push_back(reinterpret_cast<void*>(named[i]));
        if (i % 7 == 0) run.push_back(nullptr);
        if (i % 5 == 0) run.push_back(reinterpret_cast<void*>(0x7c0000000000 + 16 * i));   // never named
    }
    std::shuffle(run.begin(), run.end(), std::mt19937_64(5));
    // runs of every length up to 100, the last one short
    for (size_t first = 0, length = 1; first < run.size(); first += length, length = length % 100 + 1)
        handles::table().removeAddresses(run.data() + first, std::min(length, run.size() - first));
    for (const void* address : run) EXPECT_EQ(0, address ? handles::table().lookup(address) : 0);
    for (const auto& [address, id] : kept) ASSERT_EQ(id, handles::table().lookup(reinterpret_cast<void*>(address)));
    for (const auto& [address, id] : kept) handles::table().remove(id);
    EXPECT_EQ(before, handles::table().liveCount());
}

// Objects just made register with one search: a stale entry left at the address (of any kind)
// is dropped and never names the new object; the many form registers in order, and refuses
// the whole batch, registering none, when one pointer is null or the table has no room.
TEST(Handles, NewObjectsReplaceStaleEntriesAndRegisterAllOrNothing)
{
    const int before = handles::table().liveCount();
    std::vector<Value> values(3000);
    // stale entries under a few of the addresses: a Value, an Other, an owned one
    const jint staleValue = handles::of(&values[0]);
    const jint staleOther = handles::of(reinterpret_cast<Other*>(&values[1500]));
    const jint staleOwned = handles::adopt(&values[2999]);
    std::vector<void*> pointers;
    for (Value& v : values) pointers.push_back(&v);
    std::vector<jint> ids(values.size(), 0);
    handles::table().addNew(pointers.data(), int(pointers.size()), HandleTable::kindOf<Value>(), false, ids.data());
    std::set<jint> distinct(ids.begin(), ids.end());
    EXPECT_EQ(values.size(), distinct.size());
    for (jint stale : {staleValue, staleOther, staleOwned}) {
        EXPECT_EQ(0u, distinct.count(stale));
        EXPECT_EQ(nullptr, HandleTable::entry(stale)) << "the stale entry is gone";
    }
    for (size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(&values[i], handles::find<Value>(ids[i])) << i;
        ASSERT_EQ(ids[i], handles::table().lookup(&values[i])) << i;
        ASSERT_EQ(ids[i], handles::of(&values[i])) << i;
        ASSERT_FALSE(HandleTable::entry(ids[i])->owned);
    }
    EXPECT_EQ(before + int(values.size()), handles::table().liveCount());

    // one alone: owned as asked, and the stale entry of its address gone
    Other single;
    const jint staleSingle = handles::of(reinterpret_cast<Value*>(&single));
    const jint fresh = handles::table().addNew(&single, HandleTable::kindOf<Other>(), true);
    EXPECT_NE(staleSingle, fresh);
    EXPECT_EQ(nullptr, HandleTable::entry(staleSingle));
    EXPECT_EQ(&single, handles::take<Other>(fresh));
    EXPECT_EQ(0, handles::table().addNew(nullptr, HandleTable::kindOf<Other>(), true));

    for (void* p : pointers) handles::table().removeAddress(p);
    EXPECT_EQ(before, handles::table().liveCount());

    // refused whole: a null among them, and more than the table has room for
    std::vector<Other> others(4);
    std::vector<void*> withNull = {&others[0], &others[1], nullptr, &others[3]};
    std::vector<jint> none(4, 0);
    EXPECT_THROW(handles::table().addNew(withNull.data(), 4, HandleTable::kindOf<Other>(), false, none.data()),
                 std::invalid_argument);
    const int room = handles::table().room();
    std::vector<void*> many(size_t(room) + 1, &others[0]);
    std::vector<jint> manyIds(many.size(), 0);
    EXPECT_THROW(handles::table().addNew(many.data(), int(many.size()), HandleTable::kindOf<Other>(), false, manyIds.data()),
                 std::bad_alloc);
    EXPECT_EQ(before, handles::table().liveCount()) << "nothing registered";
    EXPECT_EQ(0, handles::table().lookup(&others[0]));
    EXPECT_EQ(std::vector<jint>(4, 0), none);
}
