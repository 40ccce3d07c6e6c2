/* On-screen keypads: decimal, hexadecimal, octal and binary number pads, the
 * ASCII keyboard, and the login prompts of the decimal pad. Each pad has a
 * layout of the newest set and one of the small screens' older set, each in
 * a landscape and an upright form (rt_layout.h). */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_gbtexts.h"
#include "rt_handover.h"
#include "rt_layout.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_storage.h"
#include "rt_textkbd.h"

#include <stdio.h>
#include <string.h>

enum { PAD_DEC, PAD_HEX, PAD_OCT, PAD_BIN, PAD_ASCII };
enum { K_CHAR, K_CLEAR, K_BACK, K_CANCEL, K_CONFIRM, K_SIGN, K_MODE };

typedef struct
{
    int16_t id;
    uint8_t role;
    const char* caption;
    const char* caption_cn;
    int8_t col, row;
    int8_t span; /* width in keys (1 = one key) */
} key_t;

typedef struct
{
    int16_t x, y, w, h;
} box_t;

/* A frame, its limits line and edit field, and a grid of equal keys. The
 * ASCII keyboard staggers its three letter rows (row_x) and has a bottom row
 * of wider keys. */
typedef struct
{
    box_t frame, limits, edit;
    int16_t kx, ky, kdx, kdy, kw, kh;
    int16_t row_x[3], bottom_w, bottom_step;
} layout_t;

typedef struct
{
    const key_t* keys;
    int nkeys;
    layout_t land, port; /* the newest set */
    layout_t older_land, older_port;
    int cyan; /* follows the cyan key scheme */
} pad_t;

#define CN_CLR RT_TXT_KEY_CLR
#define CN_ESC RT_TXT_KEY_ESC
#define CN_BACK RT_TXT_KEY_BACK
#define CN_ENT RT_TXT_KEY_ENT

static const key_t k_dec[] = {
    { 2350, K_CHAR, "7", 0, 0, 0, 1 },
    { 2351, K_CHAR, "8", 0, 1, 0, 1 },
    { 2352, K_CHAR, "9", 0, 2, 0, 1 },
    { 2360, K_SIGN, "+/-", 0, 3, 0, 1 },
    { 2357, K_CHAR, "4", 0, 0, 1, 1 },
    { 2348, K_CHAR, "5", 0, 1, 1, 1 },
    { 2349, K_CHAR, "6", 0, 2, 1, 1 },
    { 2361, K_CLEAR, "Clr", CN_CLR, 3, 1, 1 },
    { 2354, K_CHAR, "1", 0, 0, 2, 1 },
    { 2355, K_CHAR, "2", 0, 1, 2, 1 },
    { 2356, K_CHAR, "3", 0, 2, 2, 1 },
    { 2363, K_CANCEL, "Esc", CN_ESC, 3, 2, 1 },
    { 2359, K_CHAR, ".", 0, 0, 3, 1 },
    { 2353, K_CHAR, "0", 0, 1, 3, 1 },
    { 2362, K_BACK, "Back", CN_BACK, 2, 3, 1 },
    { 2364, K_CONFIRM, "Ent", CN_ENT, 3, 3, 1 },
};

static const key_t k_hex[] = {
    { 2348, K_CHAR, "5", 0, 0, 0, 1 },
    { 2349, K_CHAR, "6", 0, 1, 0, 1 },
    { 2350, K_CHAR, "7", 0, 2, 0, 1 },
    { 2351, K_CHAR, "8", 0, 3, 0, 1 },
    { 2352, K_CHAR, "9", 0, 4, 0, 1 },
    { 2353, K_CHAR, "0", 0, 0, 1, 1 },
    { 2354, K_CHAR, "1", 0, 1, 1, 1 },
    { 2355, K_CHAR, "2", 0, 2, 1, 1 },
    { 2356, K_CHAR, "3", 0, 3, 1, 1 },
    { 2357, K_CHAR, "4", 0, 4, 1, 1 },
    { 2358, K_CHAR, "A", 0, 0, 2, 1 },
    { 2359, K_CHAR, "B", 0, 1, 2, 1 },
    { 2360, K_CHAR, "C", 0, 2, 2, 1 },
    { 2361, K_CHAR, "D", 0, 3, 2, 1 },
    { 2362, K_CHAR, "E", 0, 4, 2, 1 },
    { 2363, K_CHAR, "F", 0, 0, 3, 1 },
    { 2364, K_CLEAR, "Clr", CN_CLR, 1, 3, 1 },
    { 2365, K_BACK, "Back", CN_BACK, 2, 3, 1 },
    { 2366, K_CANCEL, "Esc", CN_ESC, 3, 3, 1 },
    { 2367, K_CONFIRM, "Enter", CN_ENT, 4, 3, 1 },
};

