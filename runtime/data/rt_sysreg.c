/* System registers LW3919..LW4009 and LB3970..LB4001: the panel's state
 * shown to the project, and the project's changes taken into the panel. */
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_data.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_localwords.h"
#include "rt_retained.h"

#include <string.h>

#define FIRST_REG 3919
#define LAST_REG 4009
static uint16_t s_shadow[LAST_REG - FIRST_REG + 1];

static uint16_t* shadow(int reg)
{
    return &s_shadow[reg - FIRST_REG];
}

void rt_sysreg_reset(void)
{
    memset(s_shadow, 0, sizeof s_shadow);
    rt_local_word_marks_reset();
}

/* Mirror rule: a register written by the project, or one that differs from
 * its shadow, gives *written its value. Then register and shadow show the
 * panel. The write mark takes a write of the value shown as well: the
 * passwords show 0, and a half of 0 must be taken. */
static int changed(int reg, uint16_t* written)
{
    if (!rt_local_word_take_written(reg) && LocalWord[reg] == *shadow(reg))
        return 0;
    *written = LocalWord[reg];
    return 1;
}

static void show(int reg, uint16_t v)
{
    LocalWord[reg] = v;
    *shadow(reg) = v;
}

/* A limit of the open entry: truncated toward zero, low 32 bits in two words. */
static void limit_registers(int reg, double limit)
{
    int64_t v = 0;
    if (limit >= 9.2e18)
        v = INT64_MAX;
    else if (limit <= -9.2e18)
        v = INT64_MIN;
    else if (limit == limit)
        v = (int64_t)limit;
    uint32_t low = (uint32_t)(uint64_t)v;
    show(reg, (uint16_t)low);
    show(reg + 1, (uint16_t)(low >> 16));
}

static void clock_registers(void)
{
    int32_t* setting[] = { &ClockSetting.second, &ClockSetting.minute, &ClockSetting.hour,
        &ClockSetting.day, &ClockSetting.month, &ClockSetting.year, &ClockSetting.weekday };
    const int32_t now[] = { PanelClock.second, PanelClock.minute, PanelClock.hour, PanelClock.day,
        PanelClock.month, PanelClock.year, PanelClock.weekday };
    for (int i = 0; i < 7; ++i) {
        uint16_t w;
        if (changed(3920 + i, &w))
            *setting[i] = BcdByteToInt((uint8_t)w);
        uint16_t v = i == 5 ? (uint16_t)(rt_to_bcd(now[i] / 100) << 8 | rt_to_bcd(now[i] % 100))
                            : rt_to_bcd(now[i]);
        show(3920 + i, v);
    }
}

/* Passwords are taken when written but never shown: the registers read 0. */
static int password_registers(void)
{
    int store = 0;
    for (int k = 0; k < 8; ++k) {
        int lo = 3930 + 2 * k, hi = lo + 1;
        uint16_t wl = 0, wh = 0;
        int cl = changed(lo, &wl), ch = changed(hi, &wh);
        if (cl || ch) {
            uint32_t old = (uint32_t)UserPasswords[k];
            uint16_t nl = cl ? wl : (uint16_t)old, nh = ch ? wh : (uint16_t)(old >> 16);
            UserPasswords[k] = (int32_t)((uint32_t)nh << 16 | nl);
            store = 1;
        }
        show(lo, 0);
        show(hi, 0);
    }
    show(3928, 0);
    show(3929, 0);
    return store;
}

/* A settings byte mirrored in a register; returns 1 when the project changed it. */
static int mirror_byte(int reg, uint8_t* setting)
{
    uint16_t w;
    int c = changed(reg, &w);
    if (c)
        *setting = (uint8_t)w;
    show(reg, *setting);
    return c;
}

