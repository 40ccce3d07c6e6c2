/* The full-screen window and the popup window of a screen, and the pointer
 * tracking of the touch task. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_drawers.h"
#include "rt_handover.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <string.h>

/* Keeps the base screen window and the popup over it, and turns pointer samples into part drags.
   The callbacks mostly set flags such as UiRequest and ChildDeleted, and pass part notifications
   on with 0 for the base screen or 1 for the popup. Popup parts are numbered after the base
   screen's parts, so rt_base_part_count() divides the two ranges wherever parts are deleted or
   searched. Window creation and deletion run under the kit's lock. */
uint8_t TouchPressState;
/* Elements 0 to 2 hold x, y and pressed of the reference point, 3 to 5 those of the latest sample. */
int32_t DragRecord[6];
/* Movement in x and y summed since TouchPressState went from 2 to 3. */
int32_t DragTotal[2];

void ScreenWindowCallback(pkit_msg_t* msg)
{
    switch (msg->id) {
    case PKIT_MSG_TOUCH:
        break; /* the part buttons take the touches */
    case PKIT_MSG_PAINT:
        /* also under a popup: what a closing window uncovers around it (a
         * keypad, a list, a box) shows the screen again */
        if (ProjectPresent)
            DrawScreenBackground(CurrentScreen);
        /* Cleared even when no project is present and nothing was drawn, so the request does not
           stay pending. */
        ScreenRepaintPending = 0;
        break;
    case PKIT_MSG_NOTIFY_PARENT:
        if (msg->data.v == PKIT_NOTE_CHILD_DELETED)
            ChildDeleted = 1;
        else
            PartNotify(0, msg->src, msg->data.v);
        break;
    case PKIT_MSG_USER + 2:
        UiRequest[5] = 1;
        UiRequest[6] = 1;
        break;
    case PKIT_MSG_USER + 3:
        UiRequest[6] = 1;
        break;
    default:
        pkit_default_proc(msg);
    }
}

static void PopupDeleted(void)
{
    CloseMessageWindow();
    PopupOpen = 0;
    /* Popup requests still waiting are dropped with the popup they were meant for. */
    UiRequest[7] = 0;
    UiRequest[8] = 0;
    UiRequest[5] = 1;
    /* Takes the popup's parts out of the range that DispatchPartTouch walks. */
    PartCount = rt_base_part_count();
    memset(PopupOrigin, 0, sizeof PopupOrigin);
    PopupChildDeleted = 0;
    PopupWindow = PopupFrame = 0;
    PartWindowsCreated[1] = 0;
    ResetScreenState();
    /* The delay puts the calling task to sleep, so it is left out while the scheduler is locked. */
    if (!rtk_sched_locked())
        rtk_delay(200);
}

void PopupWindowCallback(pkit_msg_t* msg)
{
    switch (msg->id) {
    case PKIT_MSG_DELETE:
        InvalidateScreenWindow();
        PopupDeleted();
        break;
    case PKIT_MSG_TOUCH:
        break;
    case PKIT_MSG_PAINT:
        DrawScreenBackground(PopupScreen);
        ScreenRepaintPending = 0;
        break;
    case PKIT_MSG_NOTIFY_PARENT:
        if (msg->data.v == PKIT_NOTE_CHILD_DELETED) {
            ChildDeleted = 1;
            PopupChildDeleted = 1;
        } else {
            PartNotify(1, msg->src, msg->data.v);
        }
        break;
    case PKIT_MSG_USER:
        UiRequest[7] = 1;
        break;
    case PKIT_MSG_USER + 1:
        UiRequest[8] = 1;
        break;
    default:
        pkit_default_proc(msg);
    }
}

void CreateScreenWindow(void)
{
    pkit_lock();
    /* A window that is still valid is reused: it is only selected and invalidated again. */
    if (!ScreenWindow || !pkit_window_valid(ScreenWindow)) {
        int n = rt_fb_side();
        ScreenWindow = pkit_create_window(
            0, 0, n, n, 0, PKIT_CF_SHOW | PKIT_CF_MEMDEV, ScreenWindowCallback, 0);
    }
    pkit_select_window(ScreenWindow);
    pkit_invalidate(ScreenWindow);
    ScreenRepaintPending = 1;
    pkit_unlock();
}

