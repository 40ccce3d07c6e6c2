/* Recipes: one group of named recipes kept in the recipe record, shown in
 * the recipe registers of RWIWord. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localwords.h"
#include "rt_storage.h"

#include <string.h>

/* Byte offsets in RecipeRecord, each area starting where the one before ends: 200 names of 20
   bytes fill 104 to 4103, and 102400 value words fill 4104 to 208903. Changing one limit moves all
   that follows. */
#define NAMES 104
#define VALUES 4104
#define MAX_NAMES 200
#define MAX_WORDS 102400
#define NAME_LEN 20
#define GROUP_NAME 10
#define COLUMNS 208904
#define COLUMN_LEN 16

uint8_t SaveAfterRead;
static uint8_t s_request; /* the link's transfer request: 1 write, 2 read */
/* The recipe number last acted on. Code here that changes RWIWord[0] itself updates this too, or
   rt_recipe_select_tick would load the recipe a second time. */
static uint16_t s_last_rwi0;
static uint8_t s_write_calls;

static int in_use(void)
{
    return RecipeRecord[0] == 1;
}
static int count(void)
{
    return RecipeRecord[2];
}
static int is32(void)
{
    /* These types take two words a value, the others one. */
    uint8_t t = RecipeRecord[3];
    return t == 1 || t == 3 || t == 4;
}
/* Words per recipe, never beyond what the value area and registers hold. */
static int words(void)
{
    int w = rt_u16(RecipeRecord, 8) * (is32() ? 2 : 1);
    /* 1500 values of 32 bits would need 3000 words and are cut to 2048, that is 1024 whole values. */
    return w > 2048 ? 2048 : w;
}
static int first_reg(void)
{
    /* Register 0 holds the recipe number, so values start at 1, or at 2 for 32-bit types. */
    return is32() ? 2 : 1;
}
static uint8_t* value_at(int recipe)
{
    return RecipeRecord + VALUES + 2 * (size_t)recipe * (size_t)words();
}
/* Recipe r fits in the value area. */
static int fits(int recipe)
{
    /* With 2048 words a recipe, recipe 49 just fits (50 * 2048 = 102400) and recipe 50 does not,
       although 200 names are allowed. */
    return (long)(recipe + 1) * words() <= MAX_WORDS && recipe < MAX_NAMES;
}

int rt_recipe_count(void)
{
    return in_use() ? count() : 0;
}

int rt_recipe_values(void)
{
    return words() / (is32() ? 2 : 1);
}

int rt_recipe_type(void)
{
    return RecipeRecord[3];
}

uint8_t* rt_recipe_value(int recipe, int value)
{
    /* The result points into RecipeRecord itself: writing through it changes the recipe, but not
       the registers, and does not call store(). */
    if (recipe < 0 || recipe >= rt_recipe_count() || value < 0 || value >= rt_recipe_values()
        || !fits(recipe))
        return NULL;
    return value_at(recipe) + (size_t)value * (is32() ? 4 : 2);
}

const uint8_t* rt_recipe_group_name(void)
{
    return RecipeRecord + GROUP_NAME;
}

const uint8_t* rt_recipe_name(int recipe)
{
    /* An index out of range gives the name of recipe 0, never NULL. */
    return RecipeRecord + NAMES + NAME_LEN * (recipe < 0 || recipe >= MAX_NAMES ? 0 : recipe);
}

const uint8_t* rt_recipe_column(int value)
{
    return RecipeRecord + COLUMNS + COLUMN_LEN * (value < 0 || value >= 1024 ? 0 : value);
}

static void store(void)
{
    CopyRecipeToImage();
}

static void regs_from_recipe(int r)
{
    if (!fits(r))
        return;
    const uint8_t* v = value_at(r);
    for (int k = 0; k < words(); ++k)
        RWIWord[first_reg() + k] = rt_u16(v, 2 * k);
}

static void recipe_from_regs(int r)
{
    /* Has no range check of its own: callers must have tested fits(r) first. */
    uint8_t* v = value_at(r);
    for (int k = 0; k < words(); ++k)
        rt_set_u16(v, 2 * k, RWIWord[first_reg() + k]);
}

static void name_to(int reg, int r)
{
    /* 20 bytes fill ten registers, so the name at 3000 ends just before the name list at 3010. */
    memcpy(RWIWord + reg, RecipeRecord + NAMES + NAME_LEN * r, NAME_LEN);
}

static void copy_names(void)
{
    /* 2000 bytes are the first 100 names, in registers 3010 to 4009. */
    memcpy(RWIWord + 3010, RecipeRecord + NAMES, 2000);
}

