#include "rt_loader.h"

#include "rt_bytes.h"
#include "rt_globals.h"
#include "rt_jpeg.h"
#include "rt_kept.h"
#include "rt_storage.h"

#include <lzo/lzo1x.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

uint8_t RecipeRecord[RT_RECIPE_SIZE];
uint8_t AlarmDigital[RT_ALARM_DIGITAL_SIZE];
uint8_t AlarmAnalog[RT_ALARM_ANALOG_SIZE];
uint8_t MessageBuffer[RT_MESSAGE_SIZE];
uint8_t ListMessageBuffer[RT_LIST_MESSAGE_SIZE];
uint8_t CurveCount;
uint8_t CurveTable[RT_MAX_CURVES][RT_CURVE_RECORD];
uint8_t CurveBuffers[RT_MAX_CURVES][16][1024];
uint32_t CurveCounters[RT_MAX_CURVES][8];
float XYCurrentX[RT_MAX_CURVES][8];
float XYCurrentY[RT_MAX_CURVES][8];
uint8_t TransmissionCount;
uint8_t TransmissionRecords[RT_MAX_TRANSMISSIONS][RT_TRANSMISSION_RECORD];
uint8_t DataLogDefinition[RT_DATALOG_SIZE];
uint8_t RetainedArea[RT_RETAINED_SIZE];
uint8_t BitGroupSize1, BitGroupSize2;
uint8_t CyanKeys;
int rt_virtual_time;

/* Unpacked pictures. The background buffer holds the largest screen; control
 * pictures are cached per screen, two screens at a time (the base screen and
 * an open popup). */
static uint8_t* s_screen_pic;
static int s_screen_pic_of = -1; /* screen whose background the buffer holds */
typedef struct
{
    int screen; /* -1 none */
    uint8_t* buf;
    uint32_t cap, len;
    uint32_t used_at;
} pic_slot_t;
static pic_slot_t s_slots[2] = { { -1, NULL, 0, 0, 0 }, { -1, NULL, 0, 0, 0 } };
static uint32_t s_use_clock;

/* The glyph file, read once. */
static uint8_t* s_glyphs;
static long s_glyphs_len = -1;

void rt_sleep_ms(uint32_t ms)
{
    if (rt_virtual_time || !ms)
        return;
    struct timespec ts = { (time_t)(ms / 1000), (long)(ms % 1000) * 1000000L };
    nanosleep(&ts, NULL);
}

/* ------------------------------------------------------------ system block */

/* Settings codes that a system block can hold: parity 0..2, baud 0..9,
 * stop bits 0..1, data bits 0..1. */
static int plausible_port_word(const uint8_t* b)
{
    uint32_t w = rt_u32(b, 0x854);
    return w != 0 && w != 0xFFFFFFFFu && b[0x854] <= 2 && b[0x855] <= 9 && b[0x856] <= 1
        && b[0x857] <= 1;
}

/* An erased system block falls back to the spare copy in block 929, taken
 * only when it holds settings a system block can have: on this build that
 * block is shared with the control pictures. */
static void read_spare_system_block(void)
{
    uint8_t* spare = calloc(1, RT_SYSTEM_BLOCK_SIZE);
    if (!spare)
        return;
    if (ReadProjectBlock(929, spare, RT_SYSTEM_BLOCK_SIZE) && plausible_port_word(spare)) {
        DebugPrint("system block from block 929\r\n");
        memcpy(SystemBlock, spare, RT_SYSTEM_BLOCK_SIZE);
    } else {
        DebugPrint("system block without port settings\r\n");
    }
    free(spare);
}

/* An erased block: the port 1 word and the system record all 0x00 or all
 * 0xFF. A port word of 0 alone is a setting (1200 baud, 7 data bits, no
 * parity, one stop bit). */
static int erased_system_block(const uint8_t* b)
{
    uint32_t port1 = rt_u32(b, 0x854);
    if (port1 != 0 && port1 != 0xFFFFFFFFu)
        return 0;
    for (int i = 0; i < 100; ++i)
        if (b[i] != b[0x854])
            return 0;
    return 1;
}

