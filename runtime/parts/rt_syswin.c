/* Built-in system windows: parameter menu, user passwords, screen saver,
 * backlight and panel clock, with their keypad entries; and the touch
 * calibration screen. Each window has a layout of the newest set and one of
 * the small screens' older set, each in a landscape and an upright form
 * (rt_layout.h); the calibration screen's crosses follow the 800 x 480 one. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_clock.h"
#include "rt_data.h"
#include "rt_gbtexts.h"
#include "rt_handover.h"
#include "rt_layout.h"
#include "rt_loader.h"
#include "rt_misc.h"
#include "rt_statusbox.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

/* Shows one window at a time, and its keys change working copies that reach the stored settings on
   APPLY; the backlight slider alone writes through while it moves. ServeSystemWindowRequests turns
   a UiRequest flag into a window, and a window callback closes its own window and raises the next
   flag instead of opening the successor itself. A field's key closes the window for the keypad,
   SystemSettingProcess checks the entry and puts it into the copy, and the window is then built
   anew from that copy. The calibration screen uses the same window handle but has its own
   callback, timeout and way out. */
enum { W_NONE, W_PARAM, W_PASSWORD, W_SAVER, W_BACKLIGHT, W_TIME, W_CALIB };

/* The last three are children of s_window and end with it, so close_window clears all four
   together. */
static pkit_hwin_t s_window, s_client, s_slider, s_edit;
static int painted(pkit_msg_t* m);
/* Also tells the shared slider callback which of its two windows it serves, and keeps
   rt_close_setting_window and the timeout tick apart on calibration. */
static int s_kind;
/* Cleared at each opening of a slider window and set by APPLY; Cancel puts the old backlight back
   only while it is 0. */
static int s_applied;
/* -1 means that none is waiting. It cannot be mistaken for an entry, as the keypad's minimum for a
   password is 1. */
static int32_t s_pending_password = -1; /* first entry of a new password */

pkit_hwin_t rt_system_window(void)
{
    return s_window;
}

/* The calibration screen: lengths of the 800 x 480 screen on this one. */
static int sx(int v)
{
    /* Multiplies before it divides, so that whole numbers lose less than a pixel: 720 on a
       landscape panel 320 wide gives 720 * 320 / 800 = 288. Upright, the reference is 480 x 800. */
    return v * rt_panel_width() / (rt_portrait() ? 480 : 800);
}
static int sy(int v)
{
    return v * rt_panel_height() / (rt_portrait() ? 800 : 480);
}

/* A frame's box lies on the screen, the other boxes lie in the frame's client. All are passed
   through rt_layout_x and rt_layout_y before use. */
typedef struct
{
    int16_t x, y, w, h;
} box_t;

/* A window's layout in the four forms: newest landscape, newest upright,
 * older landscape, older upright. */
#define PICK(table) (&(table)[2 * rt_layout_older() + rt_layout_upright()])

typedef struct
{
    box_t frame, key[4];
} param_layout_t;
/* The entries must stand in the order PICK counts, 2 * older + upright, so the older upright form
   is entry 3. The tables below keep the same order. */
static const param_layout_t k_param[4] = {
    { { 130, 65, 540, 350 },
        { { 40, 20, 460, 50 }, { 40, 80, 460, 50 }, { 40, 140, 460, 50 }, { 40, 200, 460, 50 } } },
    { { 30, 180, 412, 300 },
        { { 10, 20, 390, 50 }, { 10, 80, 390, 50 }, { 10, 140, 390, 50 }, { 10, 200, 390, 50 } } },
    { { 20, 10, 280, 220 },
        { { 20, 10, 240, 44 }, { 20, 62, 240, 44 }, { 20, 114, 240, 44 }, { 20, 166, 240, 44 } } },
    { { 10, 40, 220, 240 },
        { { 10, 12, 200, 46 }, { 10, 68, 200, 46 }, { 10, 124, 200, 46 }, { 10, 180, 200, 46 } } },
};

/* Level k's label and value key, in rows of a first and a second column. */
typedef struct
{
    box_t frame;
    int16_t label_x[2], key_x[2], y0, dy, label_w, key_w, h;
    /* Rows before the next column starts. With 8 all levels stay in column 0 and the second x
       values are not reached. */
    int per_column;
    box_t apply, cancel;
} password_layout_t;
static const password_layout_t k_password[4] = {
    { { 130, 65, 540, 350 }, { 0, 260 }, { 130, 390 }, 50, 40, 130, 130, 40, 4,
        { 40, 260, 150, 40 }, { 350, 260, 150, 40 } },
    { { 30, 180, 412, 420 }, { 50, 50 }, { 200, 200 }, 30, 40, 150, 130, 40, 8,
        { 40, 360, 150, 40 }, { 220, 360, 150, 40 } },
    { { 4, 4, 312, 232 }, { 4, 156 }, { 76, 228 }, 8, 34, 70, 76, 30, 4, { 20, 180, 110, 36 },
        { 180, 180, 110, 36 } },
    { { 4, 4, 232, 312 }, { 8, 8 }, { 100, 100 }, 8, 30, 90, 120, 26, 8, { 10, 262, 100, 36 },
        { 122, 262, 100, 36 } },
};

