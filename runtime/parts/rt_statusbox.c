/* Status boxes: short messages of the runtime shown in the message window,
 * most of them closing themselves after a while; and the error box of a
 * serial port. */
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
    /* the port stays named through the pause after its failure, until it
     * answers again */
    int port = rt_comm_failed_port();
    if (!port)
        return;
    const uint8_t* s = rt_port_settings(port);
    snprintf(CommErrorText, sizeof CommErrorText,
        "com%d\nStop Bit:%s Baud Rate:%s\nData Bit:%s Parity:%s\nError address:%d\n", port,
        pick(stop, 2, s[2]), pick(baud, 10, s[1]), pick(data, 2, s[3]), pick(parity, 3, s[0]),
        rt_comm_failed_address(port));
}

static void show(const char* title, const char* text)
{
    MessageTitle = title;
    MessageText = text;
    ShowMessageBox();
}

static const char k_comm_title[] = "Communicate Error";

void ShowCommError(void)
{
    BuildCommErrorText();
    show(k_comm_title, CommErrorText);
}

int rt_comm_box_shown(void)
{
    return s_comm_shown && MessageShown && MessageTitle == k_comm_title;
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
    /* an asked keypad takes the window's place; the communication error box
     * stays over the screen's refresh until the link answers again */
    if (rt_keypad_window() || rt_keypad_asked() || UiRequest[20] || UiRequest[21])
        return;
    if (UiRequest[9] && rt_comm_box_shown())
        return;
    CloseMessageWindow();
}

void ServeStatusBoxRequests(void)
{
    if (UiRequest[9] && !LocalBit[3983]) {
        /* The box stays while the request does, over popups too: whatever
         * closed it (a screen change, another box) it comes back on the next
         * pass that may show it. Every 16th pass its text follows the link
         * (another port failing, another address). A dark screen (the
         * backlight off) is not lit by it: the box shows once a touch has
         * woken the panel. */
        int busy
            = ScreenChangeMark || SystemWindowKind == 9 || SystemWindowOpen || rt_backlight_dark();
        if (!busy && !rt_comm_box_shown()) {
            s_comm_shown = 1;
            ShowCommError();
            s_comm_pass = 1;
        } else if (!busy && s_comm_pass == 0) {
            char was[sizeof CommErrorText];
            memcpy(was, CommErrorText, sizeof was);
            BuildCommErrorText();
            if (memcmp(was, CommErrorText, sizeof was) != 0)
                ShowCommError();
        }
        s_comm_pass = (s_comm_pass + 1) % 16;
    } else if (s_comm_shown) {
        /* the link works again: the box goes */
        int ours = rt_comm_box_shown();
        s_comm_shown = 0;
        s_comm_pass = 0;
        if (ours)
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

/* ------------------------------------------------------ port error box */

/* A serial call that failed: a box of its own over the panel, as the PC
 * shows it, until OK is touched; it never holds the panel up meanwhile. */
static pkit_hwin_t s_port_box;
static char s_port_text[200];

#define PORT_BOX_OK 2348

static void close_port_box(void)
{
    pkit_hwin_t box = s_port_box;
    s_port_box = 0;
    if (box)
        pkit_delete_window(box);
    /* the parts beneath are drawn again */
    for (int i = 0; i < rt_base_part_count(); ++i)
        rt_part(i)[PR_REDRAW] = 1;
    InvalidateScreenWindow();
    UiRequest[5] = 1;
}

static void port_box_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        int w = pkit_window_width(m->win), h = pkit_window_height(m->win);
        pkit_set_bk_color(0xFFFFFF);
        pkit_clear();
        /* the error mark: a white cross on a red disc */
        pkit_set_color(0x0000FF);
        pkit_fill_ellipse(24, 26, 15, 15);
        pkit_set_color(0xFFFFFF);
        pkit_set_pen_size(3);
        pkit_draw_line(18, 20, 30, 32);
        pkit_draw_line(30, 20, 18, 32);
        pkit_set_pen_size(1);
        pkit_set_color(0x000000);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_font(&RtFont16);
        pkit_rect_t r = { 50, 8, (int16_t)(w - 8), (int16_t)(h - 44) };
        pkit_disp_string_in_rect_wrap(s_port_text, &r, PKIT_TA_LEFT | PKIT_TA_TOP);
        return;
    }
    if (m->id == PKIT_MSG_NOTIFY_PARENT) {
        if (pkit_get_id(m->src) == PORT_BOX_OK && m->data.v == PKIT_NOTE_RELEASED)
            close_port_box();
        return;
    }
    pkit_default_proc(m);
}

void ShowPortErrorBox(const char* text)
{
    pkit_lock();
    snprintf(s_port_text, sizeof s_port_text, "%s", text ? text : "");
    if (s_port_box && pkit_window_valid(s_port_box)) {
        pkit_invalidate(pkit_frame_client(s_port_box)); /* the latest failure */
        pkit_unlock();
        return;
    }
    int pw = rt_panel_width(), ph = rt_panel_height();
    int w = pw - 16 < 520 ? pw - 16 : 520, h = ph - 16 < 190 ? ph - 16 : 190;
    s_port_box = pkit_frame_create((pw - w) / 2, (ph - h) / 2, w, h, 0,
        PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, 0, "Application Error", port_box_proc);
    pkit_hwin_t client = pkit_frame_client(s_port_box);
    int cw = pkit_window_width(client), ch = pkit_window_height(client);
    pkit_hwin_t ok = pkit_button_create(
        (cw - 80) / 2, ch - 36, 80, 28, client, PKIT_CF_SHOW, PORT_BOX_OK, "OK");
    pkit_button_set_font(ok, &RtFont16);
    pkit_button_set_focusable(ok, 0);
    pkit_unlock();
}

pkit_hwin_t rt_port_error_box(void)
{
    return s_port_box && pkit_window_valid(s_port_box) ? s_port_box : 0;
}

const char* rt_port_error_text(void)
{
    return s_port_text;
}

void rt_status_boxes_reset(void)
{
    memset(CommErrorText, 0, sizeof CommErrorText);
    s_comm_pass = 0;
    s_comm_shown = 0;
    s_port_box = 0; /* the kit's windows went with it */
    s_port_text[0] = 0;
}
