/* The part classes: for every part type its record, its refresh step, its
 * touch actions and its kind, in one place. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_drawers.h"
#include "rt_features.h"
#include "rt_gbtexts.h"
#include "rt_localwords.h"
#include "rt_partclass.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

/* ------------------------------------------------------------ value types */

/* Switches keep their value type by mode. */
static int switch_type(const uint8_t* p)
{
    int mode = rt_i16(p, 262);
    /* a bit or screen switch that shows a word's state reads it as its
     * monitor's data type, as the indicator does */
    int word_monitor = (mode == 0 || mode == 2) && rt_i32(p, 388) == 2;
    return mode == 1                ? rt_i32(p, 284)
        : mode == 4 || word_monitor ? rt_i32(p, 396)
        : mode == 5                 ? rt_i32(p, 280)
                                    : 0;
}

/* A switch whose lamp shows one bit of a word: the indicator, and the bit
 * and screen switches, which carry the same lamp. In the panel's memory the
 * bit is taken from the word as it stands, from a PLC out of the decoded
 * value. */
static int switch_word_bit(const uint8_t* p, double word, int panel, double* value)
{
    int mode = rt_i16(p, 262);
    if ((mode != 0 && mode != 2 && mode != 4) || rt_i32(p, 388) != 1)
        return 0;
    int bit = rt_i32(p, 392);
    if (panel) {
        uint16_t w = (uint16_t)word;
        *value = p[384] == 1 ? (bit >= 0 && bit < 16 ? w >> bit & 1 : 0) : (bit == 0 ? w & 1 : 0);
    } else {
        *value = bit >= 0 && bit < 32 ? (double)(((uint64_t)rt_double_to_i64(word) >> bit) & 1) : 0;
    }
    return 1;
}

static int chart_type(const uint8_t* p)
{
    return rt_i32(p, 256) == 0 ? rt_i16(p, 262) : rt_i16(p, 260);
}

/* The numeric part's own codes in the part value list. */
static int numeric_type(const uint8_t* p)
{
    switch (rt_i16(p, 302)) {
    case 1:
    case 3:
    case 4:
    case 11:
        return 0;
    case 2:
        return 4;
    case 5:
    case 6:
    case 9:
    case 10:
        return 3;
    case 7:
        return 5;
    case 8:
        return 6;
    default:
        return 2;
    }
}

static int slide_type(const uint8_t* p)
{
    return p[328] == 4 ? 6 : p[328];
}

static int byte_256_type(const uint8_t* p)
{
    return p[256];
}

/* A move track's word is a signed one when its constant range reaches below
 * 0 (the designer admits -32768..32767): -5 must not read as 65531. */
static int move_track_type(const uint8_t* p)
{
    return rt_i16(p, 262) == 0 && rt_i32(p, 268) < 0 ? 2 : 0;
}

static int ascii_length(const uint8_t* p)
{
    return rt_i16(p, 298);
}

static int qr_length(const uint8_t* p)
{
    return rt_i32(p, 552);
}

/* ----------------------------------------------------------- shown values */

/* A switch shows its monitored value where its mode and pictures follow
 * one; a multi-state switch its state word. */
static uint16_t switch_shown(const uint8_t* p)
{
    int mode = rt_i16(p, 262);
    if (mode == 5)
        return 284;
    return mode == 4 || rt_i32(p, 388) == 1 || p[259] == 1 ? 408 : 0;
}

static uint16_t chart_shown(const uint8_t* p)
{
    switch (rt_i32(p, 256)) {
    case 0:
        return 292;
    case 2:
        return 328;
    case 3:
        return 336;
    default:
        return 0;
    }
}

/* A picture display chosen by a bit or a word; one shown in turn by time
 * or fixed shows no value. */
static uint16_t picture_shown(const uint8_t* p)
{
    return rt_i16(p, 256) != 0 && rt_i16(p, 258) != 0 ? 268 : 0;
}

/* A GIF display that a bit holds. */
static uint16_t gif_shown(const uint8_t* p)
{
    return rt_i16(p, 264) == 1 ? 268 : 0;
}

/* --------------------------------------------------------------- records */

