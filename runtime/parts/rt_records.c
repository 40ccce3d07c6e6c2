/* Part records: built from the control records of a screen, with their
 * linked compiled addresses, and the window of the screen or popup. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_features.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <string.h>

rt_part_window_t PartWindows[2][RT_MAX_PARTS];
uint8_t PartWindowsCreated[2];

/* Copy length and the compiled addresses that the link reads, by type. */
typedef struct
{
    uint8_t type;
    uint16_t copy;
    uint8_t n;
    uint16_t links[9];
} part_kind_t;

static const part_kind_t k_kinds[] = {
    { 10, 448, 4, { 76, 112, 148, 408 } },
    { 11, 400, 3, { 76, 112, 148 } },
    { 12, 632, 9, { 76, 112, 148, 376, 448, 484, 520, 556, 592 } },
    { 14, 700, 7, { 76, 112, 148, 360, 432, 468, 396 } },
    { 15, 304, 4, { 76, 112, 148, 268 } },
    { 16, 632, 6, { 76, 112, 148, 312, 384, 420 } },
    { 17, 632, 3, { 76, 112, 148 } },
    { 18, 524, 3, { 76, 112, 148 } },
    { 19, 308, 3, { 76, 112, 148 } },
    { 20, 520, 3, { 76, 112, 148 } },
    { 21, 304, 4, { 76, 112, 148, 268 } },
    { 28, 260, 3, { 76, 112, 148 } },
    { 30, 296, 5, { 76, 112, 148, 184, 220 } },
    { 32, 736, 3, { 76, 112, 148 } },
    { 33, 496, 8, { 76, 112, 148, 184, 220, 256, 424, 460 } },
    { 34, 304, 4, { 76, 112, 148, 268 } },
    { 35, 348, 4, { 76, 112, 148, 288 } },
    { 38, 676, 2, { 76, 148 } },
    { 39, 648, 4, { 260, 76, 112, 148 } },
    { 40, 592, 5, { 76, 112, 148, 328, 364 } },
    { 47, 540, 3, { 76, 112, 148 } },
    { 50, 384, 6, { 76, 112, 148, 276, 312, 348 } },
    { 51, 360, 4, { 76, 112, 148, 316 } },
    { 52, 560, 4, { 76, 112, 148, 260 } },
    { 113, 636, 5, { 76, 112, 148, 316, 352 } },
    { 127, 68, 1, { 32 } },
};

static const part_kind_t* kind_of(uint8_t type)
{
    for (size_t i = 0; i < sizeof k_kinds / sizeof k_kinds[0]; ++i)
        if (k_kinds[i].type == type)
            return &k_kinds[i];
    return NULL;
}

int rt_base_part_count(void)
{
    int n = (CurrentScreen >= 0 && CurrentScreen < RT_MAX_SCREENS) ? ScreenPartCounts[CurrentScreen]
                                                                   : 0;
    return n > RT_MAX_PARTS ? RT_MAX_PARTS : n;
}

int rt_part_in_popup(int part)
{
    return PopupOpen && part >= rt_base_part_count();
}

static void add_link(uint8_t* p, uint16_t off)
{
    uint8_t n = p[PR_LINK_COUNT];
    if (n >= PR_MAX_LINKS || off + 36 > PR_COPY_MAX)
        return;
    rt_set_u32(p, PR_LINK_TABLE + 4 * n, off);
    p[PR_LINK_COUNT] = (uint8_t)(n + 1);
}

