#pragma once
/* Where the USB transfer stand-ins meet the virtual panel: a local stream
 * socket. PANELWEFT_USB_SOCKET names it; by default it lives in the user's
 * runtime folder. Every writeRaw travels as one frame (a 4-byte
 * little-endian length, then the bytes), as one USB transfer would, so the
 * panel side sees where a file ends. */

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#define PW_USB_MAX_FRAME (128u * 1024u * 1024u)
/* The send buffer both ends ask for. */
#define PW_USB_SOCKET_BUFFER (512 * 1024)

static inline void pw_usb_socket_path(char* out, size_t size)
{
    const char* set = getenv("PANELWEFT_USB_SOCKET");
    if (set && *set) {
        snprintf(out, size, "%s", set);
        return;
    }
    const char* run = getenv("XDG_RUNTIME_DIR");
    if (run && *run)
        snprintf(out, size, "%s/panelweft-usb.sock", run);
    else
        snprintf(out, size, "/tmp/panelweft-usb-%u.sock", (unsigned)getuid());
}
