/* Fuzz target over the compile-folder loader: every file the runtime reads
 * at start-up (the system block, screens, control records, the picture files
 * and their length tables, the address table, alarms, recipes, the data log,
 * curves, messages, start images, the macro tables and the retained image)
 * starts from a small valid project and is changed by the input; the panel
 * then starts on the folder, loads its first screen and refreshes it once.
 *
 * Input: one byte choosing the build's screen size, then operations of
 *   op (file = op & 15, kind = op >> 4 & 3), offset (3 bytes), n (1 byte):
 *   kind 0 patch: the next n bytes at the offset;
 *   kind 1 fill: n copies of the next byte at the offset;
 *   kind 2 cut: the file ends at the offset (offset 0: the file is absent);
 *   kind 3 word: the next 4 bytes as a 32-bit value at the offset.
 * Offsets wrap at each file's cap; a file grows with zeros up to a patch.
 *
 * With clang it is a libFuzzer target (-DPW_FUZZ=ON, see CMakeLists.txt);
 * otherwise a small driver replays saved inputs and runs random ones (CTest
 * smoke). */
#include "rt_fixture.h"
#include "rt_testapi.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

typedef struct
{
    const char* name;
    uint32_t cap; /* the most the fuzzer lets the file grow to */
} file_kind_t;

static const file_kind_t k_files[16] = {
    { "compile/SysPara.dat", 8192 },
    { "compile/SheetPara.dat", 200 * 72 },
    { "compile/ControlPara.dat", 64 * 640 },
    { "compile/SheetPixel.dat", 256 * 1024 },
    { "compile/ControlPixel.dat", 256 * 1024 },
    { "compile/PicLenPara.dat", 2400 + 12 * 512 },
    { "compile/AddrPara.dat", 200 + 12 * 400 },
    { "compile/AlarmPara.dat", 38960 + 8880 },
    { "compile/Recipe.dat", 225288 },
    { "compile/Collect.dat", 2000 },
    { "compile/Curve.dat", 501 + 10 * 120 },
    { "compile/SimMessage.dat", 0x1F000 },
    { "compile/LogoPixel.dat", 64 * 1024 },
    { "compile/MarcoRun.dat", 304 },
    { "compile/MarcoVar.dat", 100 * 904 },
    { "storage/Retained.dat", 6701 },
};
enum { NFILES = 16 };

typedef struct
{
    uint8_t* b;
    uint32_t len;
    int present;
} file_t;

static file_t s_base[NFILES], s_work[NFILES];
static char s_dir[256];
static const char* s_program;

static const int k_sizes[8][2] = { { 800, 480 }, { 320, 240 }, { 480, 272 }, { 320, 480 },
    { 480, 480 }, { 800, 600 }, { 1024, 600 }, { 1280, 800 } };

static char* path_of(const char* rel)
{
    static char p[512];
    snprintf(p, sizeof p, "%s/%s", s_dir, rel);
    return p;
}

static void read_back(int i)
{
    FILE* f = fopen(path_of(k_files[i].name), "rb");
    if (!f)
        return;
    s_base[i].b = malloc(k_files[i].cap);
    if (s_base[i].b) {
        s_base[i].len = (uint32_t)fread(s_base[i].b, 1, k_files[i].cap, f);
        s_base[i].present = 1;
    }
    fclose(f);
}

/* The valid project every input starts from: a screen of parts of the
 * kinds that show pictures and a popup window. */
