/* The retained registers LW3000..LW3899 and LB3000..LB3899 kept across runs
 * in a file of the work folder, as the panel keeps them in its storage. The
 * image is the one the retained-data save builds: the words most
 * significant byte first from byte 0, the bits one byte each from 2000;
 * with alarms in use it goes on with the alarm rows raised since the last
 * history store (3000..6699) and their count (6700). Only the registers
 * are read back: each run starts with an empty alarm history.
 *
 * Bytes 1800..1999 lie between the words and the bits and carry nothing of
 * the image; this panel writes its mark there and a check of the whole
 * image, so that a damaged file is told from a kept one. An image without
 * the mark, as earlier builds wrote it, is taken as it is, unless every
 * byte of it is 0: that the panel never writes (its mark), and an earlier
 * build's image of all 0 held no value to lose. */
#include "rt_retained.h"

#include "rt_bytes.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_kept.h"
#include "rt_storage.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define FIRST 3000
#define COUNT 900
#define MARK_AT 1800
#define CHECK_AT 1804

static const char k_mark[4] = { 'P', 'W', 'R', '1' };

static const char k_file[] = RT_KEPT_RETAINED;

/* The check of an image: of all its bytes, those of the check as 0. */
static uint32_t image_check(const uint8_t* image, size_t size)
{
    uint8_t copy[RT_RETAINED_ALARM_IMAGE];
    memcpy(copy, image, size);
    memset(copy + CHECK_AT, 0, 4);
    return rt_kept_check(copy, size);
}

static void mark(uint8_t* image, size_t size)
{
    memset(image + MARK_AT, 0, 2000 - MARK_AT);
    memcpy(image + MARK_AT, k_mark, sizeof k_mark);
    rt_set_u32(image, CHECK_AT, image_check(image, size));
}

int rt_retained_store(const uint8_t* image, size_t size)
{
    if (size != RT_RETAINED_IMAGE && size != RT_RETAINED_ALARM_IMAGE)
        return -1;
    uint8_t marked[RT_RETAINED_ALARM_IMAGE];
    memcpy(marked, image, size);
    mark(marked, size);
    int rc = rt_storage_write(k_file, NULL, 0, marked, size);
    if (rc != 0)
        DebugPrint("retained data not stored in %s: %s\r\n", k_file, strerror(errno));
    return rc;
}

/* Why a stored image cannot be taken, or NULL. */
static const char* unreadable(const uint8_t* image, size_t n)
{
    if (n != RT_RETAINED_IMAGE && n != RT_RETAINED_ALARM_IMAGE)
        return "of a size the panel never writes";
    if (memcmp(image + MARK_AT, k_mark, sizeof k_mark) == 0)
        return rt_u32(image, CHECK_AT) == image_check(image, n) ? NULL : "damaged";
    for (size_t i = 0; i < n; ++i)
        if (image[i])
            return NULL;
    return "all zero";
}

int rt_retained_restore(void)
{
    char* path = rt_work_path(k_file);
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    if (!f)
        return 0;
    uint8_t image[RT_RETAINED_ALARM_IMAGE + 1];
    size_t n = fread(image, 1, sizeof image, f);
    fclose(f);
    const char* why = unreadable(image, n);
    if (why) {
        DebugPrint("%s of %zu bytes refused: %s\r\n", k_file, n, why);
        rt_storage_set_aside(k_file);
        return -1;
    }
    for (int i = 0; i < COUNT; ++i) {
        LocalWord[FIRST + i] = (uint16_t)(image[2 * i] << 8 | image[2 * i + 1]);
        LocalBit[FIRST + i] = image[2000 + i] != 0;
    }
    return 1;
}

/* The image the panel stores: built in the block buffer, then stored. */
void SaveRetainedData(void)
{
    for (int i = 0; i < 900; ++i) {
        BlockBuffer[2 * i] = (uint8_t)(LocalWord[3000 + i] >> 8);
        BlockBuffer[2 * i + 1] = (uint8_t)LocalWord[3000 + i];
    }
    memcpy(BlockBuffer + 2000, LocalBit + 3000, 900);
    memset(BlockBuffer + 2900, 0, 100);
    size_t size = RT_RETAINED_IMAGE;
    if (rt_alarms_enabled()) {
        BlockBuffer[6700] = (uint8_t)rt_alarm_tail_rows(BlockBuffer + 3000);
        size = RT_RETAINED_ALARM_IMAGE;
    }
    /* the debug line tells whether the image reached storage */
    DebugPrint(rt_retained_store(BlockBuffer, size) == 0 ? "1\n" : "0\r\n");
}
