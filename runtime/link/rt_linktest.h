#pragma once
/* Test interface of the PLC link and the features behind it. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct
{
    uint32_t frames, replies_good, replies_bad, timeouts, failures;
    int write_queue, failed, lib_state;
    char status[160];
    int line_baud; /* the speed the open line reports, 0 when closed */
    uint32_t refusals; /* requests the slave answered with a refusal */
    int32_t refused_address; /* the last address it refused, -1 none */
} rt_test_port_info_t;

void rt_test_port_info(int port, rt_test_port_info_t* info);
/* Kernel ticks at which the port's latest frames left, oldest first; at most
 * max of them and at most 16. Returns how many were written. */
int rt_test_port_send_ticks(int port, uint32_t* ticks, int max);
void rt_test_set_local_word(int index, uint16_t value);
void rt_test_set_local_bit(int index, uint8_t value);
/* Queues a write of a PLC word or bit (place 1 or 2). */
int rt_test_queue_write(
    int place, uint8_t area, uint8_t station, int32_t address, int count, uint32_t value);

#ifdef __cplusplus
}
#endif
