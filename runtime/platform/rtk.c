#define _GNU_SOURCE
#include "rtk_private.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Kernel state. Everything below is guarded by k.m; the run token is
 * k.running (priority of the task that may run, -1 when none). */
static struct
{
    pthread_mutex_t m;
    pthread_cond_t idle_cv; /* token went idle, a thread ended, or stop */
    pthread_cond_t ext_cv; /* outside threads waiting for a mutex */
    pthread_cond_t stop_cv; /* the real clock's start call waits for the stop */
    rtk_task_t* tasks[RTK_MAX_TASKS];
    int running;
    int started;
    int stopping;
    int threads_alive;
    rtk_clock_t clock;
    uint32_t time; /* virtual ticks */
    uint32_t vms_rest; /* virtual milliseconds not yet a whole tick */
    struct timespec epoch; /* real clock: monotonic time of tick 0 */
    uint32_t epoch_ticks;
    int advancing; /* rtk_advance_ms() is moving virtual time */
    uint32_t wakeups; /* returns of task threads from their waits */
    struct rtk_sem sems[RTK_MAX_SEMS];
    struct rtk_mutex mutexes[RTK_MAX_MUTEXES];
    uint8_t log[RTK_MAX_TASKS * 4];
    int log_n;
} k = { .m = PTHREAD_MUTEX_INITIALIZER,
    .idle_cv = PTHREAD_COND_INITIALIZER,
    .ext_cv = PTHREAD_COND_INITIALIZER,
    .stop_cv = PTHREAD_COND_INITIALIZER,
    .running = -1 };

static pthread_mutex_t s_critical;
static pthread_once_t s_critical_once = PTHREAD_ONCE_INIT;
/* task conditions: a delayed task sleeps until its tick on the monotonic clock */
static pthread_condattr_t s_task_cv_attr;

static _Thread_local rtk_task_t* t_self;

static void critical_init(void)
{
    pthread_condattr_init(&s_task_cv_attr);
    pthread_condattr_setclock(&s_task_cv_attr, CLOCK_MONOTONIC);

    pthread_mutexattr_t a;
    pthread_mutexattr_init(&a);
    pthread_mutexattr_settype(&a, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&s_critical, &a);
    pthread_mutexattr_destroy(&a);
}

static uint64_t ns_between(const struct timespec* a, const struct timespec* b)
{
    return (uint64_t)(b->tv_sec - a->tv_sec) * 1000000000ull + (uint64_t)b->tv_nsec
        - (uint64_t)a->tv_nsec;
}

static uint32_t now_ticks_locked(void)
{
    if (k.clock == RTK_CLOCK_VIRTUAL)
        return k.time;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ns = ns_between(&k.epoch, &now);
    return k.epoch_ticks + (uint32_t)(ns / (RTK_TICK_MS * 1000000ull));
}

static int time_reached(uint32_t wake, uint32_t now)
{
    return (int32_t)(wake - now) <= 0;
}

static void wake_due_locked(uint32_t now)
{
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* t = k.tasks[p];
        if (!t || !time_reached(t->wake, now))
            continue;
        if (t->state == RTK_TS_DELAYED) {
            t->state = RTK_TS_READY;
        } else if (t->state == RTK_TS_SEM && t->timed) {
            t->sem = NULL;
            t->timed = 0;
            t->timed_out = 1;
            t->state = RTK_TS_READY;
        }
    }
}

/* With the real clock, tasks whose time has come are ready before any
 * choice is made, even while their own threads are still waking. */
static void catch_up_locked(void)
{
    if (k.clock == RTK_CLOCK_REAL)
        wake_due_locked(now_ticks_locked());
}

static rtk_task_t* highest_ready_locked(void)
{
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* t = k.tasks[p];
        if (t && t->state == RTK_TS_READY)
            return t;
    }
    return NULL;
}

/* Gives the idle token to the first ready task, or announces that all sleep. */
static void dispatch_locked(void)
{
    if (!k.started || k.stopping || k.running >= 0)
        return;
    catch_up_locked();
    rtk_task_t* t = highest_ready_locked();
    if (t) {
        k.running = t->prio;
        pthread_cond_signal(&t->cv);
    } else if (k.clock == RTK_CLOCK_VIRTUAL) {
        pthread_cond_broadcast(&k.idle_cv);
    }
}

/* A mutex that has just become free goes to its first waiting task (it is
 * readied as the owner), or else to a waiting outside thread. */
