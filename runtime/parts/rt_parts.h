#pragma once
/* Part records of the current screen, their windows, pictures and refresh. */
#include "pkit.h"
#include "rt_condwords.h"
#include "rt_globals.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_BUTTON_SLOTS 614

/* Window of a part: base screen parts in table 0, popup parts in table 1. */
typedef struct
{
    uint8_t created;
    pkit_hwin_t handle;
} rt_part_window_t;
extern rt_part_window_t PartWindows[2][RT_MAX_PARTS];
extern uint8_t PartWindowsCreated[2]; /* the parts-windows-created flags */
extern uint8_t OverlapRequest;
extern uint8_t IdleTaskStarted;

/* ---- records and screen loading ---- */
int LoadScreen(int screen, int mode);
void BuildPartRecord(int control, uint32_t first_record, int first_part);
/* Adds a compiled address (its record offset) to the part's link table. */
void rt_add_part_link(uint8_t* p, uint16_t off);
void ShowScreenWindow(int screen);
void DrawScreenBackground(int screen);
void ClearPartLinks(int first_part);
/* Selects the part's window as drawing target; *saved receives what
 * RestorePartWindow puts back. */
void SelectPartWindow(int part, pkit_context_t* saved);
void RestorePartWindow(const pkit_context_t* saved);
void CreatePartWindow(int x, int y, int w, int h, int part, int popup);
int rt_part_in_popup(int part);
int rt_base_part_count(void);

/* ---- refresh ---- */
void RefreshScreenParts(int first, int end, int popup);
void RedrawAllParts(void);
void RedrawScreen(void);
/* The base screen's parts under an open popup, which keep refreshing: what
 * the popup leaves in view shows them. */
void RedrawScreenUnderPopup(void);
void CreateWindowButtons(void);
void CreatePartWindows(int popup);
void MarkOverlappingParts(int x, int y, int w, int h, int part);
void MarkPartOverlaps(int part);
void FlushHiddenPart(int part);
void RefreshStateByValue(int part);
void RefreshLockedStateByValue(int part);
/* The state picture shown for a value: 0 below 1 (NaN included), the whole
 * part of the value, at most the last of `count` states. */
int rt_state_from_value(double v, int32_t count);
/* Kinds shown through a picture button, and kinds with a window of their own
 * (the recipe table's widget counts with the latter). */
int rt_part_has_button(int type);
int rt_part_has_child_window(int type);
/* The window of its own that a part shows itself in (child window or
 * drop-down list), 0 for parts drawn on a button or not yet created. */
pkit_hwin_t rt_part_own_window(int part);
/* The mark a part carries for the value it shows: 0 none (the value is the
 * panel's own or was read), 1 not read yet, 2 refused by the PLC. */
int rt_part_value_mark(int part);
void rt_value_marks_reset(void);

/* ---- pictures, fonts, conditions ---- */
extern const pkit_font_t RtFont12, RtFont16, RtFont24, RtFont32, RtFont48, RtFont64, RtFont96,
    RtFont192;
/* The glyph font of a text size (12, 16, 24, 32, 48, 64, 96 or 192), NULL for
 * any other size: every text drawn by size takes its font here. */
const pkit_font_t* rt_glyph_font(int size);
/* The glyph font size that a text size rounds up to, 192 past the largest. */
int rt_glyph_size_at_least(int size);
/* The glyph font of the size, the 16-pixel one for any other size. */
void SelectFontBySize(int size);
void DrawPartPicture(int part, int index);
int rt_part_last_picture(int part); /* index DrawPartPicture last drew */
void CreatePartButton(int part, int in_popup);
void SetPartStatePicture(int part, int state, int in_popup);
int SwitchPictureCount(int part);
int IndicatorPictureCount(int part);
/* The state picture a multi-function button shows now: its pressed look while
 * its button is held, else its normal look (blinking when it has two). */
int rt_button_look(int part);
void DrawSwitchState(int part, int in_popup);
void DrawStaticText(int part);
void DrawLockMark(int part);
void ShowBootMessage(void);
int PartIsVisible(const uint8_t* conditions); /* record bytes from 20 on */
int PartIsOperable(const uint8_t* conditions);
int rt_language_index(void);
int rt_language_count(void);
/* The kit button of a part, 0 when it has none. */
pkit_hwin_t rt_part_button(int part);
/* The picture the part's button shows, NULL when it has none. */
const pkit_bitmap_t* rt_part_button_bitmap(int part);
/* The part's picture for a widget that shows it itself (shown_in, which is
 * repainted when the picture moves); NULL when the part has none. The
 * descriptor's data may be NULL for a while: the picture is not at hand. */
const pkit_bitmap_t* rt_part_face(int part, pkit_hwin_t shown_in);
void rt_part_buttons_reset(int popup);
/* Unpacked pictures of the screen a part belongs to. */
const uint8_t* rt_part_pictures(int part, uint32_t* length);

/* ---- screen windows ---- */
void CreateScreenWindow(void);
void ScreenWindowCallback(pkit_msg_t* msg);
void CreatePopupWindow(int x, int y, int w, int h, const char* title, int title_bar);
void PopupWindowCallback(pkit_msg_t* msg);
void InvalidateScreenWindow(void);
void CloseChildWindows(void);
void DeletePopupWindow(void);
int DispatchPartTouch(void);
void TrackTouchMove(void);
extern uint8_t TouchPressState;
extern int32_t DragRecord[6];
extern int32_t DragTotal[2];

/* Forgets every part window and button of both tables (a new start). */
void rt_parts_reset(void);

#ifdef __cplusplus
}
#endif
