#pragma once
/* The PLC link: port records shared with the protocol libraries, the port
 * scheduler and its queues, serial ports, link state and reply distribution. */
#include "rt_plcdll.h"
#include "rtk.h"

#include <pthread.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_WRITE_QUEUE 200
#define RT_WRITE_ENTRY 84
#define RT_READ_BLOCKS 200
#define RT_TRANS_QUEUE 45
#define RT_SENT_LOG 16
#define RT_RECIPE_TRANSFER_SIZE (9 + 4096)

/* A feature adds a read block to the screen's plan, or begins a request of
 * its own on an idle port. */
typedef void (*rt_block_fn)(
    uint8_t area, uint8_t port, uint8_t kind, uint8_t station, int count, int32_t address);
typedef void (*rt_begin_fn)(
    int port, uint8_t area, uint8_t station, int32_t address, int count, uint8_t kind);

/* What the link hands up to the features above it (recipes, data log, data
 * group, macros, alarms, transmissions, curves, the screen's switches). One
 * table is registered at start-up; the link calls up through it and never by
 * name. A member left NULL does nothing and takes nothing. */
typedef struct
{
    /* A screen's read plan: the features' blocks after the screen's own,
     * then the data group's. */
    void (*append_read_blocks)(rt_block_fn append);
    void (*plan_group_reads)(int limit);
    /* Work started when a port is idle, in this order; 1 when a request went
     * out. */
    int (*group_request)(int port, rt_begin_fn begin);
    int (*recipe_request)(int port, rt_begin_fn begin);
    int (*datalog_request)(int port, rt_begin_fn begin);
    /* Macro reads: while some wait, every second screen read serves them, and
     * the screen's reads wait for their first cycle. */
    int (*macro_reads_waiting)(int port);
    int (*macro_read)(int port, rt_begin_fn begin);
    int (*macro_first_cycle_done)(void);
    /* The port gave its request up after failing too long, or the PLC
     * refused it. */
    void (*request_failed)(int port);
    /* The PLC refused the port's read, block split as far as it goes: what
     * it asked for holds no value. */
    void (*read_refused)(int port);
    /* Replies, offered in this order; those returning int take it on 1. */
    int (*macro_reply)(int port);
    void (*transmission_reply)(int port);
    int (*datalog_reply)(int port);
    int (*group_reply)(int port);
    void (*recipe_reply)(int port);
    void (*alarm_reply)(int port, uint8_t kind);
    void (*curve_reply)(int port);
    void (*triggers_reply)(int port, uint8_t area, int32_t address, int count);
    /* A value reached the compiled address at byte address_at of a part. */
    void (*value_stored)(int part, uint32_t address_at);
    /* The read pass a switch asked for has ended. */
    void (*read_pass_done)(void);
    /* A serial call of a port in use failed: the text for the user. */
    void (*port_error)(const char* text);
} rt_link_handlers_t;
/* The table is copied; NULL clears it. */
void rt_link_set_handlers(const rt_link_handlers_t* handlers);
extern rt_link_handlers_t RtLinkHandlers;

/* Everything of one port. The link record, frame area and reply buffer keep
 * their addresses for the whole run: protocol libraries hold pointers. */
