/* Fuzz target over the reply path: the Modbus library's decoder and slave
 * service, and the runtime's reply distribution, fed with arbitrary replies
 * for arbitrary protocols, areas, counts and request kinds.
 *
 * With clang it is a libFuzzer target (-DPW_FUZZ=ON, see CMakeLists.txt);
 * otherwise a small driver runs PW_FUZZ_ROUNDS random inputs (CTest smoke). */
#include "rt_bytes.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_macro.h"
#include "rt_passes.h"
#include "rt_plcdll.h"
#include "rt_tasks.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* modbus.c, linked in three times: RTU master, ASCII master, RTU slave */
void DllFun(PortAreasCallback callback);
void DllFunAscii(PortAreasCallback callback);
void DllFunSlave(PortAreasCallback callback);

/* The macro exchange works only where something runs the macros. */
static void run_no_macro(int group)
{
    (void)group;
}

static void areas(uint8_t** frames, uint8_t** link, uint8_t** reply, uint8_t** recipe,
    uint8_t** bits, uint16_t** words, uint16_t** rwi)
{
    rt_port_t* p = rt_port(1);
    *frames = p->frames;
    *link = p->link;
    *reply = p->reply;
    *recipe = RecipeTransferRecord;
    *bits = LocalBit;
    *words = LocalWord;
    *rwi = RWIWord;
}

/* The parts of a screen, each with two compiled addresses near the request's
 * address, so the values of a reply reach them; their data types, text
 * lengths and switch modes come from the input. */
static void setup_parts(const uint8_t* data)
{
    static const uint8_t types[] = { 12, 16, 10, 11, 52, 14, 33, 35, 39, 15, 50, 113 };
    enum { N = sizeof types };
    PartCount = N;
    uint32_t x = rt_u32(data, 6);
    uint8_t dt = data[19];
    for (int i = 0; i < N; ++i) {
        uint8_t* p = Item_Attr[i].b;
        memset(p, 0, RT_PART_SIZE);
        p[736] = types[i];
        p[742] = 2;
        rt_set_u32(p, 1512, 600);
        rt_set_u32(p, 1516, 660);
        for (int k = 0; k < 2; ++k) {
            uint8_t* a = p + (k ? 660 : 600);
            a[0] = 1;
            a[1] = data[4];
            a[2] = (uint8_t)(data[5] + (data[22] & 1 ? i & 1 : 0));
            int delta = (int8_t)data[17 + k] + (k ? -i : i);
            rt_set_u32(a, 8, x + (uint32_t)delta);
        }
        rt_set_u16(p, 302, (uint16_t)(dt % 12)); /* numeric */
        rt_set_u16(p, 262, (uint16_t)(dt % 6)); /* switch mode, chart type */
        rt_set_u32(p, 280, dt % 8);
        rt_set_u32(p, 284, dt % 8);
        rt_set_u32(p, 396, dt % 8);
        rt_set_u32(p, 388, data[22] >> 1 & 1); /* word-bit switch */
        rt_set_u32(p, 392, (uint32_t)(data[23] % 40) - 4);
        p[256] = (uint8_t)(dt >> 4) % 8;
        rt_set_u16(p, 260, (uint16_t)(dt >> 3) % 8);
        p[328] = (uint8_t)(dt >> 5);
        rt_set_u16(p, 298, rt_u16(data, 20)); /* text length */
        rt_set_u32(p, 552, (uint32_t)(int16_t)rt_u16(data, 20));
    }
}

static uint16_t crc16(const uint8_t* p, size_t n)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = crc & 1 ? (uint16_t)(crc >> 1 ^ 0xA001) : (uint16_t)(crc >> 1);
    }
    return crc;
}

static int s_ready;

static void no_send(
    int port, uint8_t area, uint8_t station, int32_t address, int count, uint8_t kind)
{
    (void)port, (void)area, (void)station, (void)address, (void)count, (void)kind;
}

/* Curve records, the data group's block read and a macro list read, all
 * asking for what the reply may answer. */
static void setup_features(const uint8_t* data)
{
    CurveCount = data[9] % (RT_MAX_CURVES + 1);
    for (int c = 0; c < CurveCount; ++c) {
        uint8_t* r = CurveTable[c];
        memset(r, 0, RT_CURVE_RECORD);
        r[1] = data[c] % 8;
        r[2] = data[c + 4] % 10;
        r[6] = c & 1 ? 40 : 113;
        r[16] = 1;
        r[17] = data[4];
        memcpy(r + 24, data + 6, 4);
    }
    uint8_t* g = Item_Attr[5].b; /* the data group */
    g[272] = data[1] % 8;
    memcpy(g + 280, data + 10, 2);
    g[360] = 1;
    g[361] = data[4];
    memcpy(g + 368, data + 6, 4);
    g[371] = 0;
    PlanDataGroupReads(0);
    StartDataGroupSample(5);
    rt_datagroup_request(1, no_send);
    MacroMarkers[0] = 1;
    MacroMarkers[1] = 2;
    MacroMarkers[2] = 3;
    MacroRunHeader[0] = 1;
    MacroRunHeader[2] = 1;
    uint8_t* grp = MacroGroups[0];
    grp[2] = data[14] % 26;
    for (int v = 0; v < grp[2]; ++v) {
        uint8_t* e = grp + 4 + 36 * v;
        e[0] = 1;
        e[1] = data[4];
        e[3] = data[(v + 2) % 16];
        e[6] = data[(v + 5) % 16] % 9;
        memcpy(e + 8, data + 6, 4);
        e[8] = (uint8_t)(e[8] + v);
    }
    PlanMacroReads();
    StartMacroRead(1, no_send);
}