static void switch_built(uint8_t* p)
{
    int16_t mode = rt_i16(p, 262);
    if (mode == 0) {
        rt_add_part_link(p, 280);
        p[285] = 0;
    } else if (mode == 1) {
        rt_add_part_link(p, 312);
    } else if (mode == 5) {
        rt_add_part_link(p, 284);
        rt_add_part_link(p, 320);
    }
    if (p[256])
        p[260] = (mode == 0 || mode == 1 || mode == 5) ? 4 : 3;
}

static void chart_built(uint8_t* p)
{
    int32_t form = rt_i32(p, 256);
    if (form == 0) {
        rt_add_part_link(p, 292);
        rt_add_part_link(p, 328);
        rt_add_part_link(p, 364);
    } else if (form == 2) {
        rt_add_part_link(p, 328);
    } else if (form == 3) {
        rt_add_part_link(p, 336);
    }
}

/* Numeric, text and date parts with a frame. */
static void framed_built(uint8_t* p)
{
    if (rt_i16(p, 256))
        rt_set_u16(p, 258, 3);
}

static void message_built(uint8_t* p)
{
    rt_set_u16(p, 264, 0);
    rt_set_u16(p, 268, 0);
}

static void multi_function_built(uint8_t* p)
{
    /* at most seven operations fit the record and the link table */
    int ops = p[259] > 7 ? 7 : p[259];
    for (int j = 0; j < ops; ++j) {
        int e = 264 + 52 * j;
        if (p[e] == 1) {
            rt_add_part_link(p, (uint16_t)(e + 8));
            p[e + 13] = 0;
        } else if (p[e] == 2) {
            rt_add_part_link(p, (uint16_t)(e + 16));
        }
    }
}

/* ---------------------------------------------------------- first showing */

/* A part in a window of its own starts with its picture. */
static void show_picture(int part, int popup)
{
    (void)popup;
    if (!rt_part_own_window(part))
        return;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    RestorePartWindow(&saved);
}

/* The numeric display's range look: with its range display on, a value
 * above the high limit shows the high picture (1), one below the low limit
 * the low picture (2), any other the display's own (0); the limits are the
 * record's constants or, read from addresses, their values. The value is
 * compared as the display shows it. A part compiled with one picture keeps
 * it. */
static void numeric_range_picture(int part, int popup)
{
    uint8_t* p = rt_part(part);
    uint32_t one = (uint32_t)rt_u16(p, 8) * rt_u16(p, 10) * 2u;
    if (!p[268] || one == 0 || rt_u32(p, 16) < 3u * one)
        return;
    int format = rt_i16(p, 302);
    double x = rt_f64(p, 388);
    if (p[267])
        x = x * rt_f64(p, 328) + rt_f64(p, 336);
    int coded = format == 3 || format == 4 || format == 9 || format == 10 || format == 11;
    if (!coded && format != 8)
        x = ScaleByDecimals(rt_i16(p, 300), x);
    int from_addresses = rt_i16(p, 306) == 1;
    double high = rt_f64(p, from_addresses ? 460 : 344),
           low = rt_f64(p, from_addresses ? 496 : 352);
    int look = x > high ? 1 : x < low ? 2 : 0;
    SetPartStatePicture(part, look, popup);
    /* a locked display keeps its disabled look over the range picture */
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 0)
        pkit_disable(rt_part_button(part));
}

static void show_numeric(int part, int popup)
{
    numeric_range_picture(part, popup);
    ShowNumericValue(part);
}

static void show_text(int part, int popup)
{
    (void)popup;
    ShowTextValue(part);
}

static void show_static_text(int part, int popup)
{
    (void)popup;
    DrawStaticText(part);
}

static void show_multi_function(int part, int popup)
{
    SetPartStatePicture(part, rt_button_look(part), popup);
    if (rt_part(part)[PR_OPERABLE] != 1)
        DrawLockMark(part);
}

/* ---------------------------------------------------------- refresh steps */

static void lock_mark_rule(int part, int mode)
{
    uint8_t* p = rt_part(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0) {
        /* drawn again at once: the button takes touches and loses the lock
         * look, also a bit switch that shows no monitored state */
        p[PR_NORMAL_LOOK] = 1;
        if (mode == 0)
            rt_set_f64(p, 436, rt_f64(p, 420) == 0.0 ? 1.0 : 0.0);
        p[PR_REDRAW] = 1;
        DrawSwitchState(part, rt_part_in_popup(part));
    }
}