/* The system block the panel keeps across restarts, and the check of the
 * compiled block it was made from: a new compile starts from its own. */
static const char k_system_image[] = RT_KEPT_SYSTEM;
static uint32_t s_system_compile;

/* Of a kept block, what the panel itself changes: the passwords, the
 * settings bytes 3 and 7, the two ports' settings and the language. The
 * rest (start screen, user level, ...) is the compile's at every start. */
static void take_kept_settings(void)
{
    uint8_t* kept = malloc(RT_SYSTEM_BLOCK_SIZE);
    if (kept
        && rt_kept_restore(k_system_image, "SYSB", s_system_compile, kept, RT_SYSTEM_BLOCK_SIZE)
            == 1) {
        memcpy(SystemBlock + 0x44, kept + 0x44, 32);
        SystemBlock[3] = kept[3];
        SystemBlock[7] = kept[7];
        memcpy(SystemBlock + 0x854, kept + 0x854, 44);
    }
    free(kept);
}

uint8_t LoadSystemParameters(void)
{
    ReadProjectBlock(949, SystemBlock, RT_SYSTEM_BLOCK_SIZE);
    if (erased_system_block(SystemBlock))
        read_spare_system_block();
    s_system_compile = rt_kept_check(SystemBlock, RT_SYSTEM_BLOCK_SIZE);
    take_kept_settings();
    memcpy(system_parameter, SystemBlock, 100);
    memcpy(StatusClockArea, SystemBlock + 100, 224);
    memcpy(AlarmDisplaySettings, SystemBlock + 0x144, 28);
    memcpy(StatusWriteItems, SystemBlock + 0x160, 400);
    memcpy(StatusReadItems, SystemBlock + 0x2F0, 400);
    for (int i = 0; i < 10; ++i) {
        memset(StatusReadItems + 40 * i + 16, 0, 8);
        memset(StatusReadItems + 40 * i + 32, 0, 8);
    }
    for (int i = 0; i < 3; ++i)
        SettingsWords[i] = rt_u32(SystemBlock, 0x51C + 4 * i);
    memcpy(MacroTimerTable, SystemBlock + 0x528, sizeof MacroTimerTable);
    memcpy(MacroStartList, SystemBlock + 0x82C, sizeof MacroStartList);
    memcpy(PortSettings1, SystemBlock + 0x854, 20);
    memcpy(PortSettings2, SystemBlock + 0x868, 20);
    LanguageSelect = rt_u32(SystemBlock, 0x87C);
    if ((LanguageSelect >> 16) > 10)
        LanguageSelect = 0x10000;
    SettingsWord880 = rt_u16(SystemBlock, 0x880);
    memcpy(MacroTimerConditions, SystemBlock + 0x882, sizeof MacroTimerConditions);
    memcpy(StationTable1, SystemBlock + 0x1282, 130);
    memcpy(StationTable2, SystemBlock + 0x1304, 130);
    for (int i = 0; i < 8; ++i)
        UserPasswords[i] = rt_i32(system_parameter, 0x44 + 4 * i);
    return system_parameter[1];
}

void UpdateSystemBlock(void)
{
    for (int i = 0; i < 8; ++i)
        rt_set_u32(system_parameter, 0x44 + 4 * i, (uint32_t)UserPasswords[i]);
    memcpy(SystemBlock, system_parameter, 100);
    memcpy(SystemBlock + 100, StatusClockArea, 224);
    memcpy(SystemBlock + 0x144, AlarmDisplaySettings, 28);
    memcpy(SystemBlock + 0x160, StatusWriteItems, 400);
    memcpy(SystemBlock + 0x2F0, StatusReadItems, 400);
    for (int i = 0; i < 3; ++i)
        rt_set_u32(SystemBlock, 0x51C + 4 * i, SettingsWords[i]);
    memcpy(SystemBlock + 0x528, MacroTimerTable, sizeof MacroTimerTable);
    memcpy(SystemBlock + 0x82C, MacroStartList, sizeof MacroStartList);
    memcpy(SystemBlock + 0x854, PortSettings1, 20);
    memcpy(SystemBlock + 0x868, PortSettings2, 20);
    rt_set_u32(SystemBlock, 0x87C, LanguageSelect);
    rt_set_u16(SystemBlock, 0x880, SettingsWord880);
    memcpy(SystemBlock + 0x882, MacroTimerConditions, sizeof MacroTimerConditions);
    memcpy(SystemBlock + 0x1282, StationTable1, 130);
    memcpy(SystemBlock + 0x1304, StationTable2, 130);
    if (BlockBuffer)
        memcpy(BlockBuffer, SystemBlock, RT_SYSTEM_BLOCK_SIZE);
    rt_kept_store(k_system_image, "SYSB", s_system_compile, SystemBlock, RT_SYSTEM_BLOCK_SIZE);
}

