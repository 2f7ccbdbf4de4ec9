#ifndef ARVEL_DELIVERIES_H
#define ARVEL_DELIVERIES_H

#include <QObject>
#include <QPointer>
#include <QVector>
#include <vector>

#include "runtime/handles.h"

namespace Java { namespace Arvel {

// Where Qt's stack is, as far as the library can see it: the native frames that Java called,
// the events passing NuvApplication::notify, and the objects each of them is inside (the
// receiver of an event, the sender of a signal heard in Java, the first object a native
// converted). An object that Java deletes while one of them is inside it or inside one of
// its descendants cannot be freed under that code: it waits here and is freed as the last
// delivery that is inside it closes. UI thread only.
class Deliveries
{
public:
    // One native frame; inline, every native opens one.
    class Frame
    {
    public:
        Frame() noexcept
        {
            ++depth;
            HandleTable::firstConverted = nullptr;
        }
        ~Frame() { if (--depth < expiry) closed(); }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // One event delivery: the receiver is inside it until it returns.
    class Event
    {
    public:
        explicit Event(const QObject* receiver);
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
    };

    // An object being destroyed by a delete that the library knows of: deleting it (or a
    // descendant) again meanwhile must not free it a second time.
    class Dying
    {
    public:
        explicit Dying(const QObject* object) { dying.append(object); }
        ~Dying() { dying.removeLast(); }
        Dying(const Dying&) = delete;
        Dying& operator=(const Dying&) = delete;
    };

    // A call into Java begins: the native frame it runs under is inside the first object that
    // frame converted (HandleTable::firstConverted) until the frame closes. Returns that
    // object, which leftJava gives back to the frame once Java returns.
    static const QObject* enteringJava();
    static void leftJava(const QObject* saved) { HandleTable::firstConverted = saved; }

    // The level of the innermost open frame or delivery.
    static int level() { return depth; }

    // A signal of that sender reached Java through that receiver at that level: both stay busy
    // until that level closes, because the sender's code still runs after the slot returns.
    // The signal handlers tell this when Java is about to delete something inside one of them.
    static void signalled(const QObject* sender, const QObject* receiver, int level);

    // True when a delivery is inside the object or one of its descendants.
    static bool involves(const QObject* object);
    static bool receiving() { return !eventLevels.isEmpty(); }
    static bool delivering() { return depth > 1 || !eventLevels.isEmpty(); }
    static bool isDying(const QObject* object);

    // Frees the object once no delivery is inside it (at once when none is).
    static void deleteWhenLeft(QObject* object);
    static int pendingCount() { return pending.size(); }
    // The application's end: whatever still waits goes now.
    static void deletePending();

private:
    struct Busy {
        const QObject* object;
        int level;
    };
    static void closed();
    static void add(const QObject* object, int level);
    static void deleteReady();

    static int depth;                    // open frames and event deliveries
    static int expiry;                   // the deepest level that a busy entry belongs to, 0 for none
    static std::vector<Busy> busy;      // by level, deepest last
    static QVector<int> eventLevels;     // the levels that are event deliveries, not frames
    static QVector<const QObject*> dying;
    static QVector<QPointer<QObject>> pending;
};

}} // namespace Java::Arvel

#endif