static const key_t k_oct[] = {
    { 2348, K_CHAR, "4", 0, 0, 0, 1 },
    { 2349, K_CHAR, "5", 0, 1, 0, 1 },
    { 2350, K_CHAR, "6", 0, 2, 0, 1 },
    { 2351, K_CHAR, "7", 0, 3, 0, 1 },
    { 2352, K_CHAR, "0", 0, 0, 1, 1 },
    { 2353, K_CHAR, "1", 0, 1, 1, 1 },
    { 2354, K_CHAR, "2", 0, 2, 1, 1 },
    { 2355, K_CHAR, "3", 0, 3, 1, 1 },
    { 2356, K_CANCEL, "Esc", CN_ESC, 0, 2, 1 },
    { 2357, K_BACK, "Back", CN_BACK, 1, 2, 1 },
    { 2358, K_CLEAR, "Clr", CN_CLR, 2, 2, 1 },
    { 2359, K_CONFIRM, "Enter", CN_ENT, 3, 2, 1 },
};

static const key_t k_bin[] = {
    { 2352, K_CHAR, "0", 0, 0, 0, 1 },
    { 2353, K_CHAR, "1", 0, 1, 0, 1 },
    { 2356, K_CANCEL, "Esc", CN_ESC, 2, 0, 1 },
    { 2357, K_BACK, "Back", CN_BACK, 0, 1, 1 },
    { 2358, K_CLEAR, "Clr", CN_CLR, 1, 1, 1 },
    { 2359, K_CONFIRM, "Enter", CN_ENT, 2, 1, 1 },
};

/* The ASCII keyboard: 26 letter keys in rows of 10, 9 and 7 (their column
 * positions are in half keys to stagger the rows), then the bottom row. */
static const char k_upper[] = "QWERTYUIOPASDFGHJKLZXCVBNM";
static const char k_lower[] = "qwertyuiopasdfghjklzxcvbnm";
static const char k_symbol[] = "1234567890!@#$%-&*:;.()/[]";
static key_t k_ascii[31];
static char k_ascii_caps[26][2];

#define FRAME_L                                                                                    \
    { 4, 4, 312, 232 }, { 4, 2, 304, 20 },                                                         \
    {                                                                                              \
        4, 24, 304, 28                                                                             \
    }
#define FRAME_P                                                                                    \
    { 4, 4, 232, 312 }, { 4, 2, 224, 20 },                                                         \
    {                                                                                              \
        4, 24, 224, 30                                                                             \
    }

static const pad_t k_pads[] = {
    [PAD_DEC] = { k_dec, 16,
        { { 131, 65, 536, 351 }, { 10, 5, 510, 32 }, { 8, 40, 513, 35 }, 10, 81, 130, 66, 120, 60 },
        { { 55, 245, 375, 310 }, { 10, 5, 350, 30 }, { 8, 40, 353, 35 }, 10, 81, 90, 56, 80, 50 },
        { FRAME_L, 4, 56, 76, 43, 72, 39 }, { FRAME_P, 4, 60, 56, 62, 52, 56 }, 1 },
    [PAD_HEX] = { k_hex, 20,
        { { 130, 65, 540, 350 }, { 16, 3, 500, 40 }, { 16, 36, 500, 40 }, 9, 82, 104, 66, 95, 60 },
        { { 50, 180, 352, 320 }, { 8, 3, 330, 30 }, { 8, 35, 330, 35 }, 4, 76, 67, 58, 63, 52 },
        { FRAME_L, 4, 56, 61, 43, 57, 39 }, { FRAME_P, 4, 60, 45, 62, 41, 56 }, 0 },
    [PAD_OCT] = { k_oct, 12,
        { { 130, 65, 540, 350 }, { 16, 3, 500, 45 }, { 16, 53, 500, 45 }, 10, 104, 132, 81, 122,
            75 },
        { { 50, 180, 352, 320 }, { 8, 3, 330, 30 }, { 8, 40, 330, 35 }, 15, 76, 81, 76, 63, 70 },
        { FRAME_L, 4, 56, 76, 58, 72, 54 }, { FRAME_P, 4, 60, 56, 83, 52, 77 }, 0 },
    [PAD_BIN] = { k_bin, 6,
        { { 130, 65, 540, 300 }, { 16, 3, 500, 45 }, { 16, 53, 500, 45 }, 10, 110, 172, 81, 162,
            75 },
        { { 50, 180, 352, 250 }, { 8, 3, 330, 30 }, { 8, 40, 330, 35 }, 15, 76, 114, 76, 84, 70 },
        { FRAME_L, 4, 56, 101, 86, 97, 82 }, { FRAME_P, 4, 60, 75, 124, 71, 118 }, 0 },
    [PAD_ASCII] = { k_ascii, 31,
        { { 65, 60, 670, 365 }, { 10, 10, 645, 35 }, { 8, 50, 649, 40 }, 10, 95, 65, 65, 60, 60,
            { 10, 40, 105 }, 125, 130 },
        { { 5, 255, 470, 310 }, { 10, 5, 445, 30 }, { 8, 40, 448, 35 }, 10, 80, 45, 55, 40, 50,
            { 10, 30, 75 }, 85, 90 },
        { FRAME_L, 4, 56, 30, 43, 28, 39, { 4, 19, 49 }, 58, 60 },
        { FRAME_P, 4, 60, 22, 62, 20, 56, { 4, 15, 37 }, 42, 44 }, 1 },
};