/* Shared by the screen saver and the backlight window; zero and max are the labels over the two
   ends of the slider. */
typedef struct
{
    box_t frame, title, edit, unit, zero, max, slider, apply, cancel;
} slider_layout_t;
static const slider_layout_t k_slider_win[4] = {
    { { 130, 65, 540, 350 }, { 16, 3, 500, 40 }, { 80, 50, 180, 40 }, { 260, 50, 120, 40 },
        { 20, 120, 60, 40 }, { 460, 120, 60, 40 }, { 20, 160, 500, 40 }, { 40, 260, 150, 40 },
        { 350, 260, 150, 40 } },
    { { 30, 180, 412, 350 }, { 16, 3, 380, 40 }, { 40, 50, 180, 40 }, { 220, 50, 120, 40 },
        { 20, 120, 60, 40 }, { 330, 120, 60, 40 }, { 20, 160, 370, 40 }, { 30, 260, 150, 40 },
        { 230, 260, 150, 40 } },
    { { 4, 20, 312, 200 }, { 8, 4, 296, 24 }, { 60, 34, 100, 30 }, { 164, 34, 80, 30 },
        { 10, 76, 40, 24 }, { 258, 76, 40, 24 }, { 10, 104, 288, 30 }, { 20, 150, 110, 36 },
        { 180, 150, 110, 36 } },
    { { 4, 40, 232, 240 }, { 8, 4, 216, 24 }, { 30, 34, 100, 30 }, { 134, 34, 80, 30 },
        { 10, 76, 40, 24 }, { 178, 76, 40, 24 }, { 10, 104, 208, 30 }, { 10, 190, 100, 36 },
        { 122, 190, 100, 36 } },
};

/* Year, month, day over hour, minute, second: three columns of a label over
 * its value key, in two groups. */
typedef struct
{
    box_t frame, date, time;
    /* label_y has one entry for the date group and one for the time group; a value key starts
       where its label ends, at label_y + label_h. */
    int16_t col_x, col_dx, col_w, label_y[2], label_h, key_h;
    box_t weekday_label, weekday_key, apply, cancel;
} time_layout_t;
static const time_layout_t k_time[4] = {
    { { 130, 45, 540, 390 }, { 16, 3, 200, 40 }, { 16, 130, 200, 40 }, 40, 150, 150, { 50, 170 },
        40, 40, { 16, 260, 280, 40 }, { 300, 260, 150, 40 }, { 40, 310, 150, 40 },
        { 350, 310, 150, 40 } },
    { { 30, 205, 412, 390 }, { 16, 3, 200, 40 }, { 16, 130, 200, 40 }, 10, 130, 130, { 50, 170 },
        40, 40, { 16, 260, 250, 40 }, { 270, 260, 130, 40 }, { 30, 310, 150, 40 },
        { 230, 310, 150, 40 } },
    { { 4, 4, 312, 232 }, { 8, 2, 100, 22 }, { 8, 78, 100, 22 }, 8, 100, 96, { 24, 100 }, 22, 28,
        { 8, 156, 170, 28 }, { 180, 156, 96, 28 }, { 20, 192, 110, 34 }, { 180, 192, 110, 34 } },
    { { 4, 4, 232, 312 }, { 8, 2, 100, 22 }, { 8, 84, 100, 22 }, 8, 72, 68, { 24, 106 }, 22, 30,
        { 8, 172, 150, 30 }, { 160, 172, 60, 30 }, { 10, 250, 100, 40 }, { 122, 250, 100, 40 } },
};

static int cyan(void)
{
    return CyanKeys || PortSettings1[10] == 18;
}

/* The English or the Chinese text, by the keyboard language. */
static const char* tx(const char* en, const char* cn)
{
    return rt_chinese_texts() ? cn : en;
}

static const pkit_font_t* text_font(int h)
{
    /* Must ask the same question as tx(), so that a Chinese text never meets an ASCII font. The
       two scripts change size at different heights, 24 and 40. */
    if (rt_chinese_texts())
        return h >= 24 ? &RtFont24 : &RtFont16;
    return h >= 40 ? &pkit_font_ascii24 : &pkit_font_ascii16;
}

/* The font for a height, the smaller one when the text does not fit. */
static const pkit_font_t* text_font_fitting(int h, int w, const char* text)
{
    const pkit_font_t* f = text_font(h);
    const pkit_font_t* small = rt_chinese_texts() ? &RtFont16 : &pkit_font_ascii16;
    /* The small font is the last choice: it is returned without measuring, and a text too wide for
       it gets no further step down. */
    if (f == small)
        return f;
    /* Measuring needs the font selected, so the drawing context is saved and put back; otherwise
       the caller would go on drawing in the measured font. */
    pkit_context_t saved;
    pkit_context_save(&saved);
    pkit_set_font(f);
    if (pkit_text_width(text) > w)
        f = small;
    pkit_context_restore(&saved);
    return f;
}

