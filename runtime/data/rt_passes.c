/*
 * Does one pass of each periodic task and the load, start and reset steps of the features. The
 * passes mostly call feature modules in a fixed order; the state held here is two delayed requests
 * for status writes. Setting a request only raises a flag, and the scan pass counts its own passes
 * before it queues the write. Loading fills the feature records and empties both ports' queues,
 * starting requests a write of the whole status set, and reset drops waiting requests.
 */
#include "rt_passes.h"
#include "rt_retained.h"

#include "rt_bytes.h"
#include "rt_data.h"
#include "rt_designerlink.h"
#include "rt_features.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_macro.h"
#include "rt_storage.h"

#include <string.h>

static uint8_t s_status_delay_screen, s_status_delay_all;
static uint8_t s_status_request_screen, s_status_request_all;

void rt_scan_pass(void)
{
    /* The count goes from 0 to 1 at once, so the write is queued in the first scan pass after the
       request. The flag falls before FollowPanelControls runs, so follow_screen no longer holds
       back in that pass. */
    if (s_status_request_screen && ++s_status_delay_screen >= 1) {
        s_status_request_screen = s_status_delay_screen = 0;
        QueueStatusWrite(0);
    }
    /* This one waits a pass longer: the count is 1 in the first scan pass and 2 in the second,
       which queues items 0 to 9. */
    if (s_status_request_all && ++s_status_delay_all >= 2) {
        s_status_request_all = s_status_delay_all = 0;
        for (int k = 0; k < 10; ++k)
            QueueStatusWrite(k);
    }
    FollowPanelControls();
    ClockToPlcTick();
    ClockFromPlcTick();
    DataLogTick();
    /* the box goes once every failed port answers again, whichever port
     * answered last */
    if (CommErrorFlag && (!rt_comm_failed_port() || ReadBlockCount == 0)) {
        UiRequest[9] = 0;
        UiRequest[5] = 1;
        if (PopupOpen)
            UiRequest[7] = 1;
        CommErrorFlag = 0;
        CommBoxOpen = 0;
        LinkGood = 0;
    }
}

void rt_request_screen_status_write(void)
{
    s_status_request_screen = 1;
    /* A repeated request starts the delay again. */
    s_status_delay_screen = 0;
}

int rt_status_screen_write_pending(void)
{
    return s_status_request_screen;
}

void rt_sampling_pass(void)
{
    rt_alarm_sampling_step();
    ReadTimerConditions();
    rt_recipe_select_tick();
    rt_datalog_trigger_tick();
    SampleLocalCurves();
    ReadLocalStatusValues();
    DataGroupTrigger();
    FillDataGroupFromLocal();
    RefreshLocalPartValues();
}

void rt_sysreg_pass(void)
{
    SystemRequestScan();
    SyncSystemRegisters();
    if (TransmissionCount)
        TransmissionScan();
}

void rt_alarm_pass(void)
{
    /* The count stops at 20 so that it cannot wrap. The first AlarmScan comes in the pass that
       reaches 20. */
    if (AlarmTaskStartCount < 20)
        ++AlarmTaskStartCount;
    if (AlarmTaskStartCount >= 20 && rt_alarms_enabled())
        AlarmScan();
}

void rt_counter_pass(void)
{
    for (int i = 0; i < 2; ++i) {
        rt_port_t* p = &RtPorts[i];
        pthread_mutex_lock(&p->lock);
        /* Frames since the previous pass, held at 65535 so that 70000 does not show as 4464.
           Reading and clearing under one lock loses no frame counted by another holder of it. */
        LocalWord[3994 + i] = (uint16_t)(p->frame_counter > 0xFFFF ? 0xFFFF : p->frame_counter);
        p->frame_counter = 0;
        pthread_mutex_unlock(&p->lock);
    }
}

void rt_port_task_entry(int port)
{
    rt_port_task(port);
}

void rt_features_load(void)
{
    rt_retained_restore();
    /* recipes (the record itself was read by the loader) */
    InitRecipeRegisters();
    /* alarm texts of the other languages, the history, the run-time state */
    memset(MultiLanguageAlarmTexts, 0, sizeof MultiLanguageAlarmTexts);
    ReadProjectBlock(926, MultiLanguageAlarmTexts, sizeof MultiLanguageAlarmTexts);
    rt_alarm_reset();
    /* Clears the first 16 bytes of each 276-byte analog alarm record. The data type at byte 17,
       which sizes the alarm read block, stays. */
    for (int k = 0; k < 32; ++k)
        memset(AlarmAnalog + 48 + 276 * k, 0, 16);
    if (rt_alarms_enabled()) {
        LoadAlarmHistory();
        InitAlarmData();
    }
    InitDataLog();
    LoadMacroTables();
    for (int i = 0; i < RT_MAX_PARTS; ++i)
        if (Item_Attr[i].b[736] == 32 || Item_Attr[i].b[736] == 47)
            Item_Attr[i].b[741] = 1;
    /* link records and port areas */
    for (int i = 0; i < 2; ++i) {
        rt_port_t* p = &RtPorts[i];
        memset(p->link, 0, sizeof p->link);
        p->wq_count = 0;
        p->tq_count = 0;
    }
    if (PortSettings1[10] == 13 && PortSettings1[11] == 0)
        PortSettings1[9] = 1;
    if (PortSettings2[10] == 13 && PortSettings2[11] == 0)
        PortSettings2[9] = 1;
}

void rt_features_start(void)
{
    rt_link_start();
    s_status_request_all = 1;
}

void rt_features_reset(void)
{
    rt_link_reset();
    rt_local_reset();
    rt_sysreg_reset();
    rt_sysreg_task_reset();
    rt_transmit_reset();
    rt_recipe_reset();
    rt_alarm_reset();
    rt_datalog_reset();
    rt_panelctl_reset();
    rt_designer_link_reset();
    rt_datagroup_reset();
    rt_curve_reply_reset();
    rt_macro_reset();
    s_status_delay_screen = s_status_delay_all = 0;
    s_status_request_screen = s_status_request_all = 0;
}

int rt_link_state(int port)
{
    rt_port_t* p = rt_port(port);
    /* Failure is tested first, so a failed port reports 2 whether or not it is idle. */
    if (p->link[PL_FAILED] || p->lib_state < 0)
        return 2;
    return rt_port_idle(port) ? 0 : 1;
}
