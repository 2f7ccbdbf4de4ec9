/*
 * Probes for a display with a short-lived connection of its own, and syncs only the connection Qt
 * already holds.
 */
#include "runtime/x11.h"

#include <QX11Info>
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
    if (QX11Info::isPlatformX11()) XSync(QX11Info::display(), False);
}

}}}