static void close_window(void)
{
    /* The handles and the kind are cleared before the delete, so that anything run during the
       delete already finds no window open. Without an open window this only resets the state. */
    pkit_hwin_t w = s_window;
    s_window = s_client = s_slider = s_edit = 0;
    s_kind = W_NONE;
    if (w)
        pkit_delete_window(w);
}

int rt_close_setting_window(void)
{
    /* Calibration is refused because it ends by its own ways, the fifth cross or the timeout,
       which also settle the touch coefficients. */
    if (!s_window || s_kind == W_CALIB)
        return 0;
    close_window();
    UiRequest[5] = 1; /* the screen's parts come back */
    return 1;
}

/* Closing returns to the parameter menu or, when a function switch opened the
 * window, to the screen. */
static void back(int own_code)
{
    close_window();
    /* The codes are 1 for time, 2 for screen saver and 3 for backlight. The password window passes
       0, which leads to the menu even when OpenedFrom is 0 as well. */
    if (OpenedFrom == own_code && own_code != 0) {
        UiRequest[5] = 1;
        /* as the menu's Cancel: the screen takes touches again and the tasks
         * stopped for the window run again */
        CloseKeypadWindow();
    } else {
        UiRequest[1] = 1;
    }
}

static pkit_hwin_t key(box_t k, int id, const char* text)
{
    /* Needs s_client, so open_frame must have run. The font is chosen by the scaled height, not by
       the one in the table. */
    int h = rt_layout_y(k.h);
    pkit_hwin_t b = pkit_button_create(
        rt_layout_x(k.x), rt_layout_y(k.y), rt_layout_x(k.w), h, s_client, PKIT_CF_SHOW, id, text);
    /* Four pixels less than the key's width keep the text off its edges. */
    pkit_button_set_font(b, text_font_fitting(h, rt_layout_x(k.w) - 4, text));
    /* Colours are written blue, green, red: 0xFFFF00 is cyan and 0x0000FF is red. */
    pkit_button_set_bk_color(b, PKIT_BUTTON_UNPRESSED, cyan() ? 0xFFFF00 : 0xFFFFFF);
    pkit_button_set_bk_color(b, PKIT_BUTTON_PRESSED, 0x000000);
    pkit_button_set_text_color(b, PKIT_BUTTON_PRESSED, 0xFFFFFF);
    pkit_button_set_focusable(b, 0);
    return b;
}

static void label(box_t l, int id, const char* text, int align)
{
    int h = rt_layout_y(l.h);
    pkit_hwin_t t = pkit_text_create(rt_layout_x(l.x), rt_layout_y(l.y), rt_layout_x(l.w), h,
        s_client, PKIT_CF_SHOW, id, text, align | PKIT_TA_VCENTER);
    /* A label from 26 pixels up is treated as 40 high, so that ASCII text takes the 24 font that
       text_font gives only from 40. A label 30 high thus gets the 24 font where a key 30 high gets
       the 16 one. */
    pkit_text_set_font(t, text_font_fitting(h >= 26 ? 40 : h, rt_layout_x(l.w), text));
    pkit_text_set_color(t, 0xFFFFFF);
}

/* The paint message brings no colour, so open_frame leaves it here. One value is enough because
   only one framed window is open at a time. */
static pkit_color_t s_client_colour;

/* The clients take the window's messages; they paint their colour first. */
static int painted(pkit_msg_t* m)
{
    /* Returns 1 when the message was the paint and is done with; the callbacks then stop. */
    if (m->id != PKIT_MSG_PAINT)
        return 0;
    pkit_set_bk_color(s_client_colour);
    pkit_clear();
    return 1;
}

static void open_frame(int kind, box_t f, pkit_color_t colour, pkit_callback_t cb)
{
    /* Must come before s_kind is set, because close_window resets it to W_NONE. */
    close_window();
    s_client_colour = colour;
    s_kind = kind;
    s_window = pkit_frame_create(rt_layout_x(f.x), rt_layout_y(f.y), rt_layout_x(f.w),
        rt_layout_y(f.h), 0, PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, 0, "", NULL);
    pkit_frame_set_title_visible(s_window, 0);
    pkit_frame_set_client_color(s_window, colour);
    s_client = pkit_frame_client(s_window);
    pkit_set_callback(s_client, cb);
}

/* Opens the decimal keypad for a field of a window; the window ends and the
 * keypad's confirm reopens it. */
static void ask_value(int owner, double min, double max)
{
    /* Ends the window but not the edit: the values typed so far stay in SettingEditCopy and
       TimeEdit, and a first password entry stays in s_pending_password. */
    close_window();
    KeypadEntry.owner = (uint16_t)owner;
    KeypadEntry.minimum = min;
    KeypadEntry.maximum = max;
    KeypadEntry.value = 0;
    OpenSystemWindow();
    /* Drops all waiting requests. Flag 13 has to be set after this, or it would be wiped with
       them. */
    memset(UiRequest, 0, RT_UI_REQUESTS);
    UiRequest[13] = 1;
    SystemWindowKind = 2;
}

