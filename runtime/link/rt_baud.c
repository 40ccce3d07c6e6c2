/* Any baud rate through the kernel's termios2 (187500 has no B constant).
 * Kept apart: <asm/termbits.h> and <termios.h> cannot meet in one file. */
#include "rt_baud.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

int rt_set_custom_baud(int fd, int baud)
{
    struct termios2 t;
    if (ioctl(fd, TCGETS2, &t) != 0)
        return -1;
    t.c_cflag &= ~CBAUD;
    t.c_cflag |= BOTHER;
    t.c_ispeed = (speed_t)baud;
    t.c_ospeed = (speed_t)baud;
    return ioctl(fd, TCSETS2, &t);
}

/* The output speed the line reports. */
int rt_line_baud(int fd)
{
    struct termios2 t;
    if (ioctl(fd, TCGETS2, &t) != 0)
        return -1;
    return (int)t.c_ospeed;
}
