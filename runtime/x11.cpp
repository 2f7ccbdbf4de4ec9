/*
 * Tests whether a display can be opened, and waits for the X server to handle what Qt's connection
 * has sent.
 */
#include "runtime/x11.h"

#include "runtime/qtcompat.h"

#include <X11/Xlib.h>

namespace Java { namespace Arvel { namespace x11 {

bool displayReachable()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

void sync()
{
    if (Display* display = static_cast<Display*>(qtcompat::x11Display())) XSync(display, False);
}

}}}