/* ------------------------------------------------------------ parameter */

static void param_proc(pkit_msg_t* m)
{
    if (painted(m))
        return;
    /* Other notifications of the keys, such as the press, are swallowed here; messages that are no
       notification go to the default handler. */
    if (m->id != PKIT_MSG_NOTIFY_PARENT || m->data.v != PKIT_NOTE_RELEASED) {
        if (m->id != PKIT_MSG_NOTIFY_PARENT)
            pkit_default_proc(m);
        return;
    }
    switch (pkit_get_id(m->src)) {
    case 2348:
        /* The password window edits this copy. Loading it here, and not when that window is
           created, keeps a new password across the reopening after the keypad. */
        for (int k = 0; k < 8; ++k)
            SettingEditCopy[k] = rt_i32(system_parameter, 0x44 + 4 * k);
        close_window();
        UiRequest[3] = 1;
        break;
    case 2349:
        /* A snapshot in the order of k_time_fields. The window shows this and not the running
           clock, so entered fields do not move on while the others are typed. */
        TimeEdit[0] = PanelClock.year;
        TimeEdit[1] = PanelClock.month;
        TimeEdit[2] = PanelClock.day;
        TimeEdit[3] = PanelClock.hour;
        TimeEdit[4] = PanelClock.minute;
        TimeEdit[5] = PanelClock.second;
        TimeEdit[6] = PanelClock.weekday;
        close_window();
        UiRequest[2] = 1;
        break;
    case 2350:
        ScreenSaverEdit = system_parameter[3];
        close_window();
        UiRequest[4] = 1;
        break;
    case 2351:
        /* Leaves the menu for the screen: flag 5 brings its parts back, and CloseKeypadWindow lets
           touches and the stopped tasks go on. */
        close_window();
        UiRequest[5] = 1;
        CloseKeypadWindow();
        break;
    default:
        break;
    }
}

static void CreateParameterSettingWindow(void)
{
    OpenSystemWindow();
    const param_layout_t* l = PICK(k_param);
    open_frame(W_PARAM, l->frame, cyan() ? 0xFF0000 : 0x808080, param_proc);
    const char* const names[]
        = { tx("Password", RT_TXT_SYS_PASSWORD), tx("Time Setting", RT_TXT_SYS_TIME_SETTING),
              tx("Screen Save", RT_TXT_SYS_SCREEN_SAVE), tx("Cancel", RT_TXT_SYS_CANCEL) };
    /* The ids 2348 to 2351 follow the order of names, and param_proc selects by them: a reordered
       name needs its case moved too. */
    for (int k = 0; k < 4; ++k)
        key(l->key[k], 2348 + k, names[k]);
}

/* ------------------------------------------------------------- passwords */

/* Only the levels up to the user's own can be changed, and only the highest
 * level sees them all. */
static int editable_levels(void)
{
    /* The clamp to 1..8 keeps k inside the eight passwords. The same count limits the keys drawn,
       the ids accepted and the words stored. */
    return UserLevel < 1 ? 1 : UserLevel > 8 ? 8 : UserLevel;
}

static void password_proc(pkit_msg_t* m)
{
    if (painted(m))
        return;
    if (m->id != PKIT_MSG_NOTIFY_PARENT) {
        pkit_default_proc(m);
        return;
    }
    if (m->data.v != PKIT_NOTE_RELEASED)
        return;
    int id = pkit_get_id(m->src);
    if (id >= 2348 && id < 2348 + editable_levels()) {
        /* An entry typed once and then abandoned, perhaps for another level, must not count as the
           first half of this one. */
        s_pending_password = -1;
        DebugPrint("PasswordSetting_Window FO.MAX %d\r\n", 999999999);
        /* The key's id becomes the owner the keypad reports back: 2350 gives 302, level 3. The
           maximum fits the 32-bit copy. */
        ask_value(300 + id - 2348, 1, 999999999);
    } else if (id == 2356) {
        /* Only the levels this user may edit are written back; the words of higher levels keep
           their stored values. */
        for (int k = 0; k < editable_levels(); ++k)
            rt_set_u32(system_parameter, 0x44 + 4 * k, (uint32_t)SettingEditCopy[k]);
        /* All eight are reloaded from the parameters, so that the passwords in use match the block
           that UpdateSystemBlock handles next. */
        for (int k = 0; k < 8; ++k)
            UserPasswords[k] = rt_i32(system_parameter, 0x44 + 4 * k);
        UpdateSystemBlock();
        back(0);
    } else if (id == 2357) {
        back(0);
    }
}

