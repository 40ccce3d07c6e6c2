#pragma once
/* What parts do when touched: the write path, switch and multi-function
 * actions, value entry, keypads, screen changes and the system windows. */
#include "rt_convert.h"
#include "rt_link.h"
#include "rt_parts.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* System entry codes of KeypadEntry.owner. */
enum {
    OWNER_LEVEL_PASSWORD = 300, /* 300..307 password of user level 1..8 */
    OWNER_YEAR = 308,
    OWNER_SECOND = 313,
    OWNER_LOGIN = 315,
    OWNER_SCREEN_LOGIN = 316,
    OWNER_WEEKDAY = 318,
};

#define SystemWindowKind (system_parameter[0x17])

/* ---- the write path ---- */
/* Hands a write of WriteValueBytes to the compiled address through the
 * link's write entry. remember: a momentary bit to release. */
void rt_queue_write(uint8_t* addr, int part, int remember);
/* Writes n text bytes from src (two characters a word). */
void rt_write_local_text(const uint8_t* addr, const uint8_t* src, int n);
/* Puts v into WriteValueBytes, least significant byte first. */
void rt_set_bytes_u32(uint32_t v);
void rt_momentary_reset(void);

/* The user level, kept where the conditions read it as well. */
void rt_set_user_level(int level);
/* The unlock notice of a part whose head (the record's first 148 bytes) is
 * given: a notice bit takes its state, a notice word the value set for it
 * in its data type. */
void rt_write_notice(uint8_t* head, int part);
void WriteNotifyValue(int part);
/* A 32-bit value of WriteValueBytes of the link's value type (1 u32, 3 s32,
 * 5 BCD, 6 float) in the word order of the address's port. */
void rt_order_write_words(const uint8_t* addr, int type);
void MarkPartOperation(int part);
/* 1234 -> 0x1234; negative numbers give 0. */
int64_t BcdForm(int64_t v);
uint64_t TextToNumber(const char* text);

/* ---- touch ---- */
extern uint8_t PressKind;
void PressPart(int part);
void ReleasePart(int part);
int FindContainedOperable(int id);
int CheckOperable(int part);
void ResetPressState(void);
int WheelHit(int part);
void PartNotify(int popup, pkit_hwin_t src, int code);
void rt_forward_part_touch(pkit_msg_t* m);
/* Touch task, every pass: a held part whose press time has passed acts. */
void rt_touch_press_tick(void);
void rt_touch_reset(void);
/* Makes a locked part's button reachable by touch and shows its lock look. */
void rt_part_touch_catcher(int part);

/* ---- switches ---- */
void PressSwitch(int part);
void ReleaseSwitch(int part);
/* Ends the press look of a word or function switch, also when its release
 * is not handled (a keypad opened by the press is still open). */
void ReleaseSwitchLook(int part);
void SwitchBitAction(int part);
void WordSwitchAction(int part);
void ScreenSwitchAction(int part);
void PressMultiState(int part);
void StepMultiState(int part);
void ConfirmWordEntry(int part);
void RewriteJogSwitch(void);
void SyncMonitoringSwitches(int part);
void AskLoginPassword(void);
void WriteWordValue(int part, double w);
void PressRepeatTick(void);
typedef struct
{
    int held; /* the held part + 1; 0 none */
    int first, sub;
} rt_press_repeat_t;
extern rt_press_repeat_t PressRepeat;

/* ---- multi-function buttons and function switches ---- */
void PressMultiFunction(int part);
void RunMfOperations(int part);
void ConfirmMfEntry(int part);
void FunctionSwitchAction(int part);
void LogoutUser(void);
/* Darkens the screen until the next touch, which only wakes the panel. */
void BacklightOff(void);
int rt_backlight_dark(void);
void rt_backlight_reset(void);
/* Touch task: the idle time-out, LB3996 and the backlight percent. */
void ScreenSaverTick(void);
void rt_saver_reset(void);
void HistoryDataFunction(int sub);
void RecipeFunction(int sub);
void AlarmFunction(int sub);

/* ---- screens ---- */
void ChangeScreen(int screen);
void OpenPopupScreen(int screen);
void ClosePopupScreen(void);
void ServeScreenRequests(void); /* close, switch, jump and screen requests */
int FindScreenByNumber(int number);
void ResetScreenState(void);
void ShowMessageBox(void);
/* The message window at a place of its own; shown already, it only redraws. */
void ShowMessageBoxAt(int x, int y, int w, int h);
/* A place given for the 800 x 480 build (landscape or portrait x, y, w, h),
 * in proportion on this build's screen. */
void rt_message_place(const int land[4], const int port[4], int out[4]);
pkit_hwin_t rt_message_frame(void); /* 0 while no message window is shown */
void CloseMessageWindow(void);
extern const char* MessageTitle;
extern const char* MessageText;

