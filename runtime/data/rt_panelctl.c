/* What the scan task follows besides the status writes: the panel control
 * values the PLC writes (screen, recipe, recipe write, user level) and the
 * periodic or triggered clock transfers. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_localbits.h"
#include "rt_passes.h"

#include <string.h>

/* Clock link settings inside the status and clock area (system block 100):
 * enabled bytes at 1 (write) and 2 (read), request bytes at 4 and 3, and per
 * direction a record with the mode at +8, the period at +12 and the trigger
 * bit's compiled address at +52. */
enum { CLOCK_WRITE_RECORD = 48, CLOCK_READ_RECORD = 136 };

typedef struct
{
    uint32_t passes;
    double last;
} clock_tick_t;
static clock_tick_t s_tick[2];
static uint8_t s_screen_seen; /* the screen control's last value was primed */

static const uint8_t* clock_trigger(int record)
{
    return StatusClockArea + record + 52;
}

/* The trigger bit: a local bit is read here, a PLC bit by the link. */
static double trigger_value(uint8_t* t)
{
    if (t[0] == 0) {
        int bit = rt_is_local_bit_area(t[1]) ? rt_local_bit(t[1], rt_i32(t, 8)) : -1;
        return bit > 0 ? 1.0 : 0.0;
    }
    return rt_f64(t, 12);
}

static void clock_tick(
    clock_tick_t* c, int record, uint8_t enabled, uint8_t pending, void (*build)(void))
{
    if (!enabled || pending)
        return;
    int32_t mode = rt_i32(StatusClockArea, record + 8);
    if (mode == 0) {
        int32_t period = rt_i32(StatusClockArea, record + 12);
        if (++c->passes >= (uint32_t)(period > 0 ? 10 * period : 10)) {
            c->passes = 0;
            build();
        }
        return;
    }
    if (mode != 1)
        return;
    double now = trigger_value(StatusClockArea + record + 52);
    if (now != c->last && now == 1.0)
        build();
    c->last = now;
}

static void build_clock_write(void)
{
    ClockToPlcBuffer();
}

void ClockToPlcTick(void)
{
    clock_tick(
        &s_tick[0], CLOCK_WRITE_RECORD, StatusClockArea[1], StatusClockArea[4], build_clock_write);
}

void ClockFromPlcTick(void)
{
    clock_tick(
        &s_tick[1], CLOCK_READ_RECORD, StatusClockArea[2], StatusClockArea[3], ClockFromPlcBuffer);
}

/* Bits of the PLC that trigger the clock transfers, read with the screen. */
void rt_clock_trigger_blocks(rt_block_fn append)
{
    const int records[2] = { CLOCK_WRITE_RECORD, CLOCK_READ_RECORD };
    for (int i = 0; i < 2; ++i) {
        const uint8_t* t = clock_trigger(records[i]);
        if (!StatusClockArea[1 + i] || rt_i32(StatusClockArea, records[i] + 8) != 1)
            continue;
        if (t[0] != 1 && t[0] != 2)
            continue;
        int32_t at = rt_i32(t, 8);
        int u = UnitBits(rt_port_family(t[0]), t[1], rt_port_model(t[0]));
        append(t[1], t[0], RK_READ, t[2], 1, at - ((at % u) + u) % u);
    }
}

void rt_clock_trigger_reply(int port, uint8_t area, int32_t address, int count)
{
    const int records[2] = { CLOCK_WRITE_RECORD, CLOCK_READ_RECORD };
    int unit = UnitBits(rt_port_family(port), area, rt_port_model(port));
    for (int i = 0; i < 2; ++i) {
        uint8_t* t = StatusClockArea + records[i] + 52;
        if (!rt_reply_covers(port, area, t))
            continue;
        int b = rt_reply_bit(rt_port(port)->reply, address, count, unit, rt_i32(t, 8));
        if (b >= 0)
            rt_set_f64(t, 12, b);
    }
}

/* The PLC names a screen by its number: a value that numbers no screen of the
 * project asks for nothing, whatever the count of screens. */
static void follow_screen(uint8_t* s)
{
    if (!s_screen_seen) {
        /* no screen number: the first value read counts as a change */
        rt_set_f64(s, 32, -1.0);
        s_screen_seen = 1;
    }
    double now = rt_f64(s, 16), last = rt_f64(s, 32);
    if (now == last) {
        system_parameter[0x1F] = 0;
        return;
    }
    if (rt_status_screen_write_pending())
        return;
    /* a value must stand for three passes: the panel's own report of a change
     * must not bounce back */
    if (system_parameter[0x1F] < 2) {
        ++system_parameter[0x1F];
        return;
    }
    system_parameter[0x1F] = 0;
    rt_set_f64(s, 32, now);
    /* a screen number, not an index: numbers may have gaps, and a number no
     * screen carries is dropped by the request */
    if (now >= 0 && now < 256) {
        system_parameter[0x21] = (uint8_t)(int)now;
        system_parameter[0x20] = 1;
    }
}

static void follow_recipe_write(uint8_t* s)
{
    double now = rt_f64(s, 16);
    if (now == rt_f64(s, 32))
        return;
    rt_set_f64(s, 32, now);
    if (now == 1.0)
        RecipeToPlc();
}

static void follow_user_level(uint8_t* s)
{
    double now = rt_f64(s, 16);
    if (now == rt_f64(s, 32))
        return;
    rt_set_f64(s, 32, now);
    if (!(now > 0 && now <= 8))
        return;
    UserLevel = (int)now;
    QueueStatusWrite(2);
}

void FollowPanelControls(void)
{
    for (int i = 0; i < 4; ++i) {
        uint8_t* s = StatusReadItems + 40 * i;
        if (s[0] != 1)
            continue;
        switch (i) {
        case 0:
            follow_screen(s);
            break;
        case 1:
            SelectRecipeByValue(1);
            break;
        case 2:
            follow_recipe_write(s);
            break;
        default:
            follow_user_level(s);
            break;
        }
    }
}

void rt_panelctl_reset(void)
{
    memset(s_tick, 0, sizeof s_tick);
    s_screen_seen = 0;
}