static void CreatePasswordSettingWindow(void)
{
    if (UserLevel < 1) {
        UiRequest[5] = 1;
        return;
    }
    OpenSystemWindow();
    const password_layout_t* l = PICK(k_password);
    open_frame(W_PASSWORD, l->frame, cyan() ? 0xFFFF00 : 0xFF0000, password_proc);
    DebugPrint("xxx level %d  \r\n", UserLevel);
    for (int k = 0; k < editable_levels(); ++k) {
        char name[32];
        snprintf(name, sizeof name, "%s%d:", tx("Level", RT_TXT_SYS_LEVEL), k + 1);
        /* Level 6 is k = 5: with four rows in a column it stands in column 1, row 1, in the newest
           landscape form at y = 50 + 40 * 1 = 90 with its label at x = 260. */
        int col = k / l->per_column, y = l->y0 + l->dy * (k % l->per_column);
        label((box_t) { l->label_x[col], (int16_t)y, l->label_w, l->h }, 352 + k, name,
            PKIT_TA_RIGHT);
        /* passwords are never shown */
        key((box_t) { l->key_x[col], (int16_t)y, l->key_w, l->h }, 2348 + k,
            SettingEditCopy[k] ? "******" : "");
    }
    key(l->apply, 2356, tx("APPLY", RT_TXT_SYS_APPLY));
    key(l->cancel, 2357, tx("CANCEL", RT_TXT_SYS_CANCEL));
}

/* ------------------------------------------------ screen saver, backlight */

static void show_slider_value(void)
{
    char t[16];
    snprintf(t, sizeof t, "%d", pkit_slider_get_value(s_slider));
    pkit_edit_set_text(s_edit, t);
}

static void slider_window_proc(pkit_msg_t* m)
{
    if (painted(m))
        return;
    if (m->id != PKIT_MSG_NOTIFY_PARENT) {
        pkit_default_proc(m);
        return;
    }
    int id = pkit_get_id(m->src);
    /* The backlight value follows the slider at once, which is why Cancel has to restore it. The
       screen saver time is written by APPLY alone. */
    if (id == 304 && m->data.v == PKIT_NOTE_VALUE_CHANGED) {
        show_slider_value();
        if (s_kind == W_BACKLIGHT)
            system_parameter[24] = (uint8_t)pkit_slider_get_value(s_slider);
        return;
    }
    if (m->data.v != PKIT_NOTE_RELEASED)
        return;
    /* Read before back() runs, because that resets s_kind and s_slider. The two windows use
       different ids for the same two keys. */
    int saver = s_kind == W_SAVER;
    int apply = id == (saver ? 2356 : 2358), cancel = id == (saver ? 2357 : 2359);
    if (apply) {
        if (saver)
            system_parameter[3] = (uint8_t)pkit_slider_get_value(s_slider);
        else
            system_parameter[24] = (uint8_t)pkit_slider_get_value(s_slider);
        s_applied = 1;
        UpdateSystemBlock();
        back(saver ? 2 : 3);
    } else if (cancel) {
        /* SettingEditCopy[1] holds the value from the moment the window opened. */
        if (!saver && !s_applied)
            system_parameter[24] = (uint8_t)SettingEditCopy[1];
        back(saver ? 2 : 3);
    }
}

static void create_slider_window(int kind)
{
    int saver = kind == W_SAVER;
    OpenSystemWindow();
    s_applied = 0;
    if (!saver) {
        /* Borrows a word of the password copy. The menu's password key refills all eight words
           before it asks for that window. */
        SettingEditCopy[1] = system_parameter[24];
        SettingEditCopy[3] = 101;
    }
    const slider_layout_t* l = PICK(k_slider_win);
    open_frame(
        kind, l->frame, saver ? (cyan() ? 0xFFFF00 : 0xFF0000) : 0x808080, slider_window_proc);
    label(l->title, 352,
        saver ? tx("Screen Save Time:", RT_TXT_SYS_SAVER_TIME) : "Backlight Percent:",
        PKIT_TA_LEFT);
    /* Made before the slider, because a value change of the slider ends in show_slider_value,
       which writes into this field. */
    s_edit = pkit_edit_create(rt_layout_x(l->edit.x), rt_layout_y(l->edit.y),
        rt_layout_x(l->edit.w), rt_layout_y(l->edit.h), s_client, PKIT_CF_SHOW, 256, 8);
    pkit_edit_set_bk_color(s_edit, 0x90EE90);
    pkit_edit_set_text_align(s_edit, PKIT_TA_RIGHT | PKIT_TA_VCENTER);
    pkit_edit_set_font(
        s_edit, rt_layout_y(l->edit.h) >= 26 ? &pkit_font_ascii24 : &pkit_font_ascii16);
    label(l->unit, 353, saver ? tx("Minute", RT_TXT_SYS_MINUTES) : "%", PKIT_TA_LEFT);
    s_slider = pkit_slider_create(rt_layout_x(l->slider.x), rt_layout_y(l->slider.y),
        rt_layout_x(l->slider.w), rt_layout_y(l->slider.h), s_client, PKIT_CF_SHOW, 304);
    /* Minutes up to 60 or percent up to 100; both fit the single byte the value is stored in. */
    pkit_slider_set_range(s_slider, 0, saver ? 60 : 100);
    /* The backlight starts from SettingEditCopy[0], which must be filled before UiRequest[24] is
       raised. */
    pkit_slider_set_value(s_slider, saver ? ScreenSaverEdit : SettingEditCopy[0]);
    label(l->zero, 354, "0", PKIT_TA_LEFT);
    label(l->max, 355, saver ? "60" : "100", PKIT_TA_RIGHT);
    show_slider_value();
    key(l->apply, saver ? 2356 : 2358, tx("APPLY", RT_TXT_SYS_APPLY));
    key(l->cancel, saver ? 2357 : 2359, tx("CANCEL", RT_TXT_SYS_CANCEL));
}

