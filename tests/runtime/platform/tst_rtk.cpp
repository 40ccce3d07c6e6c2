#include <rtk.h>

#include <QtTest>
#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

// Tasks run one at a time, so the shared records below need no lock: the run
// token is handed over under the kernel's mutex.
namespace {

std::vector<int> g_log;
rtk_sem_t* g_sem;
rtk_mutex_t* g_mutex;
int g_inside;
int g_overlaps;
int g_counter;

struct LoopTask
{
    int prio;
    uint32_t delay;
    int passes;
};

void loopTask(void* arg)
{
    auto* t = static_cast<LoopTask*>(arg);
    for (;;) {
        g_log.push_back(t->prio);
        ++t->passes;
        rtk_delay(t->delay);
    }
}

std::vector<LoopTask*> g_spawn;

void spawnerTask(void*)
{
    for (LoopTask* t : g_spawn)
        rtk_task_create(loopTask, t, 2048, uint8_t(t->prio), RTK_OPT_STK_CHK | RTK_OPT_STK_CLR);
    for (;;)
        rtk_delay(1000);
}

void lockedDelayTask(void*)
{
    rtk_sched_lock();
    g_log.push_back(1);
    rtk_delay(50); // returns at once while locked
    g_log.push_back(2);
    rtk_sched_unlock();
    rtk_delay(50);
    g_log.push_back(3);
    for (;;)
        rtk_delay(1000);
}

void pendTask(void*)
{
    for (;;) {
        rtk_sem_pend(g_sem);
        g_log.push_back(5);
    }
}

void postTask(void*)
{
    g_log.push_back(60);
    rtk_sem_post(g_sem); // readies the pending task of a lower number
    g_log.push_back(61);
    for (;;)
        rtk_delay(1000);
}

// Pends with a time-out of g_timeout ticks and logs the result and the tick.
uint32_t g_timeout = 10;
void timedPendTask(void*)
{
    for (;;) {
        int rc = rtk_sem_pend_timeout(g_sem, g_timeout);
        g_log.push_back(rc);
        g_log.push_back(int(rtk_time_get()));
    }
}

void deleterTask(void*)
{
    rtk_delay(10);
    g_log.push_back(rtk_task_delete(7));
    g_log.push_back(rtk_task_delete(7));
    for (;;)
        rtk_delay(1000);
}

void selfDeleteTask(void*)
{
    g_log.push_back(1);
    rtk_task_delete(RTK_PRIO_SELF);
    g_log.push_back(2); // never reached
}

void holderTask(void*)
{
    rtk_mutex_lock(g_mutex);
    g_log.push_back(10);
    rtk_delay(5); // the waiter runs meanwhile and blocks on the mutex
    g_log.push_back(11);
    rtk_mutex_unlock(g_mutex);
    g_log.push_back(12);
    for (;;)
        rtk_delay(1000);
}

void waiterTask(void*)
{
    g_log.push_back(20);
    rtk_mutex_lock(g_mutex);
    g_log.push_back(21);
    rtk_mutex_unlock(g_mutex);
    for (;;)
        rtk_delay(1000);
}

void counterTask(void*)
{
    for (;;) {
        if (g_inside)
            ++g_overlaps;
        g_inside = 1;
        int v = g_counter;
        std::this_thread::yield();
        g_counter = v + 1;
        g_inside = 0;
        rtk_delay(1);
    }
}

void pendOnceTask(void*)
{
    g_log.push_back(rtk_sem_pend_timeout(g_sem, 25));
    for (;;)
        rtk_sem_pend(g_sem);
}

void realTask(void* arg)
{
    auto* passes = static_cast<int*>(arg);
    for (;;) {
        ++*passes;
        rtk_delay(5);
    }
}

// The tests start on the virtual clock; these switch to the real one.
void restartOnRealClock()
{
    rtk_shutdown();
    rtk_init(RTK_CLOCK_REAL);
    rtk_time_set(0);
}

} // namespace

