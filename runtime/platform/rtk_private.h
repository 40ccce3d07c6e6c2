#pragma once
/* Record layouts of the kernel layer; only rtk.c includes this. */

#include "rtk.h"

#include <pthread.h>
#include <stdint.h>

typedef enum {
    RTK_TS_READY,
    RTK_TS_DELAYED,
    RTK_TS_SEM, /* waiting on a semaphore */
    RTK_TS_MUTEX, /* waiting on a mutex */
    RTK_TS_DEAD,
} rtk_state_t;

typedef struct rtk_task
{
    uint8_t prio;
    rtk_state_t state;
    uint32_t wake; /* tick at which a delay ends */
    int killed; /* deleted by another thread: leave at the next kernel call */
    int lock_nest; /* scheduler lock depth taken by this task */
    int* exited; /* set when the thread has ended (the deleter waits on it) */
    rtk_sem_t* sem; /* semaphore waited on */
    int timed; /* the semaphore wait also ends at `wake` */
    int timed_out;
    int armed; /* the thread sleeps until `wake` on its own timer */
    rtk_mutex_t* mtx; /* mutex waited on */
    rtk_entry_t entry;
    void* arg;
    uint32_t stack_entries;
    uint16_t opt;
    pthread_cond_t cv; /* signalled when the task gets the token or is killed */
} rtk_task_t;

struct rtk_sem
{
    int used;
    uint16_t count;
};

struct rtk_mutex
{
    int used;
    rtk_task_t* owner; /* owning task, or NULL */
    int ext_owned; /* owned by a thread that is no task */
    pthread_t ext_thread;
    int nest;
    int ext_waiters;
};

#define RTK_MAX_SEMS 64
#define RTK_MAX_MUTEXES 16