void BuildPartRecord(int control, uint32_t first_record, int first_part)
{
    int index = first_part + control;
    if (control < 0 || index < 0 || index >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(index);
    uint64_t at = (uint64_t)RT_CONTROL_RECORD * (first_record + (uint32_t)control);
    uint8_t type = at < ControlParaLength ? ControlParaBuffer[at] : 0;
    p[PR_TYPE] = type;
    const part_kind_t* k = kind_of(type);
    if (k) {
        /* what the loaded data does not hold reads as zero */
        uint64_t avail = at < ControlParaLength ? ControlParaLength - at : 0;
        /* never into the next control's record */
        if (avail > RT_CONTROL_RECORD)
            avail = RT_CONTROL_RECORD;
        size_t n = avail < k->copy ? (size_t)avail : k->copy;
        memcpy(p, ControlParaBuffer + at, n);
        memset(p + n, 0, k->copy - n);
        p[PR_LINK_COUNT] = 0;
        for (int i = 0; i < k->n; ++i)
            add_link(p, k->links[i]);
        rt_datagroup_record_built(p);
        switch (type) {
        case 10: {
            int16_t mode = rt_i16(p, 262);
            if (mode == 0) {
                add_link(p, 280);
                p[285] = 0;
            } else if (mode == 1) {
                add_link(p, 312);
            } else if (mode == 5) {
                add_link(p, 284);
                add_link(p, 320);
            }
            if (p[256])
                p[260] = (mode == 0 || mode == 1 || mode == 5) ? 4 : 3;
            break;
        }
        case 11: {
            int32_t form = rt_i32(p, 256);
            if (form == 0) {
                add_link(p, 292);
                add_link(p, 328);
                add_link(p, 364);
            } else if (form == 2) {
                add_link(p, 328);
            } else if (form == 3) {
                add_link(p, 336);
            }
            break;
        }
        case 12:
        case 16:
        case 17:
            if (rt_i16(p, 256))
                rt_set_u16(p, 258, 3);
            break;
        case 35:
            rt_set_u16(p, 264, 0);
            rt_set_u16(p, 268, 0);
            break;
        case 38: {
            /* at most seven operations fit the record and the link table */
            int ops = p[259] > 7 ? 7 : p[259];
            for (int j = 0; j < ops; ++j) {
                int e = 264 + 52 * j;
                if (p[e] == 1) {
                    add_link(p, (uint16_t)(e + 8));
                    p[e + 13] = 0;
                } else if (p[e] == 2) {
                    add_link(p, (uint16_t)(e + 16));
                }
            }
            break;
        }
        default:
            break;
        }
    }
    p[PR_OPERABLE] = 0;
    p[PR_VISIBLE] = 0;
}

void ClearPartLinks(int first_part)
{
    for (int i = first_part < 0 ? 0 : first_part; i < RT_MAX_PARTS; ++i) {
        uint8_t* p = rt_part(i);
        int n = p[PR_LINK_COUNT] > PR_MAX_LINKS ? PR_MAX_LINKS : p[PR_LINK_COUNT];
        for (int k = 0; k < n; ++k) {
            uint32_t off = rt_u32(p, PR_LINK_TABLE + 4 * k);
            if (rt_span_fits(off, 36, PR_COPY_MAX))
                memset(p + off + 12, 0, 24);
        }
        p[PR_REDRAW] = 1;
        memset(p + PR_TEXT1, 0, 3 * 256);
    }
}

int LoadScreen(int screen, int mode)
{
    int screens = ScreenCount > RT_MAX_SCREENS ? RT_MAX_SCREENS : ScreenCount;
    if (screen < 0 || screen >= screens) {
        DebugPrint("LoadScreen %d: no such screen\r\n", screen);
        return -1;
    }
    ReadProjectBlock(865, ControlParaBuffer, RT_CONTROL_PARA_SIZE);
    long size = rt_block_file_size(865);
    ControlParaLength = size < 0      ? 0
        : size > RT_CONTROL_PARA_SIZE ? RT_CONTROL_PARA_SIZE
                                      : (uint32_t)size;
    for (int i = 0; i < screens; ++i)
        ScreenPartCounts[i] = sheet_s[i][2];

    uint32_t first_record = 0;
    for (int i = 0; i < screen; ++i)
        first_record += ScreenPartCounts[i];
    int first_part = mode == 0 ? 0 : rt_base_part_count();
    int count = ScreenPartCounts[screen];
    for (int k = 0; k < count && first_part + k < RT_MAX_PARTS; ++k)
        BuildPartRecord(k, first_record, first_part);
    ClearPartLinks(first_part);
    if (mode != 0)
        PopupScreen = screen;
    ShowScreenWindow(screen);
    if (mode != 0) {
        if (mode == 1)
            LoadScreenReadBlocks(screen);
        PartWindowsCreated[1] = 0;
        rt_part_buttons_reset(1);
        UiRequest[6] = 0;
        UiRequest[7] = 1;
        UiRequest[8] = 1;
        return 0;
    }
    PartWindowsCreated[0] = 0;
    LoadScreenReadBlocks(screen);
    system_parameter[0x19] = 0; /* blink phase */
    UiRequest[0] = 0;
    UiRequest[5] = 1;
    UiRequest[6] = 1;
    return 0;
}

void ShowScreenWindow(int screen)
{
    if (screen < 0 || screen >= RT_MAX_SCREENS)
        return;
    const uint8_t* s = sheet_s[screen];
    if (s[0] == 0) {
        CreateScreenWindow();
    } else if (s[0] == 1) {
        int w = rt_u16(s, 48), h = rt_u16(s, 50);
        int x = rt_u16(s, 52), y = rt_u16(s, 54);
        if (s[3] == 1) {
            x = (rt_panel_width() - w) / 2;
            y = (rt_panel_height() - h) / 2;
        }
        char title[41];
        memcpy(title, s + 7, 40); /* a name of 40 bytes has no terminator */
        title[40] = 0;
        CreatePopupWindow(x, y, w, h, title, s[6] == 1);
    }
}

void DrawScreenBackground(int screen)
{
    if (screen < 0 || screen >= RT_MAX_SCREENS)
        return;
    int popup = sheet_s[screen][0] == 1;
    if (!popup && MessageShown)
        return;
    rtk_sched_lock();
    pkit_lock();
    pkit_hwin_t old = pkit_select_window(popup ? PopupWindow : ScreenWindow);
    const uint8_t* pic = ReadScreenPicture(screen);
    int w = rt_u16(sheet_s[screen], 48), h = rt_u16(sheet_s[screen], 50);
    if (pic)
        pkit_draw_image565_kept(0, 0, w, h, 2 * w, pic);
    pkit_select_window(old);
    pkit_unlock();
    rtk_sched_unlock();
}

void SelectPartWindow(int part, pkit_context_t* saved)
{
    pkit_lock();
    pkit_context_save(saved);
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot >= 0 && slot < RT_MAX_PARTS) {
        pkit_hwin_t h = PartWindows[popup][slot].handle;
        pkit_show(h);
        pkit_select_window(h);
    }
}