static int port_registers(int port, int base)
{
    uint8_t* s = rt_port_settings(port);
    int store = 0, reopen = 0;
    for (int i = 0; i < 4; ++i) {
        int c = mirror_byte(base + i, &s[i]);
        store |= c;
        if (c && i < 2)
            reopen = 1;
    }
    store |= mirror_byte(base + 4, &s[5]);
    store |= mirror_byte(base + 5, &s[6]);
    show(base + 6, s[10]);
    show(base + 7, s[11]);
    if (reopen && port == 1)
        ComPortOpen(1);
    return store;
}

void SyncSystemRegisters(void)
{
    int store = 0;
    show(
        3919, CurrentScreen >= 0 && CurrentScreen < RT_MAX_SCREENS ? sheet_s[CurrentScreen][4] : 0);
    clock_registers();
    show(3927, (uint16_t)UserLevel);
    store |= password_registers();
    mirror_byte(3946, &system_parameter[3]);
    show(3947, system_parameter[4]);
    store |= port_registers(1, 3951);
    store |= port_registers(2, 3959);
    show(3967, rt_alarm_history_count());
    show(3968, (uint16_t)rt_datalog_held());
    show(3969, rt_alarm_active_count());
    show(3970, system_parameter[8]);
    mirror_byte(3972, &system_parameter[7]);
    limit_registers(3973, KeypadEntry.maximum);
    limit_registers(3975, KeypadEntry.minimum);
    show(3990, 0x17);
    show(3991, 0x06);
    show(3992, 0x2014);
    uint16_t w;
    /* only a language the project has: another index would show the pictures
     * and texts of the parts beside it */
    uint32_t languages = LanguageSelect >> 16 ? LanguageSelect >> 16 : 1;
    if (changed(4003, &w) && w < languages) {
        LanguageSelect = (LanguageSelect & 0xFFFF0000u) | w;
        for (int i = 0; i < RT_MAX_PARTS; ++i)
            Item_Attr[i].b[741] = 1;
        RebuildAlarmTexts();
        store = 1;
    }
    show(4003, (uint16_t)LanguageSelect);
    show(4005, rt_u16(system_parameter, 0x2C));
    show(4006, rt_u16(system_parameter, 0x2E));
    show(4007, rt_u16(system_parameter, 0x30));
    show(4009, RecipeRecord[0] == 1 ? RecipeRecord[2] : 0);
    if (store)
        UpdateSystemBlock();
}

static uint8_t s_good_passes[2];

static int take_request(int bit)
{
    if (!LocalBit[bit])
        return 0;
    LocalBit[bit] = 0;
    return 1;
}

void SystemRequestScan(void)
{
    LocalBit[3970] = system_parameter[8] & 1;
    LocalBit[3972] = system_parameter[7] & 1;
    if (take_request(3990))
        RecipeToPlc();
    if (take_request(3991))
        RecipeFromPlc();
    if (take_request(3992))
        SaveRecipe();
    int pass = rt_passthrough_state();
    LocalBit[3993] = pass == 5;
    LocalBit[3994] = pass == 6;
    if (LocalBit[3995]) {
        SaveRetainedData();
        BuildHistoryImage();
    }
    for (int i = 0; i < 2; ++i) {
        if (RtPorts[i].failed_mark)
            s_good_passes[i] = 0;
        else if (s_good_passes[i] < 20)
            ++s_good_passes[i];
        LocalBit[3997 + i] = s_good_passes[i] >= 20;
    }
    if (take_request(3999)) {
        UpdateSystemBlock();
        ComPortOpen(1);
    }
    if (take_request(3980)) {
        UpdateSystemBlock();
        if (rt_u32(PortSettings2, 16) != 0)
            ComPortOpen(2);
        else
            PortSettings2[10] = 255;
    }
    if (take_request(3981) | take_request(3982))
        UpdateSystemBlock();
    if (take_request(3984))
        rt_datalog_clear();
    LocalBit[4001] = system_parameter[0x1A] & 1;
}

void rt_sysreg_task_reset(void)
{
    s_good_passes[0] = s_good_passes[1] = 0;
}