static void hand_over_locked(struct rtk_mutex* m)
{
    m->owner = NULL;
    m->ext_owned = 0;
    m->nest = 0;
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* w = k.tasks[p];
        if (w && w->state == RTK_TS_MUTEX && w->mtx == m) {
            m->owner = w;
            m->nest = 1;
            w->mtx = NULL;
            w->state = RTK_TS_READY;
            return;
        }
    }
    if (m->ext_waiters)
        pthread_cond_broadcast(&k.ext_cv);
}

/* Ends the calling task's thread. The task is already out of the table. */
static _Noreturn void exit_task_locked(rtk_task_t* self)
{
    self->state = RTK_TS_DEAD;
    for (int i = 0; i < RTK_MAX_MUTEXES; ++i) {
        struct rtk_mutex* m = &k.mutexes[i];
        if (m->used && m->owner == self) {
            fprintf(stderr, "rtk: task %u ended holding a mutex; released\n", self->prio);
            hand_over_locked(m);
        }
    }
    if (k.running == self->prio)
        k.running = -1;
    dispatch_locked();
    --k.threads_alive;
    if (self->exited)
        *self->exited = 1;
    pthread_cond_broadcast(&k.idle_cv);
    pthread_mutex_unlock(&k.m);
    pthread_cond_destroy(&self->cv);
    free(self);
    t_self = NULL;
    pthread_exit(NULL);
}

static void check_killed_locked(rtk_task_t* self)
{
    if (self && (self->killed || k.stopping))
        exit_task_locked(self);
}

static int has_timer(const rtk_task_t* t)
{
    return t->state == RTK_TS_DELAYED || (t->state == RTK_TS_SEM && t->timed);
}

/* Monotonic time at which the tick `wake` begins. */
static struct timespec tick_start(uint32_t wake)
{
    uint64_t ns = (uint64_t)(uint32_t)(wake - k.epoch_ticks) * RTK_TICK_MS * 1000000ull;
    struct timespec at = k.epoch;
    at.tv_sec += (time_t)(ns / 1000000000ull);
    at.tv_nsec += (long)(ns % 1000000000ull);
    if (at.tv_nsec >= 1000000000L) {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000L;
    }
    return at;
}

/* Another task's timer ends at the same tick as the caller's delay: that
 * thread's wake-up readies both, and the caller waits for its turn only. */
static int timer_shared(const rtk_task_t* self)
{
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        const rtk_task_t* t = k.tasks[p];
        if (t && t != self && t->armed && has_timer(t) && t->wake == self->wake)
            return 1;
    }
    return 0;
}

/* The caller's timer ended early (a post, a deletion): the tasks that relied
 * on it arm their own. */
static void hand_timer_on_locked(const rtk_task_t* self)
{
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* t = k.tasks[p];
        if (t && t != self && !t->armed && has_timer(t) && t->wake == self->wake)
            pthread_cond_signal(&t->cv);
    }
}

/* Waits until the caller holds the token. With the real clock there is no
 * tick thread: a delayed task sleeps until its own tick and then readies
 * itself (and every other task due by then), taking the idle token at once
 * when it is the first ready task. So a task that wakes to find nothing to
 * do costs one thread wake-up, and nothing wakes between due times. */
static void wait_for_token_locked(rtk_task_t* self)
{
    while (k.running != self->prio && !self->killed && !k.stopping) {
        if (k.clock == RTK_CLOCK_REAL && k.started && has_timer(self) && !timer_shared(self)) {
            struct timespec at = tick_start(self->wake);
            self->armed = 1;
            pthread_cond_timedwait(&self->cv, &k.m, &at);
            self->armed = 0;
            ++k.wakeups;
            if (has_timer(self) && time_reached(self->wake, now_ticks_locked())) {
                catch_up_locked(); /* ready even when another task runs */
                dispatch_locked();
            } else if (!has_timer(self) || self->killed || k.stopping) {
                hand_timer_on_locked(self);
            }
        } else {
            pthread_cond_wait(&self->cv, &k.m);
            ++k.wakeups;
        }
    }
}

/* The caller holds the token; passes it on when another task should run and
 * waits until it comes back. */
