#pragma once
/* Project loading: the system block, the project tables, pictures and glyphs. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define RT_RECIPE_SIZE 225288
#define RT_ALARM_DIGITAL_SIZE 38960
#define RT_ALARM_ANALOG_SIZE 8880
#define RT_MESSAGE_SIZE 0x1F000
/* The drop-down lists' texts of the languages after the first. */
#define RT_LIST_MESSAGE_SIZE 0x20000
#define RT_CURVE_RECORD 52
#define RT_MAX_CURVES 4
#define RT_TRANSMISSION_RECORD 120
#define RT_MAX_TRANSMISSIONS 10
#define RT_DATALOG_SIZE 1436
#define RT_RETAINED_SIZE 2048
/* The start-up pictures read from LogoPixel.dat, table included. */
#define RT_LOGO_SIZE 0xC0000
/* The items of a data log sample that its definition describes. */
#define RT_DATALOG_ITEMS 32
/* The unpacked pictures of one screen's controls, and the packed background
 * of one screen, that the panel takes. */
#define RT_PICTURE_CAP (64u * 1024u * 1024u)

extern uint8_t RecipeRecord[RT_RECIPE_SIZE];
extern uint8_t AlarmDigital[RT_ALARM_DIGITAL_SIZE];
extern uint8_t AlarmAnalog[RT_ALARM_ANALOG_SIZE];
extern uint8_t MessageBuffer[RT_MESSAGE_SIZE];
extern uint8_t ListMessageBuffer[RT_LIST_MESSAGE_SIZE];
extern uint8_t CurveCount;
extern uint8_t CurveTable[RT_MAX_CURVES][RT_CURVE_RECORD];
extern uint8_t CurveBuffers[RT_MAX_CURVES][16][1024];
extern uint32_t CurveCounters[RT_MAX_CURVES][8];
/* The newest X and Y value of each X-Y curve, as sampled; the drawer takes
 * them into the curve's buffers when it plots. */
extern float XYCurrentX[RT_MAX_CURVES][8];
extern float XYCurrentY[RT_MAX_CURVES][8];
/* A curve on a PLC has no sample until the link reads one, and none where
 * the PLC refuses its words: such a place holds RT_NO_SAMPLE, which the
 * drawers leave out (a gap), never a 0 the PLC did not send. */
#define RT_NO_SAMPLE (__builtin_nanf(""))
int rt_curve_on_plc(int rec);
/* Empties the record's buffers: 0 for a curve of the panel's own words, no
 * sample for one on a PLC. */
void rt_curve_clear(int rec);
extern uint8_t TransmissionCount;
extern uint8_t TransmissionRecords[RT_MAX_TRANSMISSIONS][RT_TRANSMISSION_RECORD];
extern uint8_t DataLogDefinition[RT_DATALOG_SIZE];
extern uint8_t RetainedArea[RT_RETAINED_SIZE];
extern uint8_t BitGroupSize1, BitGroupSize2;
extern uint8_t CyanKeys;
/* The keypads and system windows take their Chinese layouts while LB3986 is
 * 1: set at load from the system record's keyboard language, and a setting
 * the project may change like any other register. */
int rt_chinese_texts(void);

/* Reads the system block and takes its runtime copies; returns the
 * orientation byte. */
uint8_t LoadSystemParameters(void);
/* Copies the runtime copies back into the system block and its image. */
void UpdateSystemBlock(void);
void LoadCurves(void);
/* The recipe record (block 961) and the alarm tables (block 933). */
void LoadRecipes(void);
void LoadAlarms(void);
int ProjectFilePresent(void);
void CopyRecipeToImage(void);
/* Two tables of 40 entries of five words, rebuilt from the retained area. */
extern uint16_t RetainedTables[2][40][5];
void LoadRetainedTables(void);
void ClampPortLimits1(void);
void ClampPortLimits2(void);
/* Shows the start images; stops at the first that does not unpack to a
 * whole screen. */
void ShowStartLogo(void);

/* Unpacked background of a screen (width x height RGB565), NULL when there is
 * none or it does not unpack. */
const uint8_t* ReadScreenPicture(int screen);
/* Unpacked control pictures of a screen; *length gets the unpacked bytes. */
const uint8_t* UnpackPicture(int screen, uint32_t* length);
/* Called whenever the unpacked pictures of a screen move or go away (base
 * NULL), so that whoever points into them can follow. */
typedef void (*rt_pictures_moved_fn)(int screen, const uint8_t* base, uint32_t length);
void rt_set_pictures_moved_hook(rt_pictures_moved_fn fn);

/* Offset of a character's glyph inside its font, -1 when the font has no
 * glyph for the code; *length gets the glyph's bytes. */
long GlyphOffset(const char* font, uint16_t code, int* length);
/* Copies a glyph of the named font into out; 0 when it lies outside the file. */
int LookupGlyph(const char* font, long offset, int length, uint8_t* out);
/* Glyph source for the kit (see pkit_glyph_fn). Draws every GB2312 code at
 * every size: the symbol rows of the 24 and 48 pixel fonts, which their own
 * tables leave out, come from the file's full 24 pixel table. */
int rt_glyph_source(const char* font, uint16_t code, uint8_t* out, int out_size);

/* Sleeps on the calling thread, unless time is virtual. */
void rt_sleep_ms(uint32_t ms);
extern int rt_virtual_time;

/* Frees what loading allocated. */
void rt_loader_reset(void);

#ifdef __cplusplus
}
#endif