static void step_switch(int part, int popup)
{
    uint8_t* p = rt_part(part);
    int mode = rt_i16(p, 262);
    if (mode == 4 && rt_i32(p, 388) != 1) {
        RefreshStateByValue(part);
    } else if (mode == 5) {
        RefreshLockedStateByValue(part);
    } else {
        DrawSwitchState(part, popup);
        lock_mark_rule(part, mode);
    }
    if (mode != 0)
        p[PR_REDRAW] = 0;
}

static void step_multi_function(int part, int popup)
{
    uint8_t* p = rt_part(part);
    SetPartStatePicture(part, rt_button_look(part), popup);
    if (p[PR_OPERABLE] != 1)
        DrawLockMark(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1)
        p[PR_NORMAL_LOOK] = 0;
    else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0)
        p[PR_NORMAL_LOOK] = 1;
    p[PR_REDRAW] = 0;
}

static int value_changed(uint8_t* p, int now, int last)
{
    return rt_f64(p, now) != rt_f64(p, last) || p[PR_REDRAW];
}

static void step_chart(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    switch (rt_i32(p, 256)) {
    case 0:
        /* a range read from words redraws the bar when its ends move */
        if (value_changed(p, 304, 320)
            || (rt_i16(p, 264)
                && (rt_f64(p, 340) != rt_f64(p, 356) || rt_f64(p, 376) != rt_f64(p, 392))))
            DrawChartBar(part);
        break;
    case 2:
        if (value_changed(p, 340, 356))
            DrawChartMeter(part);
        break;
    case 3:
        if (value_changed(p, 348, 364))
            DrawChartRing(part);
        break;
    default:
        return; /* form 1 has no drawing */
    }
    p[PR_REDRAW] = 0;
}

/* The lock mark rule of displays that take entries: an operable part that
 * showed the lock mark is drawn again at once. */
static void entry_lock_rule(int part, int numeric)
{
    uint8_t* p = rt_part(part);
    if (p[PR_OPERABLE] != 1 && p[PR_NORMAL_LOOK] == 1) {
        DrawLockMark(part);
        p[PR_NORMAL_LOOK] = 0;
    } else if (p[PR_OPERABLE] == 1 && p[PR_NORMAL_LOOK] == 0) {
        p[PR_NORMAL_LOOK] = 1;
        if (numeric)
            rt_set_f64(p, 404, rt_f64(p, 388) + 1);
        else
            p[PR_TEXT3] ^= 0xFF;
        /* the button takes touches and its normal look again */
        SetPartStatePicture(part, 0, rt_part_in_popup(part));
    }
}

static void step_numeric(int part, int popup)
{
    uint8_t* p = rt_part(part);
    int limits = p[268] && rt_i16(p, 306) == 1;
    if (value_changed(p, 388, 404)
        || (limits && (rt_f64(p, 460) != rt_f64(p, 476) || rt_f64(p, 496) != rt_f64(p, 512)))) {
        numeric_range_picture(part, popup);
        ShowNumericValue(part);
        p[PR_REDRAW] = 0;
    }
    entry_lock_rule(part, 1);
}

static void step_text(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    int n = rt_i16(p, 298);
    if (n < 0 || n > 256)
        n = 256;
    if (memcmp(p + PR_TEXT1, p + PR_TEXT3, (size_t)n) != 0 || p[PR_REDRAW]) {
        ShowTextValue(part);
        p[PR_REDRAW] = 0;
    }
    entry_lock_rule(part, 0);
}

static void step_date_time(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    int every = p[265] ? 6 : 10;
    uint8_t passes = (uint8_t)(p[1257] + 1);
    if (p[PR_REDRAW] || passes >= every) {
        passes = 0;
        DrawDateTime(part);
    }
    p[1257] = passes;
}

static void step_static_text_picture(int part, int popup)
{
    uint8_t* p = rt_part(part);
    if (p[PR_REDRAW]) {
        SetPartStatePicture(part, rt_language_index(), popup);
        p[PR_REDRAW] = 0;
    }
}

