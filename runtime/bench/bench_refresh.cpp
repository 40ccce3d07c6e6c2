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
    const char* prog = getenv("PANELWEFT_PROGRAM_DIR");
    rt_test_start(g_dir.c_str(), prog ? prog : "build/PanelWeft", 800, 480, 0);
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

// 100 mixed display parts: meters, trend charts and numeric displays, each
// drawn again in full.
void BM_FullRefreshMixed(benchmark::State& state)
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
    const char* prog = getenv("PANELWEFT_PROGRAM_DIR");
    rt_test_start(g_dir.c_str(), prog ? prog : "build/PanelWeft", 800, 480, 0);
    rt_test_advance(1000);
    const int n = rt_base_part_count();
    for (auto _ : state) {
        InvalidateScreenWindow();
        for (int i = 0; i < n; ++i) {
            rt_part(i)[PR_WINDOW] = 0;
            rt_part(i)[PR_REDRAW] = 1;
            double v = (i * 7 + state.iterations()) % 100;
            std::memcpy(rt_part(i) + 340, &v, 8); // meter values move
            std::memcpy(rt_part(i) + 388, &v, 8); // numeric values move
        }
        pkit_exec();
        RefreshScreenParts(0, n, 0);
        pkit_exec();
    }
    state.counters["parts"] = n;
    rt_test_stop();
}
BENCHMARK(BM_FullRefreshMixed)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