int ProjectFilePresent(void)
{
    char* path = rt_work_path("compile/upLoad.pkr");
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    if (!f)
        return 0;
    fclose(f);
    return 1;
}

/* ------------------------------------------------------------ project data */

int rt_curve_on_plc(int rec)
{
    return rec >= 0 && rec < CurveCount && (CurveTable[rec][16] == 1 || CurveTable[rec][16] == 2);
}

void rt_curve_clear(int rec)
{
    if (rec < 0 || rec >= RT_MAX_CURVES)
        return;
    memset(CurveBuffers[rec], 0, sizeof CurveBuffers[rec]);
    if (!rt_curve_on_plc(rec))
        return;
    const float none = RT_NO_SAMPLE;
    for (int b = 0; b < 16; ++b)
        for (int i = 0; i < 256; ++i)
            memcpy(CurveBuffers[rec][b] + 4 * i, &none, 4);
}

void LoadCurves(void)
{
    memset(BlockBuffer, 0, 501 + RT_MAX_TRANSMISSIONS * RT_TRANSMISSION_RECORD);
    ReadProjectBlock(946, BlockBuffer, 0x40000);
    CurveCount = BlockBuffer[0] > RT_MAX_CURVES ? RT_MAX_CURVES : BlockBuffer[0];
    for (int i = 0; i < CurveCount; ++i)
        memcpy(CurveTable[i], BlockBuffer + 1 + RT_CURVE_RECORD * i, RT_CURVE_RECORD);
    memset(CurveCounters, 0, sizeof CurveCounters);
    for (int i = 0; i < RT_MAX_CURVES; ++i) {
        rt_curve_clear(i);
        for (int c = 0; c < 8; ++c)
            XYCurrentX[i][c] = XYCurrentY[i][c] = rt_curve_on_plc(i) ? RT_NO_SAMPLE : 0.0f;
    }
    uint8_t n = BlockBuffer[500];
    if (n > RT_MAX_TRANSMISSIONS) {
        DebugPrint("DataTransmissionNO %d\r\n", n);
        n = 0;
    }
    TransmissionCount = n;
    for (int i = 0; i < n; ++i)
        memcpy(TransmissionRecords[i], BlockBuffer + 501 + RT_TRANSMISSION_RECORD * i,
            RT_TRANSMISSION_RECORD);
}

/* The recipe image the panel keeps across restarts, and the check of the
 * compiled record it was made from: a compile that brings another record
 * replaces it. */
static const char k_recipe_image[] = RT_KEPT_RECIPES;
static uint32_t s_recipe_compile;

void CopyRecipeToImage(void)
{
    if (RecipeRecord[0] != 1)
        return;
    if (BlockBuffer)
        memcpy(BlockBuffer, RecipeRecord, RT_RECIPE_SIZE);
    rt_kept_store(k_recipe_image, "RCPE", s_recipe_compile, RecipeRecord, RT_RECIPE_SIZE);
}

static int in_swap_set(uint8_t family, uint8_t model)
{
    switch (family) {
    case 3:
    case 4:
    case 14:
    case 18:
    case 20:
    case 24:
    case 25:
        return 1;
    case 29:
        return model != 2;
    default:
        return 0;
    }
}

static void cut(uint8_t* v, uint8_t limit)
{
    if (*v > limit)
        *v = limit;
}

static void clamp_scan_period(uint8_t* port)
{
    if (port[7] < 12)
        port[7] = 12;
}

