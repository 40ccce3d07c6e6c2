/* Part records: built from the control records of a screen, with their
 * linked compiled addresses, and the window of the screen or popup. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_features.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_partclass.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <string.h>

/* Builds the part table of a screen or popup and makes and serves the windows that show its parts.
   LoadScreen copies the screen's control records into the table through BuildPartRecord, clears
   their link values, opens the screen or popup window and drops the created mark, so that
   RedrawAllParts or CreateWindowButtons makes the part windows anew. Base parts fill the table
   from index 0 and popup parts follow them, but in PartWindows the popup has its own row, with
   slots counted from 0. Popup indexes therefore depend on CurrentScreen, which must be right
   before a popup is loaded. */
rt_part_window_t PartWindows[2][RT_MAX_PARTS];
uint8_t PartWindowsCreated[2];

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

/* Notes the offset of a 36-byte link block in the record's link table, four bytes per entry. A
   full table or a block reaching past PR_COPY_MAX is dropped without a report. */
void rt_add_part_link(uint8_t* p, uint16_t off)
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
    const rt_part_class_t* k = rt_part_class(type);
    if (k) {
        /* what the loaded data does not hold reads as zero */
        uint64_t avail = at < ControlParaLength ? ControlParaLength - at : 0;
        /* never into the next control's record */
        if (avail > RT_CONTROL_RECORD)
            avail = RT_CONTROL_RECORD;
        size_t n = avail < k->copy ? (size_t)avail : k->copy;
        memcpy(p, ControlParaBuffer + at, n);
        memset(p + n, 0, k->copy - n);
        /* Table slots are reused from screen to screen; without this the new links would be
           appended after the old count. */
        p[PR_LINK_COUNT] = 0;
        for (int i = 0; i < RT_PC_MAX_LINKS && k->links[i]; ++i)
            rt_add_part_link(p, k->links[i]);
        /* The class hook runs last, when the copied fields and the link table are in place. */
        if (k->built)
            k->built(p);
    }
    rt_set_u32(p, PR_RECORD, first_record + (uint32_t)control);
    p[PR_OPERABLE] = 0;
    p[PR_VISIBLE] = 0;
}

/* Runs to the end of the table, so slots left over from a longer screen are cleared too. A popup
   load passes its first part and leaves the base parts' values alone. */
void ClearPartLinks(int first_part)
{
    for (int i = first_part < 0 ? 0 : first_part; i < RT_MAX_PARTS; ++i) {
        uint8_t* p = rt_part(i);
        int n = p[PR_LINK_COUNT] > PR_MAX_LINKS ? PR_MAX_LINKS : p[PR_LINK_COUNT];
        for (int k = 0; k < n; ++k) {
            uint32_t off = rt_u32(p, PR_LINK_TABLE + 4 * k);
            /* The first 12 bytes of a link, its address, stay; the value behind them goes back to
               zero. This is why ChangeScreen restores cached values after LoadScreen, not before. */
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

    /* Records of all screens lie one after another: with part counts 5, 3 and 7, screen 2 starts
       at record 8. */
    uint32_t first_record = 0;
    for (int i = 0; i < screen; ++i)
        first_record += ScreenPartCounts[i];
    /* Over a base screen of 20 parts, the popup's first part gets index 20. Parts that would pass
       RT_MAX_PARTS are left out. */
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
    /* Holds RedrawScreen back until RedrawAllParts has made the windows and cleared this request. */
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
        /* A centred popup ignores its stored position: 400 wide on an 800 panel gives x = 200.
           OpenPopupScreen works out PopupOrigin by the same rule, so the two must change together. */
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
    /* the message window above keeps its place: the screen around it is
     * drawn whole */
    int popup = sheet_s[screen][0] == 1;
    rtk_sched_lock();
    pkit_lock();
    pkit_hwin_t old = pkit_select_window(popup ? PopupWindow : ScreenWindow);
    const uint8_t* pic = ReadScreenPicture(screen);
    int w = rt_u16(sheet_s[screen], 48), h = rt_u16(sheet_s[screen], 50);
    /* A 565 pixel takes two bytes, hence a row of 2 * w bytes. With no picture nothing is painted. */
    if (pic)
        pkit_draw_image565_kept(0, 0, w, h, 2 * w, pic);
    pkit_select_window(old);
    pkit_unlock();
    rtk_sched_unlock();
}

/* Returns with the kit lock held, even when the slot is out of range; RestorePartWindow must
   follow to restore the context and release it. */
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

/* What a part window keeps: its part, and whether a touch holds it. */
typedef struct
{
    int part;
    int pressed;
} part_window_data_t;

/* A touch on a part window tells the screen, as a part's button does, so
 * that a switch or numeric input lying under the part is operated. */
static void part_window_touch(pkit_msg_t* m, part_window_data_t* d)
{
    const pkit_pointer_t* p = m->data.p;
    if (p && p->pressed) {
        /* Further messages of a held touch send no second click. */
        if (!d->pressed) {
            d->pressed = 1;
            pkit_notify_parent(m->win, PKIT_NOTE_CLICKED);
        }
    } else if (d->pressed) {
        d->pressed = 0;
        /* A null pointer state means the touch slid off the window, not that it was lifted there. */
        pkit_notify_parent(m->win, p ? PKIT_NOTE_RELEASED : PKIT_NOTE_MOVED_OUT);
    }
}

/* A part window repaints the picture it last showed; values drawn over it
 * come back with the part's next refresh. */
static void part_window_proc(pkit_msg_t* m)
{
    part_window_data_t* d = pkit_user_data(m->win, NULL);
    if (m->id == PKIT_MSG_TOUCH && d) {
        part_window_touch(m, d);
        return;
    }
    if (m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    if (d && d->part >= 0 && d->part < RT_MAX_PARTS && rt_part(d->part)[PR_TYPE] != 39) {
        DrawPartPicture(d->part, rt_part_last_picture(d->part));
        rt_part(d->part)[PR_REDRAW] = 1;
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
        x, y, w, h, parent, PKIT_CF_MEMDEV, part_window_proc, (int)sizeof(part_window_data_t));
    part_window_data_t* d = pkit_user_data(hw, NULL);
    if (d) {
        d->part = part;
        d->pressed = 0;
    }
    /* the identifier the screen's touch dispatch reads the part from */
    pkit_set_id(hw, popup ? 2303 + part : 2048 + part);
    /* A failed creation leaves created at 0, and part_window then reports no window for the part. */
    PartWindows[popup][slot].handle = hw;
    PartWindows[popup][slot].created = hw != 0;
}

void rt_parts_reset(void)
{
    /* The handles are just forgotten here; no window is deleted. */
    memset(PartWindows, 0, sizeof PartWindows);
    memset(PartWindowsCreated, 0, sizeof PartWindowsCreated);
    rt_part_buttons_reset(0);
    rt_part_buttons_reset(1);
    rt_keypad_reset();
    rt_value_texts_reset();
    rt_value_marks_reset();
    /* Also marks the value cache as not ready, so values of an earlier run are not restored. */
    rt_screens_reset();
    rt_momentary_reset();
    rt_system_windows_reset();
    rt_tables_reset();
    rt_curves_reset();
    rt_backlight_reset();
    rt_saver_reset();
    rt_touch_reset();
    memset(&PressRepeat, 0, sizeof PressRepeat);
    memset(&KeypadEntry, 0, sizeof KeypadEntry);
    PressKind = 0;
}