class TestRtk : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        g_log.clear();
        g_spawn.clear();
        g_inside = g_overlaps = g_counter = 0;
        rtk_init(RTK_CLOCK_VIRTUAL);
        rtk_time_set(0);
    }
    void cleanup() { rtk_shutdown(); }

    // The lowest number runs first, whatever the creation order.
    void priorityOrder()
    {
        LoopTask a { 9, 10, 0 }, b { 4, 10, 0 }, c { 6, 10, 0 };
        g_spawn = { &a, &b, &c };
        QCOMPARE(rtk_task_create(spawnerTask, nullptr, 256, 0, 0), int(RTK_OK));
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 4, 6, 9 }));
        rtk_advance_ms(20);
        QCOMPARE(g_log, (std::vector<int> { 4, 6, 9, 4, 6, 9 }));
        uint8_t order[8];
        QCOMPARE(rtk_creation_log(order, 8), 4);
        QCOMPARE(order[1], uint8_t(9));
        QCOMPARE(order[2], uint8_t(4));
        QCOMPARE(order[3], uint8_t(6));
    }

    void delayTiming_data()
    {
        QTest::addColumn<uint>("ticks");
        QTest::addColumn<uint>("advanceMs");
        QTest::addColumn<int>("passes");
        QTest::newRow("one tick short") << 5u << 9u << 1;
        QTest::newRow("exactly") << 5u << 10u << 2;
        QTest::newRow("several") << 5u << 100u << 11;
        QTest::newRow("odd milliseconds add up") << 1u << 3u << 2;
    }
    void delayTiming()
    {
        QFETCH(uint, ticks);
        QFETCH(uint, advanceMs);
        QFETCH(int, passes);
        LoopTask t { 3, ticks, 0 };
        QCOMPARE(rtk_task_create(loopTask, &t, 2048, 3, 0), int(RTK_OK));
        rtk_start();
        rtk_advance_ms(advanceMs);
        QCOMPARE(t.passes, passes);
        QCOMPARE(rtk_time_get(), uint32_t(advanceMs / RTK_TICK_MS));
    }

    void delayReturnsAtOnceWhileLocked()
    {
        rtk_task_create(lockedDelayTask, nullptr, 2048, 3, 0);
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 1, 2 }));
        rtk_advance_ms(98);
        QCOMPARE(g_log.size(), size_t(2));
        rtk_advance_ms(2);
        QCOMPARE(g_log, (std::vector<int> { 1, 2, 3 }));
    }

    void semaphorePostSwitchesToHigherTask()
    {
        g_sem = rtk_sem_create(0);
        QVERIFY(g_sem);
        rtk_task_create(pendTask, nullptr, 2048, 5, 0);
        rtk_task_create(postTask, nullptr, 2048, 6, 0);
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 60, 5, 61 }));
    }

    void semaphoreCountsPostsWithoutWaiter()
    {
        g_sem = rtk_sem_create(0);
        QCOMPARE(rtk_sem_post(g_sem), int(RTK_OK)); // from a thread that is no task
        QCOMPARE(rtk_sem_post(g_sem), int(RTK_OK));
        rtk_task_create(pendTask, nullptr, 2048, 5, 0);
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 5, 5 }));
        QCOMPARE(rtk_sem_pend(g_sem), int(RTK_ERR_NOT_TASK));
    }

    // A timed pend ends at its time-out without a post, and at once with one;
    // an outside post with the virtual clock waits for the next advance.
    void timedPend()
    {
        g_sem = rtk_sem_create(0);
        rtk_task_create(timedPendTask, nullptr, 2048, 5, 0);
        rtk_start();
        QVERIFY(g_log.empty());
        rtk_advance_ms(20); // tick 10
        QCOMPARE(g_log, (std::vector<int> { int(RTK_ERR_TIMEOUT), 10 }));
        g_log.clear();
        rtk_advance_ms(6); // tick 13, three ticks into the next wait
        QCOMPARE(rtk_sem_post(g_sem), int(RTK_OK));
        QVERIFY(g_log.empty());
        rtk_advance_ms(0);
        QCOMPARE(g_log, (std::vector<int> { int(RTK_OK), 13 }));
        g_log.clear();
        rtk_advance_ms(20); // its next wait ends at 23, the one after at 33
        QCOMPARE(g_log, (std::vector<int> { int(RTK_ERR_TIMEOUT), 23 }));
    }

    void timedPendRealClock()
    {
        restartOnRealClock();
        g_sem = rtk_sem_create(0);
        g_timeout = 500;
        rtk_task_create(timedPendTask, nullptr, 2048, 5, 0);
        std::thread kernel([] { rtk_start(); });
        while (rtk_time_get() < 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rtk_sem_post(g_sem); // woken at once, long before its 500 ticks are up
        while (rtk_time_get() < 50)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rtk_shutdown();
        kernel.join();
        g_timeout = 10;
        QVERIFY(g_log.size() >= 2);
        QCOMPARE(g_log[0], int(RTK_OK));
        QVERIFY(g_log[1] < 50);
    }

    void deleteAnotherTask()
    {
        LoopTask victim { 7, 2, 0 };
        rtk_task_create(deleterTask, nullptr, 2048, 3, 0);
        rtk_task_create(loopTask, &victim, 2048, 7, 0);
        rtk_start();
        rtk_advance_ms(100);
        // deleted at tick 10 before its own pass: it ran at ticks 0, 2, .., 8
        QCOMPARE(victim.passes, 5);
        QVERIFY(!rtk_task_exists(7));
        QCOMPARE(g_log.back(), int(RTK_ERR_TASK_NOT_EXIST));
        // the priority is free again
        LoopTask again { 7, 1000, 0 };
        QCOMPARE(rtk_task_create(loopTask, &again, 2048, 7, 0), int(RTK_OK));
        rtk_advance_ms(0);
        QCOMPARE(again.passes, 1);
    }

    void deleteSelf()
    {
        rtk_task_create(selfDeleteTask, nullptr, 2048, 4, 0);
        rtk_start();
        rtk_advance_ms(10);
        QCOMPARE(g_log, (std::vector<int> { 1 }));
        QVERIFY(!rtk_task_exists(4));
    }

    void createErrors()
    {
        LoopTask t { 3, 10, 0 };
        QCOMPARE(rtk_task_create(loopTask, &t, 2048, 3, 0), int(RTK_OK));
        QCOMPARE(rtk_task_create(loopTask, &t, 2048, 3, 0), int(RTK_ERR_PRIO_EXIST));
        QCOMPARE(rtk_task_create(loopTask, &t, 2048, 255, 0), int(RTK_ERR_PRIO_INVALID));
        QCOMPARE(rtk_task_delete(200), int(RTK_ERR_TASK_NOT_EXIST));
        QCOMPARE(rtk_task_delete(RTK_PRIO_SELF), int(RTK_ERR_NOT_TASK));
    }

    void mutexHandsOverToWaiter()
    {
        g_mutex = rtk_mutex_create();
        rtk_task_create(holderTask, nullptr, 2048, 5, 0);
        rtk_task_create(waiterTask, nullptr, 2048, 6, 0);
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 10, 20 }));
        rtk_advance_ms(10);
        QCOMPARE(g_log, (std::vector<int> { 10, 20, 11, 12, 21 }));
    }

    void mutexHeldByOutsideThread()
    {
        g_mutex = rtk_mutex_create();
        rtk_mutex_lock(g_mutex);
        rtk_mutex_lock(g_mutex); // nests
        rtk_task_create(waiterTask, nullptr, 2048, 6, 0);
        rtk_start();
        QCOMPARE(g_log, (std::vector<int> { 20 }));
        rtk_mutex_unlock(g_mutex);
        rtk_advance_ms(2);
        QCOMPARE(g_log, (std::vector<int> { 20 }));
        rtk_mutex_unlock(g_mutex);
        rtk_advance_ms(2);
        QCOMPARE(g_log, (std::vector<int> { 20, 21 }));
    }

    void deletedHolderReleasesMutex()
    {
        g_mutex = rtk_mutex_create();
        rtk_task_create(holderTask, nullptr, 2048, 5, 0);
        rtk_task_create(waiterTask, nullptr, 2048, 6, 0);
        rtk_start();
        QCOMPARE(rtk_task_delete(5), int(RTK_OK));
        rtk_advance_ms(10);
        QCOMPARE(g_log, (std::vector<int> { 10, 20, 21 }));
    }

    // Tasks never overlap, even with the OS free to run their threads at once.
    void oneTaskAtATime()
    {
        for (uint8_t p = 10; p < 16; ++p)
            rtk_task_create(counterTask, nullptr, 2048, p, 0);
        rtk_start();
        rtk_advance_ms(200);
        QCOMPARE(g_overlaps, 0);
        QCOMPARE(g_counter, 6 * 101);
    }

    void realClockRuns()
    {
        restartOnRealClock();
        int passes = 0;
        rtk_task_create(realTask, &passes, 2048, 3, 0);
        std::thread kernel([] { rtk_start(); });
        // Waits on the task, not on the clock: a loaded machine may run the
        // clock on while the task waits for a core.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (__atomic_load_n(&passes, __ATOMIC_RELAXED) < 3
            && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const uint32_t ran = rtk_time_get();
        rtk_shutdown();
        kernel.join();
        QVERIFY(passes >= 3);
        QVERIFY(ran >= 10); // three passes with two delays of 5 between them
    }

    // Nothing wakes between due times: over an idle stretch the task threads
    // wake once per pass that falls due (a hand-over may add one more when
    // two are due together), never once per tick.
    void idleVirtualSecondWakesPerPassOnly()
    {
        LoopTask a { 3, 50, 0 }, b { 4, 100, 0 }, c { 5, 100, 0 };
        for (LoopTask* t : { &a, &b, &c })
            rtk_task_create(loopTask, t, 2048, uint8_t(t->prio), 0);
        rtk_start();
        const uint32_t before = rtk_wakeups();
        rtk_advance_ms(1000); // 500 ticks
        const uint32_t woke = rtk_wakeups() - before;
        QCOMPARE(a.passes, 1 + 10);
        QCOMPARE(b.passes, 1 + 5);
        QCOMPARE(c.passes, 1 + 5);
        QVERIFY2(woke <= 10 + 5 + 5, qPrintable(QString::number(woke)));
    }

    void idleRealClockWakesPerPassOnly_data()
    {
        QTest::addColumn<QList<uint>>("delays");
        QTest::newRow("one task") << QList<uint> { 25 };
        QTest::newRow("two due together") << QList<uint> { 25, 25 };
        QTest::newRow("different periods") << QList<uint> { 10, 25, 40 };
    }
    void idleRealClockWakesPerPassOnly()
    {
        QFETCH(QList<uint>, delays);
        restartOnRealClock();
        std::vector<LoopTask> tasks;
        for (int i = 0; i < delays.size(); ++i)
            tasks.push_back({ 3 + i, delays[i], 0 });
        const uint32_t before = rtk_wakeups();
        for (LoopTask& t : tasks)
            rtk_task_create(loopTask, &t, 2048, uint8_t(t.prio), 0);
        std::thread kernel([] { rtk_start(); });
        // Waits on the passes, not on the clock (see realClockRuns).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (__atomic_load_n(&tasks[0].passes, __ATOMIC_RELAXED) < 4
            && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const uint32_t ticks = rtk_time_get();
        rtk_shutdown();
        kernel.join();
        int n = 0;
        for (const LoopTask& t : tasks)
            n += t.passes;
        const uint32_t woke = rtk_wakeups() - before;
        QVERIFY(tasks[0].passes >= 4);
        // a tick of its own would wake at least once per tick
        QVERIFY2(woke <= uint32_t(2 * n + 2 * int(tasks.size())),
            qPrintable(
                QString("%1 wake-ups for %2 passes in %3 ticks").arg(woke).arg(n).arg(ticks)));
        QVERIFY(ticks >= 3 * delays[0]);
    }

    // A timed pend that a post ends early leaves the task delayed to the same
    // tick without a timer of the other's to rely on: it sets its own.
    void earlyPostHandsTheTimerOn()
    {
        restartOnRealClock();
        g_sem = rtk_sem_create(0);
        LoopTask b { 4, 25, 0 };
        rtk_task_create(pendOnceTask, nullptr, 2048, 3, 0);
        rtk_task_create(loopTask, &b, 2048, 4, 0);
        std::thread kernel([] { rtk_start(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (__atomic_load_n(&b.passes, __ATOMIC_RELAXED) < 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // both wait now
        rtk_sem_post(g_sem);
        while (__atomic_load_n(&b.passes, __ATOMIC_RELAXED) < 3
            && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rtk_shutdown();
        kernel.join();
        QVERIFY(b.passes >= 3);
        // the pend ended by the post, not by its time-out (b logs its number, 4)
        QCOMPARE(std::count(g_log.begin(), g_log.end(), int(RTK_OK)), 1l);
        QCOMPARE(std::count(g_log.begin(), g_log.end(), int(RTK_ERR_TIMEOUT)), 0l);
    }
};

QTEST_GUILESS_MAIN(TestRtk)
#include "tst_rtk.moc"
