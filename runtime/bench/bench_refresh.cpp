// Refresh of an 800 x 480 screen with 100 parts.
#include <benchmark/benchmark.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string g_dir;

// The build's program folder unless the environment names one.
const char* programDir()
{
    const char* prog = getenv("PANELWEFT_PROGRAM_DIR");
    return prog ? prog : PW_STAGED_PROGRAM_DIR;
}

// A screen of 100 parts of the four kinds that show pictures, in a grid.
void startScreen()
{
    char tmpl[] = "/tmp/pw_bench_XXXXXX";
    g_dir = mkdtemp(tmpl);
    rt_fixture_t* f = rt_fixture_new();
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    static const int kinds[] = { 10, 15, 28, 38 };
    for (int i = 0; i < 100; ++i)
        rt_fixture_add_control(
            f, kinds[i % 4], (i % 10) * 80 + 2, (i / 10) * 48 + 2, 76, 44, 1, 10 + i);
    rt_fixture_write(f, g_dir.c_str());
    rt_fixture_free(f);
    rt_test_start(g_dir.c_str(), programDir(), 800, 480, 0);
    rt_test_advance(1000);
}

// Everything drawn again: the background and every part from its picture,
// as after a screen change.
void BM_FullRefresh(benchmark::State& state)
{
    startScreen();
    const int n = rt_base_part_count();
    for (auto _ : state) {
        InvalidateScreenWindow();
        for (int i = 0; i < n; ++i) {
            rt_part(i)[PR_WINDOW] = 0;
            rt_part(i)[PR_REDRAW] = 1;
        }
        pkit_exec(); // the background
        RefreshScreenParts(0, n, 0);
        pkit_exec(); // the part buttons
    }
    state.counters["parts"] = n;
    rt_test_stop();
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMicrosecond);

// The pass the UI task makes every 200 ms when nothing changed.
void BM_RefreshPassNoChange(benchmark::State& state)
{
    startScreen();
    const int n = rt_base_part_count();
    for (auto _ : state) {
        RefreshScreenParts(0, n, 0);
        pkit_exec();
    }
    rt_test_stop();
}
BENCHMARK(BM_RefreshPassNoChange)->Unit(benchmark::kMicrosecond);

// A full redraw of the parts only (the UI task's redraw-all request).
void BM_RedrawAllParts(benchmark::State& state)
{
    startScreen();
    const int n = rt_base_part_count();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            rt_part(i)[PR_WINDOW] = 0;
            rt_part(i)[PR_REDRAW] = 1;
        }
        RefreshScreenParts(0, n, 0);
        pkit_exec();
    }
    rt_test_stop();
}
BENCHMARK(BM_RedrawAllParts)->Unit(benchmark::kMicrosecond);

// A screen of 100 mixed display parts: meters, trend charts and numeric
// displays.
void startMixedScreen()
{
    char tmpl[] = "/tmp/pw_bench_XXXXXX";
    g_dir = mkdtemp(tmpl);
    rt_fixture_t* f = rt_fixture_new();
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    for (int i = 0; i < 100; ++i) {
        int x = (i % 10) * 80 + 2, y = (i / 10) * 48 + 2;
        static const int kinds[] = { 11, 113, 12 };
        int kind = kinds[i % 3];
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, kind, x, y, 76, 44, 1, 10 + i));
        double d;
        if (kind == 11) {
            r[256] = 2;
            r[280] = 3;
            d = 100;
            std::memcpy(r + 296, &d, 8);
            d = 20;
            std::memcpy(r + 304, &d, 8);
            d = x + 38;
            std::memcpy(r + 312, &d, 8);
            d = y + 40;
            std::memcpy(r + 320, &d, 8);
        } else if (kind == 12) {
            r[302] = 1;
        }
    }
    rt_fixture_write(f, g_dir.c_str());
    rt_fixture_free(f);
    rt_test_start(g_dir.c_str(), programDir(), 800, 480, 0);
    rt_test_advance(1000);
}

// The values of every part move (meters and numeric displays); pass counts
// the calls (the benchmark's own count stands still inside its loop).
void moveValues(int64_t pass)
{
    for (int i = 0; i < rt_base_part_count(); ++i) {
        double v = (i * 7 + pass) % 100;
        std::memcpy(rt_part(i) + 340, &v, 8); // meter values
        std::memcpy(rt_part(i) + 388, &v, 8); // numeric values
    }
}

// Every part and the background drawn again, as after a screen change.
void BM_FullRefreshMixed(benchmark::State& state)
{
    startMixedScreen();
    const int n = rt_base_part_count();
    int64_t pass = 0;
    for (auto _ : state) {
        InvalidateScreenWindow();
        for (int i = 0; i < n; ++i) {
            rt_part(i)[PR_WINDOW] = 0;
            rt_part(i)[PR_REDRAW] = 1;
        }
        moveValues(++pass);
        pkit_exec();
        RefreshScreenParts(0, n, 0);
        pkit_exec();
    }
    state.counters["parts"] = n;
    rt_test_stop();
}
BENCHMARK(BM_FullRefreshMixed)->Unit(benchmark::kMicrosecond);

// The refresh pass of the UI task when every value moved: each part drawn
// again where it stands, and the changed area copied to the window's copy
// of the frame. The goal: under 1 ms.
void BM_RefreshMixedValuesMove(benchmark::State& state)
{
    startMixedScreen();
    const int n = rt_base_part_count();
    static uint32_t shown[800 * 480];
    pkit_rect_t area;
    pkit_fb_copy_changed(shown, 800, 800, 480, &area, nullptr);
    int64_t pass = 0;
    for (auto _ : state) {
        moveValues(++pass);
        RefreshScreenParts(0, n, 0);
        pkit_exec();
        pkit_fb_copy_changed(shown, 800, 800, 480, &area, nullptr);
    }
    state.counters["parts"] = n;
    state.counters["goal_us"] = 1000;
    rt_test_stop();
}
BENCHMARK(BM_RefreshMixedValuesMove)->Unit(benchmark::kMicrosecond);

// The peer: one copy of the whole frame to the window's buffer.
void BM_FrameCopy(benchmark::State& state)
{
    startMixedScreen();
    static uint32_t shown[800 * 480];
    for (auto _ : state)
        pkit_fb_copy(shown, 800, 0, 0, 800, 480);
    rt_test_stop();
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