void InitRecipeRegisters(void)
{
    if (!in_use())
        return;
    regs_from_recipe(0);
    name_to(3000, 0);
    name_to(2990, 0);
    name_to(7188, 0);
    name_to(7208, 0);
    RWIWord[2981] = (uint16_t)count();
    /* The present number counts as handled, so the next select tick sees no change. */
    s_last_rwi0 = RWIWord[0];
}

void LoadRecipe(void)
{
    int r = RWIWord[0];
    /* A number that names no recipe leaves the registers as they are. */
    if (!in_use() || r >= count() || !fits(r))
        return;
    regs_from_recipe(r);
    name_to(3000, r);
    name_to(2990, r);
    name_to(7188, r);
    name_to(7208, r);
}

int SaveRecipe(void)
{
    int r = RWIWord[0];
    if (!in_use() || r >= count() || !fits(r))
        return -1;
    recipe_from_regs(r);
    /* Saving takes the name from register 3000, while AddRecipe takes it from 2990, so the two
       names can be edited apart. */
    memcpy(RecipeRecord + NAMES + NAME_LEN * r, RWIWord + 3000, NAME_LEN);
    store();
    return 0;
}

int AddRecipe(void)
{
    int n = count();
    /* 200 names, 102,400 value words and a one-byte count bound the group */
    if (!in_use() || n >= MAX_NAMES || n >= 255 || !fits(n)) {
        DebugPrint("recipe %d not added: the group is full\r\n", n);
        return -1;
    }
    /* The new recipe goes to index n, one past the last, and its values are those now in the
       registers. */
    recipe_from_regs(n);
    memcpy(RecipeRecord + NAMES + NAME_LEN * n, RWIWord + 2990, NAME_LEN);
    RecipeRecord[2] = (uint8_t)(n + 1);
    copy_names();
    RWIWord[0] = (uint16_t)n;
    s_last_rwi0 = (uint16_t)n;
    RWIWord[2981] = (uint16_t)(n + 1);
    store();
    return 0;
}

int DeleteRecipe(void)
{
    int n = count(), r = RWIWord[0];
    if (!in_use() || n <= 0 || r >= n || !fits(n - 1))
        return -1;
    size_t w = (size_t)words() * 2;
    /* Closes the gap: with n = 5 and r = 1, recipes 2 to 4 move to 1 to 3 and slot 4 is cleared
       below. For the last recipe the length is 0 and nothing moves. */
    memmove(value_at(r), value_at(r + 1), w * (size_t)(n - 1 - r));
    memmove(RecipeRecord + NAMES + NAME_LEN * r, RecipeRecord + NAMES + NAME_LEN * (r + 1),
        (size_t)NAME_LEN * (size_t)(n - 1 - r));
    memset(value_at(n - 1), 0, w);
    memset(RecipeRecord + NAMES + NAME_LEN * (n - 1), 0, NAME_LEN);
    RecipeRecord[2] = (uint8_t)(n - 1);
    /* the registers show the recipe now at RWI0: the next one, or none
     * (zeros) after the last, which must not live on there */
    regs_from_recipe(r);
    name_to(3000, r);
    name_to(2990, r);
    copy_names();
    RWIWord[2981] = (uint16_t)(n - 1);
    store();
    return 0;
}

static void status_write(void)
{
    /* Byte 40 starts the second 40-byte item, item 1; nothing is queued unless it is in use. */
    if (StatusWriteItems[40] == 1)
        QueueStatusWrite(1);
}

void PreviousRecipe(void)
{
    if (!in_use() || RWIWord[0] == 0)
        return;
    --RWIWord[0];
    s_last_rwi0 = RWIWord[0];
    LoadRecipe();
    status_write();
}

void NextRecipe(void)
{
    /* Stops at the last recipe instead of going round to the first. */
    if (!in_use() || RWIWord[0] + 1 >= count())
        return;
    ++RWIWord[0];
    s_last_rwi0 = RWIWord[0];
    LoadRecipe();
    status_write();
}

void rt_recipe_select_tick(void)
{
    if (!in_use() || RWIWord[0] == s_last_rwi0)
        return;
    /* Catches changes of RWIWord[0] made elsewhere. A number out of range loads nothing, but is
       still reported and marked as handled, so it is not tried again in each tick. */
    LoadRecipe();
    status_write();
    s_last_rwi0 = RWIWord[0];
}

