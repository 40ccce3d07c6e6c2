#pragma once
/* The runtime's global records: sized once, kept for the whole run. Names of
 * documented records are kept as documented. */
#include "pkit.h"
#include "rt_bytes.h"
#include "rtk.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Screen size and form of the build. */
typedef struct
{
    int width, height; /* native screen at orientation 0 */
    int online;
} rt_variant_t;
extern rt_variant_t rt_build;
int rt_fb_side(void); /* larger of width and height */
int rt_portrait(void); /* the project turns the screen upright */
int rt_panel_width(void); /* after the orientation */
int rt_panel_height(void);
const char* rt_window_title(void); /* "Online Simulation" / "Offline Simulation" */

#define RT_MAX_SCREENS 200
#define RT_MAX_PARTS 255
#define RT_PART_SIZE 1572
#define RT_SHEET_SIZE 72
#define RT_CONTROL_RECORD 640
#define RT_CONTROL_PARA_SIZE 0x360000
#define RT_BLOCK_BUFFER_SIZE (1024 * 1024)
#define RT_SYSTEM_BLOCK_SIZE 8192
#define RT_LOCAL_WORDS 4096
#define RT_LOCAL_BITS 4096
#define RT_RWI_WORDS 8192
#define RT_UI_REQUESTS 59

typedef struct
{
    uint8_t b[RT_PART_SIZE];
} PartRecord;

/* Runtime fields of a part record (after the copied control record). */
enum {
    PR_TYPE = 736,
    PR_OPERABLE = 737,
    PR_VISIBLE = 738,
    PR_NORMAL_LOOK = 739,
    PR_WINDOW = 740,
    PR_REDRAW = 741,
    PR_LINK_COUNT = 742,
    PR_TEXT1 = 743,
    PR_TEXT2 = 999,
    PR_TEXT3 = 1255,
    PR_LINK_TABLE = 1512, /* 10 record offsets (u32) of linked compiled addresses */
    PR_MAX_LINKS = 10,
    PR_RECORD = 1552, /* u32: the part's place among the control records */
    PR_COPY_MAX = 736,
};

/* system block and its runtime copies */
extern uint8_t SystemBlock[RT_SYSTEM_BLOCK_SIZE];
extern uint8_t system_parameter[100];
extern uint8_t StatusClockArea[224];
extern uint8_t AlarmDisplaySettings[28];
extern uint8_t StatusWriteItems[400];
extern uint8_t StatusReadItems[400];
extern uint32_t SettingsWords[3];
extern uint8_t MacroTimerTable[772];
extern uint8_t MacroStartList[40];
extern uint8_t PortSettings1[20], PortSettings2[20];
extern uint32_t LanguageSelect;
extern uint16_t SettingsWord880;
extern uint8_t MacroTimerConditions[2560];
extern uint8_t StationTable1[130], StationTable2[130];
extern int32_t UserPasswords[8];

/* screens and parts */
extern uint8_t sheet_s[RT_MAX_SCREENS][RT_SHEET_SIZE];
extern uint8_t ScreenPartCounts[RT_MAX_SCREENS];
extern PartRecord Item_Attr[RT_MAX_PARTS];
static inline uint8_t* rt_part(int i)
{
    return Item_Attr[i].b;
}
/* The linked compiled addresses a part record holds, at most PR_MAX_LINKS. */
static inline int rt_part_link_count(const uint8_t* p)
{
    int n = p[PR_LINK_COUNT], most = PR_MAX_LINKS;
    return n > most ? most : n;
}
/* Linked address k of a part record, NULL when its offset passes the record;
 * *off gets the offset. */
static inline uint8_t* rt_part_link(uint8_t* p, int k, uint32_t* off)
{
    *off = rt_u32(p, PR_LINK_TABLE + 4 * k);
    return rt_span_fits(*off, 36, PR_COPY_MAX) ? p + *off : NULL;
}
extern uint8_t* ControlParaBuffer; /* RT_CONTROL_PARA_SIZE bytes */
extern uint32_t ControlParaLength; /* bytes the file held at the last read */
extern uint8_t* BlockBuffer; /* RT_BLOCK_BUFFER_SIZE bytes */
extern int ScreenCount;
/* Screens the tables hold: ScreenCount, at most RT_MAX_SCREENS. */
int rt_screens_held(void);
extern int StartScreen;
extern int CurrentScreen;
extern int Pre_Sheet;
/* Set to go back to Pre_Sheet; served by the touch task, which clears LW4001. */
extern uint8_t ReturnScreenRequest;
extern int PartCount;
extern int PopupOpen;
extern int PopupScreen;
extern int ProjectPresent;

/* the panel's own memory */
extern uint16_t LocalWord[RT_LOCAL_WORDS];
extern uint8_t LocalBit[RT_LOCAL_BITS];
extern uint16_t RWIWord[RT_RWI_WORDS];
extern int UserLevel;

/* picture length tables */
extern uint32_t ScreenPictureLength[RT_MAX_SCREENS];
extern uint32_t ControlPictureLength[RT_MAX_SCREENS];
extern uint32_t ControlPicturePieces[RT_MAX_SCREENS];

/* task set and requests */
extern uint8_t CalibrationRequest;
extern uint8_t UiRequest[RT_UI_REQUESTS];
extern rtk_sem_t* UiDoneSem;
extern uint8_t Task_UiFlashFlag;
extern uint8_t UiDoneRequest;
extern uint8_t TransferState;
typedef struct
{
    int32_t second, minute, hour, weekday, day, month, year;
} rt_clock_t;
extern rt_clock_t PanelClock;

/* The one open keypad: who asked, the limits, the entry and its value. */
typedef struct
{
    uint16_t owner; /* part index, or a system entry code from 300 */
    double minimum, maximum;
    char text[64]; /* not terminated when full */
    int32_t length;
    double value;
    int32_t part;
    uint8_t switchDecimals;
    uint8_t masked; /* the entry shows '*' */
    uint8_t refused; /* the last confirm was refused */
} rt_keypad_entry_t;
extern rt_keypad_entry_t KeypadEntry;

/* screen windows */
extern pkit_hwin_t ScreenWindow, PopupWindow, PopupFrame;
extern uint8_t MessageShown;
extern uint8_t SystemWindowOpen;
extern uint8_t ScreenRepaintPending;
extern uint8_t ScreenChangeMark;
extern uint8_t PopupChildDeleted;
extern uint8_t ChildDeleted;
extern int32_t PopupOrigin[4];

/* Clears every record above (a new start). */
void rt_globals_reset(void);
/* Allocates the big buffers (0 on success) and frees them again. */
int rt_globals_alloc(void);
void rt_globals_free(void);

#ifdef __cplusplus
}
#endif