void RestorePartWindow(const pkit_context_t* saved)
{
    pkit_context_restore(saved);
    pkit_unlock();
}

/* A part window repaints the picture it last showed; values drawn over it
 * come back with the part's next refresh. */
static void part_window_proc(pkit_msg_t* m)
{
    if (m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    int* part = pkit_user_data(m->win, NULL);
    if (part && *part >= 0 && *part < RT_MAX_PARTS && rt_part(*part)[PR_TYPE] != 39) {
        DrawPartPicture(*part, rt_part_last_picture(*part));
        rt_part(*part)[PR_REDRAW] = 1;
    }
}

void CreatePartWindow(int x, int y, int w, int h, int part, int popup)
{
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot < 0 || slot >= RT_MAX_PARTS)
        return;
    /* popup parts lie in popup coordinates */
    pkit_hwin_t parent = popup ? PopupWindow : ScreenWindow;
    /* shown by the refresh when the part is visible */
    pkit_hwin_t hw = pkit_create_window(
        x, y, w, h, parent, PKIT_CF_MEMDEV, part_window_proc, (int)sizeof(int));
    int* owner = pkit_user_data(hw, NULL);
    if (owner)
        *owner = part;
    PartWindows[popup][slot].handle = hw;
    PartWindows[popup][slot].created = hw != 0;
}

void rt_parts_reset(void)
{
    memset(PartWindows, 0, sizeof PartWindows);
    memset(PartWindowsCreated, 0, sizeof PartWindowsCreated);
    rt_part_buttons_reset(0);
    rt_part_buttons_reset(1);
    rt_keypad_reset();
    rt_value_texts_reset();
    rt_screens_reset();
    rt_momentary_reset();
    rt_system_windows_reset();
    rt_tables_reset();
    rt_curves_reset();
    rt_backlight_reset();
    rt_saver_reset();
    memset(&PressRepeat, 0, sizeof PressRepeat);
    memset(&KeypadEntry, 0, sizeof KeypadEntry);
    PressKind = 0;
}
