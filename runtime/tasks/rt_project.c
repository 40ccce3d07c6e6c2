/* Loading of the compiled project: the readers of every file in their
 * order, from the base's tables up to the features' first state. */
#include "rt_loader.h"

#include "rt_bytes.h"
#include "rt_calibration.h"
#include "rt_globals.h"
#include "rt_passes.h"
#include "rt_storage.h"

#include <string.h>

/* Chooses 16 or 8 from bytes 10 and 11 of a port's settings. The model counts for families 8 and 9
   alone: family 8 gives 16 with model 0 and 8 with model 1. */
static uint8_t bit_group_size(const uint8_t* port)
{
    uint8_t family = port[10], model = port[11];
    if (family == 5 || family == 11 || family == 13 || family == 14 || (family == 8 && model == 0)
        || (family == 9 && model == 3))
        return 16;
    return 8;
}

/* A file the project needs must be there and hold what the others announce. */
static int require_size(long size, long bytes, const char* name)
{
    if (size >= bytes)
        return 0;
    DebugPrint("%s: %ld bytes, %ld needed\r\n", name, size < 0 ? 0 : size, bytes);
    return -1;
}

static int require(uint16_t block, long bytes, const char* name)
{
    return require_size(rt_block_file_size(block), bytes, name);
}

/* Returns 0, or -1 at the first file that is too short, which leaves the tables read so far in
   place. system_parameter must be filled beforehand, as the screen count taken from it bounds the
   later steps. */