/* ------------------------------------------------------------------ time */

static const struct
{
    /* In the order of TimeEdit and of the keys from 2348 on. The weekday's owner, 318, does not
       follow the others, so the owner is searched for and not computed. Day 31 passes for any
       month here; the date as a whole is checked at APPLY. */
    int owner, min, max;
} k_time_fields[7] = { { 308, 2000, 2100 }, { 309, 1, 12 }, { 310, 1, 31 }, { 311, 0, 23 },
    { 312, 0, 59 }, { 313, 0, 59 }, { 318, 0, 6 } };

static void time_proc(pkit_msg_t* m)
{
    if (painted(m))
        return;
    if (m->id != PKIT_MSG_NOTIFY_PARENT) {
        pkit_default_proc(m);
        return;
    }
    int id = pkit_get_id(m->src);
    if (id >= 2348 && id <= 2354 && m->data.v == PKIT_NOTE_CLICKED) {
        /* Id 2349 gives f = 1, the month, which asks for 1 to 12 under owner 309. */
        int f = id - 2348;
        ask_value(k_time_fields[f].owner, k_time_fields[f].min, k_time_fields[f].max);
    } else if (id == 2355 && m->data.v == PKIT_NOTE_RELEASED) {
        DebugPrint("TimeSetting_Apply\n");
        /* Tried before ClockSetting is filled, so that a refused date goes no further. */
        if (SetPanelClock(
                TimeEdit[0], TimeEdit[1], TimeEdit[2], TimeEdit[3], TimeEdit[4], TimeEdit[5])
            != 0) {
            /* a day the month does not have: the window stays for a
             * correction, the day's key red as a refused entry */
            pkit_hwin_t day = pkit_child_by_id(s_client, 2350);
            if (day)
                pkit_button_set_bk_color(day, PKIT_BUTTON_UNPRESSED, 0x0000FF);
            return;
        }
        /* The year is counted from 2000 here, 2024 as 24. The weekday travels only in this record,
           as SetPanelClock is not given it. */
        ClockSetting = (rt_clock_setting_t) { TimeEdit[0] - 2000, TimeEdit[1], TimeEdit[2],
            TimeEdit[3], TimeEdit[4], TimeEdit[5], TimeEdit[6] };
        DebugPrint("TimeSetting_Apply %d\n", ClockSetting.year);
        back(1);
    } else if (id == 2356 && m->data.v == PKIT_NOTE_RELEASED) {
        back(1);
    }
}

static void CreateTimeSettingWindow(void)
{
    OpenSystemWindow();
    const time_layout_t* l = PICK(k_time);
    open_frame(W_TIME, l->frame, cyan() ? 0xFFFF00 : 0x808080, time_proc);
    const char* const names[7] = { tx("Year", RT_TXT_SYS_YEAR), tx("Month", RT_TXT_SYS_MONTH),
        tx("Day", RT_TXT_SYS_DAY), tx("Hour", RT_TXT_SYS_HOUR), tx("Minute", RT_TXT_SYS_MINUTE),
        tx("Second", RT_TXT_SYS_SECOND), tx("Day of the Week", RT_TXT_SYS_WEEKDAY) };
    label(l->date, 352, tx("Date:", RT_TXT_SYS_DATE), PKIT_TA_LEFT);
    label(l->time, 356, tx("Time:", RT_TXT_SYS_CLOCK), PKIT_TA_LEFT);
    for (int k = 0; k < 6; ++k) {
        /* The minute is k = 4, column 1 of the second group: in the newest landscape form x = 40 +
           150 = 190, the label at y = 170 and its key at 210. */
        int16_t x = (int16_t)(l->col_x + l->col_dx * (k % 3)), y = l->label_y[k / 3];
        /* The label ids skip 356, which the "Time:" heading has: 353 to 355 for the date, 357 to
           359 for the time. */
        label((box_t) { x, y, l->col_w, l->label_h }, k < 3 ? 353 + k : 354 + k, names[k],
            PKIT_TA_HCENTER);
        char v[16];
        snprintf(v, sizeof v, "%d", TimeEdit[k]);
        key((box_t) { x, (int16_t)(y + l->label_h), l->col_w, l->key_h }, 2348 + k, v);
    }
    label(l->weekday_label, 360, names[6], PKIT_TA_LEFT);
    char v[16];
    snprintf(v, sizeof v, "%d", TimeEdit[6]);
    key(l->weekday_key, 2354, v);
    key(l->apply, 2355, tx("APPLY", RT_TXT_SYS_APPLY));
    key(l->cancel, 2356, tx("CANCEL", RT_TXT_SYS_CANCEL));
}

