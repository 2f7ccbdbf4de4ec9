#ifndef ARVEL_X11_H
#define ARVEL_X11_H

// The few X11 calls, kept apart: Xlib's macros clash with Qt's headers.
namespace Java { namespace Arvel { namespace x11 {

bool displayReachable();   // XOpenDisplay succeeds with the environment's DISPLAY
void sync();               // XSync on Qt's connection, when Qt runs on X11

}}}

#endif
