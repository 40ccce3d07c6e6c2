#pragma once
/*
 * rtk: the panel's real-time kernel layer.
 *
 * Tasks are POSIX threads, but only one of them runs at a time: a single run
 * token is handed from task to task, and only inside the calls of this header.
 * The token always goes to the ready task with the lowest priority number; a
 * task's priority (0..254) is also its identity. A task keeps the token until
 * it blocks (delay, semaphore, mutex) or until a call it makes readies a task
 * of a lower number; there is no pre-emption in the middle of task code.
 *
 * Time is counted in ticks of RTK_TICK_MS milliseconds. With RTK_CLOCK_REAL
 * time follows the monotonic clock and there is no periodic tick: a delayed
 * task's thread sleeps until the tick its delay ends at, so an idle panel
 * wakes only when some task is due. With RTK_CLOCK_VIRTUAL time moves only
 * when rtk_advance_ms() is called (tests), which returns once every task that
 * became ready has blocked again.
 *
 * Threads that are not tasks (the window thread, a test) may create tasks,
 * post semaphores and take mutexes; they never hold the run token.
 */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RTK_TICK_MS 2u
#define RTK_PRIO_SELF 0xFFu
#define RTK_MAX_TASKS 255u

enum {
    RTK_OK = 0,
    RTK_ERR_PEND_LOCKED = 13, /* pend refused while the scheduler is locked */
    RTK_ERR_PRIO_EXIST = 40,
    RTK_ERR_PRIO_INVALID = 42,
    RTK_ERR_NO_MORE_TCB = 66,
    RTK_ERR_TASK_NOT_EXIST = 67,
    RTK_ERR_NOT_TASK = 90, /* a call that needs a task came from another thread */
    RTK_ERR_SEM_OVF = 50,
    RTK_ERR_TIMEOUT = 10, /* a timed pend ended without a post */
};

/* Task options, recorded only: a thread stack is checked and cleared by the OS. */
#define RTK_OPT_STK_CHK 0x0001u
#define RTK_OPT_STK_CLR 0x0002u

typedef enum { RTK_CLOCK_REAL, RTK_CLOCK_VIRTUAL } rtk_clock_t;

typedef void (*rtk_entry_t)(void* arg);
typedef struct rtk_sem rtk_sem_t;
typedef struct rtk_mutex rtk_mutex_t;

/* Prepares an empty kernel. Call once before anything else, or again after
 * rtk_shutdown(). */
void rtk_init(rtk_clock_t clock);

/* Kernel time in ticks. */
void rtk_time_set(uint32_t ticks);
uint32_t rtk_time_get(void);
/* 1 when time moves only by rtk_advance_ms(). */
int rtk_clock_virtual(void);

/* Hands the run token to the first ready task. With the real clock the call
 * blocks until rtk_shutdown(); with the virtual clock it returns once every
 * task has blocked. */
void rtk_start(void);
int rtk_started(void);

/* Creates a task; stack_entries (32-bit entries) and opt are recorded only.
 * A task created by a task of a higher number runs at once. */
int rtk_task_create(
    rtk_entry_t entry, void* arg, uint32_t stack_entries, uint8_t prio, uint16_t opt);
/* Deletes the task of that priority (RTK_PRIO_SELF: the caller, which then
 * never returns). Mutexes the task held are released. */
int rtk_task_delete(uint8_t prio);
int rtk_task_exists(uint8_t prio);
/* Priority of the calling task, or -1 when the caller is no task. */
int rtk_self_prio(void);

/* Blocks the calling task for n ticks; returns at once for 0 ticks, while the
 * scheduler is locked, and in threads that are no task. */
void rtk_delay(uint32_t ticks);

/* No task switch between lock and unlock (nestable). */
void rtk_sched_lock(void);
void rtk_sched_unlock(void);
int rtk_sched_locked(void);

/* Short sections shared with threads that are no task (serial readers). */
void rtk_critical_enter(void);
void rtk_critical_exit(void);

/* Counting semaphore. pend blocks without time-out (a non-task caller gets
 * RTK_ERR_NOT_TASK when it would block). */
rtk_sem_t* rtk_sem_create(uint16_t count);
int rtk_sem_pend(rtk_sem_t* sem);
int rtk_sem_post(rtk_sem_t* sem);
/* pend for at most `ticks` ticks (0: no limit); RTK_ERR_TIMEOUT when the time
 * ran out first. A post from a thread that is no task readies the waiter at
 * once with the real clock; with the virtual clock it runs at the next
 * rtk_advance_ms(), so that tests see tasks move only there. */
int rtk_sem_pend_timeout(rtk_sem_t* sem, uint32_t ticks);

/* Recursive mutex; a task that has to wait gives up the run token. Threads
 * that are no task may hold it too (they wait on a condition variable). */
rtk_mutex_t* rtk_mutex_create(void);
void rtk_mutex_lock(rtk_mutex_t* m);
void rtk_mutex_unlock(rtk_mutex_t* m);
/* 1 while any task or thread holds the mutex. */
int rtk_mutex_held(rtk_mutex_t* m);
/* Returns a mutex that nobody holds or waits for to the pool. */
void rtk_mutex_destroy(rtk_mutex_t* m);

void rtk_stat_init(void);

/* Virtual clock only: moves time forward by ms milliseconds, running every
 * task that becomes ready, and returns when all of them have blocked again. */
void rtk_advance_ms(uint32_t ms);

/* Times a task thread has woken from waiting for the run token since the
 * program started (to see what an idle period costs). */
uint32_t rtk_wakeups(void);

/* Ends every task thread, frees semaphores and mutexes, and stops the clock. */
void rtk_shutdown(void);

/* Priorities in the order their tasks were created since rtk_init(). */
int rtk_creation_log(uint8_t* out, int max);

#ifdef __cplusplus
}
#endif