/* ---- value entry ---- */
void SelectKeypad(void);
void SetWordEntryLimits(int type, int decimals, int given, double min, double max);
void SetNumericEntryLimits(int given, double min, double max, int decimals, int format, int part);
void OpenNumericEntry(int part);
void ConfirmNumericEntry(int part);
/* The whole number written for a value typed on a keypad, already scaled by
 * the entry's decimals: every keypad's integer write takes it (a float is
 * written as typed). */
int64_t EntryWholeValue(double v);
void OpenTextEntry(int part);
void ConfirmTextEntry(int part);
/* An editable recipe table: the keypad for the value cell just touched,
 * whether the keypad's number suits the recipe's data type, and its store
 * into the recipe. */
void OpenRecipeEntry(int part);
int RecipeEntryTakes(int part, double v);
void ConfirmRecipeEntry(int part);
void ShowNumericValue(int part);
void ShowTextValue(int part);
/* Fonts by a display's size code. Text: codes 0..7 are 16, 24, 32, 40, 48,
 * 64, 96 and 192 px (16, 24 and 40 ASCII only; others 32), with `chinese`
 * 1 codes 0..6 are the Chinese-capable 12, 16, 24, 48, 64, 96 and 192 px
 * (others 16). Date: codes 0..6 are those Chinese-capable fonts, with
 * `ascii` codes 0..2 (and others) the ASCII-only 12, 16 and 24 (16) px.
 * Digits: codes 0..7 are 16 to 96 px (95 in style 0) in the plain digits
 * (style 0) or the seven-segment digits (style 1), the text fonts in style
 * 2; 192 px is the Chinese-capable font in every style. The Set forms also
 * give the font to a widget (a part's button), when there is one. */
const pkit_font_t* TextFontFor(int code, int chinese);
const pkit_font_t* DateFontFor(int code, int ascii);
const pkit_font_t* DigitFontFor(int code, int style);
void SelectTextFont(int code, int chinese);
void SetEditFont(int code, pkit_hwin_t widget, int chinese);
void SelectDateFont(int code, int ascii);
void SetEditDigitFont(int code, pkit_hwin_t widget, int style);
void CreateDropDownWindow(int part, int popup);
void DropDownPressed(int part);
void ShowDropDownSelection(int part);
pkit_hwin_t rt_dropdown_window(int part);
void DrawFlowBlock(int part);
/* Formatting of displayed numbers; each returns the length. */
int FillText(const uint8_t* part, int length, char* text);
int AlignNumberText(const uint8_t* part, int length, char* text);
int ToBinaryText(char* text, uint64_t value);
/* Cuts text to the characters that fit a widget of that width in the
 * current font, 8 pixels of it kept free; returns the length. */
int FitTextToWidth(char* text, int width);

/* ---- keypads and logins ---- */
void ServeKeypadRequests(void);
/* The 320 x 240 build's decimal keypad has the user level prompt only, no
 * password prompt of a screen change. */
int rt_keypad_has_screen_login(void);
pkit_hwin_t rt_keypad_window(void);
/* The level whose password is n, 0 when none; empty and 0 never match. */
int LevelForPassword(int64_t n);
void rt_keypad_reset(void);
/* The next keypad the owner opens has its top left corner at x, y (kept on
 * the screen); owner -1: where the keypad's layout puts it. */
void rt_keypad_place(int owner, int x, int y);
void rt_keypad_abort(void); /* deletes the open keypad without an entry */
/* What every keypad does when it closes (without CloseKeypadWindow). */
void rt_keypad_close_steps(void);
/* Key presses by identifier on the open keypad (the kit delivers them too). */
void rt_keypad_key(int id);

/* ---- system windows ---- */
extern uint8_t OpenedFrom;
extern int32_t ScreenSaverEdit;
extern int32_t TimeEdit[7];
extern int32_t SettingEditCopy[8];
void ServeSystemWindowRequests(void);
/* Decimal keypad confirm of the system entry codes 300..313, 318: -1
 * refused, 0 the entry is asked again (a new password is typed twice), else
 * the request flag that reopens the asking window. */
int SystemSettingProcess(int owner);
void rt_system_windows_reset(void);
void CalibrationTimeoutTick(void);
/* Set to 1 to have the open system window's keys and edit field repainted
 * by the touch task's next pass. */
extern uint8_t SystemWindowRefresh;
void RefreshSystemWindowItems(void);
pkit_hwin_t rt_system_window(void);
/* Deletes a shown setting window (not the calibration screen); 1 when one
 * was shown. */
int rt_close_setting_window(void);
int rt_keypad_key_center(int id, int* x, int* y);
/* 1 while a keypad request waits for the UI task. */
int rt_keypad_asked(void);
/* A keypad was asked for and the UI task has not made it yet: touches and
 * keys given meanwhile are meant for it (at most a second). */
int rt_keypad_on_its_way(void);
void rt_value_texts_reset(void);
void rt_delete_dropdowns(int first, int end, int already_gone);
void rt_screens_reset(void);

#ifdef __cplusplus
}
#endif