void ClampPortLimits1(void)
{
    uint8_t family = PortSettings1[10], model = PortSettings1[11];
    if (family == 3 || family == 7 || family == 10)
        cut(&PortSettings1[4], 27);
    else if (in_swap_set(family, model))
        cut(&PortSettings1[4], 32);
    else if (family == 2)
        cut(&PortSettings1[4], 16);
    clamp_scan_period(PortSettings1);
}

void ClampPortLimits2(void)
{
    uint8_t family = PortSettings2[10];
    cut(&PortSettings2[4], 32);
    if (family == 3 || family == 7 || family == 10)
        cut(&PortSettings2[4], 27);
    else if (family == 2)
        cut(&PortSettings2[4], 16);
    clamp_scan_period(PortSettings2);
}

void LoadRecipes(void)
{
    memset(BlockBuffer, 0, RT_RECIPE_SIZE);
    ReadProjectBlock(961, BlockBuffer, 0x40000);
    s_recipe_compile = rt_kept_check(BlockBuffer, RT_RECIPE_SIZE);
    if (BlockBuffer[0] == 1) {
        /* the panel's own edits of this compile's recipes, when kept whole */
        rt_kept_restore(k_recipe_image, "RCPE", s_recipe_compile, BlockBuffer, RT_RECIPE_SIZE);
        BlockBuffer[1] = 0; /* no transfer pending */
        memcpy(RecipeRecord, BlockBuffer, RT_RECIPE_SIZE);
        memcpy(RWIWord + 3010, RecipeRecord + 104, 2000);
    } else {
        memset(RecipeRecord, 0, sizeof RecipeRecord);
        RecipeRecord[0] = BlockBuffer[0];
    }
}

void LoadAlarms(void)
{
    memset(BlockBuffer, 0, RT_ALARM_DIGITAL_SIZE + RT_ALARM_ANALOG_SIZE);
    ReadProjectBlock(933, BlockBuffer, 0x40000);
    memcpy(AlarmDigital, BlockBuffer, RT_ALARM_DIGITAL_SIZE);
    memcpy(AlarmAnalog, BlockBuffer + RT_ALARM_DIGITAL_SIZE, RT_ALARM_ANALOG_SIZE);
    DebugPrint("Alarm_Digital.length %d\r\n", rt_u16(AlarmDigital, 4));
    /* the per-alarm run-time bytes start cleared */
    for (int i = 0; i < 512; ++i)
        memset(AlarmDigital + 44 + 76 * i + 8, 0, 8);
}

uint16_t RetainedTables[2][40][5];

/* Two tables kept in the retained area as big-endian words, the bytes of the
 * two tables taking turns: byte 2k of a pair of words belongs to table 0,
 * byte 2k + 1 to table 1. An area never stored reads as zeros. */
void LoadRetainedTables(void)
{
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 200; ++k) {
            const uint8_t* w = RetainedArea + 4 * k;
            RetainedTables[t][k / 5][k % 5] = (uint16_t)(w[t] << 8 | w[2 + t]);
        }
}

int rt_chinese_texts(void)
{
    return LocalBit[3986] == 1;
}

/* --------------------------------------------------------------- pictures */

static int unpack(
    const uint8_t* src, uint32_t src_len, uint8_t* dst, uint32_t dst_cap, uint32_t* out)
{
    lzo_uint n = dst_cap;
    int rc = lzo1x_decompress_safe(src, src_len, dst, &n, NULL);
    *out = (uint32_t)n;
    return rc;
}

/* Backgrounds and start images are JPEG pictures when the compile was asked
 * for JPG pictures (the system record's render mode); control pictures say
 * so in their length entries. */
static int jpeg_pictures(void)
{
    return system_parameter[42] != 0;
}

/* Unpacks a background or start image of want bytes (w x h pixels when w is
 * not 0) into dst; 1 when it filled them all. A start image runs to the end
 * of what was read (tail_ok): bytes may follow its LZO block. */
