/* Prints "PID MILLISECONDS" (wall clock) for every top-level window the window manager maps,
 * as the X server reports it: one process that sleeps until an event comes, so a start-up
 * being measured shares the machine with nothing that polls. Used by bench/startup.sh. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <time.h>

static Atom pidAtom;

/* The _NET_WM_PID of the window, or of the first descendant (a frame's client) that has one;
 * 0 when none has. */
static unsigned long windowPid(Display* d, Window w, int depth) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    unsigned long pid = 0;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1) pid = *(unsigned long*)data;
        XFree(data);
    }
    if (pid || depth == 0) return pid;
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !pid; ++i)
            pid = windowPid(d, children[i], depth - 1);
        if (children) XFree(children);
    }
    return pid;
}

static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0; /* a window gone before it was asked about */
}

int main(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mapwatch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    printf("ready\n");
    fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapNotify) continue;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        const unsigned long pid = windowPid(d, e.xmap.window, 2);
        if (!pid) continue;
        printf("%lu %lld\n", pid, (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000);
        fflush(stdout);
    }
}