void SelectRecipeByValue(int i)
{
    if (i < 0 || i >= 10)
        return;
    uint8_t* s = StatusReadItems + 40 * i;
    double now = rt_f64(s, 16), seen = rt_f64(s, 32);
    if (now == seen)
        return;
    /* Marked as seen before the range check, so a value that names no recipe is turned down once
       and not at each call. With 5 recipes, 0 up to just under 5 is accepted and the fraction is
       cut off. */
    rt_set_f64(s, 32, now);
    if (!in_use() || now < 0 || now >= count())
        return;
    RWIWord[0] = (uint16_t)now;
    s_last_rwi0 = RWIWord[0];
    LoadRecipe();
    status_write();
}

static uint8_t station_for(int port, const uint8_t* a)
{
    /* Byte 9 of the port settings chooses the station given with the address; otherwise the port's
       own from byte 6 is used. */
    return rt_port_settings(port)[9] ? a[2] : rt_port_settings(port)[6];
}

void RecipeToPlc(void)
{
    if (!in_use() || RecipeRecord[4] != 1)
        return;
    const uint8_t* a = RecipeRecord + 32;
    int32_t off = rt_i32(a, 8);
    int w = words();
    /* Port 0 is the panel's own memory: the copy is done here at once and no link request is made. */
    if (a[0] == 0) {
        /* RWI targets may overlap the registers themselves */
        uint16_t* to = rt_local_words_to_write(a[1], off, w);
        if (to)
            memmove(to, RWIWord + first_reg(), (size_t)w * 2);
        return;
    }
    if (a[0] != 1 && a[0] != 2)
        return;
    int port = a[0];
    uint8_t* t = RecipeTransferRecord;
    /* The record starts with nine bytes, high byte first: word count, port, area, station and
       address. 300 words give 1 and 44. The data follows from byte 9. */
    t[0] = (uint8_t)(w >> 8);
    t[1] = (uint8_t)w;
    t[2] = (uint8_t)port;
    t[3] = a[1];
    t[4] = station_for(port, a);
    t[5] = (uint8_t)(off >> 24);
    t[6] = (uint8_t)(off >> 16);
    t[7] = (uint8_t)(off >> 8);
    t[8] = (uint8_t)off;
    uint8_t* v = t + 9;
    const uint16_t* reg = RWIWord + first_reg();
    uint8_t family = rt_port_family(port), model = rt_port_model(port);
    /* family 2 addresses area 'D' by single bytes */
    int bytes = family == 2 && a[1] == 'D';
    int values = rt_u16(RecipeRecord, 8);
    if (!is32()) {
        for (int k = 0; k < w; ++k) {
            if (bytes) {
                v[k] = (uint8_t)reg[k];
                continue;
            }
            /* Within a word the low byte goes first: 0x1234 is stored as 34 12. */
            v[2 * k] = (uint8_t)reg[k];
            v[2 * k + 1] = (uint8_t)(reg[k] >> 8);
        }
    } else {
        int model0 = family == 2 && model == 0;
        int big = (family == 1 && model == 4) || (model0 && a[1] == 'R');
        /* The second condition ends the loop at the word limit when the project names more values
           than words() allows. */
        for (int k = 0; k < values && 2 * k + 1 < w; ++k) {
            uint16_t lo = reg[2 * k], hi = reg[2 * k + 1];
            if (model0 && bytes) {
                /* a value's lowest byte and a zero byte: its two addresses */
                v[2 * k] = (uint8_t)lo;
                v[2 * k + 1] = 0;
                continue;
            }
            /* For 0x11223344, lo is 0x3344 and hi is 0x1122. High word first gives 22 11 44 33,
               otherwise 44 33 22 11. */
            uint16_t first = big ? hi : lo, second = big ? lo : hi;
            v[4 * k] = (uint8_t)first;
            v[4 * k + 1] = (uint8_t)(first >> 8);
            v[4 * k + 2] = (uint8_t)second;
            v[4 * k + 3] = (uint8_t)(second >> 8);
        }
    }
    RecipeRecord[1] = 1;
    /* Set after the record is filled, because rt_recipe_request sends from that record once it
       sees the request. */
    s_request = 1;
}

void RecipeFromPlc(void)
{
    if (!in_use() || RecipeRecord[5] != 1)
        return;
    const uint8_t* a = RecipeRecord + 68;
    int32_t off = rt_i32(a, 8);
    int w = words();
    if (a[0] == 0) {
        const uint16_t* from = rt_local_words(a[1], off, w);
        if (from)
            memmove(RWIWord + first_reg(), from, (size_t)w * 2);
        /* A local read is complete at this point, so the save happens here; a PLC read is saved by
           rt_recipe_reply after its last step. */
        if (SaveAfterRead == 2)
            SaveRecipe();
        SaveAfterRead = 0;
        return;
    }
    RecipeTransferRecord[3] = a[1];
    RecipeRecord[1] = 2;
    s_request = 2;
}