static int unpack_whole(
    const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t want, int w, int h, int tail_ok)
{
    uint32_t n = 0;
    if (jpeg_pictures()) {
        int jw = 0, jh = 0;
        n = rt_jpeg_to_rgb565(src, len, dst, want, &jw, &jh);
        return n == want && (w == 0 || (jw == w && jh == h));
    }
    int rc = unpack(src, len, dst, want, &n);
    return (rc == LZO_E_OK || (tail_ok && rc == LZO_E_INPUT_NOT_CONSUMED)) && n == want;
}

/* The screen picture buffer is about to hold other bytes: the kit's kept
 * form of the old ones must go. */
static void screen_picture_changes(void)
{
    s_screen_pic_of = -1;
    pkit_forget_kept_images();
}

static int ensure_screen_buffer(void)
{
    if (!s_screen_pic)
        s_screen_pic = malloc((size_t)rt_fb_side() * (size_t)rt_fb_side() * 2);
    return s_screen_pic != NULL;
}

void ShowStartLogo(void)
{
    uint8_t* data = BlockBuffer;
    memset(data, 0, RT_LOGO_SIZE);
    long size = rt_block_file_size(938);
    if (size <= 4 || !ReadProjectBlock(938, data, RT_LOGO_SIZE) || !ensure_screen_buffer())
        return;
    uint32_t end = size > RT_LOGO_SIZE ? RT_LOGO_SIZE : (uint32_t)size;
    uint32_t count = rt_u32(data, 0);
    if (count > (end - 4) / 4)
        return;
    int portrait = rt_portrait();
    int w = portrait ? rt_build.height : rt_build.width;
    int h = portrait ? rt_build.width : rt_build.height;
    uint32_t want = (uint32_t)rt_build.width * (uint32_t)rt_build.height * 2;
    uint32_t table_end = 4 + 4 * count;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t from = rt_u32(data, 4 + 4 * (int)i);
        uint32_t to = i + 1 < count ? rt_u32(data, 4 + 4 * (int)(i + 1)) : end;
        if (from < table_end || to > end || from >= to)
            return;
        screen_picture_changes();
        if (!unpack_whole(data + from, to - from, s_screen_pic, want, 0, 0, 1))
            return;
        if (i > 0)
            rt_sleep_ms(rt_u16(system_parameter, 0x0E));
        DebugPrint("CCC 333 %d\r\n", (int)i);
        pkit_lock();
        pkit_hwin_t old = pkit_select_window(0);
        pkit_draw_image565(0, 0, w, h, 2 * w, s_screen_pic);
        pkit_select_window(old);
        pkit_unlock();
    }
    rt_sleep_ms(rt_u16(system_parameter, 0x0E));
}

const uint8_t* ReadScreenPicture(int screen)
{
    if (screen < 0 || screen >= RT_MAX_SCREENS || !ensure_screen_buffer())
        return NULL;
    if (screen == s_screen_pic_of)
        return s_screen_pic; /* the compile files do not change while the panel runs */
    screen_picture_changes();
    uint64_t offset = 0;
    for (int i = 0; i < screen; ++i)
        offset += ScreenPictureLength[i];
    uint32_t packed = ScreenPictureLength[screen];
    /* 64-bit: a crafted width x height must not wrap below the buffer's size */
    uint64_t want = (uint64_t)rt_u16(sheet_s[screen], 48) * rt_u16(sheet_s[screen], 50) * 2;
    uint64_t cap = (uint64_t)rt_fb_side() * (uint64_t)rt_fb_side() * 2;
    if (!packed || offset > 0x7FFFFFFF || packed > RT_PICTURE_CAP || !want || want > cap)
        return NULL;
    uint8_t* src = malloc(packed);
    if (!src)
        return NULL;
    long got = -1;
    char* path = rt_work_path("compile/SheetPixel.dat");
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    if (f) {
        if (fseek(f, (long)offset, SEEK_SET) == 0)
            got = (long)fread(src, 1, packed, f);
        fclose(f);
    }
    int ok = got == (long)packed
        && unpack_whole(src, packed, s_screen_pic, (uint32_t)want, rt_u16(sheet_s[screen], 48),
            rt_u16(sheet_s[screen], 50), 0);
    free(src);
    if (!ok) {
        if (got >= 0)
            DebugPrint("screen %d background does not unpack\r\n", screen);
        return NULL;
    }
    s_screen_pic_of = screen;
    return s_screen_pic;
}

