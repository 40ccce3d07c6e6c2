/*
 * Holds the runtime's shared state as plain global storage and derives the panel's geometry from
 * it. The native size comes from rt_build and the turn of the screen from byte 1 of
 * system_parameter, so the panel size follows the project settings copied there. Two large buffers
 * live on the heap: rt_globals_alloc makes them, rt_globals_reset zeroes them if they exist, and
 * rt_globals_free drops them.
 */
#include "rt_globals.h"

#include <stdlib.h>
#include <string.h>

rt_variant_t rt_build = { 800, 480, 0 };

int rt_fb_side(void)
{
    /* The side of a square that fits the screen in either orientation; the loader sizes its
       background buffer from it. */
    return rt_build.width > rt_build.height ? rt_build.width : rt_build.height;
}

/* Orientation byte as the designer writes it: 0 horizontal, 1 vertical, 2 and
 * 3 the same turned by 180 degrees. The square screen has no choice. */
int rt_portrait(void)
{
    if (rt_build.width == rt_build.height)
        return 0;
    /* Only bit 0 counts: 1 and 3 give 1, 0 and 2 give 0, so a half turn leaves width and height
       alone. */
    return system_parameter[1] & 1;
}

int rt_screens_held(void)
{
    /* Keeps loops over the per-screen tables in bounds: a ScreenCount of 250 gives 200, and -1
       gives 0. */
    return ScreenCount < 0 ? 0 : ScreenCount > RT_MAX_SCREENS ? RT_MAX_SCREENS : ScreenCount;
}

int rt_panel_width(void)
{
    /* With the default 800 x 480 build, an upright project yields 480 here and 800 from
       rt_panel_height. */
    return rt_portrait() ? rt_build.height : rt_build.width;
}
int rt_panel_height(void)
{
    return rt_portrait() ? rt_build.width : rt_build.height;
}

const char* rt_window_title(void)
{
    return rt_build.online ? "Online Simulation" : "Offline Simulation";
}

uint8_t SystemBlock[RT_SYSTEM_BLOCK_SIZE];
uint8_t system_parameter[100];
uint8_t StatusClockArea[224];
uint8_t AlarmDisplaySettings[28];
uint8_t StatusWriteItems[400];
uint8_t StatusReadItems[400];
uint32_t SettingsWords[3];
uint8_t MacroTimerTable[772];
uint8_t MacroStartList[40];
uint8_t PortSettings1[20], PortSettings2[20];
uint32_t LanguageSelect;
uint16_t SettingsWord880;
uint8_t MacroTimerConditions[2560];
uint8_t StationTable1[130], StationTable2[130];
int32_t UserPasswords[8];

uint8_t sheet_s[RT_MAX_SCREENS][RT_SHEET_SIZE];
uint8_t ScreenPartCounts[RT_MAX_SCREENS];
PartRecord Item_Attr[RT_MAX_PARTS];
uint8_t* ControlParaBuffer;
uint32_t ControlParaLength;
uint8_t* BlockBuffer;
int ScreenCount;
int StartScreen;
int CurrentScreen;
int Pre_Sheet;
uint8_t ReturnScreenRequest;
int PartCount;
int PopupOpen;
int PopupScreen;
int ProjectPresent;

uint16_t LocalWord[RT_LOCAL_WORDS];
uint8_t LocalBit[RT_LOCAL_BITS];
uint16_t RWIWord[RT_RWI_WORDS];
int UserLevel;

uint32_t ScreenPictureLength[RT_MAX_SCREENS];
uint32_t ControlPictureLength[RT_MAX_SCREENS];
uint32_t ControlPicturePieces[RT_MAX_SCREENS];

uint8_t CalibrationRequest;
uint8_t UiRequest[RT_UI_REQUESTS];
rtk_sem_t* UiDoneSem;
uint8_t Task_UiFlashFlag;
uint8_t UiDoneRequest;
uint8_t TransferState;
rt_clock_t PanelClock;
rt_keypad_entry_t KeypadEntry;

pkit_hwin_t ScreenWindow, PopupWindow, PopupFrame;
uint8_t MessageShown;
uint8_t SystemWindowOpen;
uint8_t ScreenRepaintPending;
uint8_t ScreenChangeMark;
uint8_t PopupChildDeleted;
uint8_t ChildDeleted;
int32_t PopupOrigin[4];

int rt_globals_alloc(void)
{
    /* A repeated call keeps a buffer that already exists, so after a partial failure it retries
       just the missing one. */
    if (!ControlParaBuffer)
        ControlParaBuffer = calloc(1, RT_CONTROL_PARA_SIZE);
    if (!BlockBuffer)
        BlockBuffer = calloc(1, RT_BLOCK_BUFFER_SIZE);
    return ControlParaBuffer && BlockBuffer ? 0 : -1;
}

void rt_globals_free(void)
{
    free(ControlParaBuffer);
    free(BlockBuffer);
    /* With the pointers NULL, a repeated call frees nothing and rt_globals_alloc allocates again. */
    ControlParaBuffer = NULL;
    BlockBuffer = NULL;
}

/* The argument must be the object itself: given ControlParaBuffer, this would wipe the pointer and
   not the bytes, so the heap buffers have their own memset below. */
#define CLEAR(x) memset(&(x), 0, sizeof(x))

/* rt_build is not touched, so the screen size and form outlive a reset. */
void rt_globals_reset(void)
{
    CLEAR(SystemBlock);
    CLEAR(system_parameter);
    CLEAR(StatusClockArea);
    CLEAR(AlarmDisplaySettings);
    CLEAR(StatusWriteItems);
    CLEAR(StatusReadItems);
    CLEAR(SettingsWords);
    CLEAR(MacroTimerTable);
    CLEAR(MacroStartList);
    CLEAR(PortSettings1);
    CLEAR(PortSettings2);
    LanguageSelect = 0;
    SettingsWord880 = 0;
    CLEAR(MacroTimerConditions);
    CLEAR(StationTable1);
    CLEAR(StationTable2);
    CLEAR(UserPasswords);
    CLEAR(sheet_s);
    CLEAR(ScreenPartCounts);
    CLEAR(Item_Attr);
    if (ControlParaBuffer)
        memset(ControlParaBuffer, 0, RT_CONTROL_PARA_SIZE);
    ControlParaLength = 0;
    if (BlockBuffer)
        memset(BlockBuffer, 0, RT_BLOCK_BUFFER_SIZE);
    ScreenCount = StartScreen = CurrentScreen = Pre_Sheet = PartCount = 0;
    ReturnScreenRequest = 0;
    PopupOpen = PopupScreen = ProjectPresent = 0;
    CLEAR(LocalWord);
    CLEAR(LocalBit);
    CLEAR(RWIWord);
    UserLevel = 0;
    CLEAR(ScreenPictureLength);
    CLEAR(ControlPictureLength);
    CLEAR(ControlPicturePieces);
    CalibrationRequest = 0;
    CLEAR(UiRequest);
    UiDoneSem = NULL;
    Task_UiFlashFlag = UiDoneRequest = TransferState = 0;
    CLEAR(PanelClock);
    CLEAR(KeypadEntry);
    ScreenWindow = PopupWindow = PopupFrame = 0;
    MessageShown = SystemWindowOpen = ScreenRepaintPending = ScreenChangeMark = 0;
    PopupChildDeleted = ChildDeleted = 0;
    CLEAR(PopupOrigin);
}