static void build_ascii_keys(void)
{
    if (k_ascii[0].id)
        return;
    for (int i = 0; i < 26; ++i) {
        int row = i < 10 ? 0 : i < 19 ? 1 : 2;
        int col = i < 10 ? i : i < 19 ? i - 10 : i - 19;
        k_ascii_caps[i][0] = k_upper[i];
        k_ascii[i] = (key_t) { (int16_t)(2348 + i), K_CHAR, k_ascii_caps[i], 0, (int8_t)col,
            (int8_t)row, 1 };
    }
    static const struct
    {
        int16_t id;
        uint8_t role;
        const char *en, *cn;
    } bottom[] = { { 2374, K_MODE, "ALT", 0 }, { 2375, K_CLEAR, "Clr", CN_CLR },
        { 2376, K_BACK, "Back", CN_BACK }, { 2377, K_CANCEL, "Esc", CN_ESC },
        { 2378, K_CONFIRM, "Enter", CN_ENT } };
    for (int i = 0; i < 5; ++i)
        k_ascii[26 + i] = (key_t) { bottom[i].id, bottom[i].role, bottom[i].en, bottom[i].cn,
            (int8_t)(2 * i), 3, 2 };
}

/* ---------------------------------------------------------------- state */

static pkit_hwin_t s_frame, s_client, s_edit, s_limits;
static int s_pad = -1;
static int s_failures;
static uint32_t s_locked_until;
static int s_awaited;
static uint32_t s_awaited_since;
static struct
{
    int owner, x, y;
} s_place = { -1, 0, 0 };

void rt_keypad_place(int owner, int x, int y)
{
    s_place.owner = owner;
    s_place.x = x;
    s_place.y = y;
}

int rt_keypad_has_screen_login(void)
{
    return !(rt_build.width == 320 && rt_build.height == 240);
}

pkit_hwin_t rt_keypad_window(void)
{
    return s_frame ? s_frame : rt_textkbd_window();
}

static void forget_pad(void)
{
    s_frame = s_client = s_edit = s_limits = 0;
    s_pad = -1;
}

void rt_keypad_reset(void)
{
    forget_pad();
    rt_textkbd_reset();
    s_failures = 0;
    s_locked_until = 0;
    s_awaited = 0;
    s_place.owner = -1;
}

int rt_keypad_asked(void)
{
    for (int flag = 10; flag <= 14; ++flag)
        if (UiRequest[flag])
            return 1;
    return 0;
}

int rt_keypad_on_its_way(void)
{
    if (!SystemWindowOpen || !rt_keypad_asked() || rt_keypad_window()) {
        s_awaited = 0;
        return 0;
    }
    uint32_t now = rtk_time_get();
    if (!s_awaited) {
        s_awaited = 1;
        s_awaited_since = now;
    }
    /* should the UI task not come, the screen takes touches again */
    return (int32_t)(now - s_awaited_since) < 500; /* 2 ms ticks */
}

/* ------------------------------------------------------------- geometry */

static int sx(int v)
{
    return rt_layout_x(v);
}
static int sy(int v)
{
    return rt_layout_y(v);
}

static const layout_t* layout(int pad)
{
    const pad_t* p = &k_pads[pad];
    if (rt_layout_older())
        return rt_layout_upright() ? &p->older_port : &p->older_land;
    return rt_layout_upright() ? &p->port : &p->land;
}

static void key_box(int pad, const key_t* k, box_t* out)
{
    const layout_t* l = layout(pad);
    int x, w;
    if (pad == PAD_ASCII && k->row < 3) {
        x = l->row_x[k->row] + l->kdx * k->col;
        w = l->kw;
    } else if (pad == PAD_ASCII) {
        x = l->row_x[0] + l->bottom_step * (k->col / 2);
        w = l->bottom_w;
    } else {
        x = l->kx + l->kdx * k->col;
        w = l->kw;
    }
    int y = l->ky + l->kdy * k->row;
    out->x = (int16_t)sx(x);
    out->y = (int16_t)sy(y);
    out->w = (int16_t)sx(w);
    out->h = (int16_t)sy(l->kh);
}