/* -------------------------------------------------- keypad entries */

int SystemSettingProcess(int owner)
{
    /* The result is 0 when nothing is settled yet, -1 for a refused entry, and 2 or 3 for an
       accepted one; these two equal the UiRequest flags that open the time and the password
       window. */
    if (KeypadEntry.length <= 0)
        return 0;
    int status = 0;
    double v = ParseEntryNumber(0, KeypadEntry.text, KeypadEntry.length, &status, NULL);
    DebugPrint("System_SettingProcess FO.MAX %d\r\n", (int)KeypadEntry.maximum);
    /* The status is tested first, so v counts only when the text was a number. Comparing v with
       its whole part refuses fractions: 12.5 against 12. */
    if (status != 0 || v != (double)(int64_t)v || v > KeypadEntry.maximum
        || v < KeypadEntry.minimum)
        return -1;
    if (owner >= 300 && owner <= 307) {
        /* a new password is typed twice */
        if (s_pending_password < 0) {
            /* The first entry is only remembered, and 0 tells the caller that nothing has been
               accepted so far. */
            s_pending_password = (int32_t)v;
            return 0;
        }
        if (s_pending_password != (int32_t)v) {
            /* A mismatch drops both entries, so the next one counts as a first entry again. */
            s_pending_password = -1;
            return -1;
        }
        s_pending_password = -1;
        /* Changes the copy only; the password takes effect with the window's APPLY. */
        SettingEditCopy[owner - 300] = (int32_t)v;
        return 3;
    }
    for (int f = 0; f < 7; ++f)
        if (k_time_fields[f].owner == owner) {
            TimeEdit[f] = (int32_t)v;
            return 2;
        }
    return -1;
}

/* ------------------------------------------------------------ calibration */

static int s_calib_index;
/* 0 while the timeout is stopped, 1 after a touch, then one more for each new second. */
static int s_calib_timeout;
/* Touched in this order. The index also selects the slot for the reading, so both tables need the
   five entries the loops count. */
static const int16_t k_cross_land[5][2]
    = { { 80, 80 }, { 720, 80 }, { 360, 200 }, { 80, 400 }, { 720, 400 } };
static const int16_t k_cross_port[5][2]
    = { { 80, 80 }, { 400, 80 }, { 200, 360 }, { 80, 720 }, { 400, 720 } };

static void cross_at(int i, int* x, int* y)
{
    const int16_t(*c)[2] = rt_portrait() ? k_cross_port : k_cross_land;
    *x = sx(c[i][0]);
    *y = sy(c[i][1]);
}

static void calib_paint(void)
{
    pkit_set_bk_color(0xFFFFFF);
    pkit_clear();
    pkit_set_font(&pkit_font_ascii24);
    pkit_set_color(0);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_disp_string_at("Please Touch Cross Center", sx(rt_portrait() ? 100 : 280), 0);
    pkit_set_color(0x0000FF);
    /* Starts at the cross that is due, so a cross already touched is gone after the repaint. */
    for (int i = s_calib_index; i < 5; ++i) {
        int x, y;
        cross_at(i, &x, &y);
        pkit_draw_hline(y, x - 40, x + 40);
        pkit_draw_vline(x, y - 40, y + 40);
        pkit_draw_rect(x - 5, y - 5, x + 5, y + 5);
        char d[2] = { (char)('1' + i), 0 };
        pkit_disp_string_at(d, x - 68, y - 12);
    }
}

static void calib_finish(void)
{
    /* Stops the timeout first, so that the touch task's tick cannot load the defaults over the new
       result while the message is shown. */
    s_calib_timeout = 0;
    ComputeTouchCalibration();
    StoreTouchCalibration();
    LoadTouchCalibration();
    memcpy(TouchCalibration.a, CalibrationCoefficients, sizeof TouchCalibration.a);
    /* This drawing happens outside a paint message, so the lock and the window have to be taken
       here. */
    pkit_lock();
    pkit_select_window(s_window);
    pkit_set_bk_color(0x000000);
    pkit_clear();
    pkit_set_font(&pkit_font_ascii24);
    pkit_set_color(0xFFFFFF);
    pkit_disp_string_at("Calibration_Success", sx(100), sy(228));
    pkit_unlock();
    /* Keeps the message on the screen for a while; the window is closed right after. */
    rtk_delay(600);
    close_window();
    CloseKeypadWindow();
}