static void step_slide(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    if (value_changed(p, 268, 284) || rt_f64(p, 472) != rt_f64(p, 488)
        || rt_f64(p, 436) != rt_f64(p, 452)) {
        RefreshSlideSwitch(part);
        rt_set_f64(p, 488, rt_f64(p, 472));
        rt_set_f64(p, 452, rt_f64(p, 436));
    }
}

/* The drawer clears the redraw request when it draws: a request that meets
 * the pass counter short of its step waits for the step, else a message
 * whose value never changes would not show at all. */
static void step_message(int part, int popup)
{
    (void)popup;
    DrawMessageDisplay(part);
}

static void step_dropdown(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    if (value_changed(p, 272, 288)) {
        ShowDropDownSelection(part);
        rt_set_f64(p, 288, rt_f64(p, 272));
        p[PR_REDRAW] = 0;
    }
}

static void step_move_track(int part, int popup)
{
    (void)popup;
    DrawMoveTrack(part);
    MarkPartOverlaps(part);
}

static void step_qr(int part, int popup)
{
    (void)popup;
    uint8_t* p = rt_part(part);
    char* text = (char*)p + PR_TEXT1;
    int32_t len = rt_i32(p, 552);
    if (len < 0 || len > 254)
        len = 254;
    if (p[260] == 0) {
        /* the text's words in the panel's memory, of the area its address names */
        memset(text, 0, 256);
        uint32_t at = rt_u32(p, 268);
        for (int k = 0; k < len / 2 + 1 && 2 * k + 1 < 255; ++k) {
            const uint16_t* word = rt_local_words(p[261], (int64_t)at + k, 1);
            uint16_t w = word ? *word : 0;
            if (!w)
                break;
            text[2 * k] = (char)(w & 0xFF);
            text[2 * k + 1] = (char)(w >> 8);
        }
    }
    /* the fixed text: 256 bytes from 296, before the length at 552 */
    char* fixed = (char*)p + 296;
    if (!fixed[0])
        snprintf(fixed, 256, "%s", RT_TXT_NOT_BOUND);
    if (!text[0]) {
        size_t fl = strnlen(fixed, 255);
        memcpy(text, fixed, fl);
        text[fl] = 0;
    }
    int n = (int)strnlen(text, 255) + 1;
    if (memcmp(text, p + PR_TEXT3, (size_t)n) != 0 || p[PR_REDRAW]) {
        DebugPrint("Item_Attr[nID].CharReadValue = %s\r\n", text);
        pkit_context_t saved;
        SelectPartWindow(part, &saved);
        DrawQrCode(part);
        RestorePartWindow(&saved);
        p[PR_REDRAW] = 0;
        memcpy(p + PR_TEXT3, text, (size_t)n);
    }
}

/* Drawers that run at every pass and decide for themselves. */
#define EVERY_PASS(name, fn)                                                                       \
    static void name(int part, int popup)                                                          \
    {                                                                                              \
        (void)popup;                                                                               \
        fn(part);                                                                                  \
    }
EVERY_PASS(step_data_group, DrawDataGroup)
EVERY_PASS(step_picture, DrawPictureDisplay)
EVERY_PASS(step_flow, DrawFlowBlock)
EVERY_PASS(step_alarm_list, DrawAlarmList) /* when the alarm store asks for it */
EVERY_PASS(step_alarm_bar, DrawAlarmBar)
EVERY_PASS(step_recipe, DrawRecipeTable)
EVERY_PASS(step_history_data, DrawHistoryDataTable)
EVERY_PASS(step_gif, DrawGifDisplay)
EVERY_PASS(step_xy, DrawXYCurve)
EVERY_PASS(step_history_trend, DrawHistoryTrend)
EVERY_PASS(step_wheel, DrawWheelSelector)
EVERY_PASS(step_trend, DrawTrendChart)

/* ---------------------------------------------------------------- touches */

static void refused(int result)
{
    if (result == 0)
        AskLoginPassword();
}

/* A multi-function button shows its pressed or resting look at once, not at
 * the next refresh. */