int rt_keypad_key_center(int id, int* x, int* y)
{
    if (rt_textkbd_window())
        return rt_textkbd_key_center(id, x, y);
    if (s_pad < 0 || !s_frame)
        return 0;
    const pad_t* pd = &k_pads[s_pad];
    for (int i = 0; i < pd->nkeys; ++i)
        if (pd->keys[i].id == id) {
            box_t b;
            key_box(s_pad, &pd->keys[i], &b);
            pkit_rect_t r;
            pkit_window_rect(s_client, &r);
            *x = r.x0 + b.x + b.w / 2;
            *y = r.y0 + b.y + b.h / 2;
            return 1;
        }
    return 0;
}

static const pkit_font_t* font_for(int h)
{
    return h >= 52 ? &RtFont48 : h >= 26 ? &RtFont24 : h >= 17 ? &RtFont16 : &RtFont12;
}

/* The font for a height, smaller while the text does not fit the width. */
static const pkit_font_t* font_fitting(int h, int w, const char* text)
{
    static const pkit_font_t* const smaller[] = { &RtFont48, &RtFont24, &RtFont16, &RtFont12 };
    const pkit_font_t* f = font_for(h);
    pkit_context_t saved;
    pkit_context_save(&saved);
    for (size_t i = 0; i < sizeof smaller / sizeof smaller[0]; ++i) {
        if (smaller[i]->height > f->height)
            continue;
        f = smaller[i];
        pkit_set_font(f);
        if (pkit_text_width(text) <= w - 4)
            break;
    }
    pkit_context_restore(&saved);
    return f;
}

/* --------------------------------------------------------------- entry */

static int chinese(void)
{
    return rt_chinese_texts();
}

static int cyan_scheme(void)
{
    return CyanKeys || PortSettings1[10] == 18;
}

static int entry_masked(void)
{
    int owner = KeypadEntry.owner;
    if (owner == OWNER_LOGIN || owner == OWNER_SCREEN_LOGIN
        || (owner >= OWNER_LEVEL_PASSWORD && owner < OWNER_LEVEL_PASSWORD + 8))
        return 1;
    if (owner >= RT_MAX_PARTS)
        return 0;
    const uint8_t* p = rt_part(owner);
    if (p[PR_TYPE] == 10 && rt_i16(p, 262) == 1 && rt_i32(p, 280) == 2)
        return 1;
    return p[PR_TYPE] == 12 && p[270];
}

static void show_entry(pkit_color_t bk)
{
    if (!s_edit)
        return;
    char t[65];
    int n = KeypadEntry.length;
    if (n < 0)
        n = 0;
    if (n > 64)
        n = 64;
    if (KeypadEntry.masked)
        memset(t, '*', (size_t)n);
    else
        memcpy(t, KeypadEntry.text, (size_t)n);
    t[n] = 0;
    pkit_lock();
    pkit_edit_set_text(s_edit, t);
    pkit_edit_set_bk_color(s_edit, bk);
    pkit_unlock();
}

static void refuse(void)
{
    KeypadEntry.refused = 1;
    show_entry(0x0000FF); /* red */
}

static int decimals_of_owner(void)
{
    int owner = KeypadEntry.part;
    if (owner < 0 || owner >= RT_MAX_PARTS)
        return 0;
    const uint8_t* p = rt_part(owner);
    int d = p[PR_TYPE] == 12 ? rt_i16(p, 300) : p[PR_TYPE] == 10 ? KeypadEntry.switchDecimals : 0;
    return d < 0 ? 0 : d > 10 ? 10 : d;
}

static void limits_text(int pad, char* out, size_t size)
{
    int owner = KeypadEntry.owner;
    double lo = KeypadEntry.minimum, hi = KeypadEntry.maximum;
    if (pad == PAD_DEC && owner == OWNER_LOGIN) {
        snprintf(out, size, "%s", chinese() ? RT_TXT_CHANGE_LEVEL : "Change User Level:");
        return;
    }
    if (pad == PAD_DEC && owner == OWNER_SCREEN_LOGIN) {
        snprintf(out, size, "%s", chinese() ? RT_TXT_INPUT_PASSWORD : "Please input password:");
        return;
    }
    const char* a = chinese() ? RT_TXT_MIN : "MIN:";
    const char* b = chinese() ? RT_TXT_MAX : "MAX:";
    char l[48], h[48];
    switch (pad) {
    case PAD_DEC: {
        int d = owner >= 300 ? 0 : decimals_of_owner();
        FormatFixed(d, lo, l, sizeof l);
        FormatFixed(d, hi, h, sizeof h);
        break;
    }
    case PAD_HEX:
        snprintf(l, sizeof l, "%llX", (unsigned long long)(int64_t)lo);
        snprintf(h, sizeof h, "%llX", (unsigned long long)(int64_t)hi);
        break;
    case PAD_BIN:
        /* the binary pad shows its limits in binary */
        ToBinaryText(l, (uint64_t)(int64_t)(lo < 0 ? 0 : lo));
        ToBinaryText(h, (uint64_t)(int64_t)(hi < 0 ? 0 : hi));
        break;
    case PAD_OCT:
        snprintf(l, sizeof l, "%llo", (unsigned long long)(int64_t)lo);
        snprintf(h, sizeof h, "%llo", (unsigned long long)(int64_t)hi);
        break;
    default:
        a = chinese() ? RT_TXT_MIN_LEN : "MINLEN:";
        b = chinese() ? RT_TXT_MAX_LEN : "MAXLEN:";
        snprintf(l, sizeof l, "%.0f", lo);
        snprintf(h, sizeof h, "%.0f", hi);
        snprintf(out, size, "%s%s        %s%s", a, l, b, h);
        return;
    }
    snprintf(out, size, "%s%s     %s%s", a, l, b, h);
}