static rt_pictures_moved_fn s_moved;

void rt_set_pictures_moved_hook(rt_pictures_moved_fn fn)
{
    s_moved = fn;
}

static pic_slot_t* pick_slot(int screen)
{
    for (int i = 0; i < 2; ++i)
        if (s_slots[i].screen == screen)
            return &s_slots[i];
    /* keep the one that holds a shown screen, otherwise the newer one */
    int keep0 = s_slots[0].screen >= 0
        && (s_slots[0].screen == CurrentScreen || (PopupOpen && s_slots[0].screen == PopupScreen));
    int keep1 = s_slots[1].screen >= 0
        && (s_slots[1].screen == CurrentScreen || (PopupOpen && s_slots[1].screen == PopupScreen));
    if (keep0 && !keep1)
        return &s_slots[1];
    if (keep1 && !keep0)
        return &s_slots[0];
    return s_slots[0].used_at <= s_slots[1].used_at ? &s_slots[0] : &s_slots[1];
}

static int grow(pic_slot_t* s, uint32_t cap)
{
    if (cap <= s->cap)
        return 1;
    uint8_t* b = realloc(s->buf, cap);
    if (!b)
        return 0;
    s->buf = b;
    s->cap = cap;
    return 1;
}

/* Makes room for more bytes after what the slot holds, doubling its size. */
static int room(pic_slot_t* s, uint64_t more)
{
    uint64_t need = s->len + more;
    if (need > RT_PICTURE_CAP)
        return 0;
    uint64_t cap = s->cap ? s->cap : need;
    while (cap < need)
        cap = cap * 2 > RT_PICTURE_CAP ? RT_PICTURE_CAP : cap * 2;
    return grow(s, (uint32_t)cap);
}

const uint8_t* UnpackPicture(int screen, uint32_t* length)
{
    if (length)
        *length = 0;
    if (screen < 0 || screen >= RT_MAX_SCREENS)
        return NULL;
    pic_slot_t* s = pick_slot(screen);
    s->used_at = ++s_use_clock;
    if (s->screen == screen) {
        if (length)
            *length = s->len;
        return s->buf;
    }
    if (s->screen >= 0 && s_moved)
        s_moved(s->screen, NULL, 0);
    /* the slot's bytes change: pictures the kit keeps from them go */
    pkit_forget_kept_images();
    s->screen = screen;
    s->len = 0;
    uint64_t first_piece = 0, data_off = 0;
    for (int i = 0; i < screen; ++i) {
        first_piece += ControlPicturePieces[i];
        data_off += ControlPictureLength[i];
    }
    uint32_t pieces = ControlPicturePieces[screen];
    uint32_t group = ControlPictureLength[screen];
    uint32_t expected = rt_u32(sheet_s[screen], 68); /* the writer's unpacked total */
    uint32_t cap = expected > 4u * 1024 * 1024 ? expected : 4u * 1024 * 1024;
    if (cap > RT_PICTURE_CAP)
        cap = RT_PICTURE_CAP;
    if (!pieces || !group || first_piece > 10000000u || data_off > 0x7FFFFFFF || !grow(s, cap)) {
        if (s_moved)
            s_moved(screen, s->buf, 0);
        return s->buf;
    }

    uint8_t* entries = malloc((size_t)pieces * 12);
    uint8_t* packed = malloc(group);
    long got_e = -1, got_p = -1;
    if (entries && packed) {
        got_e = rt_read_block_at(975, (uint32_t)(2400 + 12 * first_piece), entries, pieces * 12);
        got_p = rt_read_block_at(480, (uint32_t)data_off, packed, group);
    }
    uint32_t pos = 0;
    for (uint32_t k = 0; got_e == (long)pieces * 12 && got_p > 0 && k < pieces; ++k) {
        const uint8_t* e = entries + 12 * k;
        uint32_t stored = rt_u32(e, 4), plen = rt_u32(e, 8);
        if (e[0] > 1) {
            DebugPrint("screen %d picture %u is of no known form\r\n", screen, k);
            break;
        }
        if (plen > stored || (uint64_t)pos + plen > (uint64_t)got_p)
            break;
        uint32_t n = 0;
        if (e[0] == 1) {
            int w = 0, h = 0;
            uint64_t need = rt_jpeg_size(packed + pos, plen, &w, &h) ? (uint64_t)w * h * 2 : 0;
            if (need && room(s, need))
                n = rt_jpeg_to_rgb565(packed + pos, plen, s->buf + s->len, s->cap - s->len, 0, 0);
            if (!n) {
                DebugPrint("screen %d picture %u does not decode\r\n", screen, k);
                break;
            }
            s->len += n;
            pos += stored;
            continue;
        }
        int rc = unpack(packed + pos, plen, s->buf + s->len, s->cap - s->len, &n);
        while (rc == LZO_E_OUTPUT_OVERRUN && s->cap < RT_PICTURE_CAP
            && grow(s, s->cap * 2 > RT_PICTURE_CAP ? RT_PICTURE_CAP : s->cap * 2))
            rc = unpack(packed + pos, plen, s->buf + s->len, s->cap - s->len, &n);
        if (rc != LZO_E_OK) {
            DebugPrint("screen %d picture %u does not unpack (%d)\r\n", screen, k, rc);
            break;
        }
        s->len += n;
        pos += stored;
    }
    free(entries);
    free(packed);
    if (length)
        *length = s->len;
    if (s_moved)
        s_moved(screen, s->buf, s->len);
    return s->buf;
}