int rt_recipe_request(int port, rt_begin_fn begin)
{
    if (!s_request)
        return 0;
    if (s_request == 1) {
        /* A request for the other port stays waiting until that port asks. */
        if (RecipeTransferRecord[2] != port)
            return 0;
        /* The write starts at the fifth call for its port; the first four return 0 and leave the
           link free for other work. */
        if (++s_write_calls < 5)
            return 0;
        s_write_calls = 0;
        s_request = 0;
        RecipeRecord[1] = 0;
        begin(port, RecipeTransferRecord[3], RecipeTransferRecord[4], 0, 0, RK_RECIPE_WRITE);
        SendWriteStep(port);
        return 1;
    }
    const uint8_t* a = RecipeRecord + 68;
    if (a[0] != port)
        return 0;
    /* Cleared before the transfer begins, so one request starts one read. */
    s_request = 0;
    RecipeRecord[1] = 0;
    int n = rt_u16(RecipeRecord, 8) * (is32() ? 2 : 1);
    begin(port, a[1], station_for(port, a), rt_i32(a, 8), n, RK_RECIPE_READ);
    SendReadStep(port);
    return 1;
}

/* Register of the recipe's word i, or -1 outside. */
static int64_t reply_register(int64_t i, int swap_pairs)
{
    if (!rt_span_fits(i, 1, words()))
        return -1;
    /* Exchanges the two words of a 32-bit value: word 0 goes to register 3 and word 1 to register
       2. */
    if (swap_pairs)
        i ^= 1;
    return rt_span_fits(i, 1, words()) ? first_reg() + i : -1;
}

void rt_recipe_reply(int port)
{
    rt_port_t* p = rt_port(port);
    const uint8_t* a = RecipeRecord + 68;
    uint8_t area = p->link[PL_AREA];
    /* Where this reply starts within the recipe, since a long one can come in several steps: a
       start of 100 and a reply at 164 give 64. 64 bits keep the subtraction from overflowing. */
    int64_t at = (int64_t)rt_i32(p->link, PL_ADDRESS) - rt_i32(a, 8);
    int n = rt_u16(p->link, PL_COUNT);
    int family2 = rt_port_family(port) == 2;
    rtk_critical_enter();
    if (family2 && area == 'D') {
        /* byte addresses: a register for every reply byte */
        for (int k = 0; k < n && k < RT_FRAME_AREA; ++k) {
            int64_t r = reply_register(at + k, 0);
            if (r < 0)
                break;
            /* The byte fills the register's low half and the high half becomes 0, matching
               RecipeToPlc, which sends only the low byte for 16-bit types. */
            RWIWord[r] = p->reply[k];
        }
    } else {
        /* family 2 counts the other areas in bytes as well, but for its
         * counters and timers; its 32-bit values in 'R' come high word
         * first, as every 32-bit value of family 1 model 4 (the panel writes
         * them so: a recipe read back is the one written) */
        int halves = family2 && area != 'c' && area != 't';
        int high_first
            = (family2 && area == 'R') || (rt_port_family(port) == 1 && rt_port_model(port) == 4);
        int swap = high_first && is32();
        for (int k = 0; k < n && k < 512; ++k) {
            /* Where addresses count bytes, a word moves on by two: at = 64 and k = 3 give 70,
               which is word 35. */
            int64_t pos = halves ? at + 2 * k : at + k;
            /* Negative positions are caught before the division, because -1 / 2 is 0 in C and
               would land on the first word. */
            int64_t r = pos < 0 ? -1 : reply_register(halves ? pos / 2 : pos, swap);
            if (r < 0)
                break;
            RWIWord[r] = OrderWordForPort(port, p->reply[2 * k], p->reply[2 * k + 1]);
        }
    }
    rtk_critical_exit();
    /* Saves once the step count has reached the reply length, so a partly read recipe is not
       stored. SaveRecipe writes to the recipe RWIWord[0] names at this moment, not the one shown
       when the read was requested. */
    if (p->link[PL_STEP] >= rt_u16(p->link, PL_REPLY_LEN) && SaveAfterRead) {
        SaveRecipe();
        SaveAfterRead = 0;
    }
}

void rt_recipe_reset(void)
{
    memset(RecipeTransferRecord, 0, sizeof RecipeTransferRecord);
    /* Drops a waiting transfer as well, so none from before the reset starts afterwards. */
    SaveAfterRead = s_request = s_write_calls = 0;
    s_last_rwi0 = 0;
}