static void reschedule_locked(rtk_task_t* self)
{
    if (self->state == RTK_TS_READY && self->lock_nest > 0)
        return;
    catch_up_locked();
    rtk_task_t* best = highest_ready_locked();
    if (best == self)
        return;
    if (best) {
        k.running = best->prio;
        pthread_cond_signal(&best->cv);
    } else {
        k.running = -1;
        if (k.clock == RTK_CLOCK_VIRTUAL)
            pthread_cond_broadcast(&k.idle_cv);
    }
    wait_for_token_locked(self);
    check_killed_locked(self);
}

/* After an outside thread readied a task: start it when nothing runs. */
static void after_outside_change_locked(void)
{
    if (k.running < 0)
        dispatch_locked();
}

static void* task_main(void* arg)
{
    rtk_task_t* self = arg;
    t_self = self;
    char name[16];
    snprintf(name, sizeof name, "task%u", self->prio);
    pthread_setname_np(pthread_self(), name);
    pthread_mutex_lock(&k.m);
    wait_for_token_locked(self);
    check_killed_locked(self);
    pthread_mutex_unlock(&k.m);
    self->entry(self->arg);
    rtk_task_delete(RTK_PRIO_SELF);
    return NULL;
}

static int earliest_wake_locked(uint32_t* out)
{
    int found = 0;
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* t = k.tasks[p];
        if (t && (t->state == RTK_TS_DELAYED || (t->state == RTK_TS_SEM && t->timed))) {
            if (!found || (int32_t)(t->wake - *out) < 0)
                *out = t->wake;
            found = 1;
        }
    }
    return found;
}

void rtk_init(rtk_clock_t clock)
{
    pthread_once(&s_critical_once, critical_init);
    pthread_mutex_lock(&k.m);
    if (k.threads_alive || (k.started && k.clock == RTK_CLOCK_REAL)) {
        pthread_mutex_unlock(&k.m);
        fprintf(stderr, "rtk: init while running; call rtk_shutdown first\n");
        return;
    }
    memset(k.tasks, 0, sizeof k.tasks);
    memset(k.sems, 0, sizeof k.sems);
    memset(k.mutexes, 0, sizeof k.mutexes);
    k.running = -1;
    k.started = 0;
    k.stopping = 0;
    k.clock = clock;
    k.time = 0;
    k.vms_rest = 0;
    k.epoch_ticks = 0;
    clock_gettime(CLOCK_MONOTONIC, &k.epoch);
    k.log_n = 0;
    pthread_mutex_unlock(&k.m);
}

void rtk_time_set(uint32_t ticks)
{
    pthread_mutex_lock(&k.m);
    k.time = ticks;
    k.epoch_ticks = ticks;
    clock_gettime(CLOCK_MONOTONIC, &k.epoch);
    /* sleeping tasks measure their ticks from the new start */
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p)
        if (k.tasks[p])
            pthread_cond_signal(&k.tasks[p]->cv);
    pthread_mutex_unlock(&k.m);
}

uint32_t rtk_time_get(void)
{
    pthread_mutex_lock(&k.m);
    uint32_t t = now_ticks_locked();
    pthread_mutex_unlock(&k.m);
    return t;
}

int rtk_clock_virtual(void)
{
    return k.clock == RTK_CLOCK_VIRTUAL;
}

static void wait_quiet_locked(void)
{
    while (k.running >= 0 && !k.stopping)
        pthread_cond_wait(&k.idle_cv, &k.m);
}

void rtk_start(void)
{
    pthread_mutex_lock(&k.m);
    if (k.started) {
        pthread_mutex_unlock(&k.m);
        return;
    }
    k.started = 1;
    if (k.clock == RTK_CLOCK_REAL) {
        dispatch_locked();
        while (!k.stopping)
            pthread_cond_wait(&k.stop_cv, &k.m);
    } else {
        dispatch_locked();
        wait_quiet_locked();
    }
    k.advancing = 0;
    pthread_mutex_unlock(&k.m);
}

int rtk_started(void)
{
    pthread_mutex_lock(&k.m);
    int s = k.started;
    pthread_mutex_unlock(&k.m);
    return s;
}