static void button_look_now(int part)
{
    /* a locked button keeps its lock look: drawing a picture would clear it */
    if (!rt_part_button(part) || CheckOperable(part) != 1)
        return;
    pkit_lock();
    SetPartStatePicture(part, rt_button_look(part), rt_part_in_popup(part));
    pkit_unlock();
}

static void press_multi_function(int part)
{
    if (!rt_part(part)[PR_VISIBLE])
        return;
    /* before the operations: a screen operation replaces the parts */
    button_look_now(part);
    int r = CheckOperable(part);
    if (r == 1)
        PressMultiFunction(part);
    else
        refused(r);
}

static void release_multi_function(int part)
{
    if (rt_part(part)[PR_VISIBLE])
        button_look_now(part);
}

static void press_dropdown(int part)
{
    if (!rt_part(part)[PR_VISIBLE] || PressKind == 0 || PressKind == 2)
        return;
    int r = CheckOperable(part);
    if (r == 1)
        DropDownPressed(part);
    else
        refused(r);
}

/* Entries open on the release of a visible, operable part. */
static void release_entry(int part, void (*open)(int part))
{
    if (!rt_part(part)[PR_VISIBLE])
        return;
    int r = CheckOperable(part);
    if (r == 1)
        open(part);
    else
        refused(r);
}

static void release_numeric(int part)
{
    release_entry(part, OpenNumericEntry);
}

static void release_text(int part)
{
    release_entry(part, OpenTextEntry);
}

/* A table that may not be edited only shows its values. */
static void release_recipe(int part)
{
    if (rt_part(part)[256] == 1)
        release_entry(part, OpenRecipeEntry);
}

/* ---------------------------------------------------------------- classes */

#define LINKS(...) .links = { __VA_ARGS__ }
#define HEAD 76, 112, 148 /* the address links of every part head */
#define DRAWN(reply, panel, ...)                                                                   \
    .kind = { .drawn = 1, .from_reply = (reply), .from_panel = (panel), __VA_ARGS__ }
#define VALUE_BOTH(...) DRAWN(RT_TAKES_VALUE, RT_TAKES_VALUE, __VA_ARGS__)
#define NOTHING DRAWN(RT_TAKES_NOTHING, RT_TAKES_NOTHING)
#define CHILD RT_PC_CHILD_WINDOW

static const rt_part_class_t k_switch = {
    .type = 10,
    .name = "switch",
    .flags = RT_PC_BUTTON | RT_PC_OPERATED | RT_PC_INNER_TOUCH,
    .copy = 448,
    LINKS(HEAD, 408),
    .built = switch_built,
    .first_show = DrawSwitchState,
    .draw = step_switch,
    .press = PressSwitch,
    .release = ReleaseSwitch,
    .release_look = ReleaseSwitchLook,
    .shown_by = switch_shown,
    .press_on = 445,
    .press_ms = 446,
    VALUE_BOTH(.value_type = switch_type, .word_bit = switch_word_bit),
};

static const rt_part_class_t k_chart = {
    .type = 11,
    .name = "chart",
    .flags = CHILD,
    .copy = 400,
    LINKS(HEAD),
    .built = chart_built,
    .first_show = show_picture,
    .draw = step_chart,
    .shown_by = chart_shown,
    VALUE_BOTH(.value_type = chart_type),
};

static const rt_part_class_t k_numeric = {
    .type = 12,
    .name = "numeric",
    .flags = RT_PC_BUTTON | RT_PC_OPERATED | RT_PC_INNER_TOUCH,
    .copy = 632,
    LINKS(HEAD, 376, 448, 484, 520, 556, 592),
    .built = framed_built,
    .first_show = show_numeric,
    .draw = step_numeric,
    .release = release_numeric,
    .press_on = 628,
    .press_ms = 630,
    VALUE_BOTH(.value_type = numeric_type),
};

static const rt_part_class_t k_data_group = {
    .type = 14,
    .name = "data group",
    .flags = CHILD,
    .copy = 700,
    LINKS(HEAD, 360, 432, 468, 396),
    .built = rt_datagroup_record_built,
    .first_show = show_picture,
    .draw = step_data_group,
    /* its count address plans the group's reads again */
    VALUE_BOTH(.announced = 1),
};