typedef struct
{
    uint8_t link[RT_PORTLINK_SIZE]; /* PortLink1 / PortLink2 */
    uint8_t frames[RT_FRAME_AREA]; /* request frame area */
    uint8_t reply[RT_FRAME_AREA]; /* reply buffer */
    uint8_t tx[RT_FRAME_AREA];
    uint16_t tx_len;
    uint8_t busy; /* 0 idle, 1 read sent, 2 write sent */
    uint32_t frame_counter; /* frames sent since the counter task's last pass */
    uint32_t frames_total;

    /* serial line */
    int fd;
    int reader_running;
    int reader_stop; /* read and written with atomics */
    int reader_wake; /* eventfd that wakes the reader to stop; -1 when none */
    pthread_t reader;
    pthread_mutex_t lock; /* the link fields the reader shares with the task */
    uint16_t slave_count; /* bytes of the master frame being collected */
    uint8_t frame_ready; /* slave and pass-through: a whole frame is in */

    /* protocol library */
    int lib_state; /* 0 not looked for, 1 loaded, -1 none */
    void (*dllfun)(void*);
    char status[160]; /* why the port does not work, empty when it does */

    /* write queue, oldest first */
    uint8_t wq[RT_WRITE_QUEUE][RT_WRITE_ENTRY];
    int wq_count;
    uint8_t run_counter;
    uint8_t inserted_read; /* the current read is the one a write run makes */
    uint8_t macro_in_flight; /* the current read is one of the macro read list */
    uint8_t macro_turn; /* every second screen read serves the macro list */

    /* data transmission reads */
    uint8_t tq[RT_TRANS_QUEUE][12];
    uint8_t tq_count;
    int trans_in_flight;
    uint8_t trans_pending;

    /* link state */
    uint8_t failed_mark;
    int32_t failed_address; /* start address of the request that failed */
    /* screen read block of the request in flight + 1, or 0 */
    int block_in_flight;
    /* unit of a split block read next: a block the slave refused as a whole
     * is read one unit a request, so that only what it refuses goes unread */
    int split_unit;
    /* bit of a unit split to bits read next, and the unit of the split
     * block the request in flight reads */
    int split_bit;
    int unit_in_flight;
    /* the request in flight is one of the in-order read pass's */
    uint8_t list_in_flight;
    int32_t refused_address; /* the last address the slave refused, -1 none */
    uint8_t link_good_passes;
    uint8_t write_rejected;
    uint8_t first_pass_done;
    uint32_t slept; /* ticks of the task's last cycle */
    rtk_sem_t* wake; /* posted by the reader when a reply or frame is whole */

    /* counters for tests and the benchmark */
    uint32_t replies_good, replies_bad, timeouts, failures, refusals;
    uint32_t sent_tick[RT_SENT_LOG]; /* kernel tick of frame n at n % RT_SENT_LOG */
} rt_port_t;

extern rt_port_t RtPorts[2];
#define PortLink1 (RtPorts[0].link)
#define PortLink2 (RtPorts[1].link)
static inline rt_port_t* rt_port(int port)
{
    return &RtPorts[port == 2 ? 1 : 0];
}
uint8_t* rt_port_settings(int port);
const int16_t* rt_station_entry(int port, int i);

/* Read blocks of the current screen (both ports). */
extern uint8_t ReadBlock[RT_READ_BLOCKS][12];
extern int ReadBlockCount;

/* Byte of a part's compiled address that says what the link made of it:
 * nothing yet (the value was never read), read, or refused by the slave. */
#define RT_ADDR_READ_STATE 20
enum { RT_NOT_READ = 0, RT_READ = 1, RT_REFUSED = 2 };
/* Marks the parts' compiled addresses of the port's current request refused. */
void rt_mark_refused(int port);
/* 1 when the value at the compiled address may be shown as the PLC's. */
int rt_value_known(const uint8_t* address);

/* Link marks shared with the UI. */
extern uint8_t LinkGood, CommBoxOpen, CommErrorFlag;
/* The first port that failed and has had no good reply since, or 0: the one
 * the communication error box names. */
int rt_comm_failed_port(void);
/* The start address of the request that failed on the port. */
int32_t rt_comm_failed_address(int port);

/* The recipe area a protocol library reads and writes (recipe transfers). */
extern uint8_t RecipeTransferRecord[RT_RECIPE_TRANSFER_SIZE];

/* ---- library interface ---- */
const char* ProtocolDllName(uint8_t family, uint8_t model); /* file base or NULL */
/* Full path of the port's library (caller frees), NULL when there is none. */
char* ProtocolDllPath(int port_index);
void LoadProtocolDll(int port);
/* Forgets the loaded libraries (a new start). */
void rt_plc_unload(void);