int rtk_task_create(
    rtk_entry_t entry, void* arg, uint32_t stack_entries, uint8_t prio, uint16_t opt)
{
    if (prio >= RTK_MAX_TASKS || !entry)
        return RTK_ERR_PRIO_INVALID;
    pthread_mutex_lock(&k.m);
    check_killed_locked(t_self);
    if (k.stopping) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_NO_MORE_TCB;
    }
    if (k.tasks[prio]) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_PRIO_EXIST;
    }
    rtk_task_t* t = calloc(1, sizeof *t);
    if (!t) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_NO_MORE_TCB;
    }
    t->prio = prio;
    t->state = RTK_TS_READY;
    t->entry = entry;
    t->arg = arg;
    t->stack_entries = stack_entries;
    t->opt = opt;
    pthread_cond_init(&t->cv, &s_task_cv_attr);

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t th;
    int rc = pthread_create(&th, &attr, task_main, t);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        pthread_cond_destroy(&t->cv);
        free(t);
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_NO_MORE_TCB;
    }
    k.tasks[prio] = t;
    ++k.threads_alive;
    if (k.log_n < (int)sizeof k.log)
        k.log[k.log_n++] = prio;
    if (t_self)
        reschedule_locked(t_self);
    else
        after_outside_change_locked();
    pthread_mutex_unlock(&k.m);
    return RTK_OK;
}

static void release_waits_locked(rtk_task_t* t)
{
    t->sem = NULL;
    t->mtx = NULL;
}

int rtk_task_delete(uint8_t prio)
{
    pthread_mutex_lock(&k.m);
    rtk_task_t* self = t_self;
    check_killed_locked(self);
    rtk_task_t* target;
    if (prio == RTK_PRIO_SELF) {
        if (!self) {
            pthread_mutex_unlock(&k.m);
            return RTK_ERR_NOT_TASK;
        }
        target = self;
    } else {
        target = prio < RTK_MAX_TASKS ? k.tasks[prio] : NULL;
    }
    if (!target) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_TASK_NOT_EXIST;
    }
    k.tasks[target->prio] = NULL;
    release_waits_locked(target);
    target->killed = 1;
    if (target == self)
        exit_task_locked(self);
    /* Another task: it is blocked inside a kernel call and leaves from there,
     * releasing the mutexes it holds. Wait for that, so that the priority and
     * the mutexes are free when this call returns. */
    int exited = 0;
    target->exited = &exited;
    pthread_cond_signal(&target->cv);
    while (!exited)
        pthread_cond_wait(&k.idle_cv, &k.m);
    pthread_mutex_unlock(&k.m);
    return RTK_OK;
}

int rtk_task_exists(uint8_t prio)
{
    if (prio >= RTK_MAX_TASKS)
        return 0;
    pthread_mutex_lock(&k.m);
    int e = k.tasks[prio] != NULL;
    pthread_mutex_unlock(&k.m);
    return e;
}

int rtk_self_prio(void)
{
    return t_self ? t_self->prio : -1;
}

void rtk_delay(uint32_t ticks)
{
    rtk_task_t* self = t_self;
    if (!self)
        return;
    pthread_mutex_lock(&k.m);
    check_killed_locked(self);
    if (ticks == 0 || self->lock_nest > 0) {
        pthread_mutex_unlock(&k.m);
        return;
    }
    self->state = RTK_TS_DELAYED;
    self->wake = now_ticks_locked() + ticks;
    reschedule_locked(self);
    pthread_mutex_unlock(&k.m);
}

/* The lock belongs to the task that took it: while that task runs nothing
 * else does. Should it block anyway (on a mutex), the others run normally
 * until it gets the token back. A thread that is no task only counts. */
static _Thread_local int t_ext_lock;

void rtk_sched_lock(void)
{
    rtk_task_t* self = t_self;
    if (!self) {
        ++t_ext_lock;
        return;
    }
    pthread_mutex_lock(&k.m);
    ++self->lock_nest;
    pthread_mutex_unlock(&k.m);
}

void rtk_sched_unlock(void)
{
    rtk_task_t* self = t_self;
    if (!self) {
        if (t_ext_lock > 0)
            --t_ext_lock;
        return;
    }
    pthread_mutex_lock(&k.m);
    if (self->lock_nest > 0 && --self->lock_nest == 0)
        reschedule_locked(self);
    pthread_mutex_unlock(&k.m);
}

int rtk_sched_locked(void)
{
    rtk_task_t* self = t_self;
    if (!self)
        return t_ext_lock > 0;
    pthread_mutex_lock(&k.m);
    int l = self->lock_nest > 0;
    pthread_mutex_unlock(&k.m);
    return l;
}

void rtk_critical_enter(void)
{
    pthread_once(&s_critical_once, critical_init);
    pthread_mutex_lock(&s_critical);
}

