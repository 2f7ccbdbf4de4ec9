package org.vantor.nuv.test;

import java.util.ArrayList;
import java.util.List;
import java.util.function.Predicate;

/** The receiver of the library's callbacks: records every call, answers through a hook. */
public class Display {
    public static final class Event {
        public final int handle, type, time, v1, v2, v3, v4, v5;
        public final String text;

        Event(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
            this.handle = handle; this.type = type; this.time = time;
            this.v1 = v1; this.v2 = v2; this.v3 = v3; this.v4 = v4; this.v5 = v5;
            this.text = text;
        }

        public int[] values() { return new int[] {v1, v2, v3, v4, v5}; }

        @Override
        public String toString() {
            return "Event{h=" + handle + " type=" + type + " t=" + time + " v=" + v1 + "," + v2 + ","
                    + v3 + "," + v4 + "," + v5 + " text=" + text + "}";
        }
    }

    public final List<Event> events = new ArrayList<>();
    public volatile Predicate<Event> hook = e -> false;

    public boolean eventProcess(int handle, int type, int time, int v1, int v2, int v3, int v4, int v5, String text) {
        Event e = new Event(handle, type, time, v1, v2, v3, v4, v5, text);
        events.add(e);
        return hook.test(e);
    }

    public List<Event> ofType(int type) {
        List<Event> result = new ArrayList<>();
        for (Event e : events) if (e.type == type) result.add(e);
        return result;
    }

    public List<Event> ofType(int handle, int type) {
        List<Event> result = new ArrayList<>();
        for (Event e : events) if (e.type == type && e.handle == handle) result.add(e);
        return result;
    }
}
