#pragma once
/* Line speeds through the kernel's termios2, kept apart from <termios.h>. */

#ifdef __cplusplus
extern "C" {
#endif

/* Sets any baud rate (187500 has no B constant); -1 with errno on failure. */
int rt_set_custom_baud(int fd, int baud);
/* The output speed the line reports, -1 when it cannot be read. */
int rt_line_baud(int fd);

#ifdef __cplusplus
}
#endif