static void calib_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        calib_paint();
        return;
    }
    if (m->id != PKIT_MSG_TOUCH || !m->data.p) {
        pkit_default_proc(m);
        return;
    }
    const pkit_pointer_t* p = m->data.p;
    /* Any touch restarts the timeout, a release or a miss beside the cross included. */
    s_calib_timeout = 1;
    if (!p->pressed || s_calib_index >= 5)
        return;
    int x, y;
    cross_at(s_calib_index, &x, &y);
    /* The 80 are pixels of this panel, not scaled: a cross at x = 720 takes touches from 640 to
       800. A touch outside is ignored and the same cross stays due. */
    if (p->x < x - 80 || p->x > x + 80 || p->y < y - 80 || p->y > y + 80)
        return;
    rt_touch_calibration_t* t = &TouchCalibration;
    /* The raw reading is paired with the place of the cross, not with the touched point; the
       difference between them is what the calibration works out. */
    TouchRawReading(p->x, p->y, &t->rawX[s_calib_index], &t->rawY[s_calib_index]);
    t->screenX[s_calib_index] = x;
    t->screenY[s_calib_index] = y;
    /* calib_finish deletes the window, so the repaint may only be asked for when it did not run. */
    if (++s_calib_index >= 5)
        calib_finish();
    else
        pkit_invalidate(m->win);
}

static void OpenCalibrationWindow(void)
{
    DebugPrint("Calibrate_Setting\r\n");
    /* Starts the count at once, so the screen also ends when nobody touches it at all. */
    s_calib_timeout = 1;
    TouchCalibDefaults();
    OpenSystemWindow();
    close_window();
    /* Set after close_window, which would reset it; without this kind the timeout tick would not
       run. */
    s_kind = W_CALIB;
    s_window = pkit_create_window(0, 0, rt_panel_width(), rt_panel_height(), 0,
        PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, calib_proc, 0);
    s_calib_index = 0;
    pkit_invalidate(s_window);
}

/* Called on every touch task pass: five seconds without a touch end it. */
void CalibrationTimeoutTick(void)
{
    static int last_second = -1;
    if (s_kind != W_CALIB || s_calib_timeout == 0) {
        /* Follows the clock while idle, so that a second long past does not count as a change when
           the calibration starts. */
        last_second = PanelClock.second;
        return;
    }
    if (PanelClock.second == last_second)
        return;
    last_second = PanelClock.second;
    /* The count starts at 1, so the fifth change of the second makes it 6 and ends the
       calibration. */
    if (++s_calib_timeout > 5) {
        s_calib_timeout = 0;
        /* This way out leaves the default calibration in force and does not run
           StoreTouchCalibration. */
        TouchCalibDefaults();
        close_window();
        CloseKeypadWindow();
    }
}

/* ------------------------------------------------------------ item refresh */

uint8_t SystemWindowRefresh;

static void invalidate_item(pkit_hwin_t win, int id)
{
    pkit_hwin_t item = pkit_child_by_id(win, id);
    /* The keys of a framed window are children of its client, not of the frame. An id found in
       neither is skipped, so the caller can run through a range with gaps. */
    if (!item)
        item = pkit_child_by_id(pkit_frame_client(win), id);
    if (item)
        pkit_invalidate(item);
}

/* Called on every touch task pass: repaints the keys and the edit field of
 * the open system window or keypad once something asked for it. */
void RefreshSystemWindowItems(void)
{
    /* While no system window is open the request is kept, not cleared. */
    if (!SystemWindowOpen || SystemWindowRefresh != 1)
        return;
    pkit_hwin_t win = s_window ? s_window : rt_keypad_window();
    pkit_lock();
    if (win && pkit_window_valid(win)) {
        for (int id = 2348; id <= 2364; ++id)
            invalidate_item(win, id);
        invalidate_item(win, 256);
    }
    pkit_unlock();
    SystemWindowRefresh = 0;
}

/* -------------------------------------------------------------- requests */

void ServeSystemWindowRequests(void)
{
    ServeStatusBoxRequests();
    /* Served before the test for an open window, because the calibration closes that window itself
       and takes its place. */
    if (CalibrationRequest) {
        CalibrationRequest = 0;
        OpenCalibrationWindow();
        return;
    }
    /* Requests keep their flags and wait until the present window or keypad is gone. */
    if (s_window || rt_keypad_window())
        return;
    if (UiRequest[1]) {
        UiRequest[1] = 0;
        CreateParameterSettingWindow();
    } else if (ScreenChangeMark && !SystemWindowOpen) {
        return;
    } else if (UiRequest[2]) {
        UiRequest[2] = 0;
        CreateTimeSettingWindow();
    } else if (UiRequest[3]) {
        UiRequest[3] = 0;
        CreatePasswordSettingWindow();
    } else if (UiRequest[4]) {
        UiRequest[4] = 0;
        create_slider_window(W_SAVER);
    } else if (UiRequest[24]) {
        UiRequest[24] = 0;
        create_slider_window(W_BACKLIGHT);
    } else {
        return;
    }
    UiRequest[5] = UiRequest[6] = UiRequest[8] = 0;
}

void rt_system_windows_reset(void)
{
    rt_status_boxes_reset();
    /* Forgets the handles without deleting anything, so it belongs after the windows themselves
       are gone; close_window is the call for a window still on the screen. */
    s_window = s_client = s_slider = s_edit = 0;
    s_kind = W_NONE;
    s_pending_password = -1;
    SystemWindowRefresh = 0;
}