static const rt_part_class_t k_picture = {
    .type = 15,
    .name = "picture display",
    .flags = CHILD,
    .copy = 304,
    LINKS(HEAD, 268),
    .first_show = show_picture,
    .draw = step_picture,
    .shown_by = picture_shown,
    VALUE_BOTH(),
};

static const rt_part_class_t k_ascii = {
    .type = 16,
    .name = "ASCII",
    .flags = RT_PC_BUTTON | RT_PC_OPERATED,
    .copy = 632,
    LINKS(HEAD, 312, 384, 420),
    .built = framed_built,
    .first_show = show_text,
    .draw = step_text,
    .release = release_text,
    DRAWN(RT_TAKES_TEXT, RT_TAKES_TEXT, .text_length = ascii_length),
};

static const rt_part_class_t k_date_time = {
    .type = 17,
    .name = "date and time",
    .flags = CHILD,
    .copy = 632,
    LINKS(HEAD),
    .built = framed_built,
    .first_show = show_picture,
    .draw = step_date_time,
    NOTHING,
};

static const rt_part_class_t k_alarm_display = {
    .type = 18,
    .name = "alarm display",
    .flags = CHILD,
    .copy = 524,
    LINKS(HEAD),
    .first_show = show_picture,
    .draw = step_alarm_list,
    NOTHING,
};

static const rt_part_class_t k_alarm_bar = {
    .type = 19,
    .name = "alarm bar",
    .flags = CHILD,
    .copy = 308,
    LINKS(HEAD),
    .first_show = show_picture,
    .draw = step_alarm_bar,
    NOTHING,
};

static const rt_part_class_t k_alarm_history = {
    .type = 20,
    .name = "history alarm display",
    .flags = CHILD,
    .copy = 520,
    LINKS(HEAD),
    .first_show = show_picture,
    .draw = step_alarm_list,
    NOTHING,
};

static const rt_part_class_t k_flow_block = {
    .type = 21,
    .name = "flow block",
    .flags = CHILD,
    .copy = 304,
    LINKS(HEAD, 268),
    .first_show = show_picture,
    .draw = step_flow,
    .shown = 268,
    NOTHING,
};

static const rt_part_class_t k_static_text = {
    .type = 28,
    .name = "static text",
    .flags = RT_PC_BUTTON,
    .copy = 260,
    LINKS(HEAD),
    .first_show = show_static_text,
    .draw = step_static_text_picture,
    NOTHING,
};

static const rt_part_class_t k_recipe_table = {
    .type = 30,
    .name = "recipe table",
    .flags = CHILD | RT_PC_OPERATED,
    .copy = 296,
    LINKS(HEAD, 184, 220),
    .first_show = show_picture,
    .draw = step_recipe,
    .release = release_recipe,
    NOTHING,
};

static const rt_part_class_t k_history_data = {
    .type = 32,
    .name = "history data display",
    .flags = CHILD,
    .copy = 736,
    LINKS(HEAD),
    .first_show = show_picture,
    .draw = step_history_data,
    NOTHING,
};

static const rt_part_class_t k_slide_switch = {
    .type = 33,
    .name = "slide switch",
    .flags = CHILD | RT_PC_OPERATED,
    .copy = 496,
    LINKS(HEAD, 184, 220, 256, 424, 460),
    .first_show = show_picture,
    .draw = step_slide,
    .shown = 256,
    VALUE_BOTH(.value_type = slide_type),
};

static const rt_part_class_t k_gif = {
    .type = 34,
    .name = "GIF display",
    .flags = CHILD,
    .copy = 304,
    LINKS(HEAD, 268),
    .first_show = show_picture,
    .draw = step_gif,
    .shown_by = gif_shown,
    NOTHING,
};

static const rt_part_class_t k_message = {
    .type = 35,
    .name = "message display",
    .flags = CHILD,
    .copy = 348,
    LINKS(HEAD, 288),
    .built = message_built,
    .first_show = show_picture,
    .draw = step_message,
    .shown = 288,
    VALUE_BOTH(.value_type = byte_256_type),
};