/* ----------------------------------------------------------------- glyphs */

typedef struct
{
    const char* name;
    long bytes;
    int w, h;
    int base; /* first GB2312 row of Chinese fonts, 0 for ASCII fonts */
} glyph_table_t;

static const glyph_table_t k_glyph_files[] = {
    { "ASC6x12.bin", 1140, 6, 12, 0 },
    { "ASC8x16.bin", 1520, 8, 16, 0 },
    { "ASC12x24.bin", 4560, 12, 24, 0 },
    { "ASC24x48.bin", 13680, 24, 48, 0 },
    { "HZ12x12.bin", 196272, 12, 12, 161 },
    { "HZ16x16.bin", 267616, 16, 16, 161 },
    { "HZ24x24.bin", 487296, 24, 24, 176 },
    { "HZ48x48.bin", 1949184, 48, 48, 176 },
    { "ASC8x16.bin", 2054, 8, 16, 0 },
    { "ASC12x24.bin", 6150, 12, 24, 0 },
    { "HZ16x16.bin", 261702, 16, 16, 161 },
    { "HZ24x24.bin", 588822, 24, 24, 176 },
};

/* First table whose name starts with the same four characters. */
static const glyph_table_t* find_font(const char* name, long* start)
{
    long at = 0;
    for (size_t i = 0; i < sizeof k_glyph_files / sizeof k_glyph_files[0]; ++i) {
        if (name && strlen(name) >= 4 && !strncmp(k_glyph_files[i].name, name, 4)) {
            *start = at;
            return &k_glyph_files[i];
        }
        at += k_glyph_files[i].bytes;
    }
    return NULL;
}

long GlyphOffset(const char* font, uint16_t code, int* length)
{
    long start;
    const glyph_table_t* t = find_font(font, &start);
    if (length)
        *length = 0;
    if (!t)
        return -1;
    int len = (t->w + 7) / 8 * t->h;
    if (len > 1024)
        len = 1024;
    long off;
    if (code < 128) {
        if (code < 32 || code > 126 || t->base)
            return -1;
        off = (long)len * (code - 32);
    } else {
        int first = code & 0xFF, second = code >> 8;
        if (!t->base || first < t->base || first > 0xF7 || second < 161 || second > 254)
            return -1;
        off = (long)len * ((first - t->base) * 94 + second - 161);
    }
    if (off + len > t->bytes)
        return -1;
    if (length)
        *length = len;
    return off;
}

