/* Values a part shows of its own writes to a PLC before a read brings the
 * PLC's: each is taken back when the port fails before confirming it, so that
 * the panel never keeps showing a value no PLC holds. */
#include "rt_bytes.h"
#include "rt_link.h"

#include <pthread.h>
#include <string.h>

#define RT_ECHOES 64

typedef struct
{
    uint8_t* address; /* a compiled address of a part on the current screen */
    double before;
} echo_t;

/* noted by the touch task, confirmed and taken back by the port tasks */
static pthread_mutex_t s_lock = PTHREAD_MUTEX_INITIALIZER;
static echo_t s_echo[RT_ECHOES];
static int s_count;

int rt_port_can_write(int port)
{
    if (port != 1 && port != 2)
        return 0;
    rt_port_t* p = rt_port(port);
    return p->fd >= 0 && p->lib_state != -1 && !p->link[PL_FAILED];
}

void rt_echo_note(uint8_t* a)
{
    if (a[0] != 1 && a[0] != 2)
        return;
    pthread_mutex_lock(&s_lock);
    int known = 0;
    for (int i = 0; i < s_count && !known; ++i)
        known = s_echo[i].address == a;
    /* the first note holds what the PLC last showed; a full table drops the
     * oldest */
    if (!known) {
        if (s_count == RT_ECHOES) {
            memmove(s_echo, s_echo + 1, sizeof s_echo[0] * (RT_ECHOES - 1));
            --s_count;
        }
        s_echo[s_count++] = (echo_t) { a, rt_f64(a, 12) };
    }
    pthread_mutex_unlock(&s_lock);
}

void rt_echo_confirmed(const uint8_t* a)
{
    pthread_mutex_lock(&s_lock);
    for (int i = 0; i < s_count; ++i) {
        if (s_echo[i].address == a) {
            s_echo[i] = s_echo[--s_count];
            break;
        }
    }
    pthread_mutex_unlock(&s_lock);
}

void rt_echo_revert(int port)
{
    pthread_mutex_lock(&s_lock);
    for (int i = 0; i < s_count;) {
        uint8_t* a = s_echo[i].address;
        if (a[0] != port) {
            ++i;
            continue;
        }
        /* the value shown becomes the last drawn one, so that the part
         * draws the value before again */
        rt_set_f64(a, 28, rt_f64(a, 12));
        rt_set_f64(a, 12, s_echo[i].before);
        s_echo[i] = s_echo[--s_count];
    }
    pthread_mutex_unlock(&s_lock);
}

void rt_echo_reset(void)
{
    pthread_mutex_lock(&s_lock);
    s_count = 0;
    pthread_mutex_unlock(&s_lock);
}