/* ------------------------------------------------------------- closing */

static void end_dialog(void);

void rt_keypad_abort(void)
{
    end_dialog();
    rt_textkbd_abort();
}

void rt_keypad_close_steps(void)
{
    /* the communication error box that the keypad covered comes back */
    if (CommErrorFlag) {
        PortLink1[PL_FAILED] = 0;
        UiRequest[9] = 1;
    }
    SystemWindowKind = 0;
    UiRequest[5] = 1;
}

static void close_steps(int call_close)
{
    rt_keypad_close_steps();
    if (call_close)
        CloseKeypadWindow();
}

static void end_dialog(void)
{
    pkit_hwin_t f = s_frame;
    forget_pad();
    if (f)
        pkit_delete_window(f);
}

/* Writes the confirmed value to the part that asked for it. */
static void write_owner(int owner)
{
    if (owner >= RT_MAX_PARTS)
        return;
    const uint8_t* p = rt_part(owner);
    switch (p[PR_TYPE]) {
    case 10: {
        int mode = rt_i16(p, 262);
        if (mode == 1)
            ConfirmWordEntry(owner);
        else if (mode == 5)
            StepMultiState(owner);
        break;
    }
    case 12:
        ConfirmNumericEntry(owner);
        break;
    case 38:
        ConfirmMfEntry(owner);
        break;
    case 30:
        ConfirmRecipeEntry(owner);
        break;
    default:
        break;
    }
}

/* ---------------------------------------------------------------- logins */

int LevelForPassword(int64_t n)
{
    if (n <= 0)
        return 0;
    for (int k = 8; k >= 1; --k) {
        int64_t pw = (int64_t)(uint32_t)rt_u32(system_parameter, 0x44 + 4 * (k - 1));
        if (pw != 0 && pw == n)
            return k;
    }
    return 0;
}

/* After three failed logins in a row each further try waits longer: 2 s,
 * 4 s, 8 s ... up to a minute. */
static int login_blocked(void)
{
    return s_failures >= 3 && (int32_t)(s_locked_until - rtk_time_get()) > 0;
}

static void login_failed(void)
{
    ++s_failures;
    if (s_failures >= 3) {
        int k = s_failures - 3;
        uint32_t secs = k >= 5 ? 60 : 2u << k;
        s_locked_until = rtk_time_get() + secs * 500; /* 2 ms ticks */
    }
    refuse();
}

static void confirm_login(void)
{
    int owner = KeypadEntry.owner;
    int status;
    double v = ParseEntryNumber(0, KeypadEntry.text, KeypadEntry.length, &status, NULL);
    if (login_blocked() || status != 0 || v != (double)(int64_t)v) {
        refuse();
        return;
    }
    int level = LevelForPassword((int64_t)v);
    int part = system_parameter[0x05];
    const uint8_t* p = part < RT_MAX_PARTS ? rt_part(part) : NULL;
    int needed = 1;
    if (owner == OWNER_SCREEN_LOGIN && p) {
        needed = p[29] + 1;
        if (p[269] == 1 && p[292] > needed)
            needed = p[292];
    }
    if (level == 0 || level < needed) {
        login_failed();
        return;
    }
    s_failures = 0;
    rt_set_user_level(level);
    SystemWindowKind = 0;
    if (owner == OWNER_LOGIN)
        UiRequest[5] = 1;
    if (CommErrorFlag)
        UiRequest[9] = 1;
    end_dialog();
    CloseKeypadWindow();
    if (StatusWriteItems[2 * 40] == 1) {
        uint8_t* addr = StatusWriteItems + 2 * 40 + 4;
        rt_set_bytes_u32((uint32_t)UserLevel);
        addr[3] = 1;
        addr[4] = (uint8_t)UserLevel;
        rt_queue_write(addr, 300, 0);
    }
    if (owner != OWNER_SCREEN_LOGIN || !p || p[PR_TYPE] != 10)
        return;
    if (p[269] == 1 && p[292] >= 1 && p[292] <= 8)
        rt_set_user_level(p[292]);
    int op = rt_i32(p, 280);
    int target = op == 1 ? Pre_Sheet : rt_i32(p, 288);
    if (op <= 2 && target >= 0 && target < ScreenCount && target < RT_MAX_SCREENS) {
        system_parameter[0x20] = sheet_s[target][0] == 1 ? 3 : 2;
        system_parameter[0x21] = (uint8_t)target;
    }
    WriteNotifyValue(part);
}