void CreatePopupWindow(int x, int y, int w, int h, const char* title, int title_bar)
{
    pkit_lock();
    const uint32_t flags = PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP;
    /* Without a frame the popup is a direct child of ScreenWindow, and title and title_bar have no
       effect. */
    if (PortSettings1[10] == 16) {
        PopupFrame = 0;
        PopupWindow = pkit_create_window(x, y, w, h, ScreenWindow, flags, PopupWindowCallback, 0);
    } else {
        PopupFrame = pkit_frame_create(x, y, w, title_bar ? h + 28 : h, 0, flags, 0, title, NULL);
        pkit_frame_set_title_font(PopupFrame, &RtFont24);
        pkit_frame_set_title_align(PopupFrame, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        if (title_bar) {
            pkit_frame_set_title_height(PopupFrame, 28);
            pkit_frame_add_close_button(PopupFrame);
        } else {
            pkit_frame_set_title_visible(PopupFrame, 0);
        }
        PopupWindow = pkit_create_window(
            0, 0, w, h, pkit_frame_client(PopupFrame), flags, PopupWindowCallback, 0);
    }
    PopupOrigin[0] = x;
    /* The origin is that of the drawing area, not of the frame. With y = 100, h = 200 and a title
       bar, the frame is 228 high and the origin is 128; without a frame it stays 100. */
    PopupOrigin[1] = title_bar && PopupFrame ? y + 28 : y;
    PopupOrigin[2] = w;
    PopupOrigin[3] = h;
    pkit_select_window(PopupWindow);
    pkit_invalidate(PopupWindow);
    ScreenRepaintPending = 1;
    PopupChildDeleted = 0;
    PopupOpen = 1;
    pkit_unlock();
}

void InvalidateScreenWindow(void)
{
    if (!ScreenWindow)
        return;
    pkit_lock();
    if (!pkit_is_invalid(ScreenWindow))
        pkit_invalidate_descendants(ScreenWindow);
    pkit_select_window(ScreenWindow);
    pkit_set_callback(ScreenWindow, ScreenWindowCallback);
    pkit_invalidate(ScreenWindow);
    pkit_unlock();
    /* While this mark is set, ServeStatusBoxRequests holds back the communication error box. */
    ScreenChangeMark = 1;
    ScreenRepaintPending = 1;
}

/* Slots count from 0 within one screen, while part numbers run on across both: with first = 40 and
   count = 3, slot 2 is part 42. With already_gone set, the window and button handles are no longer
   passed to the kit for deletion, but the bookkeeping is still cleared. */
static void delete_part_windows(int popup, int first, int count, int already_gone)
{
    for (int slot = count - 1; slot >= 0; --slot) {
        int part = first + slot;
        /* The range test must come first, as it keeps rt_part from being called with a number past
           the table. */
        if (part >= RT_MAX_PARTS || !rt_part_has_child_window(rt_part(part)[PR_TYPE]))
            continue;
        /* Done before the deletion, while the handle is still the table's, and also when the
           window has already gone. */
        if (rt_part(part)[PR_TYPE] == 30 && PartWindows[popup][slot].created)
            rt_recipe_table_forget(PartWindows[popup][slot].handle);
        if (PartWindows[popup][slot].created && !already_gone)
            pkit_delete_window(PartWindows[popup][slot].handle);
        PartWindows[popup][slot].created = 0;
    }
    for (int part = first; part < first + count && part < RT_MAX_PARTS; ++part) {
        pkit_hwin_t b = rt_part_button(part);
        if (b && !already_gone)
            pkit_delete_window(b);
    }
    rt_delete_dropdowns(first, first + count, already_gone);
    rt_part_buttons_reset(popup);
    PartWindowsCreated[popup] = 0;
}

void CloseChildWindows(void)
{
    if (!PartWindowsCreated[0])
        return;
    pkit_lock();
    delete_part_windows(0, 0, rt_base_part_count(), 0);
    pkit_unlock();
}

void DeletePopupWindow(void)
{
    pkit_lock();
    /* The part windows go before the popup that holds them. PopupChildDeleted is read before the
       call, so notifications arriving during it cannot change already_gone. */
    if (PartWindowsCreated[1]) {
        pkit_select_window(PopupWindow);
        int base = rt_base_part_count();
        delete_part_windows(1, base, ScreenPartCounts[PopupScreen], PopupChildDeleted == 1);
    }
    /* Copied first because PopupDeleted zeroes both globals on the popup's delete message; reading
       PopupFrame afterwards would miss the frame. */
    pkit_hwin_t frame = PopupFrame, win = PopupWindow;
    if (win)
        pkit_delete_window(win);
    if (frame)
        pkit_delete_window(frame);
    /* The base parts that the popup covered are marked for drawing again. */
    for (int i = 0; i < rt_base_part_count(); ++i)
        rt_part(i)[PR_REDRAW] = 1;
    UiRequest[5] = 1;
    pkit_unlock();
    InvalidateScreenWindow();
}

/* ------------------------------------------------------------ touch drags */

int DispatchPartTouch(void)
{
    /* Nothing under a keypad or system window follows a drag, nor a base
     * screen part under an open popup. */
    if (SystemWindowOpen || rt_backlight_dark())
        return 0;
    pkit_pointer_t ptr;
    pkit_get_pointer(&ptr);
    if (!ptr.pressed)
        rt_drag_touch_ended();
    int result = 0;
    /* With 40 base parts and PartCount at 55, an open popup limits the search to parts 40 to 54. */
    int first = PopupOpen ? rt_base_part_count() : 0;
    for (int i = first; i < PartCount && i < RT_MAX_PARTS; ++i) {
        switch (rt_part(i)[PR_TYPE]) {
        case 33:
            if (DragSlideSwitch(i))
                result = 1;
            break;
        case 50:
            if (MoveTrackHit(i)) {
                DragMoveTrack(i);
                result = 1;
            }
            break;
        case 51:
            if (WheelHit(i)) {
                /* Sampled before the drag step, so that DragRecord and DragTotal are current when
                   it runs. */
                TrackTouchMove();
                if (ptr.pressed && rt_part(i)[PR_VISIBLE] && DragOperable(i))
                    WheelDragStep(i);
                /* Clearing the record also wipes the sample just taken; the zero in DragRecord[2]
                   makes TrackTouchMove take a new reference point when it finds state 2. */
                if (TouchPressState == 0) {
                    TouchPressState = 1;
                    memset(DragRecord, 0, sizeof DragRecord);
                }
                result = 1;
            }
            break;
        default:
            break;
        }
    }
    return result;
}

/* Sums movement step by step. From state 2 with an empty record, a press at (100, 50) becomes the
   reference and the total is (0, 0); a sample at (104, 47) makes it (4, -3), and one at (110, 47)
   makes it (10, -3). */
void TrackTouchMove(void)
{
    pkit_pointer_t ptr;
    pkit_get_pointer(&ptr);
    if (TouchPressState == 2) {
        TouchPressState = 3;
        DragTotal[0] = DragTotal[1] = 0;
        /* A reference point already recorded as pressed is kept, so the movement since then counts
           in the first sum. */
        if (DragRecord[2] == 0) {
            DragRecord[0] = ptr.x;
            DragRecord[1] = ptr.y;
            DragRecord[2] = ptr.pressed;
        }
    }
    DragRecord[3] = ptr.x;
    DragRecord[4] = ptr.y;
    DragRecord[5] = ptr.pressed;
    /* A sample with the pointer up is recorded but adds nothing to the total. */
    if (TouchPressState == 3 && ptr.pressed) {
        DragTotal[0] += DragRecord[3] - DragRecord[0];
        DragTotal[1] += DragRecord[4] - DragRecord[1];
        /* The reference follows the pointer; otherwise each pass would add the earlier movement
           again. */
        DragRecord[0] = DragRecord[3];
        DragRecord[1] = DragRecord[4];
    }
}
