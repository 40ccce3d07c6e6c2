/* Status boxes: short messages of the runtime shown in the message window,
 * most of them closing themselves after a while. */
#include "rt_statusbox.h"
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

char CommErrorText[100];
static char s_upload_text[100];
static int s_comm_pass;
static int s_comm_shown;

static const char* pick(const char* const* texts, int n, int code)
{
    return code >= 0 && code < n ? texts[code] : "";
}

void BuildCommErrorText(void)
{
    static const char* const stop[] = { "1", "2" };
    static const char* const baud[] = { "1200", "2400", "4800", "9600", "19200", "38400", "57600",
        "115200", "187500", "230400" };
    static const char* const data[] = { "7", "8" };
    static const char* const parity[] = { "none", "even", "odd" };
    memset(CommErrorText, 0, sizeof CommErrorText);
    int port = PortLink1[PL_FAILED] ? 1 : PortLink2[PL_FAILED] ? 2 : 0;
    if (!port)
        return;
    const uint8_t* s = rt_port_settings(port);
    snprintf(CommErrorText, sizeof CommErrorText,
        "com%d\nStop Bit:%s Baud Rate:%s\nData Bit:%s Parity:%s\nError address:%d\n", port,
        pick(stop, 2, s[2]), pick(baud, 10, s[1]), pick(data, 2, s[3]), pick(parity, 3, s[0]),
        rt_i32(rt_port(port)->link, PL_ADDRESS));
}

static void show(const char* title, const char* text)
{
    MessageTitle = title;
    MessageText = text;
    ShowMessageBox();
}

void ShowCommError(void)
{
    BuildCommErrorText();
    show("Communicate Error", CommErrorText);
}

/* A box that closes itself: the calling task sleeps meanwhile. */
static void timed(const char* title, const char* text, uint32_t ticks)
{
    show(title, text);
    if (rtk_sched_locked())
        return;
    rtk_delay(ticks);
    CloseMessageWindow();
}

void ShowVersionBox(void)
{
    timed("\nCurrent Version:\n", "\n2018-11-14", 3000);
}

void ShowExportAlarmDone(void)
{
    timed("Export Alarm Data", "Exporting Finish!!!", 1000);
}

void ShowExportAlarmError(void)
{
    timed("Export Alarm Data", "Exporting Error!!!", 1000);
}

void ShowImportRecipeBox(int result)
{
    static const char* const texts[] = { "Finished!", "No U-Disc", "No CSV file" };
    timed("ImportRecipe", pick(texts, 3, result), 1000);
}

void ShowExportRecipeBox(int result)
{
    static const char* const texts[]
        = { "No U-Disc", "Finished!", "File create error!", "No recipe in HMI!" };
    timed("ExportRecipe", pick(texts, 4, result), 1000);
}

/* The transfer task's boxes have a place of their own. */
static void show_transfer(const char* title, const char* text)
{
    static const int land[4] = { 60, 100, 360, 600 }, port[4] = { 100, 60, 400, 360 };
    int at[4];
    rt_message_place(land, port, at);
    MessageTitle = title;
    MessageText = text;
    ShowMessageBoxAt(at[0], at[1], at[2], at[3]);
}

void ShowTransferBox(const char* title, const char* text)
{
    show_transfer(title, text);
}

void ShowUploadProgress(const char* progress)
{
    int p = progress && progress[0] == ':' && progress[1] == '0';
    snprintf(s_upload_text, sizeof s_upload_text, "UpLoading.......\n%s", p ? progress : "100%");
    show_transfer("Upload History", s_upload_text);
}

void CloseMessageOverScreen(void)
{
    if (rt_keypad_window() || UiRequest[20] || UiRequest[21])
        return;
    for (int k = 10; k <= 14; ++k)
        if (UiRequest[k])
            return; /* the keypad takes the window's place */
    CloseMessageWindow();
}

void ServeStatusBoxRequests(void)
{
    if (UiRequest[9] && !LocalBit[3983]) {
        /* shown every 16th pass: the screen refreshes beneath it meanwhile */
        int busy = ScreenChangeMark || SystemWindowKind == 9 || PopupOpen || SystemWindowOpen;
        if (s_comm_pass == 0 && !busy) {
            ShowCommError();
            s_comm_shown = 1;
        }
        s_comm_pass = (s_comm_pass + 1) % 16;
    } else if (s_comm_shown) {
        /* the link works again: the box goes */
        s_comm_shown = 0;
        s_comm_pass = 0;
        CloseMessageWindow();
    }
    if (UiRequest[18]) {
        UiRequest[18] = 0;
        ShowVersionBox();
    }
    if (UiRequest[23]) {
        UiRequest[23] = 0;
        CloseMessageWindow();
    }
    if (UiRequest[42]) {
        /* The export writes to a U disk, which this build has none of: it
         * says so at once, as the recipe export does, instead of showing the
         * progress of an export that cannot run. */
        UiRequest[42] = 0;
        DebugPrint("ExportHisAlarmData_message \r\n");
        timed("Export Alarm Data", "No U-Disc", 1000);
    }
    if (UiRequest[43]) {
        UiRequest[43] = 0;
        ShowExportAlarmError();
    }
    if (UiRequest[44]) {
        UiRequest[44] = 0;
        ShowExportAlarmDone();
    }
    static const struct
    {
        uint8_t flag;
        int8_t import, result;
    } k_recipe[] = { { 52, 1, 0 }, { 50, 1, 1 }, { 51, 1, 2 }, { 55, 0, 0 }, { 57, 0, 1 },
        { 54, 0, 2 }, { 56, 0, 3 } };
    for (size_t i = 0; i < sizeof k_recipe / sizeof k_recipe[0]; ++i) {
        if (!UiRequest[k_recipe[i].flag])
            continue;
        if (k_recipe[i].import)
            ShowImportRecipeBox(k_recipe[i].result);
        else
            ShowExportRecipeBox(k_recipe[i].result);
        UiRequest[k_recipe[i].flag] = 0;
    }
}

void rt_status_boxes_reset(void)
{
    memset(CommErrorText, 0, sizeof CommErrorText);
    s_comm_pass = 0;
    s_comm_shown = 0;
}