/* ------------------------------------------------------------- confirm */

static void confirm_number(void)
{
    int owner = KeypadEntry.owner;
    if (s_pad == PAD_DEC && (owner == OWNER_LOGIN || owner == OWNER_SCREEN_LOGIN)) {
        confirm_login();
        return;
    }
    if (KeypadEntry.length <= 0) {
        refuse();
        return;
    }
    /* the pads are numbered as the parser's entry kinds */
    int status = 0;
    double v = ParseEntryNumber(
        s_pad, KeypadEntry.text, KeypadEntry.length, &status, &KeypadEntry.value);
    if (status != 0 || v < KeypadEntry.minimum || v > KeypadEntry.maximum) {
        refuse();
        return;
    }
    if (owner < RT_MAX_PARTS && rt_part(owner)[PR_TYPE] == 30 && !RecipeEntryTakes(owner, v)) {
        refuse();
        return;
    }
    if (owner >= 300 && owner <= 318) {
        int r = SystemSettingProcess(owner);
        if (r < 0) {
            refuse();
        } else if (r == 0) {
            KeypadEntry.length = 0;
            memset(KeypadEntry.text, 0, sizeof KeypadEntry.text);
            show_entry(0xFFFFFF);
            pkit_text_set_text(s_limits, chinese() ? RT_TXT_CONFIRM_PASSWORD : "Confirm password:");
        } else {
            end_dialog();
            SystemWindowKind = 0;
            CloseKeypadWindow();
            rtk_delay(100);
            UiRequest[r] = 1;
        }
        return;
    }
    end_dialog();
    write_owner(owner);
    close_steps(1);
}

static void confirm_text(void)
{
    int n = KeypadEntry.length;
    if (n < KeypadEntry.minimum || n > KeypadEntry.maximum) {
        refuse();
        return;
    }
    int owner = KeypadEntry.owner;
    end_dialog();
    int max = (int)KeypadEntry.maximum;
    if (max > 64)
        max = 64;
    if (n < max)
        memset(KeypadEntry.text + n, 0, (size_t)(max - n));
    int copy = max + (max & 1);
    if (owner < RT_MAX_PARTS) {
        uint8_t* p = rt_part(owner);
        uint8_t t[66] = { 0 };
        memcpy(t, KeypadEntry.text, (size_t)max);
        memcpy(p + PR_TEXT2, t, (size_t)copy);
        close_steps(0);
        ConfirmTextEntry(owner);
    }
    CloseKeypadWindow();
}

static void cancel(void)
{
    end_dialog();
    int owner = KeypadEntry.owner;
    close_steps(1);
    if (owner >= 300 && owner <= 313)
        UiRequest[owner <= 307 ? 3 : 2] = 1;
    else if (owner == OWNER_WEEKDAY)
        UiRequest[2] = 1;
}

/* -------------------------------------------------------------- keys */

static const key_t* key_of(int id)
{
    if (s_pad < 0)
        return NULL;
    const pad_t* pd = &k_pads[s_pad];
    for (int i = 0; i < pd->nkeys; ++i)
        if (pd->keys[i].id == id)
            return &pd->keys[i];
    return NULL;
}

static void recaption_ascii(void)
{
    const char* set = SystemWindowKind == 12 ? k_lower : SystemWindowKind == 6 ? k_symbol : k_upper;
    for (int i = 0; i < 26; ++i) {
        k_ascii_caps[i][0] = set[i];
        pkit_hwin_t b = pkit_child_by_id(s_client, 2348 + i);
        if (b)
            pkit_button_set_text(b, k_ascii_caps[i]);
    }
}

static void key_clicked(const key_t* k)
{
    rt_keypad_entry_t* e = &KeypadEntry;
    switch (k->role) {
    case K_CHAR:
        if (e->length < 64)
            e->text[e->length++] = k->caption[0];
        break;
    case K_CLEAR:
        e->length = 0;
        memset(e->text, 0, sizeof e->text);
        break;
    case K_BACK:
        if (e->length > 0)
            e->text[--e->length] = 0;
        break;
    case K_SIGN:
        if (e->length > 0 && e->text[0] == '-') {
            memmove(e->text, e->text + 1, (size_t)e->length - 1);
            e->text[--e->length] = 0;
        } else if (e->length < 64) {
            memmove(e->text + 1, e->text, (size_t)e->length);
            e->text[0] = '-';
            ++e->length;
        }
        break;
    case K_MODE:
        SystemWindowKind = SystemWindowKind == 5 ? 12 : SystemWindowKind == 12 ? 6 : 5;
        recaption_ascii();
        return;
    default:
        return;
    }
    e->refused = 0;
    show_entry(0x90EE90); /* light green */
}