static int prepare(void)
{
    snprintf(
        s_dir, sizeof s_dir, "%s/pw_loadfuzz_XXXXXX", getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp");
    if (!mkdtemp(s_dir))
        return -1;
    s_program = getenv("PANELWEFT_PROGRAM_DIR");
#ifdef PW_STAGED_PROGRAM_DIR
    if (!s_program)
        s_program = PW_STAGED_PROGRAM_DIR;
#endif
    rt_fixture_t* f = rt_fixture_new();
    if (!f)
        return -1;
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    static const int kinds[] = { 10, 15, 28, 38 };
    for (int i = 0; i < 8; ++i)
        rt_fixture_add_control(f, kinds[i % 4], 10 + 95 * i, 20 + 40 * (i % 3), 80, 40, 2, 10 + i);
    rt_fixture_add_screen(f, 1, 300, 200, 2);
    rt_fixture_add_control(f, 10, 10, 10, 60, 30, 1, 30);
    int rc = rt_fixture_write(f, s_dir);
    rt_fixture_free(f);
    for (int i = 0; i < NFILES; ++i)
        read_back(i);
    for (int i = 0; i < NFILES; ++i) {
        s_work[i].b = malloc(k_files[i].cap);
        if (!s_work[i].b)
            return -1;
    }
    return rc;
}

static void put(file_t* w, uint32_t cap, uint32_t off, const uint8_t* bytes, uint32_t n, int fill)
{
    if (off >= cap)
        return;
    if (n > cap - off)
        n = cap - off;
    if (off > w->len)
        memset(w->b + w->len, 0, off - w->len);
    if (fill)
        memset(w->b + off, bytes[0], n);
    else
        memcpy(w->b + off, bytes, n);
    if (off + n > w->len)
        w->len = off + n;
    w->present = 1;
}

static void apply(const uint8_t* data, size_t size)
{
    for (int i = 0; i < NFILES; ++i) {
        s_work[i].present = s_base[i].present;
        s_work[i].len = s_base[i].len;
        if (s_base[i].present)
            memcpy(s_work[i].b, s_base[i].b, s_base[i].len);
    }
    size_t i = 0;
    while (i + 5 <= size) {
        uint8_t op = data[i];
        int fi = op & 15, kind = op >> 4 & 3;
        uint32_t cap = k_files[fi].cap;
        uint32_t off
            = (data[i + 1] | (uint32_t)data[i + 2] << 8 | (uint32_t)data[i + 3] << 16) % cap;
        uint32_t n = data[i + 4];
        i += 5;
        file_t* w = &s_work[fi];
        switch (kind) {
        case 0:
            if (n > size - i)
                n = (uint32_t)(size - i);
            put(w, cap, off, data + i, n, 0);
            i += n;
            break;
        case 1:
            if (i < size)
                put(w, cap, off, data + i++, n, 1);
            break;
        case 2:
            if (off == 0)
                w->present = 0;
            else if (off < w->len)
                w->len = off;
            break;
        default:
            if (i + 4 <= size) {
                put(w, cap, off, data + i, 4, 0);
                i += 4;
            }
            break;
        }
    }
}

static void write_folder(void)
{
    mkdir(path_of("compile"), 0755);
    mkdir(path_of("storage"), 0755);
    for (int i = 0; i < NFILES; ++i) {
        char* p = path_of(k_files[i].name);
        if (!s_work[i].present) {
            remove(p);
            continue;
        }
        FILE* f = fopen(p, "wb");
        if (!f)
            continue;
        fwrite(s_work[i].b, 1, s_work[i].len, f);
        fclose(f);
    }
}

/* The kept files a start found damaged and moved aside. */
static void remove_kept_aside(void)
{
    static const char* const kept[] = { "Retained", "Recipe", "System" };
    char rel[64];
    for (size_t k = 0; k < sizeof kept / sizeof kept[0]; ++k)
        for (int i = 1; i <= 99; ++i) {
            if (i == 1)
                snprintf(rel, sizeof rel, "storage/%s.dat.damaged", kept[k]);
            else
                snprintf(rel, sizeof rel, "storage/%s.dat.damaged.%d", kept[k], i);
            remove(path_of(rel));
        }
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int ready;
    if (!ready) {
        if (prepare() != 0) {
            fprintf(stderr, "loadfuzz: no base project in %s\n", s_dir);
            abort();
        }
        ready = 1;
    }
    const int* wh = k_sizes[size ? data[0] % 8 : 0];
    apply(size ? data + 1 : data, size ? size - 1 : 0);
    write_folder();
    rt_test_start(s_dir, s_program ? s_program : ".", wh[0], wh[1], 0);
    rt_test_advance(300); /* the screen drawn, and one refresh pass */
    rt_test_stop();
    remove(path_of("storage/Retained.dat")); /* a stop stores it; each input brings its own */
    remove_kept_aside();
    return 0;
}

#ifndef PW_LIBFUZZER
/* Replays one saved input (a seed or a case the fuzzer found). */
static int replay(const char* path)
{
    static uint8_t buf[1 << 16];
    FILE* f = fopen(path, "rb");
    if (!f) {
        fprintf(stderr, "%s: cannot open\n", path);
        return 0;
    }
    size_t n = fread(buf, 1, sizeof buf, f);
    fclose(f);
    LLVMFuzzerTestOneInput(buf, n);
    return 1;
}

/* pw_load_fuzz_smoke [rounds] [input file ...] */
int main(int argc, char** argv)
{
    long rounds = argc > 1 ? atol(argv[1]) : 0;
    const char* env = getenv("PW_FUZZ_ROUNDS");
    if (!rounds)
        rounds = env ? atol(env) : 200;
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        if (!replay(argv[i]))
            return 1;
        ++files;
    }
    uint64_t seed = 0x2545F4914F6CDD1Dull;
    uint8_t buf[600];
    for (long r = 0; r < rounds; ++r) {
        size_t size = 1 + (size_t)(seed % 599);
        for (size_t i = 0; i < size; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            buf[i] = (uint8_t)seed;
        }
        LLVMFuzzerTestOneInput(buf, size);
    }
    printf("%d saved inputs, %ld random inputs\n", files, rounds);
    for (int i = 0; i < NFILES; ++i)
        remove(path_of(k_files[i].name));
    remove(path_of("compile/upLoad.pkr"));
    rmdir(path_of("compile"));
    rmdir(path_of("storage"));
    rmdir(s_dir);
    return 0;
}
#endif