void rtk_critical_exit(void)
{
    pthread_mutex_unlock(&s_critical);
}

rtk_sem_t* rtk_sem_create(uint16_t count)
{
    pthread_mutex_lock(&k.m);
    for (int i = 0; i < RTK_MAX_SEMS; ++i) {
        if (!k.sems[i].used) {
            k.sems[i].used = 1;
            k.sems[i].count = count;
            pthread_mutex_unlock(&k.m);
            return &k.sems[i];
        }
    }
    pthread_mutex_unlock(&k.m);
    return NULL;
}

int rtk_sem_pend(rtk_sem_t* sem)
{
    return rtk_sem_pend_timeout(sem, 0);
}

int rtk_sem_pend_timeout(rtk_sem_t* sem, uint32_t ticks)
{
    if (!sem)
        return RTK_ERR_PRIO_INVALID;
    rtk_task_t* self = t_self;
    pthread_mutex_lock(&k.m);
    check_killed_locked(self);
    if (sem->count > 0) {
        --sem->count;
        pthread_mutex_unlock(&k.m);
        return RTK_OK;
    }
    if (!self) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_NOT_TASK;
    }
    if (self->lock_nest > 0) {
        pthread_mutex_unlock(&k.m);
        return RTK_ERR_PEND_LOCKED;
    }
    self->state = RTK_TS_SEM;
    self->sem = sem;
    self->timed = ticks > 0;
    self->timed_out = 0;
    if (self->timed)
        self->wake = now_ticks_locked() + ticks;
    reschedule_locked(self);
    int rc = self->timed_out ? RTK_ERR_TIMEOUT : RTK_OK;
    self->timed = self->timed_out = 0;
    pthread_mutex_unlock(&k.m);
    return rc;
}

int rtk_sem_post(rtk_sem_t* sem)
{
    if (!sem)
        return RTK_ERR_PRIO_INVALID;
    pthread_mutex_lock(&k.m);
    check_killed_locked(t_self);
    rtk_task_t* waiter = NULL;
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        rtk_task_t* t = k.tasks[p];
        if (t && t->state == RTK_TS_SEM && t->sem == sem) {
            waiter = t;
            break;
        }
    }
    int rc = RTK_OK;
    if (waiter) {
        waiter->sem = NULL;
        waiter->timed = 0;
        waiter->state = RTK_TS_READY;
        if (t_self)
            reschedule_locked(t_self);
        else if (k.clock == RTK_CLOCK_REAL || k.advancing)
            after_outside_change_locked();
    } else if (sem->count < UINT16_MAX) {
        ++sem->count;
    } else {
        rc = RTK_ERR_SEM_OVF;
    }
    pthread_mutex_unlock(&k.m);
    return rc;
}

rtk_mutex_t* rtk_mutex_create(void)
{
    pthread_mutex_lock(&k.m);
    for (int i = 0; i < RTK_MAX_MUTEXES; ++i) {
        if (!k.mutexes[i].used) {
            memset(&k.mutexes[i], 0, sizeof k.mutexes[i]);
            k.mutexes[i].used = 1;
            pthread_mutex_unlock(&k.m);
            return &k.mutexes[i];
        }
    }
    pthread_mutex_unlock(&k.m);
    return NULL;
}

static int mutex_free(const struct rtk_mutex* m)
{
    return !m->owner && !m->ext_owned;
}

void rtk_mutex_lock(rtk_mutex_t* m)
{
    if (!m)
        return;
    rtk_task_t* self = t_self;
    pthread_mutex_lock(&k.m);
    check_killed_locked(self);
    if (self) {
        if (m->owner == self) {
            ++m->nest;
        } else if (mutex_free(m)) {
            m->owner = self;
            m->nest = 1;
        } else {
            /* the unlocker makes us the owner before it readies us */
            self->state = RTK_TS_MUTEX;
            self->mtx = m;
            reschedule_locked(self);
        }
    } else {
        if (m->ext_owned && pthread_equal(m->ext_thread, pthread_self())) {
            ++m->nest;
        } else {
            ++m->ext_waiters;
            while (!mutex_free(m))
                pthread_cond_wait(&k.ext_cv, &k.m);
            --m->ext_waiters;
            m->ext_owned = 1;
            m->ext_thread = pthread_self();
            m->nest = 1;
        }
    }
    pthread_mutex_unlock(&k.m);
}

