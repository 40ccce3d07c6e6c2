#pragma once
/* The panel's transfer link in the simulation: a Unix-domain stream socket
 * "transfer.sock" in the work folder (mode 0600, peers of the same user
 * only, one client at a time) over which the designer asks for the panel's
 * version and type, passes the upload password and uploads the recipes and
 * the data log history.
 *
 * Client to panel, one request per frame:
 *   byte 0      number of bytes that follow (1..12)
 *   byte 1      code
 *   bytes 2..   payload, exactly as long as the code asks
 * Codes:
 *   0x01        upload the data log history          (no payload)
 *   0x02        upload password check: flag (1 = a password is set), then
 *               the password fields: 4, 4 and 2 bytes, most significant
 *               byte first                           (11 bytes)
 *   0x03        version record; 0x04 version text; 0x08 panel type
 *   'P' (0x50)  a password for the check, as the fields above (10 bytes);
 *               only while the panel asks for one
 *   'R' (0x52)  upload the recipes                   (no payload)
 *   'A' (0x41)  the last reply block was taken; 'W' (0x57) not yet: the
 *               panel waits 2 s and sends the same block again
 * Send the next request when the reply of the last one has come. A frame of
 * another length, an unknown code, an acknowledgement nobody waits for, or
 * a request other than 'P' while a password is asked for closes the
 * connection; nothing of it reaches the panel. A closed connection ends an
 * upload under way and forgets the password state.
 *
 * Panel to client, each reply block:
 *   bytes 0..1  length n, most significant byte first (1..32)
 *   bytes 2..   n bytes of the reply
 * Every block waits for 'A' or 'W'; without either in 10 s the panel closes
 * the connection. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the socket and its thread; without a usable path the panel runs
 * without the link (and says so on the debug output). */
void rt_transfer_link_open(void);
/* Ends the thread, closes the socket and removes its file. */
void rt_transfer_link_close(void);
/* Designer link task: takes the request that came in, if any, into the
 * command state. */
void rt_transfer_link_poll(void);
/* Closes the connection of the client, if any. */
void rt_transfer_link_abort(void);
/* How often the link's thread has woken since the program started (tests). */
unsigned rt_transfer_link_passes(void);

#ifdef __cplusplus
}
#endif