void rt_keypad_key(int id)
{
    if (rt_textkbd_window()) {
        rt_textkbd_key(id);
        return;
    }
    const key_t* k = key_of(id);
    if (!k)
        return;
    if (k->role == K_CANCEL) {
        cancel();
    } else if (k->role == K_CONFIRM) {
        if (s_pad == PAD_ASCII)
            confirm_text();
        else
            confirm_number();
    } else {
        key_clicked(k);
    }
}

static const key_t* key_of_role(int role)
{
    const pad_t* pd = &k_pads[s_pad];
    for (int i = 0; i < pd->nkeys; ++i)
        if (pd->keys[i].role == role)
            return &pd->keys[i];
    return NULL;
}

/* The key of the pad that a typed character stands for: the key with that
 * caption; on the ASCII keyboard a character of any of its three modes. */
static const key_t* key_of_char(int c)
{
    static char typed[2];
    static key_t ascii_key = { 0, K_CHAR, typed, 0, 0, 0, 1 };
    if (s_pad == PAD_ASCII) {
        if (c <= 0 || c > 0x7E
            || !(strchr(k_upper, c) || strchr(k_lower, c) || strchr(k_symbol, c)))
            return NULL;
        typed[0] = (char)c;
        return &ascii_key;
    }
    if (c == '-' && s_pad == PAD_DEC)
        return key_of_role(K_SIGN);
    if (c >= 'a' && c <= 'f')
        c -= 'a' - 'A';
    const pad_t* pd = &k_pads[s_pad];
    for (int i = 0; i < pd->nkeys; ++i)
        if (pd->keys[i].role == K_CHAR && pd->keys[i].caption[0] == c)
            return &pd->keys[i];
    return NULL;
}

/* A key of the PC keyboard: Enter confirms, Escape cancels, Backspace and
 * Delete are the back and clear keys, a character is the key that carries it. */
static void pc_key(int key)
{
    if (s_pad < 0)
        return;
    const key_t* k = NULL;
    switch (key) {
    case PKIT_KEY_ENTER:
        k = key_of_role(K_CONFIRM);
        break;
    case PKIT_KEY_ESCAPE:
        k = key_of_role(K_CANCEL);
        break;
    case PKIT_KEY_BACKSPACE:
        k = key_of_role(K_BACK);
        break;
    case PKIT_KEY_DELETE:
        k = key_of_role(K_CLEAR);
        break;
    default:
        k = key_of_char(key);
        break;
    }
    if (!k)
        return;
    if (k->id)
        rt_keypad_key(k->id);
    else
        key_clicked(k);
}

static void client_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        pkit_set_bk_color(s_pad >= 0 && k_pads[s_pad].cyan && cyan_scheme() ? 0xFFFF00 : 0xAAAAAA);
        pkit_clear();
        return;
    }
    if (m->id == PKIT_MSG_NOTIFY_PARENT) {
        int id = pkit_get_id(m->src);
        const key_t* k = key_of(id);
        if (!k)
            return;
        int release_key = k->role == K_CANCEL || k->role == K_CONFIRM;
        if ((m->data.v == PKIT_NOTE_CLICKED && !release_key)
            || (m->data.v == PKIT_NOTE_RELEASED && release_key))
            rt_keypad_key(id);
        return;
    }
    if (m->id == PKIT_MSG_KEY) {
        const pkit_key_t* key = m->data.p;
        if (key && key->pressed)
            pc_key(key->key);
        return;
    }
    pkit_default_proc(m);
}

/* The edit field shows the entry but never edits it: keys typed while it has
 * the focus go to the pad like those of its client. */
static pkit_callback_t s_edit_proc;

static void edit_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_KEY) {
        const pkit_key_t* key = m->data.p;
        if (key && key->pressed)
            pc_key(key->key);
        return;
    }
    if (s_edit_proc)
        s_edit_proc(m);
}

/* ------------------------------------------------------------- opening */