static void load_glyph_file(void)
{
    if (s_glyphs_len >= 0)
        return;
    s_glyphs_len = 0;
    long size = rt_block_file_size(980);
    if (size <= 0)
        return;
    s_glyphs = malloc((size_t)size);
    if (s_glyphs && ReadProjectBlock(980, s_glyphs, (uint32_t)size))
        s_glyphs_len = size;
}

int LookupGlyph(const char* font, long offset, int length, uint8_t* out)
{
    long start;
    const glyph_table_t* t = find_font(font, &start);
    load_glyph_file();
    if (!t || offset < 0 || length <= 0 || length > 1024 || offset + length > t->bytes
        || start + offset + length > s_glyphs_len)
        return 0;
    memcpy(out, s_glyphs + start + offset, (size_t)length);
    return 1;
}

/* The 24 and 48 pixel Chinese tables begin at the first row of characters,
 * so the symbol rows (degree signs, full-width forms, kana, Greek, box
 * drawing) have no place in them. The glyph file keeps a 24 pixel table of
 * every row in the last place, which lookups by name never reach; the
 * symbols come from there, doubled for 48 pixels. */
#define FULL24_TABLE 11
#define FULL24_HEAD 6

static int symbol_glyph(const char* font, uint16_t code, uint8_t* out, int out_size)
{
    const int first = code & 0xFF, second = code >> 8;
    if (!font || first < 0xA1 || first >= 0xB0 || second < 0xA1 || second > 0xFE)
        return 0;
    int mag;
    if (!strncmp(font, "HZ24", 4))
        mag = 1;
    else if (!strncmp(font, "HZ48", 4))
        mag = 2;
    else
        return 0;
    if (out_size < 3 * 24 * mag * mag)
        return 0;
    long start = 0;
    for (int i = 0; i < FULL24_TABLE; ++i)
        start += k_glyph_files[i].bytes;
    const long off = FULL24_HEAD + 72L * ((first - 0xA1) * 94 + second - 0xA1);
    load_glyph_file();
    if (off + 72 > k_glyph_files[FULL24_TABLE].bytes || start + off + 72 > s_glyphs_len)
        return 0;
    const uint8_t* g = s_glyphs + start + off;
    if (mag == 1) {
        memcpy(out, g, 72);
        return 1;
    }
    memset(out, 0, 288);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (g[y * 3 + x / 8] & (0x80 >> (x & 7)))
                for (int k = 0; k < 4; ++k) {
                    const int ox = 2 * x + (k & 1), oy = 2 * y + (k >> 1);
                    out[oy * 6 + ox / 8] |= (uint8_t)(0x80 >> (ox & 7));
                }
    return 1;
}

int rt_glyph_source(const char* font, uint16_t code, uint8_t* out, int out_size)
{
    int len;
    long off = GlyphOffset(font, code, &len);
    if (off < 0)
        return symbol_glyph(font, code, out, out_size);
    if (len > out_size)
        return 0;
    return LookupGlyph(font, off, len, out);
}

void rt_loader_reset(void)
{
    screen_picture_changes();
    free(s_screen_pic);
    s_screen_pic = NULL;
    s_screen_pic_of = -1;
    for (int i = 0; i < 2; ++i) {
        free(s_slots[i].buf);
        s_slots[i] = (pic_slot_t) { -1, NULL, 0, 0, 0 };
    }
    free(s_glyphs);
    s_glyphs = NULL;
    s_glyphs_len = -1;
    memset(RecipeRecord, 0, sizeof RecipeRecord);
    memset(AlarmDigital, 0, sizeof AlarmDigital);
    memset(AlarmAnalog, 0, sizeof AlarmAnalog);
    memset(MessageBuffer, 0, sizeof MessageBuffer);
    memset(ListMessageBuffer, 0, sizeof ListMessageBuffer);
    CurveCount = TransmissionCount = 0;
    memset(CurveTable, 0, sizeof CurveTable);
    memset(TransmissionRecords, 0, sizeof TransmissionRecords);
    memset(DataLogDefinition, 0, sizeof DataLogDefinition);
    memset(RetainedArea, 0, sizeof RetainedArea);
    BitGroupSize1 = BitGroupSize2 = 8;
    CyanKeys = 0;
}