static const rt_part_class_t k_multi_function = {
    .type = 38,
    .name = "multi-function button",
    .flags = RT_PC_BUTTON | RT_PC_OPERATED,
    .copy = 676,
    LINKS(76, 148),
    .built = multi_function_built,
    .first_show = show_multi_function,
    .draw = step_multi_function,
    .press = press_multi_function,
    .release = release_multi_function,
    .release_look = button_look_now,
    .press_on = 628,
    .press_ms = 630,
    NOTHING,
};

static const rt_part_class_t k_dropdown = {
    .type = 39,
    .name = "drop-down list",
    .flags = RT_PC_DROPDOWN | RT_PC_OPERATED,
    .copy = 648,
    LINKS(260, HEAD),
    .draw = step_dropdown,
    .press = press_dropdown,
    .shown = 260,
    VALUE_BOTH(.value_type = byte_256_type),
};

static const rt_part_class_t k_xy_curve = {
    .type = 40,
    .name = "X-Y curve",
    .flags = CHILD,
    .copy = 592,
    LINKS(HEAD, 328, 364),
    .first_show = show_picture,
    .draw = step_xy,
    NOTHING,
};

static const rt_part_class_t k_history_trend = {
    .type = 47,
    .name = "history trend",
    .flags = CHILD,
    .copy = 540,
    LINKS(HEAD),
    .first_show = show_picture,
    .draw = step_history_trend,
    NOTHING,
};

static const rt_part_class_t k_move_track = {
    .type = 50,
    .name = "move track",
    .flags = CHILD | RT_PC_OPERATED,
    .copy = 384,
    LINKS(HEAD, 276, 312, 348),
    .first_show = show_picture,
    .draw = step_move_track,
    .shown = 276,
    VALUE_BOTH(.value_type = move_track_type),
};

/* A wheel selector shows the value its address holds, from a PLC as from the
 * panel's memory, and steps from it. */
static const rt_part_class_t k_wheel = {
    .type = 51,
    .name = "wheel selector",
    .flags = CHILD | RT_PC_OPERATED,
    .copy = 360,
    LINKS(HEAD, 316),
    .first_show = show_picture,
    .draw = step_wheel,
    .shown = 316,
    VALUE_BOTH(),
};

/* A QR code takes its text from a PLC; in the panel's memory its refresh
 * reads the words itself. */
static const rt_part_class_t k_qr_code = {
    .type = 52,
    .name = "QR code",
    .flags = CHILD,
    .copy = 560,
    LINKS(HEAD, 260),
    .draw = step_qr,
    .shown = 260,
    DRAWN(RT_TAKES_NEW_TEXT, RT_TAKES_VALUE, .text_length = qr_length),
};

static const rt_part_class_t k_trend = {
    .type = 113,
    .name = "trend chart",
    .flags = CHILD,
    .copy = 636,
    LINKS(HEAD, 316, 352),
    .first_show = show_picture,
    .draw = step_trend,
    VALUE_BOTH(),
};

/* A cyclic item: a record with its address, never drawn. */
static const rt_part_class_t k_cyclic_item = {
    .type = 127,
    .name = "cyclic item",
    .copy = 68,
    LINKS(32),
};

static const rt_part_class_t* const k_classes[256] = {
    [10] = &k_switch,
    [11] = &k_chart,
    [12] = &k_numeric,
    [14] = &k_data_group,
    [15] = &k_picture,
    [16] = &k_ascii,
    [17] = &k_date_time,
    [18] = &k_alarm_display,
    [19] = &k_alarm_bar,
    [20] = &k_alarm_history,
    [21] = &k_flow_block,
    [28] = &k_static_text,
    [30] = &k_recipe_table,
    [32] = &k_history_data,
    [33] = &k_slide_switch,
    [34] = &k_gif,
    [35] = &k_message,
    [38] = &k_multi_function,
    [39] = &k_dropdown,
    [40] = &k_xy_curve,
    [47] = &k_history_trend,
    [50] = &k_move_track,
    [51] = &k_wheel,
    [52] = &k_qr_code,
    [113] = &k_trend,
    [127] = &k_cyclic_item,
};

const rt_part_class_t* rt_part_class(int type)
{
    return type >= 0 && type < 256 ? k_classes[type] : NULL;
}

const rt_part_kind_t* rt_part_kind_of(int type)
{
    const rt_part_class_t* c = rt_part_class(type);
    return c ? &c->kind : NULL;
}