static pkit_hwin_t create_pad(int pad)
{
    build_ascii_keys();
    if (pad == PAD_ASCII) {
        if (SystemWindowKind != 5 && SystemWindowKind != 12 && SystemWindowKind != 6)
            SystemWindowKind = 5;
        for (int i = 0; i < 26; ++i)
            k_ascii_caps[i][0] = k_upper[i];
        SystemWindowKind = 5;
    }
    KeypadEntry.length = 0;
    memset(KeypadEntry.text, 0, sizeof KeypadEntry.text);
    KeypadEntry.refused = 0;
    KeypadEntry.masked = (uint8_t)(pad != PAD_ASCII && entry_masked());
    s_pad = pad;
    const layout_t* l = layout(pad);
    int cn = chinese();
    pkit_color_t client = (k_pads[pad].cyan && cyan_scheme()) ? 0xFFFF00 : 0xAAAAAA;
    int fx = sx(l->frame.x), fy = sy(l->frame.y), fw = sx(l->frame.w), fh = sy(l->frame.h);
    if (s_place.owner >= 0 && s_place.owner == KeypadEntry.owner) {
        int right = rt_panel_width() - fw, bottom = rt_panel_height() - fh;
        fx = s_place.x > right ? right : s_place.x;
        fy = s_place.y > bottom ? bottom : s_place.y;
        fx = fx < 0 ? 0 : fx;
        fy = fy < 0 ? 0 : fy;
    }
    s_place.owner = -1;
    pkit_lock();
    s_frame = pkit_frame_create(
        fx, fy, fw, fh, 0, PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, 0, "", NULL);
    pkit_frame_set_title_visible(s_frame, 0);
    pkit_frame_set_client_color(s_frame, client);
    pkit_hwin_t c = pkit_frame_client(s_frame);
    s_client = c;
    pkit_set_callback(c, client_proc);
    char lim[128];
    limits_text(pad, lim, sizeof lim);
    s_limits = pkit_text_create(sx(l->limits.x), sy(l->limits.y), sx(l->limits.w), sy(l->limits.h),
        c, PKIT_CF_SHOW, 352, lim, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
    pkit_text_set_font(
        s_limits, font_fitting(sy(l->limits.h) < 26 ? sy(l->limits.h) : 24, sx(l->limits.w), lim));
    pkit_text_set_bk_color(s_limits, 0xFFFFFF);
    pkit_text_set_color(s_limits, 0x0000FF);
    s_edit = pkit_edit_create(
        sx(l->edit.x), sy(l->edit.y), sx(l->edit.w), sy(l->edit.h), c, PKIT_CF_SHOW, 256, 100);
    pkit_edit_set_font(s_edit, font_for(sy(l->edit.h)));
    pkit_edit_set_text_align(s_edit, PKIT_TA_RIGHT | PKIT_TA_VCENTER);
    pkit_edit_set_bk_color(s_edit, 0xFFFFFF);
    pkit_edit_set_text_color(s_edit, 0);
    pkit_edit_set_text(s_edit, "");
    s_edit_proc = pkit_set_callback(s_edit, edit_proc);
    pkit_set_focus(s_edit);
    const pad_t* pd = &k_pads[pad];
    for (int i = 0; i < pd->nkeys; ++i) {
        const key_t* k = &pd->keys[i];
        box_t b;
        key_box(pad, k, &b);
        const char* cap = (cn && k->caption_cn) ? k->caption_cn : k->caption;
        pkit_hwin_t btn = pkit_button_create(b.x, b.y, b.w, b.h, c, PKIT_CF_SHOW, k->id, cap);
        int word = k->role != K_CHAR;
        pkit_button_set_font(
            btn, font_fitting(word && (cn || b.h < 56) ? b.h * 2 / 3 : b.h, b.w, cap));
        pkit_button_set_bk_color(btn, PKIT_BUTTON_UNPRESSED, 0xFFFFFF);
        pkit_button_set_bk_color(btn, PKIT_BUTTON_PRESSED, 0x000000);
        pkit_button_set_text_color(btn, PKIT_BUTTON_UNPRESSED, 0x000000);
        pkit_button_set_text_color(btn, PKIT_BUTTON_PRESSED, 0xFFFFFF);
        pkit_button_set_focusable(btn, 0);
    }
    pkit_invalidate(s_frame);
    pkit_unlock();
    return s_frame;
}

static int pad_of_request(int flag)
{
    switch (flag) {
    case 10:
        return PAD_HEX;
    case 11:
        return PAD_OCT;
    case 12:
        return PAD_BIN;
    case 13:
        return PAD_DEC;
    default:
        return PAD_ASCII;
    }
}

void ServeKeypadRequests(void)
{
    if (s_frame || rt_textkbd_window())
        return; /* one keypad at a time */
    for (int flag = 10; flag <= 14; ++flag) {
        if (!UiRequest[flag])
            continue;
        UiRequest[flag] = 0;
        UiRequest[6] = 0;
        UiRequest[8] = 0;
        if (flag == 12)
            DebugPrint("keyboard_Bin\n");
        if (flag != 14)
            CloseMessageWindow();
        if (flag == 13)
            KeypadEntry.part = KeypadEntry.owner;
        if (flag == 14) {
            SystemWindowKind = 5;
            int owner = KeypadEntry.owner;
            if (owner < RT_MAX_PARTS && rt_part(owner)[PR_TYPE] == 16
                && rt_i16(rt_part(owner), 300) == 1) {
                CreateChineseKeyboard();
                return;
            }
        }
        create_pad(pad_of_request(flag));
        return;
    }
}