int LoadProject(void)
{
    if (require(949, 4998, "SysPara.dat"))
        return -1;
    LoadCurves();
    LoadTouchCalibration();

    /* Cleared first so that whatever a short file does not cover reads as zero; the later reads
       into this buffer do the same. */
    memset(BlockBuffer, 0, RT_MAX_SCREENS * RT_SHEET_SIZE);
    ReadProjectBlock(927, BlockBuffer, 0x20000);
    ScreenCount = system_parameter[0x14];
    /* The clamp keeps the copy into sheet_s and the loops over screens within their arrays. A
       count above the limit also skips the size checks that depend on it. */
    int screens = ScreenCount > RT_MAX_SCREENS ? RT_MAX_SCREENS : ScreenCount;
    if (ScreenCount <= RT_MAX_SCREENS
        && require(927, (long)RT_SHEET_SIZE * screens, "SheetPara.dat"))
        return -1;
    memcpy(sheet_s, BlockBuffer, (size_t)RT_SHEET_SIZE * (size_t)screens);

    LoadRetainedTables();

    /* The registers start from zero here, so the presets at the end of this function have to stay
       below this point. */
    memset(LocalWord, 0, sizeof LocalWord);
    memset(LocalBit, 0, sizeof LocalBit);
    for (int i = 0; i < 4096; ++i)
        RWIWord[i] = 0;

    /* the compile writes the recipe record whole, or none without recipes */
    if (rt_block_file_size(961) >= 0 && require(961, RT_RECIPE_SIZE, "Recipe.dat"))
        return -1;
    LoadRecipes();
    LoadAlarms();
    ClampPortLimits1();
    ClampPortLimits2();

    DebugPrint("Read_Message\r\n");
    ReadProjectBlock(930, MessageBuffer, RT_MESSAGE_SIZE);
    /* a project without lists of further languages has no such file */
    memset(ListMessageBuffer, 0, RT_LIST_MESSAGE_SIZE);
    ReadProjectBlock(861, ListMessageBuffer, RT_LIST_MESSAGE_SIZE);

    memset(BlockBuffer, 0, 2400);
    ReadProjectBlock(975, BlockBuffer, 2400);
    for (int i = 0; i < RT_MAX_SCREENS; ++i) {
        /* Three tables of 32-bit values lie 800 bytes apart: the entries of screen 3 are at 12,
           812 and 1612. */
        ScreenPictureLength[i] = rt_u32(BlockBuffer, 4 * i);
        ControlPictureLength[i] = rt_u32(BlockBuffer, 800 + 4 * i);
        ControlPicturePieces[i] = rt_u32(BlockBuffer, 1600 + 4 * i);
    }
    if (screens > 0 && ScreenCount <= RT_MAX_SCREENS) {
        /* Summed in 64 bits so that large 32-bit lengths cannot wrap to a small total and pass the
           checks. */
        uint64_t pieces = 0, backgrounds = 0, pictures = 0;
        for (int i = 0; i < screens; ++i) {
            pieces += ControlPicturePieces[i];
            backgrounds += ScreenPictureLength[i];
            pictures += ControlPictureLength[i];
        }
        /* Each piece takes 12 bytes after the 2400 bytes of tables, so 5 pieces need 2460. The
           limit is tested first and keeps that product within a 32-bit long. */
        if (pieces > 10000000u || require(975, 2400 + 12 * (long)pieces, "PicLenPara.dat"))
            return -1;
        /* the pictures the lengths announce: a screen is never half drawn */
        if (backgrounds > 0x7FFFFFFF
            || (backgrounds
                && require_size(rt_work_file_size("compile/SheetPixel.dat"), (long)backgrounds,
                    "SheetPixel.dat")))
            return -1;
        if (pictures > 0x7FFFFFFF || (pictures && require(480, (long)pictures, "ControlPixel.dat")))
            return -1;
    }

    memset(BlockBuffer, 0, 2000);
    ReadProjectBlock(958, BlockBuffer, 2000);
    memcpy(DataLogDefinition, BlockBuffer, RT_DATALOG_SIZE);

    memset(ControlParaBuffer, 0, RT_CONTROL_PARA_SIZE);
    ReadProjectBlock(865, ControlParaBuffer, RT_CONTROL_PARA_SIZE);
    long cp = rt_block_file_size(865);
    /* A negative size means no file and counts as 0; a larger file counts only up to what the
       buffer holds. */
    ControlParaLength = cp < 0      ? 0
        : cp > RT_CONTROL_PARA_SIZE ? RT_CONTROL_PARA_SIZE
                                    : (uint32_t)cp;
    long records = 0;
    for (int i = 0; i < screens; ++i) {
        ScreenPartCounts[i] = sheet_s[i][2];
        records += ScreenPartCounts[i];
    }
    if (ScreenCount <= RT_MAX_SCREENS && records > 0) {
        /* The need is capped at the buffer size, because records beyond it are not read in any
           case. */
        long need = records * RT_CONTROL_RECORD;
        if (need > RT_CONTROL_PARA_SIZE)
            need = RT_CONTROL_PARA_SIZE;
        if (require(865, need, "ControlPara.dat"))
            return -1;
    }

    /* Reached only once the tables above are filled and their size checks have passed. */
    rt_features_load();

    BitGroupSize1 = bit_group_size(PortSettings1);
    BitGroupSize2 = bit_group_size(PortSettings2);

    LocalWord[4003] = (uint16_t)LanguageSelect;
    /* The panel starts at the project's default user level; from here on
     * the byte is the live level. */
    int level = system_parameter[0x16];
    /* Levels 1 to 8 are kept and others, such as 0 or 9, become 1. The result is written back so
       that the byte and UserLevel agree. */
    UserLevel = level >= 1 && level <= 8 ? level : 1;
    system_parameter[0x16] = (uint8_t)UserLevel;
    /* A 10 is turned into 0 in memory, so later readers of this word do not meet it. */
    if (rt_u16(system_parameter, 0x32) == 10)
        rt_set_u16(system_parameter, 0x32, 0);
    if (rt_u16(system_parameter, 0x32) == 1)
        CyanKeys = LocalBit[3987] = 1;
    if (system_parameter[0x1B] == 1)
        LocalBit[3986] = 1;
    return 0;
}