/* Input: a 24-byte header, then the received frame.
 *  0 family, 1 model, 2 block size, 3 multi-station (bit 0) and received
 *  length from the count (bit 1), 4 area, 5 station, 6..9 address, 10..11
 *  count, 12 kind, 13 step and frames, 14 function the library expects,
 *  15 transmission count and flags, 16 features (bit 0 data group, curves
 *  and macros; bit 1 transmissions; bit 2 data log; bit 3 alarms),
 *  17..18 part address offsets, 19 part data types, 20..21 text length,
 *  22 part flags (bit 2: the frame's CRC is mended), 23 bit of a word-bit
 *  switch. */
enum { HEADER = 24 };

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!s_ready) {
        rt_globals_alloc();
        rt_features_reset();
        rt_register_handlers();
        MacroRunner = run_no_macro;
        s_ready = 1;
    }
    if (size < HEADER)
        return 0;
    uint8_t features = data[16];
    rt_port_t* p = rt_port(1);
    PortSettings1[10] = data[0] % 31;
    PortSettings1[11] = data[1] % 10;
    PortSettings1[4] = data[2];
    PortSettings1[9] = data[3] & 1;
    uint8_t* l = p->link;
    memset(l, 0, RT_PORTLINK_SIZE);
    l[PL_AREA] = data[4];
    l[PL_STATION] = data[5];
    memcpy(l + PL_ADDRESS, data + 6, 4);
    memcpy(l + PL_COUNT, data + 10, 2);
    l[PL_KIND] = data[12] % 14;
    l[PL_STEP] = data[13] % 3;
    l[PL_LIB_SCRATCH] = data[14]; /* function the library expects */
    rt_set_u16(l, PL_LIB_SCRATCH + 2, rt_u16(data, 10));
    p->trans_pending = data[15] & 1;
    p->trans_in_flight = data[15] >> 4;
    DataLogDefinition[0] = features & 4 && data[15] & 2 ? 2 : 0;
    DataLogDefinition[68] = 1;
    DataLogDefinition[1] = data[2];
    AlarmDigital[3] = data[3] % 3;
    rt_set_u16(AlarmDigital, 4, features & 8 ? rt_u16(data, 8) : 0);
    AlarmAnalog[1] = features & 8 ? data[9] : 0;
    TransmissionCount = features & 2 ? (uint8_t)(data[15] % 11) : 0;
    for (int i = 0; i < TransmissionCount; ++i) {
        uint8_t* r = TransmissionRecords[i];
        r[3] = 1;
        r[4] = data[i % 16] % 3;
        r[12] = 1;
        r[13] = data[4];
        r[48] = 1;
        r[84] = data[i % 16] % 3;
        r[85] = "BWZD_"[data[(i + 3) % 16] % 5];
        memcpy(r + 8, data + (i % 8), 2);
        memcpy(r + 56, data + 6, 4);
        memcpy(r + 92, data + (i % 12), 4);
    }
    setup_parts(data);
    if (features & 1) {
        setup_features(data);
    } else {
        CurveCount = 0;
        p->macro_in_flight = 0;
    }
    static uint8_t frame[RT_FRAME_AREA];
    size_t n = size - HEADER > RT_FRAME_AREA ? RT_FRAME_AREA : size - HEADER;
    memcpy(frame, data + HEADER, n);
    /* a mutated frame rarely keeps its check: let some inputs mend it, so
     * the decoder behind the check gets fuzzed too */
    if (data[22] & 4 && n >= 4) {
        uint16_t crc = crc16(frame, n - 2);
        frame[n - 2] = (uint8_t)crc;
        frame[n - 1] = (uint8_t)(crc >> 8);
    }
    memcpy(p->reply, frame, n);
    memset(p->reply + n, 0, RT_FRAME_AREA - n);
    rt_set_u16(l, PL_RECEIVED, (uint16_t)(data[3] & 2 ? rt_u16(data, 10) : n));
    uint8_t kind = l[PL_KIND];
    /* the slave serves what came in; the masters decode it, the port's own
     * framing last, so its decoded values are what the distribution gets */
    int ascii = data[1] % 10 == 0;
    DllFunSlave(areas);
    memcpy(p->reply, frame, n);
    l[PL_KIND] = RK_DECODE;
    if (ascii)
        DllFun(areas);
    else
        DllFunAscii(areas);
    memcpy(p->reply, frame, n);
    if (ascii)
        DllFunAscii(areas);
    else
        DllFun(areas);
    l[PL_KIND] = kind;
    rt_set_u16(l, PL_REPLY_LEN, data[13] % 3);
    DistributeReply(1);
    p->wq_count = 0;
    p->tq_count = 0;
    rt_macro_reset();
    rt_datagroup_reset();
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

/* pw_reply_fuzz_smoke [rounds] [input file ...] */
int main(int argc, char** argv)
{
    long rounds = argc > 1 ? atol(argv[1]) : 0;
    const char* env = getenv("PW_FUZZ_ROUNDS");
    if (!rounds)
        rounds = env ? atol(env) : 20000;
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        if (!replay(argv[i]))
            return 1;
        ++files;
    }
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    uint8_t buf[1200];
    for (long r = 0; r < rounds; ++r) {
        size_t size = HEADER + (size_t)(seed % 1100);
        for (size_t i = 0; i < size; ++i) {
            seed ^= seed << 13;
            seed ^= seed >> 7;
            seed ^= seed << 17;
            buf[i] = (uint8_t)seed;
        }
        LLVMFuzzerTestOneInput(buf, size);
    }
    printf("%d saved inputs, %ld random inputs\n", files, rounds);
    return 0;
}
#endif