/* ---- scheduler and queues ---- */
/* A switch action asks port 1 for one pass over the read list in order. */
extern uint8_t ReadPassRequest, ReadPassEnabled;
int QueuePlcWrite(const uint8_t* address, uint8_t extra, int repeat);
/* One write entry into a port's queue; 0 when the queue is full. */
int rt_queue_port_write(int port, uint8_t area, uint8_t station, int32_t address, int count,
    double value, const uint8_t* data, int data_len);
/* Momentary bits written by a touch, written 0 again at the next release. */
typedef struct
{
    uint8_t area, station, target;
    uint32_t offset;
    uint8_t part;
} rt_momentary_t;
extern rt_momentary_t MomentaryBits[200];
extern int MomentaryCount;
extern uint8_t MomentaryPending;
void LoadScreenReadBlocks(int screen);
void PortTaskCycle(int port); /* one cycle of the port task, without its delay */
void rt_port_task(int port); /* the whole task; never returns */
int rt_port_idle(int port);

/* ---- serial ---- */
int ComPortOpen(int port); /* 0 when the port is open and its reader runs */
void ComPortClose(int port);
int ComWrite(int port, int length);
void ResetPortLink(int port);
void StoreReply(int port, const uint8_t* bytes, int count);
int ReplyComplete(int port);
void SendReadStep(int port);
void SendWriteStep(int port);
void SendFirstFrame(int port);
void SendFrame(int port);
/* Baud rate of a settings code. */
int rt_baud_of_code(int code);

/* ---- link state ---- */
void HandleLinkTimeout(int port);
void WaitAfterLinkFailure(int port);
void ProcessReply(int port);
void SendNextStep(int port);
void SendConnectRequest(int port);
void SlaveService(int port);
/* Pass-through state 0..6 (5: the PLC answered, 6: forwarding it). */
int rt_passthrough_state(void);
/* The serial reader hands pass-through bytes to the scheduler. */
void rt_passthrough_receive(int port, const uint8_t* bytes, int n);
void rt_passthrough_reply_receive(int port, const uint8_t* bytes, int n);
int rt_passthrough_waiting_reply(int port);

/* ---- replies ---- */
void DistributeReply(int port);
/* Forgets the halves of two-word values gathered so far (a new screen). */
void rt_distribute_reset(void);
int UnitBits(uint8_t family, uint8_t area, uint8_t model);
/* 1 bit area, 2 word area, 0 neither (the panel's own areas among them). The
 * address libraries give every area a letter of its class, and every
 * protocol library reads the letters so. */
int AreaKind(uint8_t area);

/* The link's bit out of a read reply: bit `addr` from a reply of `count`
 * units of `unit` bits starting at `start` rounded down; -1 outside. */
int rt_reply_bit(const uint8_t* reply, int64_t start, int count, int unit, int64_t addr);
/* 1 when the compiled address `a` lies on `port` in `area` and names the
 * station the port's current reply comes from: its own station on a port
 * that addresses several, else the port's one station. A reply of another
 * station covers the same addresses of a different PLC. */
int rt_reply_covers(int port, uint8_t area, const uint8_t* a);

/* ---- values shown before a PLC confirms them ---- */
/* 1 while the port can carry a write: open, with its protocol library, and
 * not in its failed state. */
int rt_port_can_write(int port);
/* A part is about to show, in its compiled address on a port, a value it
 * has written there before any read confirmed it: the value before is kept.
 * The next value a reply brings confirms or corrects it; when the port
 * fails first, the value before comes back. */
void rt_echo_note(uint8_t* address);
void rt_echo_confirmed(const uint8_t* address);
void rt_echo_revert(int port);
/* The screen's parts are built anew: no note holds. */
void rt_echo_reset(void);

/* Clears every port record (a new start) and stops the readers. */
void rt_link_reset(void);
/* Opens the ports of the loaded project. */
void rt_link_start(void);

#ifdef __cplusplus
}
#endif