void rtk_mutex_unlock(rtk_mutex_t* m)
{
    if (!m)
        return;
    rtk_task_t* self = t_self;
    pthread_mutex_lock(&k.m);
    int mine
        = self ? m->owner == self : (m->ext_owned && pthread_equal(m->ext_thread, pthread_self()));
    if (!mine || m->nest <= 0) {
        pthread_mutex_unlock(&k.m);
        fprintf(stderr, "rtk: unlock of a mutex the caller does not hold\n");
        return;
    }
    if (--m->nest > 0) {
        pthread_mutex_unlock(&k.m);
        return;
    }
    hand_over_locked(m);
    if (self)
        reschedule_locked(self);
    else
        after_outside_change_locked();
    pthread_mutex_unlock(&k.m);
}

int rtk_mutex_held(rtk_mutex_t* m)
{
    if (!m)
        return 0;
    pthread_mutex_lock(&k.m);
    int held = !mutex_free(m);
    pthread_mutex_unlock(&k.m);
    return held;
}

void rtk_mutex_destroy(rtk_mutex_t* m)
{
    if (!m)
        return;
    pthread_mutex_lock(&k.m);
    if (mutex_free(m) && !m->ext_waiters)
        memset(m, 0, sizeof *m);
    else
        fprintf(stderr, "rtk: destroy of a mutex in use\n");
    pthread_mutex_unlock(&k.m);
}

void rtk_stat_init(void) { }

void rtk_advance_ms(uint32_t ms)
{
    pthread_mutex_lock(&k.m);
    if (k.clock != RTK_CLOCK_VIRTUAL || t_self) {
        pthread_mutex_unlock(&k.m);
        fprintf(stderr, "rtk: advance needs the virtual clock and an outside thread\n");
        return;
    }
    uint32_t total = k.vms_rest + ms;
    uint32_t target = k.time + total / RTK_TICK_MS;
    k.vms_rest = total % RTK_TICK_MS;
    k.advancing = 1;
    dispatch_locked(); /* tasks readied from outside since the last advance */
    wait_quiet_locked();
    while (!k.stopping && (int32_t)(target - k.time) > 0) {
        uint32_t next = target;
        uint32_t wake = 0;
        if (earliest_wake_locked(&wake) && (int32_t)(wake - k.time) > 0
            && (int32_t)(wake - next) < 0)
            next = wake;
        k.time = next;
        wake_due_locked(next);
        dispatch_locked();
        wait_quiet_locked();
    }
    k.advancing = 0;
    pthread_mutex_unlock(&k.m);
}

void rtk_shutdown(void)
{
    pthread_mutex_lock(&k.m);
    k.stopping = 1;
    for (unsigned p = 0; p < RTK_MAX_TASKS; ++p) {
        if (k.tasks[p]) {
            pthread_cond_signal(&k.tasks[p]->cv);
            k.tasks[p] = NULL; /* each thread frees its own record */
        }
    }
    pthread_cond_broadcast(&k.idle_cv);
    pthread_cond_broadcast(&k.stop_cv);
    pthread_cond_broadcast(&k.ext_cv);
    /* Killed tasks that are blocked elsewhere get signalled too: they are no
     * longer in the table, so wake all of them through their own records. */
    while (k.threads_alive > 0) {
        struct timespec at;
        clock_gettime(CLOCK_REALTIME, &at);
        at.tv_nsec += 20 * 1000000L;
        if (at.tv_nsec >= 1000000000L) {
            at.tv_sec += 1;
            at.tv_nsec -= 1000000000L;
        }
        pthread_cond_timedwait(&k.idle_cv, &k.m, &at);
    }
    k.started = 0;
    k.running = -1;
    memset(k.sems, 0, sizeof k.sems);
    memset(k.mutexes, 0, sizeof k.mutexes);
    pthread_mutex_unlock(&k.m);
}

int rtk_creation_log(uint8_t* out, int max)
{
    pthread_mutex_lock(&k.m);
    int n = k.log_n < max ? k.log_n : max;
    if (out && n > 0)
        memcpy(out, k.log, (size_t)n);
    pthread_mutex_unlock(&k.m);
    return n;
}

uint32_t rtk_wakeups(void)
{
    pthread_mutex_lock(&k.m);
    uint32_t n = k.wakeups;
    pthread_mutex_unlock(&k.m);
    return n;
}
